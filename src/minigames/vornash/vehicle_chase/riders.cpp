/*
 * Turns floor contacts and animation events into the rider's state and pictures. The head
 * remembers its first touch of the floor for good and puts up the bonk message there, while the
 * body keeps a flag that follows its contact as it begins and ends. Jumps are started and landed
 * through animator triggers, and the animation's own events swap the sitting and trick poses.
 */
#include "minigames/vornash/vehicle_chase/riders.h"

#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/scene_environment.h"

LUM_DESCRIBE(Vornash::ZoboRacers::CharacterPose, Engine::Behaviour, Fields(headTransform))
LUM_DESCRIBE(Vornash::ZoboRacers::CharacterHead, Engine::Behaviour,
             Fields(isCollided, contactPosition, BonkMessageTemplate))
LUM_DESCRIBE(Vornash::ZoboRacers::Character, Engine::Behaviour,
             Fields(StarsEffectTemplate, head, sittingPose, trickPose, currentPose,
                    contentTransform, currentAnimator, currentRigidBody, audioPlayer,
                    isGroundContacted),
             Methods(OnAnimEventJumpInAirStarted, OnAnimEventJumpInAirEnded, OnAnimEventTrickStart,
                     OnAnimEventTrickCompleted))

namespace Vornash::ZoboRacers {

namespace {

constexpr char JUMP_STARTED[] = "Jump Started";
constexpr char JUMP_LANDED[] = "Jump Landed";
constexpr char IS_TRICK_ENABLED[] = "Is Trick Enabled";
constexpr float BonkScale = 1.5f;

}

void CharacterHead::OnContactBegin(const Contact2D& contact) {
    // Later touches are ignored, so contactPosition stays that of the first one and only one
    // message appears.
    if (isCollided || !HasTag(contact.other, GameTagName::FLOOR))
        return;
    // The crash is recorded before the template and the environment are checked, so it counts even
    // when no message can be shown.
    isCollided = true;
    // A contact may come without points; the middle of the head's own collider then stands in for
    // the place of impact.
    const Vector2 point = contact.points.empty() ? contact.own->GetBounds().center.XY()
                                                 : contact.points.front().point;
    contactPosition = point.WithZ(0);
    const Ref<SceneEnvironment> environment = SceneEnvironment::Current();
    if (!BonkMessageTemplate || !environment)
        return;
    // Its parent is the environment and not the head, so the message does not move along with the
    // tumbling rider.
    const Ref<SceneObject> bonk = Instantiate(BonkMessageTemplate, environment->GetObject());
    bonk->SendMessage("PlayHide");
    bonk->SetLocalScale({BonkScale, BonkScale, 1});
    bonk->SetPosition(contactPosition);
    bonk->SetRotation(Quaternion::Euler({0, 0, Dudu::RandomUtil::GetRangeDirection(3, 5)}));
}

void Character::SetPosition(Vector3 position, Quaternion rotation) {
    GetObject()->SetPosition(position);
    GetObject()->SetRotation(rotation);
}

void Character::RemoveFromScene() {
    DestroyNow(GetObject());
}

void Character::PlayAudio(const std::string& name, float volume, float pitch) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, Dudu::AudioLayerType::SFX, pitch);
}

void Character::ClearVelocity() {
    // SetPosition leaves the velocities alone, so both the linear and the angular one have to be
    // zeroed for the rider to come to rest.
    currentRigidBody->SetVelocity({});
    currentRigidBody->SetAngularVelocity(0);
}

void Character::SetCanPlayTrick(bool value) {
    if (currentAnimator)
        currentAnimator->SetBool(IS_TRICK_ENABLED, value);
}

void Character::PlayJumpStarted() {
    if (currentAnimator)
        currentAnimator->SetTrigger(JUMP_STARTED);
}

void Character::PlayJumpLanded() {
    if (currentAnimator)
        currentAnimator->SetTrigger(JUMP_LANDED);
}

void Character::PlayStarsEffect() {
    if (!StarsEffectTemplate || !currentPose)
        return;
    // The effect starts at the head of the current pose but hangs on the content, and so follows
    // the rider from there.
    Instantiate(StarsEffectTemplate, currentPose->headTransform->GetPosition(),
                Quaternion::Identity, contentTransform);
}

void Character::Pause() {
    // A speed of zero holds the animation at its present frame, and Resume carries on from it at
    // normal speed.
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void Character::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void Character::OnAnimEventJumpInAirStarted() {
    // Both poses are set each time, so the two events leave exactly one of them active.
    trickPose->SetVisible(true);
    sittingPose->SetVisible(false);
}

void Character::OnAnimEventJumpInAirEnded() {
    sittingPose->SetVisible(true);
    trickPose->SetVisible(false);
}

void Character::OnContactBegin(const Contact2D& contact) {
    // Only colliders tagged as floor count; touching anything else leaves the flag as it was.
    if (HasTag(contact.other, GameTagName::FLOOR))
        isGroundContacted = true;
}

void Character::OnContactEnd(const Contact2D& contact) {
    if (HasTag(contact.other, GameTagName::FLOOR))
        isGroundContacted = false;
}

}
