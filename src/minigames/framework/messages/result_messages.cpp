/*
 * Animates the panels at the end of a level and the status line inside them. The panel slides
 * while its background fades, and on the way out it is destroyed before the caller hears of it.
 * The status line is first made transparent and given to a motion group, then either fades in or
 * springs into place from a random pose.
 */
#include "minigames/framework/messages/result_messages.h"

#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::ResultMessage, Dudu::MenuPanel, Fields(selectLevelButton, playAgainButton),
             Methods(OnEventMainMenuPress, OnEventPlayAgainPress, OnEventSelectLevelPress))
LUM_DESCRIBE(Dudu::StarsResultContainer, Engine::Behaviour, Fields(stars), Methods(SetCurrentValue))
LUM_DESCRIBE(Dudu::ScoreResultStatusMessage, Engine::Behaviour,
             Fields(scoreTargetInfoMessageObject, targetReachedInfoMessageObject, canvasGroup,
                    scoreTargetInfoTextField))
LUM_DESCRIBE(Dudu::SlidingResultMessage, Dudu::ResultMessage,
             Fields(titleTextField, scoreTextField, infoTextField, starResultContainer,
                    resultStatusMessage))

namespace Dudu {

namespace {

// Goes to both the slide in and the slide out, so the two stay matched when it changes.
constexpr float ResultDrop = 400;

}

void ResultMessage::SetPlayAgainButtonText(std::string text) {
    if (const Ref<LabelButton> button = playAgainButton.As<LabelButton>())
        button->SetLabelText(std::move(text));
}

void ScoreResultStatusMessage::ShowReached(bool isReached) {
    scoreTargetInfoMessageObject->SetActive(!isReached);
    targetReachedInfoMessageObject->SetActive(isReached);
}

// Hides the line at once rather than when the delay ends, so it can't show early. The group is
// returned so that a caller can still hang callbacks on it.
MotionPtr ScoreResultStatusMessage::Play(float startDelay, const std::vector<MotionPtr>& motions) {
    SetVisible(false);
    const MotionPtr group = MakeGroup(motions, this);
    group->startDelay = startDelay;
    ComponentExtensions::AddMotionBehaviour(this, group);
    return group;
}

void ScoreResultStatusMessage::PlayFadeAnimateIn(float startDelay) {
    Play(startDelay, {MakeMotion<AlphaCanvasGroupMotion>({}, 1, canvasGroup)});
}

void ScoreResultStatusMessage::PlayBounceAnimateIn(float startDelay) {
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale({RandomUtil::GetRange(1.3f, 1.4f), RandomUtil::GetRange(1.1f, 1.2f), 1});
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(4, 8)});
    // Nothing in this group touches the alpha, so `onStart` has to show the line that `Play` hid;
    // without it the bounce would run unseen.
    const MotionPtr bounce =
        Play(startDelay, {MakeMotion<ScaleMotion>({1, Elastic::easeOut}, 1, object),
                          MakeMotion<RotationMotion>({0.3f}, Quaternion::Identity, object)});
    bounce->onStart = {this, [this] { SetVisible(true); }};
}

void SlidingResultMessage::AnimateIn() {
    Play(0, {SlidePanelIn(ResultDrop, {0.4f}), FadeBackgroundIn(1)});
    PlaySound("show");
    PlaySound("whooshIn");
}

void SlidingResultMessage::AnimateOut(Action<> onComplete) {
    DisableInput();
    const Animation closing = Play(0, {SlidePanelOut(ResultDrop, {0.2f}), FadeBackgroundOut(0.3f),
                                       FadeOut(panelCanvasGroup, {0.2f})});
    // The panel is given up first, so `onComplete` must not rely on it any more.
    closing->onComplete = {this, [this, onComplete] {
                               Destroy(GetObject());
                               onComplete();
                           }};
    PlaySound("whooshOut");
}

}
