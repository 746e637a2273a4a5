/*
 * Runs a result panel from its slide-in to its removal. AnimateIn moves the panel up,
 * OnPanelArrived waits a moment, and AnimateInResults starts a number motion whose updates light
 * the stars and whose end brings the perfect stars, the flash and the record badge. Subclasses
 * supply the target, the duration and the star limits through virtual methods. The flag
 * isScoreAnimatingIn ties the parts together: it keeps the score sound repeating and lets clicks
 * speed up the count only while the count runs.
 */
#include "minigames/framework/messages/count_up_result_message.h"

#include "engine/ui/graphics/image.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::CountUpResultMessage, Dudu::ResultMessage,
             Fields(ScreenFlashTemplate, starResultContainer, scoreResultItem, newRecordMessage),
             Watched(isScoreAnimatingIn), Methods(OnEventPlayAgainPress, OnEventMainMenuPress))

namespace Dudu {
namespace {

// How far below its resting place the panel starts, and how far it drops again on leaving.
constexpr float PanelDrop = 400;
constexpr float PanelInTime = 0.4f;
constexpr float BackdropAlpha = 0.6f;
constexpr float BackdropInTime = 1;
constexpr float CountDelay = 0.3f;
constexpr float ScoreLoopVolume = 0.3f;
constexpr float StarBounceTime = 0.2f;
/// How hard the count's row bounces as each star lights.
constexpr std::array TierBounce = {0.2f, 0.5f, 1.0f};
constexpr int FullStars = 3;
constexpr float PerfectBounceTime = 0.4f;
constexpr float PerfectFlashTime = 0.2f;
constexpr float PanelOutTime = 0.2f;
constexpr float BackdropOutTime = 0.3f;

}

Ref<SceneObject> CountUpResultMessage::GetPanel() const {
    return panelTransform ? panelTransform->GetObject() : GetObject();
}

// Stars are compared with this rounded value, so one lights as soon as its number can be read: at
// a count of 19.1 the display says 20, and a star that needs 20 lights.
float CountUpResultMessage::GetShownValue(float count) const {
    return std::ceil(count);
}

// A message without a parent holds the flash itself.
Ref<SceneObject> CountUpResultMessage::GetFlashParent() const {
    return GetObject()->GetParent() ? GetObject()->GetParent() : GetObject();
}

// The panel's present position is taken as its resting place, so it must already stand there when
// this is called. A second call during the slide would take a lower point for the rest.
void CountUpResultMessage::AnimateIn() {
    const Ref<SceneObject> panel = GetPanel();
    const Vector3 rest = panel->GetLocalPosition();
    panel->SetLocalPosition(rest - Vector3{0, PanelDrop, 0});
    if (backgroundImage)
        backgroundImage->SetAlpha(0);
    PlaySound("whooshIn");
    auto slide = MakeMotion<PositionMotion>({PanelInTime}, rest, panel, true);
    slide->onComplete = {this, &CountUpResultMessage::OnPanelArrived};
    std::vector<MotionPtr> motions = {slide};
    if (backgroundImage)
        motions.push_back(
            MakeMotion<AlphaImageMotion>({BackdropInTime}, BackdropAlpha, backgroundImage));
    GetMotionManager()->Add(MakeGroup(motions, MotionTarget(panel)));
}

void CountUpResultMessage::OnPanelArrived() {
    GetMotionManager()->Add(MakeDelay(CountDelay, {this, &CountUpResultMessage::AnimateInResults}),
                            false);
}

// Clears the star flags first so that each star can light again in a new count. The easing is
// linear, so the number climbs at an even pace unless clicks speed it up.
void CountUpResultMessage::AnimateInResults() {
    isScoreAnimatingIn = true;
    m_TierReached = {};
    PlayScoreLoop();
    const float target = GetCountTarget();
    scoreMotion = std::make_shared<NumberMotion>();
    scoreMotion->SetParameters(0, target);
    scoreMotion->ease = Linear::easeNone;
    scoreMotion->duration = GetCountDuration(target);
    scoreMotion->onUpdate = {this, &CountUpResultMessage::OnCountUpdate};
    scoreMotion->onComplete = {this, &CountUpResultMessage::OnCountComplete};
    GetMotionManager()->Add(scoreMotion, false);
}

// The sound repeats by hand: each time it ends, the handler plays it again as long as the count is
// running and the channel is still held. Without a player or a "score" sound the count simply runs
// silently.
void CountUpResultMessage::PlayScoreLoop() {
    const Ref<AudioPlayer> player = GetComponent<AudioPlayer>();
    if (!player || !player->HasAudio("score"))
        return;
    m_ScoreLoop =
        player->PlayAudio("score", ScoreLoopVolume, AudioLayerType::SFX, 1, 0, false, false);
    if (m_ScoreLoop)
        m_ScoreLoop->onComplete.Add(this, [this] {
            if (isScoreAnimatingIn && m_ScoreLoop)
                m_ScoreLoop->Play();
        });
}

// Does nothing when no loop is held, so both the end of the count and the closing of the panel can
// call it.
void CountUpResultMessage::StopScoreLoop() {
    if (m_ScoreLoop)
        Destroy(m_ScoreLoop->GetObject());
    m_ScoreLoop = {};
}

// One update can pass several targets. With targets 10, 20 and 30, a jump from 8 to 22 lights
// tiers 0 and 1 in the same call, and the row gets bounces of 0.2 and 0.5. The flag keeps a star
// from bouncing again on later updates, and a tier without a target is skipped.
void CountUpResultMessage::OnCountUpdate() {
    const float shown = GetShownValue(scoreMotion->currentValue);
    for (int tier = 0; tier < int(m_TierReached.size()); ++tier) {
        const std::optional<float> target = GetStarTarget(tier);
        if (m_TierReached[tier] || !target || shown < *target)
            continue;
        m_TierReached[tier] = true;
        if (starResultContainer)
            if (const Ref<StarResultItem> star = starResultContainer->GetStarItem(tier)) {
                star->SetCompleted(true);
                star->PlayScaleBounce(StarBounceTime, 0);
            }
        if (scoreResultItem)
            scoreResultItem->PlayScaleBounce(0, TierBounce[tier]);
        OnStarReached(tier);
    }
    ShowValue(shown);
}

void CountUpResultMessage::OnCountComplete() {
    StopScoreLoop();
    isScoreAnimatingIn = false;
    // The perfect ending depends on the game's own rating from GetStars, not on which stars the
    // count has lit.
    if (GetStars() >= FullStars) {
        if (starResultContainer)
            for (const Ref<StarResultItem>& star : starResultContainer->starItems)
                if (star) {
                    star->SetPerfect(true);
                    star->PlayScaleBounce(PerfectBounceTime, 0);
                }
        PlaySound("perfect");
        PlayScreenFlash(PerfectFlashTime, 0);
    }
    if (IsBestScore() && newRecordMessage) {
        newRecordMessage->SetVisible(true);
        newRecordMessage->AnimateIn(0);
        if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
            player->PlayAudioOn(GetObject(), "newRecord");
    }
    OnCountCompleted();
}

void CountUpResultMessage::PlayScreenFlash(float duration, float startDelay) {
    if (!ScreenFlashTemplate)
        return;
    const Ref<SceneObject> flashObject = Instantiate(ScreenFlashTemplate, GetFlashParent());
    // The values passed in replace those that the template brought along.
    if (const Ref<ScreenFlash> flash = flashObject->GetComponent<ScreenFlash>()) {
        flash->duration = duration;
        flash->startDelay = startDelay;
    }
}

// Each click adds 1 to the speed up to the limit: from 1, two clicks reach 3 and further ones
// change nothing.
void CountUpResultMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled && isScoreAnimatingIn && scoreMotion)
        scoreMotion->deltaSpeed = std::min(scoreMotion->deltaSpeed + 1, float(MaxCountSpeed));
}

