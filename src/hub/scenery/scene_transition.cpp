/*
 * Runs a scene change as a chain of callbacks. ChangeScenes starts the covering clip, whose end
 * event, or the interface's, releases the stored callback; that loads the scene and, if asked to,
 * starts the uncovering clip. The end of that clip hides the camera object and releases the second
 * callback. Game time is stopped from TransitionIn to TransitionOut.
 */
#include "hub/scenery/scene_transition.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/pointers.h"

LUM_DESCRIBE(Hub::SceneTransition, Engine::Behaviour,
             Fields(m_Animator, m_TransitionInTriggerName, m_TransitionOutTriggerName, m_Camera,
                    m_ShowUI),
             Methods(Open, Close, FinishedChangingScenes, OnAnimationTransitionInFinished,
                     OnAnimationTransitionOutFinished, FinishedUITweenIn, FinishedUITweenOut))

namespace Hub {

void SceneTransition::ChangeScenes(const std::string& sceneName, bool showUI,
                                   bool closeAutomatically) {
    Log::Info("SCENE TRANSITION: Changing scenes");
    // This object has to outlive the scene it replaces, since it still has to uncover the new one.
    Scenes::Keep(GetObject());
    m_SceneToLoad = sceneName;
    m_CloseAutomaticallyAfterSceneChange = closeAutomatically;
    Pointers::SetEnabled(false);
    TransitionIn({this, &SceneTransition::LoadNextScene}, showUI);
}

void SceneTransition::TransitionIn(Action<> callback, bool showUI) {
    Log::Info("SCENE TRANSITION: Transition in");
    // The object is shown first, before its animator is triggered.
    Open();
    Time::SetScale(0);
    m_TransitionInCallback = std::move(callback);
    m_ShowUI = showUI;
    m_Animator->SetTrigger(m_TransitionInTriggerName);
}

void SceneTransition::OnAnimationTransitionInFinished() {
    if (!m_ShowUI)
        FinishedUITweenIn();
}

void SceneTransition::FinishedUITweenIn() {
    // The member is emptied before the call, so a callback that starts another transition can
    // store a new one without losing it.
    std::exchange(m_TransitionInCallback, {})();
}

void SceneTransition::LoadNextScene() {
    Log::Info("SCENE TRANSITION: Load next scene");
    Pointers::SetEnabled(true);
    Scenes::Load(m_SceneToLoad);
    if (m_CloseAutomaticallyAfterSceneChange)
        FinishedChangingScenes();
}

void SceneTransition::TransitionOut(Action<> callback) {
    Log::Error("SCENE TRANSITION: Transition out");
    // Sets normal speed, not whatever scale applied before the transition.
    Time::SetScale(1);
    m_TransitionOutCallback = std::move(callback);
    m_Animator->SetTrigger(m_TransitionOutTriggerName);
}

void SceneTransition::FinishedUITweenOut() {
    m_Animator->SetTrigger(m_TransitionOutTriggerName);
}

void SceneTransition::OnAnimationTransitionOutFinished() {
    // Closing comes first, so that a callback may open the cover again.
    Close();
    std::exchange(m_TransitionOutCallback, {})();
}

void SceneTransition::Open() {
    m_Camera->GetObject()->SetActive(true);
}

void SceneTransition::Close() {
    m_Camera->GetObject()->SetActive(false);
}

}
