/*
 * Shows a panel of ringing telephones before the race and throws it away once they are answered.
 * OnCreate notes where the panel rests and picks the rider's label; AnimateIn and FlyAway both
 * work from that resting place. A click or a key goes through SendOff to AnimateOut, which has the
 * telephones answered and, after a fixed wait, calls FlyAway. When that last motion group
 * completes, the object is destroyed and the closing callbacks run. Rings come in from animation
 * events and are thinned out by a clock that OnFrame advances.
 */
#include "minigames/vornash/vehicle_chase/start_message.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/motion/stepped_motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/bank.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersStartGameMessage, Engine::Behaviour,
             Fields(tabbetLabelObject, bristlecapLabelObject, quennaLabelObject, containerTransform,
                    backgroundImage, canvasGroup, telephones, currentAnimator, isInteractionEnabled,
                    ringPassedTime, ringCount),
             Methods(OnAnimEventPhoneRing))

namespace Vornash::ZoboRacers {

using namespace Dudu;

namespace {

// Twice as wide and half as tall, so the panel springs into shape as it grows to Vector3::One.
constexpr Vector3 ArrivingScale{2, 0.5f, 1};
constexpr float ArrivingDrop = 50;
constexpr float ArriveTime = 0.3f;
constexpr float GrowTime = 1;
constexpr float TurnTime = 0.5f;
constexpr float BackgroundAlpha = 0.5f;
constexpr float BackgroundTime = 0.3f;
constexpr float AnswerTime = 1.1f;
constexpr Vector3 ThrowScale{0.8f, 1.2f, 1};
constexpr float ThrowScaleTime = 0.25f;
constexpr float ThrowDrop = 1400;
constexpr float ThrowTime = 0.35f;
constexpr float SpinDegrees = 5;
// Chosen with SpinTime, the turn ends 0.1 + 0.25 = 0.35 s in, which is also the length of the
// drop, ThrowTime.
constexpr float SpinDelay = 0.1f;
constexpr float SpinTime = 0.25f;
constexpr float StartFadeTime = 0.4f;
constexpr float RingGap = 0.5f;
constexpr float RingVolume = 0.8f;
constexpr float ThrowVolume = 0.7f;

}

void ZoboRacersStartGameMessage::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    // Taken before AnimateIn displaces the panel. Read later, it would make the shifted place the
    // one the panel comes to rest at and is thrown from.
    m_ContainerOrigin = containerTransform->GetAnchoredPosition();
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    // Without a manager the rider is NONE, which matches no label below, so the labels that are
    // set are all switched off.
    const CharacterType rider = manager ? manager->sessionData.characterType : CharacterType::NONE;
    const std::array<std::pair<CharacterType, Ref<SceneObject>>, 3> labels{
        {{CharacterType::TABBET, tabbetLabelObject},
         {CharacterType::BRISTLECAP, bristlecapLabelObject},
         {CharacterType::QUENNA, quennaLabelObject}}};
    for (const auto& [type, label] : labels) {
        if (label)
            label->SetActive(type == rider);
    }
}

void ZoboRacersStartGameMessage::OnFrame() {
    ringPassedTime += Time::Delta();
    if (isInteractionEnabled &&
        (Input::WasPressed(Key::Space) || Input::WasPressed(Key::KeypadEnter) ||
         Input::WasPressed(Key::Return)))
        SendOff();
}

void ZoboRacersStartGameMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        SendOff();
}

void ZoboRacersStartGameMessage::SendOff() {
    // Cleared first, because the panel stays up for AnswerTime after this: another click or key in
    // that time would answer the telephones again and restart the wait.
    isInteractionEnabled = false;
    AnimateOut(0);
}

void ZoboRacersStartGameMessage::OnAnimEventPhoneRing() {
    // The first ring sounds whatever the clock says; later ones need more than RingGap since the
    // previous ring event.
    if (ringCount == 0 || ringPassedTime > RingGap)
        PlaySound("phone ring", RingVolume, SoundChance::GetRange(0.95f, 1.05f));
    // Restarts for silent rings as well, so the gap runs from the last event, not the last sound:
    // with events at 0, 0.4 and 0.8 s only the first is heard, and one at 1.4 s sounds again.
    ringPassedTime = 0;
    ++ringCount;
}

