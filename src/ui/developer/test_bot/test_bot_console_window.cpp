/*
 * Draws the test bot's console window and passes its clicks on to the bot and its recorder. The
 * update methods just store text, and the next draw shows it, while the running state and the
 * recorder are read from the bot during each draw. A single row rectangle moves down the window as
 * the parts are drawn, so their order in the code is their order on the screen.
 */
#include "ui/developer/test_bot/test_bot_console_window.h"

#include "core/build_info/vyx_build_info.h"
#include "ui/developer/console/message_windows.h"
#include "ui/developer/test_bot/test_bot.h"
#include "ui/developer/test_bot/test_bot_recorder.h"

namespace Ui {
namespace {

constexpr float Margin = 10;
constexpr float FirstRowTop = 20;
constexpr float RowHeight = 23;
constexpr float ButtonWidth = 120;
constexpr float ErrorNoticeSeconds = 10;

// Columns are one button and one margin apart: with a row that starts at 10, column 1 starts at 10
// + 130 = 140.
bool DrawButton(const Rect& row, int column, std::string_view text) {
    return Gui::Button(
        {row.x + float(column) * (ButtonWidth + Margin), row.y, ButtonWidth, row.height}, text);
}

}

TestBotConsoleWindow::TestBotConsoleWindow(Ref<TestBot> bot)
    : m_testBotRef(bot), m_startTime(Time::Now()) {
    WindowPosition = ConsolePosition::CENTRE_RIGHT;
    InitWindow();
}

void TestBotConsoleWindow::DisplayError(const std::string& message, const std::string& stackTrace) {
    // Replaces the last error, so the window's red row holds the newest one.
    m_displayedError = message + "\n" + stackTrace;
    vyxDebug::LogError(m_displayedError, ErrorNoticeSeconds);
}

Rect TestBotConsoleWindow::DrawWindow(const Rect& rect) {
    // With no bot the rectangle comes back unchanged and nothing is drawn, so the drawing methods
    // below can use the bot without a check.
    return m_testBotRef ? Gui::Window(GetWindowID(), rect, m_testBotRef->GetBotName(),
                                      [&] { DrawRows(rect.width); })
                        : rect;
}

void TestBotConsoleWindow::DrawRows(float windowWidth) {
    const vyxBuildInfo& build = *vyxBuildInfo::Instance();
    Rect row(Margin, FirstRowTop, windowWidth - Margin, RowHeight);
    // The five labels start at 20, 43, 66, 89 and 112, which puts the bot's buttons at 135 and the
    // recorder's rows at 158 and 181.
    for (const std::string& text : {
             fmt::format("Version: {0} (revision {1})", build.GetFullBuildVersion(),
                         build.GetVersionControlRevision()),
             "Current Scene: " + m_currentSceneName,
             m_currentTask,
             fmt::format("Running time: {:.1f}", m_endTime.value_or(Time::Now()) - m_startTime),
             fmt::format("<color=red>{}</color>", m_displayedError),
         }) {
        Gui::Label(row, text);
        row.y += RowHeight;
    }
    DrawBotButtons(row);
    row.y += RowHeight;
    if (m_testBotRef->GetRecorder())
        DrawRecorderRows(row);
    Gui::DragWindow();
}

void TestBotConsoleWindow::DrawBotButtons(const Rect& row) {
    TestBot& bot = *m_testBotRef;
    if (bot.IsRunningTasks()) {
        if (DrawButton(row, 0, "PAUSE")) {
            m_endTime = Time::Now();
            bot.Pause();
        }
    } else if (DrawButton(row, 0, "RESUME")) {
        // The count starts anew: a run from 100 to 130 stays at 30.0 while paused, and a resume at
        // 200 shows 0.0.
        m_startTime = Time::Now();
        m_endTime.reset();
        bot.Resume();
    }
    if (DrawButton(row, 1, "SHUTDOWN")) {
        m_endTime = Time::Now();
        bot.ShutDown();
    }
}

void TestBotConsoleWindow::DrawRecorderRows(Rect row) {
    using State = GifRecorder::State;
    // Indexed by the state's number, so the names must keep the order of the enum.
    static constexpr const char* StateNames[] = {"Recording", "Paused", "PreProcessing"};
    TestBotRecorder& recorder = *m_testBotRef->GetRecorder();
    const State state = recorder.GetCurrentState();
    Gui::Label(row, recorder.IsSaving()
                        ? fmt::format("Saving gif progress {:.0f}%", recorder.GetSaveProgress())
                        : fmt::format("Gif Recorder: {}...", StateNames[int(state)]));
    row.y += RowHeight;
    Gui::SetEnabled(!recorder.IsSaving());
    if (state == State::Recording && DrawButton(row, 0, "Pause Recorder"))
        recorder.Pause();
    else if (state == State::Paused && DrawButton(row, 0, "Start Recorder"))
        recorder.Record();
    // Comes last because shutting down ends the recorder that the local reference names.
    if (DrawButton(row, 1, "Shutdown Recorder"))
        m_testBotRef->ShutDownRecorder();
    Gui::SetEnabled(true);
}

}
