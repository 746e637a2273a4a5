/*
 * Runs the droid as a set of states, one at a time, that share the Character's flags: isAlive,
 * canMove, isMoving and isStateLocked. A state starts its animation in Startup, advances by its
 * own timer or by animation events, and clears up its effects and sounds in Shutdown. A shock or a
 * fall marks the droid as down, freezes the hazards, waits out its time, goes over to the inactive
 * state and then reports the loss. ResetToStart brings the droid back to the pose recorded in
 * OnStart. The helpers at the top and the path line at the end serve the droid's visuals.
 */
#include "minigames/missions/laser/laser_droid.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/missions/laser/laser_hazards.h"
#include "minigames/missions/laser/laser_player.h"
#include "minigames/missions/laser/laser_rooms.h"

LUM_DESCRIBE(Dudu::MissionLaser::CharacterFloorLights, Engine::Behaviour,
             Fields(spriteRenderer, onAlpha))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterShadow, Engine::Behaviour,
             Fields(spriteRenderer, onAlpha))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::MissionLaser::CharacterIdleState, Dudu::MissionLaser::CharacterState,
             Fields(canLookAround), Watched(passedTime),
             Methods(OnAnimEventLookAtIdleWait, OnAnimEventLookAtIdleComplete))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterMoveState, Dudu::MissionLaser::CharacterState,
             Fields(moveTime, rotationTime),
             Watched(startPosition, targetPosition, moveDirection, distance, passedTime,
                     isCompleted),
             Methods(OnAnimEventJumpLanded))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterShockedState, Dudu::MissionLaser::CharacterState,
             Watched(passedTime), Methods(OnAnimDeathShutdownEnded))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterFallState, Dudu::MissionLaser::CharacterState,
             Watched(passedTime), Methods(OnAnimEventFallComplete))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterDataUploadState, Dudu::MissionLaser::CharacterState,
             Methods(OnAnimEventDataUploadStarted, OnAnimEventDataUploadConnected))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterVictoryState, Dudu::MissionLaser::CharacterState,
             Methods(OnAnimEventVictoryStarted, OnAnimEventVictoryComplete))
LUM_DESCRIBE(Dudu::MissionLaser::CharacterInActiveState, Dudu::MissionLaser::CharacterState)
LUM_DESCRIBE(Dudu::MissionLaser::Character, Engine::Behaviour,
             Fields(ShockedEffectTemplate, TransmittingDataEffectTemplate,
                    SparkleParticleEffectTemplate, minZ, furthestZ, floorY, jumpAudioPitch,
                    jumpAudioVolume, currentAnimator, rootJointTransform, bodyJointTransform,
                    headJointTransform, badgeTransform, floorLights, shadow, audioPlayer),
             Watched(isMoving, isAlive, canMove, isStateLocked, facingDirection),
             Methods(SnapToFloorPosition, SetShocked, SetFall, OnAnimEventJumpLanded,
                     OnAnimEventJumpEnded, OnAnimEventIdleComplete, OnAnimEventLookAtIdleWait,
                     OnAnimEventLookAtIdleComplete, OnAnimEventFallComplete,
                     OnAnimDeathShutdownStarted, OnAnimDeathShutdownEnded, OnAnimEventDeathComplete,
                     OnAnimEventDataUploadStarted, OnAnimEventDataUploadConnected,
                     OnAnimEventVictoryStarted, OnAnimEventVictoryComplete))
LUM_DESCRIBE(Dudu::MissionLaser::MovementPathLine, Engine::Behaviour,
             Fields(start, end, line, length, unitScaleFactor, startOriginPosition,
                    endOriginPosition, middleOriginScale),
             Methods(TakeParts, Refresh))

