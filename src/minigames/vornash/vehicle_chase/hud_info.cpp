/*
 * Drives the small panels of the race display: the bank's cash with its siren and particles, the
 * robbery clock with its two sirens, and the progress map with the rider's portrait. Callers push
 * values in through SetCurrentValue, and the panels keep no copy of them, only turning them into
 * text, widths and positions. The map measures its fill and resting place in OnCreate, and its
 * later sizes and motions build on those. Each ResetToStart returns its panel to the state for a
 * new race.
 */
#include "minigames/vornash/vehicle_chase/hud_info.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersMoneyInBankInfo, Engine::Behaviour,
             Fields(canvasGroup, valueTextField, particleSystemObject, particleSystems))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersTimeToRobberyInfo, Engine::Behaviour,
             Fields(canvasGroup, timeTextField, leftSirenAnimator, rightSirenAnimator, timeLabel))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::CharacterPortraitTemplateItem,
                    Fields(characterType, Template))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersDistanceMapPlayerCharacter, Engine::Behaviour,
             Fields(CharacterTemplates, containerTransform))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersDistanceMapProgressBar, Engine::Behaviour,
             Fields(startTransform, endTransform, fillMaskTransform, playerCharacterTransform,
                    mapPlayerCharacter, containerTransform, motionManager))

