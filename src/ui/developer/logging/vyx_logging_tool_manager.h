#pragma once

#include "core/singletons/component_singleton.h"

namespace Ui {

class VyxFrameRateLoggerHelper;
class VyxTrelloTicketHelper;

/// Where bug reports and frame logs go.
class vyxLoggingToolInfo : public DataAsset {
public:
    /// Without the asset, one with no board and no password, which switches the bug reporter off.
    static Ref<vyxLoggingToolInfo> Instance();

    /// Ends in "/". In the asset, "{server}" stands for the server that the game was started with.
    std::string GetBaseURL() const;

    std::string m_BaseURL = "{server}";
    std::string m_TrelloBoardID;
    std::string m_TrelloListName;
    std::string m_Password;
    /// The devices that skip the unlock code and the password, and log their frame rate.
    std::vector<std::string> ALLOWED_DEVICE_GUIDS;

    LUM_TYPE(vyxLoggingToolInfo)
};

/// Keeps the latest lines of the log, and drives the bug reporter and the frame-time logger.
class VyxLoggingToolManager : public ComponentSingletonPersistent<VyxLoggingToolManager> {
public:
    /// The codes that the logging server knows.
    enum class Platform {
        None,
        macOS,
        GOG,
        Steam,
        Switch,
        XboxOne,
        XboxSeries,
        PS4,
        PS5,
        iOS,
        tvOS,
        Android,
        WebGL
    };

    static constexpr size_t MAX_LOG_MESSAGES = 1000;

    VyxLoggingToolManager();
    ~VyxLoggingToolManager() override;

    static void InitialiseOnLoad();
    static Platform GetCurrentPlatform();
    static bool IsMyDeviceInAllowedList();

    /// None when nothing has been logged.
    std::optional<std::string> GetLogFileContents() const;
    /// Null while the tool is switched off.
    VyxFrameRateLoggerHelper* GetFrameRateLogger() const { return m_FrameRateLogger.get(); }

private:
    struct LogMessage {
        static constexpr int MAX_LENGTH_LOG_MESSAGE = 200;
        static constexpr int MAX_LENGTH_STACK_TRACE = 300;

        std::string m_Condition;
        std::string m_Stacktrace;
        LogLevel m_Type;
        DateTime m_Time;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    /// On whichever thread logged.
    void Capture(const LogLine& line);

    mutable std::mutex m_LogLock;
    std::deque<LogMessage> m_LogMessages;
    std::unique_ptr<VyxTrelloTicketHelper> m_BugReporter;
    std::unique_ptr<VyxFrameRateLoggerHelper> m_FrameRateLogger;
    /// Last, so that it ends before what it writes to.
    std::optional<Log::Subscription> m_LogSubscription;

    LUM_TYPE(VyxLoggingToolManager)
};

}