namespace Dudu::MissionLaser {

namespace {

// Serves as both the lowest shadow alpha and the size of the swing above it, so a step's shadow
// moves between 0.3 and 0.6.
constexpr float StepShadowLow = 0.3f;
constexpr float ShockSeconds = 1.5f;
constexpr float FallSeconds = 1;
constexpr float UploadTurnSeconds = 0.3f;
constexpr float ShadowSeconds = 0.5f;
constexpr Vector3 ShockEffectPlace{-0.106f, 0, 0};
constexpr Vector3 JointEffectPlace{-0.1f, 0, 0};
const Color UploadShadow = Color::FromRgb(0x909090);

// May come back empty; the fades below are then left out and the sprite keeps its alpha or colour.
Ref<MotionManager> NearestMotions(const Component& component) {
    return component.GetComponentInParent<MotionManager>(Search::WithInactive);
}

float PitchJitter() {
    return SoundChance::GetRange(0.9f, 1.1f);
}

// Place and rotation are set after parenting because they are relative to the joint. A missing
// template gives an empty object, which is why the states check effectObject before using it.
Ref<SceneObject> CloneAt(Ref<Template> effect, Ref<SceneObject> parent, Vector3 place) {
    if (!effect)
        return {};
    const Ref<SceneObject> clone = Instantiate(effect, parent);
    clone->SetLocalPosition(place);
    clone->SetLocalRotation({});
    return clone;
}

}

void CharacterFloorLights::OnCreate() {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
}

// Motions aimed at this sprite are removed as well, since a fade still running would write over
// the value just set. ResetToStart relies on this after a shock or fall has begun to fade the
// lights out.
void CharacterFloorLights::SetAlpha(float alpha) {
    spriteRenderer->SetAlpha(alpha);
    if (const Ref<MotionManager> motions = NearestMotions(*this))
        motions->Remove(MotionTarget(spriteRenderer));
}

void CharacterFloorLights::FadeIn(float duration) {
    if (const Ref<MotionManager> motions = NearestMotions(*this))
        motions->Add(MakeMotion<AlphaSpriteRendererMotion>({duration}, onAlpha, spriteRenderer));
}

void CharacterFloorLights::FadeOut(float duration) {
    if (const Ref<MotionManager> motions = NearestMotions(*this))
        motions->Add(MakeMotion<AlphaSpriteRendererMotion>({duration}, 0.0f, spriteRenderer));
}

void CharacterShadow::OnCreate() {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
}

void CharacterShadow::SetColor(Color color) {
    spriteRenderer->SetColor(color);
}

void CharacterShadow::SetAlpha(float alpha) {
    spriteRenderer->SetAlpha(alpha);
}

void CharacterShadow::FadeOut(float duration) {
    if (const Ref<MotionManager> motions = NearestMotions(*this))
        motions->Add(MakeMotion<AlphaSpriteRendererMotion>({duration}, 0.0f, spriteRenderer));
}

void CharacterShadow::TransitionShadowColor(Color color) {
    if (const Ref<MotionManager> motions = NearestMotions(*this))
        motions->Add(MakeMotion<ColorSpriteRendererMotion>({ShadowSeconds}, spriteRenderer, color));
}

// A state finds its Character on its own object, so it has to be attached to the droid itself.
void CharacterState::OnCreate() {
    character = GetComponent<Character>();
}

void CharacterIdleState::Startup() {
    character->currentAnimator->SetTrigger("Idle");
}

// The state may be left in the middle of a look-around pause, with the animator at speed 0.
// Without the speed reset the next animation would stand still, and without stopping the routine
// its delayed reset would change the speed during a later state.
void CharacterIdleState::Shutdown() {
    character->currentAnimator->SetSpeed(1);
    m_WaitRoutine.Stop();
}

void CharacterIdleState::OnFrame() {
    passedTime += Time::Delta();
}

// Holds the look-around pose by stopping the animator for a random 0.1 to 0.5 seconds, so that the
// pauses don't all look alike.
void CharacterIdleState::OnAnimEventLookAtIdleWait() {
    character->currentAnimator->SetSpeed(0);
    m_WaitRoutine = ComponentExtensions::DelayAction(
        this, RandomUtil::GetRange(0.1f, 0.5f),
        {this, [this] { character->currentAnimator->SetSpeed(1); }});
}

void CharacterIdleState::OnAnimEventLookAtIdleComplete() {
    character->currentAnimator->SetInt("Pose Type", 0);
    character->currentAnimator->SetTrigger("Idle");
}

void CharacterMoveState::Startup() {
    Character& droid = *character;
    droid.isMoving = true;
    const Ref<SceneObject> body = droid.currentTransform;
    startPosition = body->GetPosition();
    startRotation = body->GetRotation();
    targetRotation = Quaternion::LookRotation(moveDirection, Vector3::Up);
    targetPosition = startPosition + moveDirection * distance;
    // The probe reaches one unit ahead, whatever `distance` is.
    const bool isFree = droid.CanMoveInDirection(moveDirection, 1);
    // A step can't end behind minZ: from z 5 with minZ 5, a step back by 1 has its target z raised
    // from 4 to 5, and the droid hops on the spot.
    targetPosition.z = std::max(droid.minZ, targetPosition.z);
    droid.furthestZ = std::max(droid.furthestZ, targetPosition.z);
    droid.currentAnimator->SetTrigger("Jump");
    droid.currentAnimator->SetSpeed(1.15f);
    // A blocked step still runs in full, with the jump, the turn and the completion callback, but
    // ends where it began.
    if (!isFree)
        targetPosition = startPosition;
    droid.facingDirection = moveDirection;
    droid.PlayAudio("jump", droid.jumpAudioVolume * 0.3f, PitchJitter() * droid.jumpAudioPitch);
}

void CharacterMoveState::OnFrame() {
    Character& droid = *character;
    passedTime += Time::Delta();
    // The shadow thins in mid-jump and recovers: at 0 s the cosine is 1 and alpha 0.6, at 0.25 s
    // it is 0 and alpha 0.3, and from 0.5 s on alpha is 0.6 again. The inner minimum holds it
    // there, so the shadow dips only once for each step.
    droid.shadow->SetAlpha(std::abs(std::cos(std::min(2 * passedTime, 1.0f) * Math::Pi)) *
                               StepShadowLow +
                           StepShadowLow);
    if (isCompleted)
        return;
    // Limiting the time makes the last frame's share exactly 1, so the droid ends on its target
    // however long that frame was.
    passedTime = std::min(passedTime, moveTime);
    const float travelled = std::min(passedTime / moveTime, 1.0f);
    // The turn has its own duration, so the droid can face its new direction before it lands.
    const float turned = std::min(passedTime / rotationTime, 1.0f);
    const Ref<SceneObject> body = droid.currentTransform;
    body->SetPosition(startPosition + (targetPosition - startPosition) * travelled);
    body->SetRotation(Quaternion::Lerp(startRotation, targetRotation, turned).Normalized());
    if (travelled < 1)
        return;
    isCompleted = true;
    droid.isMoving = false;
    // The callback is copied first, because SetState puts another state in this one's place and
    // its members can't be relied on afterwards. It runs last, with the droid idle and isMoving
    // off, so it can begin the next step itself.
    const Action<> done = onComplete;
    droid.SetState<CharacterIdleState>();
    done();
}

// Also covers a step cut short, for example by a shock: the shadow may be thin at that point, the
// jump's speed of 1.15 is still set, and isMoving would otherwise stay on.
void CharacterMoveState::Shutdown() {
    character->isMoving = false;
    character->shadow->SetAlpha(character->shadow->onAlpha);
    character->currentAnimator->SetSpeed(1);
}

void CharacterMoveState::OnAnimEventJumpLanded() {
    Character& droid = *character;
    droid.PlayAudio("jumpLanded", droid.jumpAudioVolume * 0.2f,
                    PitchJitter() * droid.jumpAudioPitch);
}

void CharacterShockedState::Startup() {
    Character& droid = *character;
    droid.currentAnimator->SetInt("Pose Type", RandomUtil::GetRange(1, 2));
    droid.currentAnimator->SetTrigger("Shocked");
    droid.PlayAudio("shocked", 0.3f, 1);
    droid.floorLights->FadeOut(0.15f);
    // With isAlive off, further calls of SetShocked and SetFall do nothing, so one death can't be
    // followed by a second before the reset.
    droid.canMove = false;
    droid.isAlive = false;
    // The game manager is optional here: without it the droid is still shocked, but the alarm
    // effect and the electric sounds are left out.
    if (const Ref<MissionLaserGameManager> manager = MissionLaserGameManager::IsAvailable()
                                                         ? MissionLaserGameManager::Instance()
                                                         : Ref<MissionLaserGameManager>()) {
        Instantiate(manager->AlarmEffectTemplate, manager->canvasTransform);
        manager->PlayAudio("electroStart", 0.4f, 1);
        for (const std::string_view loop : {"electroLoop1", "electroLoop2"}) {
            // These sounds loop and don't end by themselves, so their channels are kept for
            // Shutdown to destroy. PlayAudio may return none, and then nothing is stored.
            if (const Ref<AudioChannel> channel =
                    manager->PlayAudio(loop, SoundChance::GetRange(0.4f, 0.5f),
                                       SoundChance::GetRange(0.95f, 1.05f), true))
                audioChannels.push_back(channel);
        }
    }
    effectObject = CloneAt(droid.ShockedEffectTemplate, droid.bodyJointTransform, ShockEffectPlace);
    droid.FreezeHazards();
}

void CharacterShockedState::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime <= ShockSeconds)
        return;
    // The droid is held in a local because the state change ends this state. The report comes
    // last, so whoever receives it finds the droid inactive, with the shock's effect and loops
    // already cleared.
    const Ref<Character> droid = character;
    droid->SetState<CharacterInActiveState>();
    droid->ReportDown();
}

