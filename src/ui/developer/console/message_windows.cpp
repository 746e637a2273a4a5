/*
 * Shows two kinds of timed text in console windows: log messages and subtitles. Each entry is
 * stamped with the time when it is added, and each pass draws the list before dropping what has
 * expired. The log window is a function-local static that lasts until the program ends, while the
 * subtitles window hangs on a shared pointer that Delete empties and the next use fills. Logging
 * does nothing outside developer builds; subtitles have no such check.
 */
#include "ui/developer/console/message_windows.h"

#include "core/developer_build.h"

LUM_DESCRIBE_RECORD(Ui::vyxSubtitleInfo, Fields(m_message, m_duration))

namespace Ui {
namespace {

// Null until GetSubtitleWindow first runs, and again after Delete.
std::shared_ptr<vyxSubtitlesWindow> SubtitleWindow;

/// Half as wide as the screen, centred, from two thirds of the way down.
Rect LowerMiddle(float heightShare) {
    // On a 1920 by 1080 screen the rectangle starts at (480, 720) and is 960 wide. A share of 1/3
    // makes it 360 high, down to the bottom edge; 0.25 makes it 270.
    const Vector2 screen = Screen::GetSize();
    return {screen.x / 4, screen.y * 2 / 3, screen.x / 2, screen.y * heightShare};
}

void PrintForDevelopers(std::string message, float duration, Gui::Lettering lettering) {
    if (IsDeveloperBuild())
        vyxDebug::GetLogWindow().Print(std::move(message), duration, lettering);
}

}

vyxLogWindow::vyxLogWindow(std::string title, ConsolePosition position)
    : m_windowTitle(std::move(title)) {
    // InitWindow works out the rectangle from WindowPosition, so the position has to be set first.
    WindowPosition = position;
    InitWindow();
}

void vyxLogWindow::Print(std::string message, float duration, Gui::Lettering fontStyle) {
    m_messagesToDisplay.push_back({std::move(message), duration, Time::Now(), fontStyle});
}

Rect vyxLogWindow::DrawWindow(const Rect& rect) {
    if (m_messagesToDisplay.empty())
        return rect;
    return Gui::Window(GetWindowID(), rect, m_windowTitle, [&] { DrawWindowContents(rect.width); });
}

void vyxLogWindow::DrawWindowContents(float windowWidth) {
    Rect line(m_margin, m_margin, windowWidth - m_margin, 0);
    for (const LogMessage& message : m_messagesToDisplay) {
        // The height starts at 0, so the first line stays at the margin. Labels 18 and 36 high put
        // the first three lines at 20, 38 and 74.
        line.y += line.height;
        line.height = Gui::MeasureLabelHeight(message.m_message, line.width);
        Gui::Label(line, message.m_message, message.m_fontStyle);
    }
    // Runs after the drawing, so even a message with a very short duration is drawn once.
    std::erase_if(m_messagesToDisplay, [](const LogMessage& message) {
        return message.m_messageDuration >= 0 &&
               Time::Now() - message.m_created > message.m_messageDuration;
    });
    Gui::DragWindow();
}

vyxLogWindow& vyxDebug::GetLogWindow() {
    static vyxLogWindow window("Vyx Console Log", ConsolePosition::BOTTOM_RIGHT);
    // At first, and again where the console that drew it has gone and another is made.
    static bool placed = false;
    if (!std::exchange(placed, true) || !vyxConsole::IsRegistered(&window)) {
        // InitWindow resets the rectangle to the BOTTOM_RIGHT third, so the custom one has to be
        // set after it. While the window stays registered neither runs, and it keeps the rectangle
        // that its last draw gave.
        window.InitWindow();
        window.SetupCustomRect(LowerMiddle(1.0f / 3));
    }
    return window;
}

void vyxDebug::Log(std::string message, float duration) {
    PrintForDevelopers(std::move(message), duration, Gui::Lettering::Normal);
}

void vyxDebug::LogWarning(std::string message, float duration) {
    PrintForDevelopers(std::move(message), duration, Gui::Lettering::Italic);
}

void vyxDebug::LogError(std::string message, float duration) {
    PrintForDevelopers(std::move(message), duration, Gui::Lettering::Bold);
}

vyxSubtitlesWindow::vyxSubtitlesWindow(const Rect& rect) {
    InitWindow();
    SetupCustomRect(rect);
}

void vyxSubtitlesWindow::AddSubtitle(std::string text, float duration, Action<> callback) {
    m_subtitles.push_back({std::move(text), duration, Time::Now(), std::move(callback), m_margins});
}

void vyxSubtitlesWindow::SetBackgroundDrawMethod(SubtitleBoxSetup setup,
                                                 SubtitlePosition position) {
    m_backgroundSetup = setup;
    m_subtitlePosition = position;
}

Rect vyxSubtitlesWindow::DrawWindow(const Rect& rect) {
    Gui::SetSkin(SubtitlesSkin);
    if (!m_subtitles.empty() && m_backgroundSetup == SubtitleBoxSetup::BACKGROUND_WINDOW_ONLY)
        Gui::Box(rect);
    for (int i = 0; i < std::ssize(m_subtitles); ++i)
        DrawSubtitle(m_subtitles[i], rect, i);

    // A callback may add a subtitle or delete the window, so they run once the list is settled.
    Event<> expired;
    // The test runs exactly once for each subtitle, so no callback is collected twice. A negative
    // duration does not mean "stay" here, as it does in the log: such a subtitle goes after its
    // first draw.
    std::erase_if(m_subtitles, [&](const vyxSubstitleMessage& subtitle) {
        const bool hasExpired = Time::Now() - subtitle.StartTime > subtitle.Duration;
        if (hasExpired)
            expired.Add(subtitle.onExpired);
        return hasExpired;
    });
    expired.RaiseGuarded();
    // This refers to the window's own m_windowRect, so the window must outlive its callbacks, even
    // one that calls Delete.
    return rect;
}

void vyxSubtitlesWindow::DrawSubtitle(const vyxSubstitleMessage& subtitle, const Rect& rect,
                                      int index) const {
    const bool isAtBottom = m_subtitlePosition == SubtitlePosition::BOTTOM;
    const Vector2 skinMargins = isAtBottom ? SubtitlesSkin.boxMargin : SubtitlesSkin.labelMargin;
    const auto margin = [&](int axis) {
        return skinMargins[axis] != 0 ? skinMargins[axis] : subtitle.margins[axis];
    };
    const float height = Gui::MeasureLabelHeight(subtitle.Message, rect.width) + margin(1);
    // With subtitles 22 high in a rectangle from 720 to 990, the first two stand at 968 and 946
    // from the bottom, or at 720 and 742 from the top.
    const float y =
        isAtBottom ? rect.YMax() - height * float(index + 1) : rect.y + height * float(index);
    const Rect line(rect.x + margin(0), y, rect.width, height);
    if (m_backgroundSetup == SubtitleBoxSetup::SUBTITLES_WITH_BACKGROUND)
        Gui::Box(line, subtitle.Message);
    else
        Gui::Label(line, subtitle.Message);
}

vyxSubtitlesWindow& vyxSubtitles::GetSubtitleWindow() {
    if (!SubtitleWindow)
        SubtitleWindow = std::make_shared<vyxSubtitlesWindow>(LowerMiddle(0.25f));
    return *SubtitleWindow;
}

void vyxSubtitles::ShowSubtitle(const vyxSubtitleInfo& info) {
    ShowSubtitle(info.m_message, info.m_duration, info.Callback);
}

void vyxSubtitles::ShowSubtitle(std::string text, float duration, Action<> callback) {
    GetSubtitleWindow().AddSubtitle(std::move(text), duration, std::move(callback));
}

void vyxSubtitles::Delete() {
    if (!SubtitleWindow)
        return;
    // Takes the window out of the console at once. Subtitles still waiting are dropped without
    // their callbacks.
    SubtitleWindow->ShutDown();
    // It may be in the middle of being drawn, so it lives until the next frame.
    vyxConsoleManager::Instance()->CallLater(
        0, {Forever, [window = std::exchange(SubtitleWindow, nullptr)] {}});
}

}
