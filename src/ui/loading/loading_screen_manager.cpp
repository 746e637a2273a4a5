/*
 * Owns the loading screen and the container that it shows, one at a time. A start records the
 * container, loads the template if it is not yet held, and creates the screen from it.
 * `m_LoadingSceneLoadComplete` tells whether the screen exists; an end requested earlier waits in
 * `m_OnLoadingSceneLoad_Compeleted` until `Create` runs it.
 */
#include "ui/loading/loading_screen_manager.h"

#include "ui/loading/loading_screen.h"

namespace Ui {

Ref<LoadingScreenManager> LoadingScreenManager::Instance() {
    static LoadingScreenManager s_Instance;
    return &s_Instance;
}

void LoadingScreenManager::StartLoadingScreen(Container a_ProgressContainer,
                                              Action<> a_OnComplete) {
    // A refused start leaves the running screen untouched, and its own `a_OnComplete` is not
    // called.
    if (m_ActiveProgressContainer)
        return Log::Error("[Loading Screen Manager] We are trying to start a loading screen from "
                          "inside a loading screen. NOTE: This loading screen is cancelled. Try "
                          "using ReplaceLoadingScreen instead of StartLoadingScreen.");
    // Set before the template arrives, so that a second start is refused during that wait too.
    m_ActiveProgressContainer = std::move(a_ProgressContainer);
    if (m_LoadingScreenTemplate)
        return Create(a_OnComplete);
    Assets::LoadLater<Template>(LOADING_TEMPLATE)
        .WhenLoaded({this, [this, a_OnComplete](Ref<Template> loaded) {
                         OnTemplateLoaded(loaded, a_OnComplete);
                     }});
}

void LoadingScreenManager::ReplaceLoadingScreen(Container a_NewProgressContainer,
                                                Action<> a_OnComplete) {
    // Drops what the previous owner had queued, such as its request to end the screen.
    m_OnLoadingSceneLoad_Compeleted.RemoveAll();
    if (!m_ActiveProgressContainer || m_LoadingSceneLoadComplete)
        return Swap(a_NewProgressContainer, a_OnComplete);
    // The new owner takes over now, or it could not end a screen that has yet to appear.
    m_ActiveProgressContainer = std::move(a_NewProgressContainer);
    m_OnLoadingSceneLoad_Compeleted.Add(a_OnComplete);
}

void LoadingScreenManager::EndLoadingScreen(const Container& a_ProgressContainer) {
    // Keeps an owner that has been replaced from closing its successor's screen.
    if (a_ProgressContainer != m_ActiveProgressContainer)
        return Log::Warning("Invalid container for the currently active loading scene!");
    if (m_LoadingSceneLoadComplete || !m_ActiveProgressContainer)
        Unload();
    else
        m_OnLoadingSceneLoad_Compeleted.Add(this, &LoadingScreenManager::Unload);
}

void LoadingScreenManager::OnTemplateLoaded(Ref<Template> loaded, const Action<>& onComplete) {
    if (!loaded || !loaded->GetComponent<LoadingScreen>()) {
        Log::Error("[Loading Screen Manager] Trouble loading loading screen.");
        // Clears the container as well, so that a later start is accepted and can try the template
        // again. `onComplete` does not run.
        return Unload();
    }
    m_LoadingScreenTemplate = loaded;
    Create(onComplete);
}

void LoadingScreenManager::Create(const Action<>& onComplete) {
    m_ActiveLoadingScreen = Instantiate<LoadingScreen>(m_LoadingScreenTemplate);
    Scenes::Keep(m_ActiveLoadingScreen->GetObject());
    // Must be set before the queued calls run, so that one of them which ends the screen unloads
    // it at once instead of queueing again.
    m_LoadingSceneLoadComplete = true;
    // The event is emptied before its calls run, because a queued `Unload` clears the member while
    // they are under way.
    std::exchange(m_OnLoadingSceneLoad_Compeleted, {})();
    onComplete();
}

void LoadingScreenManager::Swap(const Container& container, const Action<>& onComplete) {
    if (!m_ActiveProgressContainer)
        return StartLoadingScreen(container, onComplete);
    // The existing screen stays and reads the new container on its next frame.
    m_ActiveProgressContainer = container;
    onComplete();
}

void LoadingScreenManager::Unload() {
    m_OnLoadingSceneLoad_Compeleted.RemoveAll();
    // There is no screen yet if the template failed to load.
    if (m_ActiveLoadingScreen)
        Destroy(m_ActiveLoadingScreen->GetObject());
    m_ActiveProgressContainer = nullptr;
    m_LoadingSceneLoadComplete = false;
}

}