void CharacterShockedState::Shutdown() {
    if (effectObject)
        Destroy(effectObject);
    for (const Ref<AudioChannel>& channel : audioChannels) {
        if (channel)
            Destroy(channel->GetObject());
    }
    audioChannels.clear();
}

// Only stops new particles from being emitted; the effect object itself stays until Shutdown
// destroys it.
void CharacterShockedState::OnAnimDeathShutdownEnded() {
    if (!effectObject)
        return;
    for (const Ref<Particles>& particles :
         effectObject->GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->SetEmissionEnabled(false);
}

void CharacterFallState::Startup() {
    Character& droid = *character;
    droid.canMove = false;
    droid.isAlive = false;
    // While locked, Character::RemoveState leaves the fall in place, so it can run its full
    // second.
    droid.isStateLocked = true;
    droid.currentAnimator->SetTrigger("Fall");
    droid.currentAnimator->SetInt("Pose Type", RandomUtil::GetRange(0, 1));
    droid.floorLights->FadeOut(0.3f);
    droid.shadow->FadeOut(0.2f);
    droid.FreezeHazards();
}

void CharacterFallState::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime <= FallSeconds)
        return;
    // The lock is lifted first so that it doesn't outlast the fall. The renderers are switched on
    // again because OnAnimEventFallComplete hid them, and ResetToStart doesn't show them.
    const Ref<Character> droid = character;
    droid->isStateLocked = false;
    droid->SetVisible(true);
    droid->SetState<CharacterInActiveState>();
    droid->ReportDown();
}

