/*
 * Loads a scene behind the loading screen and reports how it went. The three entry points build on
 * each other: the automatic one adds ending the screen, the next makes the container and puts it
 * on screen, and the last spawns a `SceneLoadWatcher` that runs the load. Each outer layer wraps
 * the caller's completion in its own, so the result travels back out through the same layers.
 */
#include "ui/loading/generic_loading_helpers.h"

#include "core/spawning/vyx_scene_spawner.h"
#include "ui/dialogs/vyx_dialog.h"

namespace Ui {

namespace {

/// A scene is built within one frame. It waits this long first, so that the loading screen is seen
/// and does not merely flash.
constexpr double LeastSecondsOnScreen = 0.35;

}

/// Follows one scene load from an object that survives it.
class SceneLoadWatcher : public Behaviour {
public:
    void Begin(const std::string& sceneName, SceneProgress container, Action<bool> onComplete,
               Action<> onCancelReplacement);

private:
    Routine Watch();
    void Cancel();
    void ReportInDialog(const std::string& header, const std::string& message) const;

    // Shared by all watchers, so failures add up over separate loads. Cancelled loads are not
    // counted.
    static inline int m_NumFails = 0;

    SceneLoad m_Load;
    SceneProgress m_Container;
    Action<bool> m_OnComplete;
    Action<> m_OnCancelReplacement;

    LUM_TYPE(SceneLoadWatcher)
};

void SceneLoadWatcher::Begin(const std::string& sceneName, SceneProgress container,
                             Action<bool> onComplete, Action<> onCancelReplacement) {
    m_Load = Scenes::Load(sceneName);
    m_Container = std::move(container);
    m_OnComplete = std::move(onComplete);
    m_OnCancelReplacement = std::move(onCancelReplacement);
    // Gives the container the load that it was made without, so that it can follow it.
    m_Container->HandlePromise = [load = m_Load] { return load; };
    m_Container->OnCancel.Add(this, &Self::Cancel);
    // Started last, because `Watch` uses the load, the container and the completion set above.
    StartRoutine(Watch());
}

Routine SceneLoadWatcher::Watch() {
    // The hold lasts for the minimum display time; only after its release does the routine wait
    // for the result.
    m_Load.SetHeld(true);
    co_await RealSeconds(LeastSecondsOnScreen);
    m_Load.SetHeld(false);
    co_await m_Load;

    // The load is over and can no longer be cancelled. The button goes, and a cancel that still
    // arrives is only logged instead of reaching `Cancel`.
    m_Container->ShowCancelButton = false;
    m_Container->OnCancel.RemoveAll();
    m_Container->OnCancel.Add([] {
        Log::Warning("[Generic Loader] Cancel failed because we've already loaded the new scene "
                     "succeessfully.");
    });
    co_await m_Container->GetInternalHandle();

    Destroy(GetObject());
    // Success completes directly, while a failure completes through the dialog. The first failure
    // brings `m_NumFails` to 1 and gets the short message; from the second on, the message
    // suggests clearing the cache.
    if (m_Load.GetResult())
        m_OnComplete(true);
    else if (++m_NumFails == 1)
        ReportInDialog("Error", "Failed to load");
    else
        ReportInDialog("Error", "Failed to load. If this issue continues, try clearing your cache "
                                "in settings.");
}

void SceneLoadWatcher::Cancel() {
    // A finished load is left to `Watch`, which reports its result.
    if (m_Load.IsDone())
        return;
    m_Load.Fail("The load was cancelled.");
    Destroy(GetObject());
    if (m_OnCancelReplacement)
        m_OnCancelReplacement();
    else
        ReportInDialog("Could not load level", "You cancelled the loading.");
}

void SceneLoadWatcher::ReportInDialog(const std::string& header, const std::string& message) const {
    // The completion is copied into the callback because the watcher has already been told to
    // destroy itself, and the player may answer much later.
    vyxDialog::DisplayDialog(header, message, "Okay",
                             {Forever, [onComplete = m_OnComplete] { onComplete(false); }});
}

void GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(
    const std::string& a_SceneName, Ref<Sprite> a_LoadingSprite, const std::string& a_TitleText,
    bool a_ShowCancelButton, Action<bool> a_OnComplete, LoadingImageDisplayOptions a_ImageOptions,
    Action<> a_OnCancelReplacementCallback, bool a_TryReplaceLoadingScreen) {
    // Holds its own copy of the completion, since it runs after this function has returned.
    const auto endScreen = [a_OnComplete](bool succeeded, SceneProgress container) {
        LoadingScreenManager::Instance()->EndLoadingScreen(container);
        a_OnComplete(succeeded);
    };
    TryLoadScene_ManualLoadingScreenEnd(a_SceneName, a_LoadingSprite, a_TitleText,
                                        a_ShowCancelButton, {Forever, endScreen}, a_ImageOptions,
                                        a_OnCancelReplacementCallback, a_TryReplaceLoadingScreen);
}

void GenericLoadingHelpers::TryLoadScene_ManualLoadingScreenEnd(
    const std::string& a_SceneName, Ref<Sprite> a_LoadingSprite, const std::string& a_TitleText,
    bool, Action<bool, SceneProgress> a_OnComplete, LoadingImageDisplayOptions a_ImageOptions,
    Action<> a_OnCancelReplacementCallback, bool a_TryReplaceLoadingScreen) {
    // The same container identifies the screen from start to end: `EndLoadingScreen` refuses any
    // other.
    const SceneProgress container =
        MakeSceneContainer(a_SceneName, a_LoadingSprite, a_TitleText, a_ImageOptions);
    if (a_TryReplaceLoadingScreen)
        LoadingScreenManager::Instance()->ReplaceLoadingScreen(container);
    else
        LoadingScreenManager::Instance()->StartLoadingScreen(container);
    // Binds the container to the completion, because the watcher reports only success or failure.
    // Capturing by value keeps both alive until the load is over.
    const auto handOver = [=](bool succeeded) { a_OnComplete(succeeded, container); };
    TryLoadScene_ManualLoadingScreen(a_SceneName, {}, false, container, {Forever, handOver},
                                     a_OnCancelReplacementCallback);
}

void GenericLoadingHelpers::TryLoadScene_ManualLoadingScreen(
    const std::string& a_SceneName, Ref<Sprite>, bool, SceneProgress a_LoadingScreenHandle,
    Action<bool> a_OnComplete, Action<> a_OnCancelReplacementCallback) {
    vyxSceneSpawner::SpawnInstance<SceneLoadWatcher>(true)->Begin(
        a_SceneName, a_LoadingScreenHandle, a_OnComplete, a_OnCancelReplacementCallback);
}

SceneProgress GenericLoadingHelpers::MakeSceneContainer(const std::string& sceneName,
                                                        Ref<Sprite> sprite,
                                                        const std::string& title,
                                                        LoadingImageDisplayOptions options) {
    // The operation is empty at this point; `SceneLoadWatcher::Begin` supplies the load later
    // through `HandlePromise`.
    return std::make_shared<AddressableProgressContainer>(Operation(), sceneName, sprite, title,
                                                          false, true, options, DownloadTextFormat);
}

}

LUM_DESCRIBE(Ui::SceneLoadWatcher, Engine::Behaviour)
