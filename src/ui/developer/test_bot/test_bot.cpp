/*
 * Plays the game unattended: a routine rests, draws a task from a folder of assets, runs it to its
 * end and starts over, while a pointer on screen shows each press. OnStart builds the console
 * window and the recorder and starts the routine, or destroys the bot outside developer builds. A
 * change of the active scene starts the routine afresh. Logged exceptions go to the recorder and
 * the window, either of which may be missing.
 */
#include "ui/developer/test_bot/test_bot.h"

#include "core/developer_build.h"
#include "ui/developer/console/message_windows.h"
#include "ui/developer/test_bot/test_bot_console_window.h"
#include "ui/developer/test_bot/test_bot_recorder.h"

LUM_DESCRIBE(Ui::TestBot, Engine::Behaviour,
             Fields(FingerPointer, PointerMoveTime, FingerUp, FingerDown, BotName,
                    ResourcesTaskFolder))
LUM_DESCRIBE(Ui::AutoTestTask, Engine::DataAsset, Fields(TaskWeight, m_taskDescription))

namespace Ui {
namespace {

constexpr float RestSeconds = 1;
constexpr float PressSeconds = 0.5f;
constexpr float TaskNoticeSeconds = 5;

}

TestBot::TestBot() = default;
TestBot::~TestBot() = default;

void TestBot::OnCreate() {
    ComponentSingleton::OnCreate();
    FingerPointer->SetActive(false);
}

void TestBot::OnEnable() {
    Scenes::OnActiveChanged.Add(this, &TestBot::OnActiveSceneChanged);
    // Lines arrive on the thread that logged them, and LogException works with the scene and the
    // window, so other threads are ignored. The thread that enables the bot counts as the main
    // one.
    m_LogSubscription.emplace([this, mainThread = std::this_thread::get_id()](const LogLine& line) {
        if (std::this_thread::get_id() == mainThread && line.level == LogLevel::Error &&
            line.text.starts_with("Exception"))
            LogException(line.text, line.trace);
    });
}

void TestBot::OnStart() {
    if (!IsDeveloperBuild())
        return Destroy(GetObject());
    Scenes::Keep(GetObject());
    m_consoleWindow = std::make_unique<TestBotConsoleWindow>(this);
    m_consoleWindow->UpdateSceneName(Scenes::GetActive()->GetName());
    GifRecorder = std::make_unique<TestBotRecorder>();
    Resume();
}

void TestBot::OnDisable() {
    Scenes::OnActiveChanged.RemoveAllOf(this);
    m_LogSubscription.reset();
}

void TestBot::OnActiveSceneChanged(Ref<Scene>, Ref<Scene> next) {
    // Before OnStart there is no window to update, and OnStart itself reads the scene's name and
    // starts the routine.
    if (!m_consoleWindow)
        return;
    m_consoleWindow->UpdateSceneName(next->GetName());
    Resume();
}

void TestBot::Resume() {
    // Comes first so that a second routine does not run beside the old one.
    Pause();
    m_autotestRoutine = StartRoutine(RunTasks());
}

void TestBot::ShutDown() {
    ShutDownRecorder();
    Pause();
    if (m_consoleWindow)
        m_consoleWindow->ShutDown();
    Destroy(GetObject());
}

void TestBot::ShutDownRecorder() {
    // The member is already null while DeleteRecorders runs, so an exception logged meanwhile
    // finds no recorder, and a second call does nothing.
    if (GifRecorder)
        std::exchange(GifRecorder, nullptr)->DeleteRecorders();
}

Routine TestBot::RunTasks() {
    FingerPointer->SetActive(true);
    // A routine stopped in the middle of a press would leave the finger shown as down.
    ReleaseButtonClick();
    for (;;) {
        // Resting at the top of the loop keeps an empty folder from being searched without a
        // break.
        co_await Seconds(RestSeconds);
        UpdateTask("Looking for test task in folder " + ResourcesTaskFolder);
        if (const Ref<AutoTestTask> task = GetAutoTestTask()) {
            UpdateTask(task->GetTaskDescription());
            co_await task->DoTestTask(this);
        }
    }
}

Ref<AutoTestTask> TestBot::GetAutoTestTask() {
    return DrawByWeight(Assets::LoadAll<AutoTestTask>(ResourcesTaskFolder),
                        [](const AutoTestTask& task) { return task.TaskWeight; });
}

void TestBot::UpdateTask(const std::string& description) {
    const std::string text = "Doing Task: " + description;
    if (m_consoleWindow)
        m_consoleWindow->UpdateTask(text);
    vyxDebug::Log(BotName + ": " + text, TaskNoticeSeconds);
}

Routine TestBot::MoveCursorToPosition(Vector2 target) {
    const Vector3 start = FingerPointer->GetPosition();
    // Half a second into a move of two seconds, the pointer is a quarter of the way. A move time
    // of 0 skips the loop, and with it the division.
    for (const double startTime = Time::Now(); Time::Now() - startTime < PointerMoveTime;) {
        FingerPointer->SetPosition(
            Vector3::Lerp(start, target, float(Time::Now() - startTime) / PointerMoveTime));
        co_await NextFrame();
    }
    // The last step in the loop falls short of the target, so the pointer is placed on it exactly.
    FingerPointer->SetPosition(target);
    // Only the picture of a press; the task does the real click once this routine has ended.
    ShowButtonClick();
    co_await Seconds(PressSeconds);
    ReleaseButtonClick();
}

void TestBot::ShowFinger(bool isDown) {
    FingerUp->SetActive(!isDown);
    FingerDown->SetActive(isDown);
}

void TestBot::LogException(const std::string& condition, const std::string& stackTrace) {
    if (GifRecorder)
        GifRecorder->Save(
            fmt::format("{}ExceptionErrors/{}_exception_{}", TestBotRecorder::GetSaveFolder(),
                        Scenes::GetActive()->GetName(), Time::LocalNow().ToString("yyyyMMddHHmm")));
    if (m_consoleWindow)
        m_consoleWindow->DisplayError(condition, stackTrace);
}

}