// Comes from the animation and only hides the droid; the loss is reported by the timer in OnFrame,
// so it doesn't depend on this event.
void CharacterFallState::OnAnimEventFallComplete() {
    if (MissionLaserGameManager::IsAvailable()) {
        MissionLaserGameManager::Instance()->PlayAudio("hitLava", 0.4f, 1);
        character->PlayAudio("shocked", 0.3f, 1);
    }
    character->SetVisible(false);
}

void CharacterDataUploadState::Startup() {
    Character& droid = *character;
    droid.isStateLocked = true;
    // A droid already at angle 0 starts at once. Any other first turns there within 0.3 seconds
    // under a jump animation, and the end of that turn calls StartUpload.
    if (droid.currentTransform->GetLocalEulerAngles().y == 0) {
        StartUpload();
        return;
    }
    droid.currentAnimator->SetTrigger("Jump");
    droid.TurnToDirection(0, UploadTurnSeconds, {this, &CharacterDataUploadState::StartUpload});
}

void CharacterDataUploadState::StartUpload() {
    Character& droid = *character;
    droid.currentAnimator->SetTrigger("Data Upload");
    droid.shadow->TransitionShadowColor(UploadShadow);
    droid.PlayAudio("connectDataPoint", 1, 1);
}

void CharacterDataUploadState::Shutdown() {
    if (effectObject)
        Destroy(effectObject);
}