void ZoboRacersStartGameMessage::AnimateIn(float startDelay, Action<> onComplete) {
    if (backgroundImage)
        backgroundImage->SetColor(Color::Black.WithAlpha(0));
    const Ref<SceneObject> container = containerTransform->GetObject();
    container->SetLocalScale(ArrivingScale);
    container->SetLocalRotation(Quaternion::Euler(0, 0, Random::Range(4.0f, 8.0f)));
    containerTransform->SetAnchoredPosition(m_ContainerOrigin - Vector2(0, ArrivingDrop));
    // Stays hidden until the grow motion starts, so that during a start delay the squashed, tilted
    // panel isn't seen waiting below its place.
    container->SetActive(false);

    const auto grow =
        MakeMotion<ScaleMotion>({GrowTime, Elastic::easeOut}, Vector3::One, container);
    grow->onStart = {this, [this, container] {
                         container->SetActive(true);
                         PlaySound("whooshIn", 1);
                     }};
    std::vector<MotionPtr> motions{
        MakeMotion<AnchoredPositionMotion>({ArriveTime, Back::easeIn}, m_ContainerOrigin,
                                           containerTransform),
        grow,
        MakeMotion<RotationMotion>({TurnTime}, Quaternion::Identity, container, true),
    };
    if (backgroundImage)
        motions.push_back(
            MakeMotion<AlphaGraphicMotion>({BackgroundTime}, BackgroundAlpha, backgroundImage));
    // The delay is put on the group as a whole, which keeps the motions' timing relative to each
    // other.
    const auto group = MakeGroup(motions, MotionTarget(containerTransform));
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    m_Motions->Add(group);
}

void ZoboRacersStartGameMessage::AnimateOut(float startDelay, Action<> onComplete) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetTakesPointer(false);
    }
    for (const Ref<ZoboRacersTelephone>& telephone : telephones) {
        if (!telephone)
            continue;
        telephone->canLoop = false;
        telephone->PlayAnswerered();
    }
    // Silences the ringing before the pick-up sound is played; the other way round, that sound
    // would be stopped as well.
    ComponentExtensions::StopAllAudioChannels(this);
    PlaySound("phone pick up", 1);
    // Drops a wait still running from an earlier call, so FlyAway isn't scheduled twice. It has to
    // come before DelayCallback, or it would cancel the new wait too.
    ComponentExtensions::StopAllDelayCallbacks(this);
    // The caller's delay is added after the answering time: a startDelay of 0.5 starts the throw
    // 1.1 + 0.5 = 1.6 s after the call.
    ComponentExtensions::DelayCallback(this, AnswerTime, {this, [this, startDelay, onComplete] {
                                                              FlyAway(startDelay, onComplete);
                                                          }});
}

void ZoboRacersStartGameMessage::FlyAway(float startDelay, Action<> onComplete) {
    const Ref<SceneObject> container = containerTransform->GetObject();
    // Back::easeIn first pulls a little the opposite way, so the panel lifts slightly before it
    // falls 1400 units below its resting place.
    const auto drop = MakeMotion<AnchoredPositionMotion>(
        {ThrowTime, Back::easeIn}, m_ContainerOrigin - Vector2(0, ThrowDrop), containerTransform);
    drop->onComplete = {this, [container] { container->SetActive(false); }};
    const auto spin = MakeMotion<SpinMotion>({.duration = SpinTime, .startDelay = SpinDelay},
                                             Vector3(0, 0, RandomUtil::GetDirection(SpinDegrees)),
                                             container, true);
    std::vector<MotionPtr> motions{
        MakeMotion<ScaleMotion>({ThrowScaleTime, Back::easeOut}, ThrowScale, container), drop,
        spin};
    // The fade takes 0.4 s, a little longer than the drop, which is why the drop hides the
    // container by itself instead of leaving that to the group's end.
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaGraphicMotion>({StartFadeTime}, 0.0f, backgroundImage));
    const auto group = MakeGroup(motions, MotionTarget(containerTransform));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          PlaySound("whooshOut", 1);
                          PlaySound("throw", ThrowVolume, SoundChance::GetRange(0.9f, 1.1f));
                          for (const Ref<ZoboRacersTelephone>& telephone : telephones) {
                              if (telephone)
                                  telephone->canLoop = false;
                          }
                      }};
    // The end of the panel's life: onClosed is told before the caller's own onComplete, which is
    // empty when SendOff began the exit.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onClosed();
                             onComplete();
                         }};
    m_Motions->Add(group);
}

// Without an AudioPlayer on this object the panel runs silently, its motions and callbacks
// unchanged.
void ZoboRacersStartGameMessage::PlaySound(std::string_view name, float volume, float pitch) {
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

void ZoboRacersStartGameMessage::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    m_Motions->Pause();
}

void ZoboRacersStartGameMessage::Resume() {
    SetEnabled(true);
    // Goes back to normal speed; a different speed set before the pause isn't remembered.
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    m_Motions->Resume();
}

}
