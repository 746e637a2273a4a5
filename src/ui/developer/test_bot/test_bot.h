#pragma once

#include "core/singletons/component_singleton.h"

namespace Ui {

class AutoTestTask;
class TestBotConsoleWindow;
class TestBotRecorder;

/// Plays the game unattended, with tasks that it draws at random. It runs in developer builds only;
/// in others it removes itself when it starts.
class TestBot : public ComponentSingleton<TestBot> {
public:
    TestBot();
    ~TestBot() override;

    const std::string& GetBotName() const { return BotName; }
    /// Null once it has been shut down.
    TestBotRecorder* GetRecorder() const { return GifRecorder.get(); }

    bool IsRunningTasks() const { return m_autotestRoutine.IsRunning(); }
    void Pause() { m_autotestRoutine.Stop(); }
    void Resume();
    void ShutDown();
    void ShutDownRecorder();

    /// By weight; none when there is no task.
    virtual Ref<AutoTestTask> GetAutoTestTask();
    void UpdateTask(const std::string& description);
    /// Glides the pointer to a point of the screen and presses there.
    Routine MoveCursorToPosition(Vector2 target);
    void ShowButtonClick() { ShowFinger(true); }
    void ReleaseButtonClick() { ShowFinger(false); }
    void LogException(const std::string& condition, const std::string& stackTrace);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnActiveSceneChanged(Ref<Scene> previous, Ref<Scene> next);
    Routine RunTasks();
    void ShowFinger(bool isDown);

    Ref<SceneObject> FingerPointer;
    float PointerMoveTime = 1;
    Ref<SceneObject> FingerUp;
    Ref<SceneObject> FingerDown;
    std::string BotName = "BasicBot";
    std::string ResourcesTaskFolder = "AutotestTasks";

    RoutineHandle m_autotestRoutine;
    std::unique_ptr<TestBotConsoleWindow> m_consoleWindow;
    std::unique_ptr<TestBotRecorder> GifRecorder;
    std::optional<Log::Subscription> m_LogSubscription;

    LUM_TYPE(TestBot)
};

/// One thing that the bot can do.
class AutoTestTask : public DataAsset {
public:
    int TaskWeight = 1;

    const std::string& GetTaskDescription() const { return m_taskDescription; }
    /// Ends when the task is done; at once when there is nothing to act on.
    virtual Routine DoTestTask(Ref<TestBot> testBot) = 0;

private:
    std::string m_taskDescription = "default task description";

    LUM_TYPE(AutoTestTask)
};

/// One of `items`, each as likely as its weight; none when no weight is above 0.
template <class T, class Weight>
Ref<T> DrawByWeight(const std::vector<Ref<T>>& items, Weight weightOf) {
    std::vector<Ref<T>> lots;
    for (const Ref<T>& item : items)
        lots.insert(lots.end(), std::max(weightOf(*item), 0), item);
    return lots.empty() ? nullptr : lots[Random::Range(0, int(lots.size()))];
}

}