void CharacterDataUploadState::OnAnimEventDataUploadStarted() {
    effectObject = CloneAt(character->TransmittingDataEffectTemplate, character->bodyJointTransform,
                           JointEffectPlace);
}

void CharacterDataUploadState::OnAnimEventDataUploadConnected() {
    const Ref<DataUploadTerminal> terminal = FindComponent<DataUploadTerminal>();
    if (!terminal)
        return;
    terminal->PlayDataUpload();
    // The upload lasts as long as the terminal takes: the lock is held until it reports back, and
    // is lifted before onComplete so that the callback finds the droid free to change state.
    terminal->onComplete = {this, [this] {
                                character->isStateLocked = false;
                                onComplete();
                            }};
}

void CharacterVictoryState::Startup() {
    character->isStateLocked = true;
    character->currentAnimator->SetInt("Pose Type", RandomUtil::GetRange(1, 4));
    character->currentAnimator->SetTrigger("Victory");
}

// Lifts the lock here too, for a victory that ends before its animation has completed. The sparkle
// effect stays on the head until this point, even after onComplete has run.
void CharacterVictoryState::Shutdown() {
    character->isStateLocked = false;
    if (effectObject)
        Destroy(effectObject);
}

void CharacterVictoryState::OnAnimEventVictoryStarted() {
    effectObject = CloneAt(character->SparkleParticleEffectTemplate, character->headJointTransform,
                           JointEffectPlace);
    character->PlayAudio("levelComplete", 1, 1);
}

void CharacterVictoryState::OnAnimEventVictoryComplete() {
    character->isStateLocked = false;
    onComplete();
}

void CharacterInActiveState::OnCreate() {
    // The base call has to come first, since it sets `character`, which the next line uses.
    CharacterState::OnCreate();
    character->isAlive = false;
}

void Character::OnCreate() {
    // Set before the first state is made, since states reach the droid's pose through it.
    currentTransform = GetObject();
    SetState<CharacterIdleState>();
}

// Records the pose that ResetToStart returns to, so that must not be called before this has run.
// The tag is what IsCharacter tests, so hazards and doors don't know the droid until it is set.
void Character::OnStart() {
    m_OriginPosition = currentTransform->GetPosition();
    m_OriginRotation = currentTransform->GetRotation();
    furthestZ = m_OriginPosition.z;
    if (rootJointTransform)
        m_OriginRootJointPosition = rootJointTransform->GetLocalPosition();
    GetObject()->SetTag(std::string(CharacterTag));
}

void Character::OnDestroy() {
    // A droid taken away ends what it was doing, locked or not, so that no loop plays on.
    m_State.Remove();
}

void Character::RemoveState() {
    if (isStateLocked)
        return;
    m_State.Remove();
}

void Character::ResetToStart() {
    isAlive = canMove = true;
    minZ = furthestZ = m_OriginPosition.z;
    currentTransform->SetPose(m_OriginPosition, m_OriginRotation);
    floorLights->SetAlpha(floorLights->onAlpha);
    shadow->SetAlpha(0.6f);
    currentAnimator->Play("Idle Default");
    SetState<CharacterIdleState>();
    // The root joint is put back separately, because setting the droid's pose doesn't change a
    // child's local position.
    if (rootJointTransform)
        rootJointTransform->SetLocalPosition(m_OriginRootJointPosition);
}

void Character::AddBadge(Ref<Template> badge) {
    // Clears the old badge first, so that repeated calls don't stack badges.
    badgeTransform->DestroyChildren();
    Instantiate(badge, badgeTransform);
}

// Without an audio player the droid is silent and the result is empty; callers that keep the
// channel must check it.
Ref<AudioChannel> Character::PlayAudio(std::string_view name, float volume, float pitch) {
    if (!audioPlayer)
        return {};
    return audioPlayer->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

// Switches the renderers and not the object, so the current state and its timer keep running while
// the droid is hidden.
void Character::SetVisible(bool isVisible) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(isVisible);
}

