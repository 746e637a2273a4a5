/*
 * Plays the fire rescue messages in and out and fills the result panels. The banner and the level
 * failed message both keep their content's resting place from OnCreate, then build AnimateIn and
 * AnimateOut as groups of motions measured from it. Both directions share one motion id, and the
 * way out ends by destroying the message's own object. The failed message runs itself from
 * OnStart, while the banner moves when it is called. The result panel has no motion here: it takes
 * level, medals and difficulty from the game manager as it is created, or from a later SetResult.
 */
#include "minigames/brinkwell/fire_rescue/messages.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/effects/text_effects.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueGameStartMessage, Dudu::GameStartMessage)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueHowToPlayInfoMessage, Dudu::HowToPlayInfoMessage)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueStatusMessage, Engine::Behaviour,
             Fields(canvasGroup, contentCanvasGroup, contentTransform))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueGetToExitMessage,
             Brinkwell::FireRescue::FireRescueStatusMessage)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueLevelFailedMessage, Engine::Behaviour,
             Fields(canvasGroup, contentTransform, contentCanvasGroup, backgroundImage,
                    titleTextField, infoTextField, backgroundColorPulse, infoColorPulse,
                    titleWriteIn))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueResultMessage, Brinkwell::BrinkwellResultMessage,
             Fields(titleTextField, medalsNumTextField, difficultyTextField, medalPictures))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueResultPassedMessage,
             Brinkwell::FireRescue::FireRescueResultMessage)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueResultFailedMessage,
             Brinkwell::FireRescue::FireRescueResultMessage)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescuePlayerHud, Engine::Behaviour, Fields(canvasGroup))

namespace Brinkwell::FireRescue {
namespace {

using namespace Dudu;

// One id for both ways, so a message has one transition at a time.
constexpr char TransitionId[] = "transition";
constexpr float BannerSlideSeconds = 0.3f;
constexpr float BannerScaleSeconds = 0.1f;
// Delay and length make 0.2 + 0.1 = 0.3, the length of the slide, so the banner unsquashes over
// the last third of its way and both end together.
constexpr float BannerScaleDelay = 0.2f;
constexpr float BannerFadeInSeconds = 0.2f;
constexpr float BannerFadeOutSeconds = 0.1f;
// Again 0.2 + 0.1 = 0.3: the banner stays opaque for two thirds of its way out and is gone just as
// the slide ends.
constexpr float BannerFadeOutDelay = 0.2f;

constexpr Vector3 FailedStartScale{1.6f, 1.6f, 1};
constexpr float FailedGrowSeconds = 0.3f;
constexpr float FailedTitleDelay = 0.4f;
constexpr float FailedInfoDelay = 0.6f;
constexpr float FailedShowVolume = 0.15f;
constexpr float FailedFadeSeconds = 0.2f;
// The fade ends at 0.2 + 0.2 = 0.4, together with the drop, so the content is not cut off while
// still visible.
constexpr float FailedFadeDelay = 0.2f;
constexpr float FailedDrop = 80;
constexpr float FailedDropSeconds = 0.4f;
constexpr float FailedUndimSeconds = 0.3f;

/// A timer that runs `onComplete` when it is up.
MotionPtr Wait(float seconds, Action<> onComplete) {
    // The motion has a length but no value to change; it serves as one timed step within a group.
    auto wait = std::make_shared<Motion>();
    wait->duration = seconds;
    wait->onComplete = std::move(onComplete);
    return wait;
}

}

void FireRescueStatusMessage::OnCreate() {
    // Taken before any slide has moved the content. Read later, it could catch the banner part of
    // the way and shift every slide after that.
    contentOriginPosition = contentTransform->GetAnchoredPosition();
}

// The starting pose is set at once, even when startDelay holds the motion back, so nothing flashes
// up in its resting place while the delay runs.
void FireRescueStatusMessage::AnimateIn(float startDelay, Action<> onComplete) {
    canvasGroup->SetAlpha(0);
    contentCanvasGroup->SetAlpha(0);
    // With a resting x of 40 the content starts at 40 - 200 = -160 and slides to 40; the way out
    // then carries it to 240.
    contentTransform->SetAnchoredPosition(contentOriginPosition - Vector2(Travel, 0));
    const Ref<SceneObject> content = contentTransform->GetObject();
    content->SetLocalScale(SquashedScale);
    const auto group = MakeGroup(
        {MakeMotion<UIPositionMotion>({BannerSlideSeconds, Back::easeOut}, contentOriginPosition,
                                      contentTransform),
         MakeMotion<ScaleMotion>({BannerScaleSeconds, Back::easeOut, BannerScaleDelay}, 1.0f,
                                 content),
         MakeMotion<AlphaCanvasGroupMotion>({BannerFadeInSeconds}, 1.0f, contentCanvasGroup)},
        this);
    group->startDelay = startDelay;
    // The outer group is shown only when the delay is over. The inner group has its own fade, so
    // the banner appears softly.
    group->onStart = {this, [this] { canvasGroup->SetAlpha(1); }};
    group->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, group, TransitionId);
}

void FireRescueStatusMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // Ends a way in that is still running, as it would pull position, scale and alpha back against
    // the way out. The canvas group's alpha is left as it is, so a banner sent out before its way
    // in began stays unseen.
    ComponentExtensions::RemoveMotionBehavioursById(this, TransitionId);
    const Ref<SceneObject> content = contentTransform->GetObject();
    const auto group = MakeGroup(
        {MakeMotion<UIPositionMotion>({BannerSlideSeconds, Back::easeIn},
                                      contentOriginPosition + Vector2(Travel, 0), contentTransform),
         MakeMotion<ScaleMotion>({BannerScaleSeconds, Back::easeIn}, SquashedScale, content),
         MakeMotion<AlphaCanvasGroupMotion>(
             {BannerFadeOutSeconds, Quadratic::easeOut, BannerFadeOutDelay}, 0.0f,
             contentCanvasGroup)},
        this);
    group->startDelay = startDelay;
    // Both callbacks run before the object is destroyed, so they can still use the banner. The
    // shared onAnimateOutCompleted comes first, then the one given to this call.
    group->onComplete = {this, [this, onComplete] {
                             if (onAnimateOutCompleted)
                                 onAnimateOutCompleted();
                             if (onComplete)
                                 onComplete();
                             Destroy(GetObject());
                         }};
    ComponentExtensions::AddMotionBehaviour(this, group, TransitionId);
}

void FireRescueLevelFailedMessage::OnCreate() {
    contentOriginPosition = contentTransform->GetAnchoredPosition();
}

// Counted from here, the title comes at 1 + 0.4 = 1.4 seconds and the info at 1 + 0.6 = 1.6, which
// ends the way in. The way out then waits one second more and takes 0.4, so the message goes after
// about 3 seconds.
void FireRescueLevelFailedMessage::OnStart() {
    // Whatever delay the HUD asked for, this one takes the same motion's place.
    AnimateIn(ShowDelay, {this, [this] { AnimateOut(ShowSeconds); }});
}

void FireRescueLevelFailedMessage::SetInfoText(std::string text) {
    infoTextField->SetText(std::move(text));
}

void FireRescueLevelFailedMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // Pulses and write-in are switched off first and enabled again by the steps below, so that
    // each effect begins at its own moment and not while the message is still hidden.
    backgroundColorPulse->SetEnabled(false);
    infoColorPulse->SetEnabled(false);
    titleWriteIn->SetEnabled(false);
    titleTextField->SetEnabled(false);
    infoTextField->SetEnabled(false);
    canvasGroup->SetAlpha(0);
    // Nothing in this method raises this alpha again; the field is enabled together with
    // infoColorPulse.
    infoTextField->SetAlpha(0);
    const Ref<SceneObject> content = contentTransform->GetObject();
    content->SetLocalScale(FailedStartScale);
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({FailedGrowSeconds, Elastic::easeOut}, 1.0f, content),
                   Wait(FailedTitleDelay, {this,
                                           [this] {
                                               titleTextField->SetEnabled(true);
                                               titleWriteIn->SetEnabled(true);
                                           }}),
                   Wait(FailedInfoDelay, {this,
                                          [this] {
                                              infoTextField->SetEnabled(true);
                                              infoColorPulse->SetEnabled(true);
                                          }})},
                  this);
    group->startDelay = startDelay;
    // Background pulse, visibility and sound wait for startDelay together. A message without an
    // AudioPlayer shows silently.
    group->onStart = {this, [this] {
                          backgroundColorPulse->SetEnabled(true);
                          canvasGroup->SetAlpha(1);
                          if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
                              audio->PlayAudio("show", FailedShowVolume, AudioLayerType::SFX);
                      }};
    group->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, group, TransitionId);
}

void FireRescueLevelFailedMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // Stopped before the background fades, so that the pulse does not go on colouring it during
    // the fade.
    backgroundColorPulse->SetEnabled(false);
    const auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>(
             {FailedFadeSeconds, Quadratic::easeOut, FailedFadeDelay}, 0.0f, contentCanvasGroup),
         MakeMotion<UIPositionMotion>({FailedDropSeconds, Back::easeIn},
                                      contentOriginPosition - Vector2(0, FailedDrop),
                                      contentTransform),
         MakeMotion<AlphaImageMotion>({FailedUndimSeconds}, 0.0f, backgroundImage)},
        this);
    group->startDelay = startDelay;
    // Here the object is given up first and onComplete follows, the reverse of the banner, so the
    // callback should not count on the message staying.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             if (onComplete)
                                 onComplete();
                         }};
    ComponentExtensions::AddMotionBehaviour(this, group, TransitionId);
}

// The base class is set up first. Without a manager or its game data the fields keep their
// contents until SetResult is called.
void FireRescueResultMessage::OnCreate() {
    BrinkwellResultMessage::OnCreate();
    if (const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance();
        manager && manager->gameData)
        SetResult(*manager->gameData, manager->sessionData, manager->currentDifficulty);
}

void FireRescueResultMessage::SetResult(const FireRescueDataAsset& gameData,
                                        const FireRescueSessionData& session,
                                        DifficultyOption difficulty) {
    // The title shows the level's num, looked up by the id that was played. The format comes from
    // a virtual method and is unknown at compile time, so fmt needs it marked as runtime.
    titleTextField->SetText(
        fmt::format(fmt::runtime(TitleFormat()), gameData.GetLevel(session.playedLevelId).num));
    medalsNumTextField->SetText(MedalText(session.medals));
    // With four pictures the index runs from 0 to 3, so 5 medals show the last picture and a
    // negative count the first. An empty list is skipped because clamp may not be given an upper
    // bound of -1 below its lower bound of 0.
    if (!medalPictures.empty()) {
        const int shown = std::clamp(session.medals, 0, int(std::ssize(medalPictures)) - 1);
        for (int index = 0; index < std::ssize(medalPictures); ++index)
            medalPictures[index]->SetActive(index == shown);
    }
    difficultyTextField->SetText(fmt::format(
        "DIFFICULTY : {}", Strings::ToUpper(StringUtil::GetDifficultyName(difficulty))));
}

}
