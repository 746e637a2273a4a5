#pragma once

#include "engine/ui/immediate/gui.h"
#include "ui/developer/console/vyx_console.h"

namespace Ui {

/// Timed messages, one below the other. With none it is not drawn.
class vyxLogWindow final : public vyxConsoleWindow {
public:
    vyxLogWindow(std::string title, ConsolePosition position);

    /// With a negative duration the message stays.
    void Print(std::string message, float duration,
               Gui::Lettering fontStyle = Gui::Lettering::Normal);
    size_t GetMessageCount() const { return m_messagesToDisplay.size(); }

private:
    struct LogMessage {
        std::string m_message;
        float m_messageDuration;
        double m_created;
        Gui::Lettering m_fontStyle;
    };

    Rect DrawWindow(const Rect& rect) override;
    void DrawWindowContents(float windowWidth);

    std::string m_windowTitle;
    float m_margin = 20;
    std::vector<LogMessage> m_messagesToDisplay;
};

/// The shared log window. The logging calls act in developer builds only.
namespace vyxDebug {
vyxLogWindow& GetLogWindow();
void Log(std::string message, float duration);
void LogWarning(std::string message, float duration);
void LogError(std::string message, float duration);
}

enum class SubtitleBoxSetup { SUBTITLES_ONLY, SUBTITLES_WITH_BACKGROUND, BACKGROUND_WINDOW_ONLY };
enum class SubtitlePosition { BOTTOM, TOP };

struct vyxSubtitleInfo {
    std::string m_message;
    float m_duration = 0;
    Action<> Callback;

    LUM_RECORD(vyxSubtitleInfo)
};

/// Subtitles that stack from the top or the bottom of a fixed rectangle.
class vyxSubtitlesWindow final : public vyxConsoleWindow {
public:
    explicit vyxSubtitlesWindow(const Rect& rect);

    /// The callback runs once, when the subtitle expires.
    void AddSubtitle(std::string text, float duration, Action<> callback);
    /// Without running the callbacks.
    void ClearAllSubtitles() { m_subtitles.clear(); }
    /// For subtitles that are added later, where the skin has no margins.
    void SetMargins(float width, float height) { m_margins = {width, height}; }
    void SetGUISkin(const GuiSkin& skin) { SubtitlesSkin = skin; }
    void SetBackgroundDrawMethod(SubtitleBoxSetup setup, SubtitlePosition position);

private:
    struct vyxSubstitleMessage {
        std::string Message;
        float Duration;
        double StartTime;
        Action<> onExpired;
        Vector2 margins;
    };

    Rect DrawWindow(const Rect& rect) override;
    void DrawSubtitle(const vyxSubstitleMessage& subtitle, const Rect& rect, int index) const;

    GuiSkin SubtitlesSkin;
    std::vector<vyxSubstitleMessage> m_subtitles;
    Vector2 m_margins{2, 2};
    SubtitleBoxSetup m_backgroundSetup = SubtitleBoxSetup::SUBTITLES_ONLY;
    SubtitlePosition m_subtitlePosition = SubtitlePosition::TOP;
};

/// The shared subtitles window, made when it is first used.
namespace vyxSubtitles {
vyxSubtitlesWindow& GetSubtitleWindow();
void ShowSubtitle(const vyxSubtitleInfo& info);
void ShowSubtitle(std::string text, float duration, Action<> callback = {});
/// The next use makes a new window.
void Delete();
}

}