// Casts a ray from a little above the droid's position. All hits are looked at and not only the
// nearest, because the droid's own colliders may lie on the ray and are passed over. Triggers are
// skipped, so walking into one isn't blocked.
bool Character::CanMoveInDirection(Vector3 direction, float distance) const {
    const Vector3 from = currentTransform->GetPosition() + Vector3::Up * (floorY + 0.3f);
    for (const RayHit& hit :
         Physics3D::RaycastAll(Ray(from, direction), distance,
                               QueryFilter(QueryFilter::UsualLayers, Triggers::Skip))) {
        if (hit.collider && !hit.collider->GetObject()->IsUnder(GetObject()) &&
            hit.collider->GetObject() != GetObject())
            return false;
    }
    return true;
}

void Character::TurnToDirection(float angle, float duration, Action<> onComplete) {
    auto turn = MakeMotion<RotationMotion>({duration}, Vector3{0, angle, 0}, GetObject(), true);
    turn->onComplete = std::move(onComplete);
    // Adds a MotionManager to the droid if it has none, so the turn always runs; StartUpload waits
    // for its end. The sprite fades, in contrast, are dropped when no manager is found.
    GetOrAddComponent<MotionManager>()->Add(turn);
}

void Character::SnapToFloorPosition() {
    Vector3 position = currentTransform->GetPosition();
    position.y = floorY;
    currentTransform->SetPosition(position);
}

void Character::SetShocked() {
    // Both shock and fall clear isAlive, so the first one wins: a droid hit while it is falling
    // goes on falling.
    if (isAlive)
        SetState<CharacterShockedState>();
}

void Character::SetFall() {
    if (isAlive)
        SetState<CharacterFallState>();
}

// Looks under the game's environment when there is a manager, otherwise under a Room found in the
// scene. With neither, or with an unset environment, nothing is frozen.
void Character::FreezeHazards() const {
    Ref<SceneObject> root;
    if (MissionLaserGameManager::IsAvailable())
        root = MissionLaserGameManager::Instance()->environmentTransform;
    else if (const Ref<Room> room = FindComponent<Room>())
        root = room->GetObject();
    if (!root)
        return;
    for (ISceneFreezable* hazard : Vantrix::FindInterfaces<ISceneFreezable>(*root))
        hazard->Freeze();
}

// The loss goes one way only: to the game manager through onLifeLost or, in a scene without one,
// straight to the player's respawn state.
void Character::ReportDown() const {
    if (MissionLaserGameManager::IsAvailable()) {
        MissionLaserGameManager::Instance()->onLifeLost();
        return;
    }
    if (const Ref<Player> player = FindComponent<Player>())
        player->SetState<PlayerRespawnState>();
}

// Takes the parts as laid out in the scene for the full maxLength, so it has to run before the
// path is shortened; run afterwards, it would record the short layout as the full one. All three
// children must be present.
void MovementPathLine::TakeParts() {
    start = GetObject()->FindChild("pathStart");
    end = GetObject()->FindChild("pathEnd");
    line = GetObject()->FindChild("pathLine");
    startOriginPosition = start->GetLocalPosition();
    endOriginPosition = end->GetLocalPosition();
    middleOriginScale = line->GetLocalScale();
    unitScaleFactor = middleOriginScale.x / maxLength;
    length = maxLength;
    Refresh();
}

void MovementPathLine::Refresh() {
    // The ends move towards the parent's origin in proportion: at half of maxLength each stands at
    // half its recorded offset, and at 0 both meet at the origin. Working from the recorded places
    // keeps repeated calls from adding up. A change of `length` shows only after this has run.
    const float factor = length / maxLength;
    start->SetLocalPosition(startOriginPosition * factor);
    end->SetLocalPosition(endOriginPosition * factor);
    line->SetLocalScale({middleOriginScale.x, middleOriginScale.y, unitScaleFactor * length});
}

}