namespace Vornash::ZoboRacers {

namespace {

/// The text's width over this is how far the money particles spread.
constexpr float ParticleSpreadUnit = 14;
/// The map winds up only a little before it lifts away.
constexpr float MapLiftOvershoot = 1;
// Counted in completions of the siren's sound, not in seconds.
constexpr int SirenLoops = 3;
constexpr float SirenVolume = 0.5f;
/// The right siren runs this far ahead of the left in its cycle.
constexpr float SirenLead = 0.12f;
/// The rounded cap at each end of the map's fill.
constexpr float FillCap = 13;
constexpr float MarkerY = -15;

}

void ZoboRacersMoneyInBankInfo::SetCurrentValue(int value) {
    valueTextField->SetText("$ " + Dudu::StringUtil::ToNumber(float(value)));
    // The width is read after the new text is set, so the particles spread with the amount: a text
    // 140 wide gives a box of 10. Without a rect the spread is 0.
    const Ref<RectTransform> rect = valueTextField->GetObject()->GetRect();
    const float width = rect ? rect->GetWidth() : 0;
    for (const Ref<Particles>& particles : particleSystems)
        particles->box.x = width / ParticleSpreadUnit;
}

void ZoboRacersMoneyInBankInfo::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void ZoboRacersMoneyInBankInfo::StartEffects() {
    if (particleSystemObject)
        particleSystemObject->SetActive(true);
}

void ZoboRacersMoneyInBankInfo::StopEffects() {
    if (particleSystemObject)
        particleSystemObject->SetActive(false);
}

// Does nothing without an audio player on this same object. A siren already sounding is stopped
// first, so two never overlap and the old channel is not lost when m_Siren is replaced.
void ZoboRacersMoneyInBankInfo::PlaySiren() {
    const Ref<Dudu::AudioPlayer> player = GetComponent<Dudu::AudioPlayer>();
    if (!player)
        return;
    StopSiren();
    m_SirenLoops = 0;
    m_Siren =
        player->PlayAudio("safe alarm", SirenVolume, Dudu::AudioLayerType::SFX, 1, 0, true, false);
    if (m_Siren)
        m_Siren->onComplete.Add(this, [this] {
            // The first and second completions only count up; the third stops the channel.
            if (++m_SirenLoops >= SirenLoops)
                StopSiren();
        });
}

void ZoboRacersMoneyInBankInfo::StopSiren() {
    // Also runs when no siren has played yet, as the first PlaySiren comes through here with
    // m_Siren still empty.
    StopChannel(m_Siren);
}

void ZoboRacersMoneyInBankInfo::ResetToStart() {
    SetCurrentValue(0);
    // The cash starts hidden, unlike the robbery clock, which its own reset leaves showing.
    SetVisible(false);
    StopEffects();
    StopSiren();
}

// Starting the two sirens at different points of the cycle, 0 and 0.12, keeps them from flashing
// in step.
void ZoboRacersTimeToRobberyInfo::OnStart() {
    if (leftSirenAnimator)
        leftSirenAnimator->SetNormalizedTime(0);
    if (rightSirenAnimator)
        rightSirenAnimator->SetNormalizedTime(SirenLead);
}

void ZoboRacersTimeToRobberyInfo::SetCurrentValue(float seconds) {
    // Whole seconds, as a clock counts them: 12.7 shows 12.
    const int64_t ticks = int64_t(double(seconds) * 10'000'000);
    // Division drops the fraction towards zero, so a negative time with a fraction takes one more
    // off to round down: -0.5 is -5,000,000 ticks, which divides to 0 and becomes -1, while -3
    // stays -3.
    const int64_t whole = ticks / 10'000'000 - (ticks < 0 && ticks % 10'000'000 != 0 ? 1 : 0);
    // The format comes from the timeLabel field and is checked only when this runs, so the field
    // must hold a valid pattern for one whole number.
    timeTextField->SetText(fmt::format(fmt::runtime(timeLabel), whole));
}

void ZoboRacersTimeToRobberyInfo::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void ZoboRacersTimeToRobberyInfo::ResetToStart() {
    SetCurrentValue(0);
    SetVisible(true);
}

// Speed 0 holds each siren at its present point in the cycle, so the lead of the right one over
// the left survives the pause.
void ZoboRacersTimeToRobberyInfo::Pause() {
    for (const Ref<Animator>& siren : {leftSirenAnimator, rightSirenAnimator})
        if (siren)
            siren->SetSpeed(0);
}

void ZoboRacersTimeToRobberyInfo::Resume() {
    for (const Ref<Animator>& siren : {leftSirenAnimator, rightSirenAnimator})
        if (siren)
            siren->SetSpeed(1);
}

// The old portrait is removed first, so calling this again does not stack them. The first item of
// the matching type wins, and with no match the container stays empty.
void ZoboRacersDistanceMapPlayerCharacter::SetContent(CharacterType characterType) {
    ResetToStart();
    for (const CharacterPortraitTemplateItem& item : CharacterTemplates)
        if (item.characterType == characterType) {
            Instantiate(item.Template, containerTransform);
            return;
        }
}

void ZoboRacersDistanceMapPlayerCharacter::ResetToStart() {
    containerTransform->DestroyChildren();
}

void ZoboRacersDistanceMapProgressBar::OnCreate() {
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
    // Both must be read before SetCurrentValue resizes the mask or PlayAnimateOut moves the
    // container, as later widths and places are worked out from them.
    m_FillMaskSizeDelta = fillMaskTransform->GetSizeDelta();
    m_ContainerOrigin = containerTransform->GetAnchoredPosition();
}

void ZoboRacersDistanceMapProgressBar::SetPlayerPosition(float value) {
    const float span =
        endTransform->GetAnchoredPosition().x - startTransform->GetAnchoredPosition().x;
    playerCharacterTransform->SetAnchoredPosition({span * value, -50});
}

// Takes progress as a share from 0 to 1 and does not clamp it, so the caller keeps it in range.
void ZoboRacersDistanceMapProgressBar::SetCurrentValue(float value) {
    const float span =
        endTransform->GetAnchoredPosition().x - startTransform->GetAnchoredPosition().x;
    playerCharacterTransform->SetAnchoredPosition({span * value, MarkerY});
    const float full = m_FillMaskSizeDelta.x;
    // The ends are cases of their own so that the caps look right. With a full width of 200, 0
    // gives 13, 0.5 gives 174 * 0.5 + 13 = 100, and 1 gives 200. Just under 1 gives about 187, so
    // the last cap fills only when the value is exactly 1.
    const float width = value == 0   ? FillCap
                        : value == 1 ? full
                                     : (full - 2 * FillCap) * value + FillCap;
    fillMaskTransform->SetSizeDelta({width, m_FillMaskSizeDelta.y});
}

void ZoboRacersDistanceMapProgressBar::ResetToStart() {
    if (mapPlayerCharacter)
        mapPlayerCharacter->ResetToStart();
    SetCurrentValue(0);
    // Position, scale and rotation are the three things PlayAnimateOut changes; without this the
    // map would stay lifted, squashed and tilted in the next race.
    containerTransform->SetAnchoredPosition(m_ContainerOrigin);
    containerTransform->GetObject()->SetLocalScale(Vector3::One);
    containerTransform->GetObject()->SetLocalRotation(Quaternion::Identity);
    // Drops a lift that is waiting or under way, which would otherwise carry the map off again
    // after the reset.
    motionManager->Clear();
}

// All three motions wait for the same delay and then run together, the squash ending at 0.3 and
// the lift and tilt at 0.4. Nothing brings the map back afterwards but ResetToStart.
void ZoboRacersDistanceMapProgressBar::PlayAnimateOut(float startDelay) {
    const Ref<SceneObject> container = containerTransform->GetObject();
    auto lift = Dudu::MakeMotion<Dudu::AnchoredPositionMotion>(
        {0.4f, Dudu::Back::easeIn, startDelay}, m_ContainerOrigin + Vector2(0, 350),
        containerTransform);
    lift->SetEaseParams(MapLiftOvershoot, 0);
    auto squash = Dudu::MakeMotion<Dudu::ScaleMotion>({0.3f, Dudu::Back::easeOut, startDelay},
                                                      Vector3(0.5f, 0.8f, 1), container);
    auto tilt = Dudu::MakeMotion<Dudu::RotationMotion>({0.4f, Dudu::Back::easeOut, startDelay},
                                                       Vector3(0, 0, -3), container, true);
    motionManager->Add(Dudu::MakeGroup({lift, squash, tilt}, Dudu::MotionTarget(container)));
}

}
