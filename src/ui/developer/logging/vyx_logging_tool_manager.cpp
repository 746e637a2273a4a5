/*
 * Runs the logging tools from one persistent object. On creation it subscribes to the log and
 * builds the bug reporter and the frame rate logger, then ticks both each frame. Log lines go into
 * a bounded queue, which the bug reporter later reads back as text; a lock guards the queue, since
 * lines arrive on whichever thread logged them. With an empty base address the object switches
 * itself off and neither helper exists, hence the null checks.
 */
#include "ui/developer/logging/vyx_logging_tool_manager.h"

#include "engine/base/text.h"
#include "engine/platform/device_info.h"
#include "ui/developer/logging/vyx_frame_rate_logger_helper.h"
#include "ui/developer/logging/vyx_trello_ticket_helper.h"

LUM_DESCRIBE(Ui::vyxLoggingToolInfo, Engine::DataAsset,
             Fields(m_BaseURL, m_TrelloBoardID, m_TrelloListName, m_Password, ALLOWED_DEVICE_GUIDS))
LUM_DESCRIBE(Ui::VyxLoggingToolManager, Engine::Behaviour)
LUM_AT_EVERY_START(BeforeFirstScene, &Ui::VyxLoggingToolManager::InitialiseOnLoad)

namespace Ui {
namespace {

std::string Shortened(const std::string& text, int limit) {
    // The dots come on top of the limit: 250 characters with a limit of 200 become 203.
    return Strings::Length(text) > limit ? Strings::Truncate(text, limit) + "..." : text;
}

}

Ref<vyxLoggingToolInfo> vyxLoggingToolInfo::Instance() {
    static Ref<vyxLoggingToolInfo> instance;
    // The default object is kept just like a loaded one, so the search and the message are not
    // repeated at each call.
    if (!instance && !(instance = Assets::TryLoad<vyxLoggingToolInfo>("vyxLoggingToolInfo"))) {
        Log::Info("vyxLoggingToolInfo was not found, returning a default object.");
        instance = CreateAsset<vyxLoggingToolInfo>();
    }
    return instance;
}

std::string vyxLoggingToolInfo::GetBaseURL() const {
    return Strings::Replace(m_BaseURL, "{server}", Application::GetServerAddress());
}

VyxLoggingToolManager::VyxLoggingToolManager() = default;
VyxLoggingToolManager::~VyxLoggingToolManager() = default;

void VyxLoggingToolManager::InitialiseOnLoad() {
    Log::Info("Initialise On Load [{}].", Instance()->GetName());
}

VyxLoggingToolManager::Platform VyxLoggingToolManager::GetCurrentPlatform() {
    return Application::GetPlatform() == PlatformKind::Android ? Platform::Android : Platform::None;
}

bool VyxLoggingToolManager::IsMyDeviceInAllowedList() {
    const std::vector<std::string>& allowed = vyxLoggingToolInfo::Instance()->ALLOWED_DEVICE_GUIDS;
    return !allowed.empty() && std::ranges::count(allowed, DeviceInfo::GetIdentifier()) > 0;
}

void VyxLoggingToolManager::OnCreate() {
    ComponentSingletonPersistent::OnCreate();
    // The default "{server}" also ends up empty here when the server address is empty.
    if (vyxLoggingToolInfo::Instance()->GetBaseURL().empty()) {
        Log::Warning("Logging tool has no base url set. Disabling.");
        return GetObject()->SetActive(false);
    }
    // Subscribed before the helpers are built, so that what their constructors log, such as a
    // missing board ID, is captured too.
    m_LogSubscription.emplace([this](const LogLine& line) { Capture(line); });
    m_BugReporter = std::make_unique<VyxTrelloTicketHelper>(this);
    m_FrameRateLogger = std::make_unique<VyxFrameRateLoggerHelper>();
}

void VyxLoggingToolManager::OnFrame() {
    // Both helpers are made together, so one test covers both.
    if (!m_BugReporter)
        return;
    m_BugReporter->UpdateLoop();
    m_FrameRateLogger->UpdateLoop();
}

void VyxLoggingToolManager::OnDisable() {
    if (m_BugReporter)
        m_BugReporter->HideScreens();
}

void VyxLoggingToolManager::OnAppPause(bool paused) {
    // Drops the window in progress, so that no sample spans the pause.
    if (paused && m_FrameRateLogger)
        m_FrameRateLogger->ClearFPSTracking();
}

void VyxLoggingToolManager::Capture(const LogLine& line) {
    LogMessage message{line.text, line.trace, line.level, Time::UtcNow()};
    // Errors keep their full text and trace; other lines are cut. This happens before the lock is
    // taken, to hold it only briefly.
    if (line.level != LogLevel::Error) {
        message.m_Condition = Shortened(line.text, LogMessage::MAX_LENGTH_LOG_MESSAGE);
        message.m_Stacktrace = Shortened(line.trace, LogMessage::MAX_LENGTH_STACK_TRACE);
    }
    const std::lock_guard lock(m_LogLock);
    m_LogMessages.push_back(std::move(message));
    // Each call adds one line, so removing one is enough to stay at the maximum.
    if (m_LogMessages.size() > MAX_LOG_MESSAGES)
        m_LogMessages.pop_front();
}

std::optional<std::string> VyxLoggingToolManager::GetLogFileContents() const {
    // Indexed by the number of the level, so the order has to follow LogLevel.
    static constexpr const char* LevelNames[] = {"Log", "Warning", "Error"};
    // Nothing below may log while this is held: Capture would lock the same mutex again on the
    // same thread.
    const std::lock_guard lock(m_LogLock);
    std::string contents;
    for (const LogMessage& message : m_LogMessages) {
        contents += fmt::format("[{}] [{}] {}\n", message.m_Time.ToLocal().ToString(),
                                LevelNames[int(message.m_Type)], message.m_Condition);
        if (!message.m_Stacktrace.empty())
            contents += message.m_Stacktrace + "\n";
    }
    return contents.empty() ? std::nullopt : std::optional(contents);
}

}
