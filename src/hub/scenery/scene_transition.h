#pragma once

#include "core/singletons/component_singleton.h"
#include "floors.h"

namespace Engine {
class Animator;
class Camera;
}

namespace Hub {

/// Covers the screen while the scene changes. The game stands still meanwhile, so its animator runs
/// unscaled; the clips report their ends by events.
class SceneTransition : public ComponentSingleton<SceneTransition> {
public:
    /// Without `closeAutomatically` the cover stays until `FinishedChangingScenes`.
    void ChangeScenes(const std::string& sceneName, bool showUI, bool closeAutomatically);
    void FinishedChangingScenes() { TransitionOut({}); }
    /// With `showUI` the callback also waits for `FinishedUITweenIn`.
    void TransitionIn(Action<> callback, bool showUI);
    void TransitionOut(Action<> callback);
    void Open();
    void Close();

    // For the clips.
    void OnAnimationTransitionInFinished();
    void OnAnimationTransitionOutFinished();
    void FinishedUITweenIn();
    void FinishedUITweenOut();

private:
    void LoadNextScene();

    Ref<Animator> m_Animator;
    std::string m_TransitionInTriggerName = "TransitionIn";
    std::string m_TransitionOutTriggerName = "TransitionOut";
    /// Its object shows during a transition.
    Ref<Camera> m_Camera;
    Action<> m_TransitionInCallback;
    Action<> m_TransitionOutCallback;
    std::string m_SceneToLoad;
    bool m_CloseAutomaticallyAfterSceneChange = false;
    bool m_ShowUI = true;

    LUM_TYPE(SceneTransition)
};

}