// The drop is measured from where the panel is now, so it also works if the slide-in has not
// finished.
void CountUpResultMessage::AnimateOut(Action<> onComplete) {
    const Ref<SceneObject> panel = GetPanel();
    auto drop = MakeMotion<PositionMotion>(
        {PanelOutTime}, panel->GetLocalPosition() - Vector3{0, PanelDrop, 0}, panel, true);
    drop->onComplete = {this, [panel] { panel->SetActive(false); }};
    std::vector<MotionPtr> motions = {drop};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({BackdropOutTime}, 0.0f, backgroundImage));
    if (panelCanvasGroup)
        motions.push_back(
            MakeMotion<AlphaCanvasGroupMotion>({PanelOutTime}, 0.0f, panelCanvasGroup));
    // The group belongs to the message rather than the panel, because the panel goes inactive
    // after 0.2 s while the backdrop still fades until 0.3 s.
    const auto group = MakeGroup(motions, MotionTarget(Ref<CountUpResultMessage>(this)));
    group->onComplete = {this, [this, onComplete] {
                             // The panel may be closed in mid-count, when the sound is still
                             // repeating.
                             StopScoreLoop();
                             Destroy(GetObject());
                             if (onComplete)
                                 onComplete();
                         }};
    GetMotionManager()->Add(group);
    PlaySound("whooshOut");
}

// The slide, the delay before the count and the count itself all run in this motion manager, so
// pausing it holds whichever is under way.
void CountUpResultMessage::Pause() {
    SetEnabled(false);
    GetMotionManager()->Pause();
}

void CountUpResultMessage::Resume() {
    SetEnabled(true);
    GetMotionManager()->Resume();
}

}
