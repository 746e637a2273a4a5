/*
 * Flies the dragons of a race and shows what happens to them. The Character methods for boosts and
 * hits change speed and set timers, and CharacterFlyingState reads those fields each frame to
 * turn, slow, recover and move the dragon; CharacterRaceCompleteState does the moving after the
 * finish. Animation events come in through CharacterAnimatorEventsHandler, which passes them on by
 * name to switch the boost flag and play sounds. A track trigger gives the dragon a
 * CharacterPathBoundsBehaviour, which shifts its vertical bounds along a spline. The shake, colour
 * pulse and bounds components remove themselves when done.
 */
#include "minigames/dragon/race/character.h"

#include "hub/audio/sound_chance.h"
#include "minigames/dragon/race/game_camera.h"
#include "minigames/dragon/race/game_manager.h"
#include "minigames/dragon/race/player.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(DragonRacing::CharacterMotionTrail, Engine::Behaviour,
             Fields(trailRenderers, particleSystems))
LUM_DESCRIBE(DragonRacing::CharacterEffect, Engine::Behaviour, Methods(Pause, Resume))
LUM_DESCRIBE(DragonRacing::CharacterDamageColorPulseEffect, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::CharacterShakeEffect, Engine::Behaviour,
             Fields(offsetMinX, offsetMaxX, offsetMinY, offsetMaxY, duration, passedTime))
LUM_DESCRIBE(DragonRacing::CharacterState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(DragonRacing::Character, Engine::Behaviour,
             Fields(GroundImpactEffectTemplate, ElectifiedEffectTemplate,
                    DefaultMotionTrailTemplate, BoostMotionTrailTemplate, type, minSpeed,
                    defaultSpeed, maxSpeed, boostMinSpeed, boostMaxSpeed, speedAmount,
                    defaultDecaySpeed, boostDecaySpeed, turnAccelSpeed, turnDampingSpeed,
                    crashSpeedOffset, moveVelocity, isPositionBounded, boundMin, boundMax,
                    isDamaged, isClimbing, isDiving, isCollideable, isSpeedBoosting, speed,
                    acceleration, recovery, strength, turnAngle, maxTurnAngle, player,
                    currentAnimator, currentCollider, motionTrail, bodyTransform, sortingGroup,
                    audioPlayer, animatorSpeedFactor, damagePassedTime, boostPassedTime),
             Methods(OnAnimEventSpeedBoostStart, OnAnimEventSpeedBoostComplete,
                     OnAnimEventDamageStart, OnAnimEventDamageComplete))
LUM_DESCRIBE(DragonRacing::CharacterFlyingState, DragonRacing::CharacterState,
             Methods(OnAnimEventFlapWingDown))
LUM_DESCRIBE(DragonRacing::CharacterRaceCompleteState, DragonRacing::CharacterState)
LUM_DESCRIBE(DragonRacing::CharacterAnimatorEventsHandler, Engine::Behaviour, Fields(character),
             Methods(OnAnimEventSpeedBoostStart, OnAnimEventSpeedBoostComplete,
                     OnAnimEventDamageStart, OnAnimEventDamageComplete, OnAnimEventFlapWingDown))
LUM_DESCRIBE(DragonRacing::CharacterTrackBoundsPath, Engine::Behaviour,
             Fields(min, max, cameraOffset, spline))
LUM_DESCRIBE(DragonRacing::CharacterPathBoundsBehaviour, Engine::Behaviour,
             Fields(boundsPath, startMin, startMax, targetMin, targetMax))

namespace DragonRacing {
namespace {

using Dudu::FloatExtensions::Normalize;
using Dudu::RandomUtil::GetRange;

/// Sounds of a dragon far from the middle of the screen are not played.
constexpr float AudibleRange = 0.2f;
/// A hit turns the dragon this far towards red.
constexpr float DamageTint = 0.8f;
constexpr float TrailHiddenAfterJump = 0.2f;
/// Per second, of the interpolation towards the turn angle and, at the finish, towards level.
constexpr float TurnFollowRate = 15;
constexpr float FinishLevelRate = 20;
constexpr float FinishSlowRate = 5;
/// The hold of a boost decays this much a second.
constexpr float BoostHoldDecay = 1.5f;
// Fly takes 1.5 a second off this, so a boost keeps its speed for 2 seconds before the pull back
// to defaultSpeed begins.
constexpr float BoostHold = 3;
constexpr float DamageSeconds = 1;
constexpr float BoostAnimationFactor = 1.7f;
constexpr float ShakeAmount = 1.5f;
constexpr float ShakeSeconds = 0.5f;

float EaseOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

}

void CharacterMotionTrail::SetTrailRenderersEnabled(bool value) {
    for (const auto& trail : trailRenderers)
        if (trail)
            trail->SetEnabled(value);
}

void CharacterMotionTrail::SetEmittersEnabled(bool value) {
    for (const auto& trail : trailRenderers)
        if (trail)
            trail->SetEmitting(value);
    for (const auto& particles : particleSystems)
        if (particles)
            particles->SetEmissionEnabled(value);
}

void CharacterMotionTrail::ClearEffects() {
    for (const auto& trail : trailRenderers)
        if (trail)
            trail->Clear();
    for (const auto& particles : particleSystems)
        if (particles)
            particles->Clear();
}

void CharacterEffect::Pause() {
    for (const auto& particles : GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->Pause();
}

void CharacterEffect::Resume() {
    for (const auto& particles : GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->Play();
}

// White rises to the tint, holds, then falls back, Runs times over. The tint is white taken 0.8 of
// the way to red, which is (1, 0.2, 0.2). Both ends of the effect give exact white, so the sprites
// are left untinted when it is over.
Color CharacterDamageColorPulseEffect::ColorAt(float seconds) {
    const Color tint = Color::Lerp(Color::White, Color(1, 0, 0, 1), DamageTint);
    const float run = PulseSeconds * 2 + HoldSeconds;
    if (seconds <= 0 || seconds >= run * Runs)
        return Color::White;
    const float within = std::fmod(seconds, run);
    if (within < PulseSeconds)
        return Color::Lerp(Color::White, tint, EaseOutQuad(within / PulseSeconds));
    if (within < PulseSeconds + HoldSeconds)
        return tint;
    return Color::Lerp(tint, Color::White,
                       EaseOutQuad((within - PulseSeconds - HoldSeconds) / PulseSeconds));
}

void CharacterDamageColorPulseEffect::OnCreate() {
    m_SpriteRenderers = GetComponentsInChildren<SpriteRenderer>(Search::WithInactive);
}

void CharacterDamageColorPulseEffect::OnFrame() {
    m_PassedTime += Time::Delta();
    const Color color = ColorAt(m_PassedTime);
    for (const auto& sprite : m_SpriteRenderers)
        if (sprite)
            sprite->SetColor(color);
    // Checked after the sprites are coloured, so the last frame has already put them back to
    // white.
    if (m_PassedTime >= (PulseSeconds * 2 + HoldSeconds) * Runs)
        Destroy(Ref<Component>(this));
}

void CharacterShakeEffect::OnLateFrame() {
    passedTime += Time::Delta();
    if (passedTime >= duration) {
        Destroy(Ref<Component>(this));
        return;
    }
    const Vector3 jolt(Dudu::RandomUtil::GetDirection(GetRange(offsetMinX, offsetMaxX)),
                       Dudu::RandomUtil::GetDirection(GetRange(offsetMinY, offsetMaxY)), 0);
    GetObject()->SetPosition(GetObject()->GetPosition() + jolt);
}

// The state has to sit on the same object as its Character. A state that overrides OnCreate must
// call this first, or character is still empty when it is used.
void CharacterState::OnCreate() {
    character = GetComponent<Character>();
}

// The stat range 0.25 to 1 is mapped to a factor of 0.2 to 0.6, which scales both the gain in
// ApplySpeed and the rate of turning in Fly.
float Character::AccelerationFactor() const {
    return Normalize(acceleration, 0.25f, 1, 0.2f, 0.6f);
}
float Character::SpeedFactor() const {
    return Normalize(speed, 0.25f, 1, 1.1f, 1.5f);
}
// Runs backwards, from 0.25 down to 0.1: ApplyDamage multiplies the speed change by it, so a
// stronger dragon loses less in a crash.
float Character::StrengthFactor() const {
    return Normalize(strength, 0.25f, 1, 0.25f, 0.1f);
}
float Character::RecoveryFactor() const {
    return Normalize(recovery, 0.25f, 1, 4, 8);
}
float Character::AnimationCrashSpeed() const {
    return Normalize(recovery, 0, 1, 2, 3) * animatorSpeedFactor;
}
float Character::AnimationMoveSpeed() const {
    return Normalize(moveVelocity, minSpeed, defaultSpeed, 1, 1.5f) * animatorSpeedFactor;
}

// Stats from the game data, when it is there, replace the values set on the component. The trail
// comes last because it is hung under bodyTransform, which may only just have been filled in.
void Character::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>(Search::WithInactive);
    if (!currentCollider)
        currentCollider = GetComponent<Collider2D>();
    if (!bodyTransform)
        bodyTransform = GetObject();
    m_GameManager = DragonRacingGameManager::Instance();
    if (m_GameManager && m_GameManager->gameData) {
        const DragonRacingCharacterData& data = m_GameManager->gameData->GetCharacter(type);
        speed = data.speed;
        acceleration = data.acceleration;
        recovery = data.recovery;
        strength = data.strength;
    }
    SetAnimationSpeed(animatorSpeedFactor);
    SetMotionTrailDefault();
}

void Character::SetAnimationSpeed(float value) {
    if (currentAnimator)
        currentAnimator->SetSpeed(value);
}

void Character::SetAnimationTrigger(const std::string& name) {
    if (currentAnimator)
        currentAnimator->SetTrigger(name);
}

// Starts the hold and the animation but adds no speed, which is ApplySpeed's work. isSpeedBoosting
// is turned on separately, by the animation's own event.
void Character::StartSpeedBoost() {
    boostPassedTime = BoostHold;
    SetAnimationTrigger("Speed Boost");
    if (player)
        player->OnSpeedCollected();
}

void Character::ApplySpeed(float factor) {
    moveVelocity += speedAmount * factor * AccelerationFactor();
    // The ceiling depends on the speed stat: with maxSpeed 10, speedAmount 1 and a SpeedFactor of
    // 1.1, moveVelocity stops at 11.
    moveVelocity = std::min(moveVelocity, maxSpeed * SpeedFactor() * speedAmount);
}

// Leaves moveVelocity to ApplyDamage; here the damaged second begins, which Fly counts down. The
// object passed in must not be empty, as its name picks the extra effect: a name containing the
// PLATFORM text gets a ground impact, and only otherwise is STORM tried.
void Character::StartDamage(Ref<SceneObject> from) {
    damagePassedTime = DamageSeconds;
    SetAnimationTrigger("Damage");
    if (player)
        player->OnObstacleCollided();
    AddShake(ShakeAmount, ShakeSeconds);
    AddColorPulse();
    if (from->GetName().find(SceneObjectName::PLATFORM) != std::string::npos)
        CreateGroundImpact(from);
    else if (from->GetName().find(SceneObjectName::STORM) != std::string::npos &&
             ElectifiedEffectTemplate)
        Instantiate(ElectifiedEffectTemplate, bodyTransform);
    isDamaged = true;
}

// Finds the point of contact by casting a ray towards the obstacle's position and taking the first
// hit on it or on an object beneath it. Hits on other objects along the way are passed over, and
// one effect at most is made.
void Character::CreateGroundImpact(Ref<SceneObject> from) {
    if (!GroundImpactEffectTemplate)
        return;
    const Vector3 own = GetObject()->GetPosition();
    const Vector3 target = from->GetPosition();
    const Vector2 direction = Vector2(target.x - own.x, target.y - own.y).Normalized();
    for (const RayHit2D& hit :
         Physics2D::RaycastAll({own.x, own.y}, direction, Math::Infinity,
                               QueryFilter(QueryFilter::UsualLayers, Triggers::Hit))) {
        const Ref<SceneObject> hitObject = hit.collider->GetObject();
        if (hitObject != from && !hitObject->IsUnder(from))
            continue;
        const Ref<SceneObject> effect =
            Instantiate(GroundImpactEffectTemplate,
                        m_GameManager ? m_GameManager->environmentTransform : Ref<SceneObject>());
        effect->SetPosition({hit.point.x, hit.point.y, target.z});
        for (const auto& particles : effect->GetComponentsInChildren<Particles>())
            particles->speed = ValueRange(1.4f * moveVelocity, 1.6f * moveVelocity);
        return;
    }
}

// crashSpeedOffset is added, so it has to be negative to slow the dragon. The floor of minSpeed
// times SpeedFactor limits what repeated hits can take away.
void Character::ApplyDamage(float factor) {
    moveVelocity += crashSpeedOffset * factor * StrengthFactor();
    moveVelocity = std::max(moveVelocity, minSpeed * SpeedFactor());
}

// Meant for jumps; Fly sets the object's position directly. The trails are wiped and hidden for
// 0.2 seconds, or they could draw a streak from the old place to the new one.
void Character::SetPosition(Vector3 position) {
    GetObject()->SetPosition(position);
    if (!motionTrail)
        return;
    motionTrail->ClearEffects();
    motionTrail->SetTrailRenderersEnabled(false);
    CallLater(TrailHiddenAfterJump, {this, &Character::ShowTrailAgain}, "ShowTrailAgain");
}

void Character::ShowTrailAgain() {
    if (motionTrail)
        motionTrail->SetTrailRenderersEnabled(true);
}

Ref<CharacterMotionTrail> Character::CreateTrail(Ref<Template> trailTemplate) {
    if (!trailTemplate)
        return {};
    return Instantiate(trailTemplate, bodyTransform)->GetComponent<CharacterMotionTrail>();
}

// Only the reference is replaced. If there is a trail already, call RemoveMotionTrail first, or
// the old one stays under bodyTransform with motionTrail no longer pointing to it.
void Character::SetMotionTrailDefault(bool) {
    motionTrail = CreateTrail(DefaultMotionTrailTemplate);
}

void Character::SetMotionTrailBoost() {
    motionTrail = CreateTrail(BoostMotionTrailTemplate);
}

void Character::RemoveMotionTrail() {
    if (motionTrail)
        Destroy(motionTrail->GetObject());
    motionTrail = {};
}

void Character::SetSortingLayer(std::string_view name, int order) {
    if (!sortingGroup)
        return;
    sortingGroup->SetSortingLayer(name);
    sortingGroup->SetSortingOrder(order);
}

// A new shake replaces a running one instead of adding to it, and starts again with the full
// duration. At an amount of 1.5 the y offsets range from 0.075 to 0.15.
void Character::AddShake(float amount, float duration) {
    if (const auto old = GetComponent<CharacterShakeEffect>())
        DestroyNow(old);
    const auto shake = AddComponent<CharacterShakeEffect>();
    shake->duration = duration;
    shake->offsetMinX = 0.1f * amount;
    shake->offsetMinY = 0.05f * amount;
    shake->offsetMaxY = 0.1f * amount;
}

void Character::AddColorPulse() {
    if (const auto old = GetComponent<CharacterDamageColorPulseEffect>())
        DestroyNow(old);
    AddComponent<CharacterDamageColorPulseEffect>();
}

// The old behaviour goes at once, so that two never write the bounds together, and the new one
// starts from whatever bounds the old one had reached. boundsPath must be set here because OnStart
// reads it.
void Character::UpdateBoundsToPath(Ref<CharacterTrackBoundsPath> path) {
    if (const auto old = GetComponent<CharacterPathBoundsBehaviour>())
        DestroyNow(old);
    AddComponent<CharacterPathBoundsBehaviour>()->boundsPath = path;
}

// Works together with the states being DisabledWhilePaused: a running Fly would set the animation
// speed again each frame.
void Character::Pause() {
    SetAnimationSpeed(0);
}

void Character::Resume() {
    SetAnimationSpeed(animatorSpeedFactor);
}

void Character::OnAnimEventSpeedBoostStart() {
    isSpeedBoosting = true;
    if (!player || !player->IsLocal() || !audioPlayer)
        return;
    const float range = DragonRacingUtils::GetDistanceRange(WorldPosition());
    // Volume grows with range up to 0.5 and is then full: a range of 0.3 gives 0.6 times 0.6, or
    // 0.36, before the random factor.
    if (range >= AudibleRange)
        audioPlayer->PlayAudio(
            "speedUp", Dudu::SoundChance::GetRange(0.9f, 1.0f) * std::min(2 * range, 1.0f) * 0.6f,
            Dudu::AudioLayerType::SFX, Dudu::SoundChance::GetRange(0.95f, 1.2f));
}

void Character::OnAnimEventSpeedBoostComplete() {
    isSpeedBoosting = false;
}

void Character::OnAnimEventDamageStart() {
    if (!audioPlayer)
        return;
    const float range = DragonRacingUtils::GetDistanceRange(WorldPosition());
    if (range < AudibleRange)
        return;
    const int sound = Math::RoundToInt(1 + 2 * Hub::SoundChance::Value());
    audioPlayer->PlayAudio(fmt::format("damaged{}", sound),
                           Dudu::SoundChance::GetRange(0.4f, 0.6f) * std::min(5 * range, 1.0f),
                           Dudu::AudioLayerType::SFX, Dudu::SoundChance::GetRange(0.8f, 1.1f));
}

Vector3 Character::WorldPosition() const {
    return GetObject()->GetPosition();
}

bool Character::IsPlayerRaceComplete() const {
    return player && player->isRaceComplete;
}

void CharacterFlyingState::OnFrame() {
    Fly(*character, Time::Delta());
}

// The order matters: the angle is updated first, then the speed, and the new position uses both.
// Climbing wins if both flags are set; with neither, the angle returns to level at
// turnDampingSpeed.
void CharacterFlyingState::Fly(Character& dragon, float dt) {
    const float tf = GameConstants::timeFactor;
    float target = 0;
    float rate = dragon.turnDampingSpeed;
    if (dragon.isClimbing) {
        target = dragon.maxTurnAngle;
        rate = dragon.turnAccelSpeed;
    } else if (dragon.isDiving) {
        target = -dragon.maxTurnAngle;
        rate = dragon.turnAccelSpeed;
    }
    dragon.turnAngle =
        Math::Lerp(dragon.turnAngle, target, rate * dragon.AccelerationFactor() * tf * dt);
    const Ref<SceneObject> object = dragon.GetObject();
    // The visible rotation follows turnAngle with a smoothing of its own, while the climb further
    // down uses turnAngle itself. At a time factor of 1 and a frame of 1/60 second it closes a
    // quarter of the gap.
    const Quaternion rotation =
        Quaternion::Slerp(object->GetRotation(), Quaternion::Euler(0, 0, dragon.turnAngle),
                          Math::Clamp01(tf * TurnFollowRate * dt));

    // While damaged, the dragon gets no pull towards defaultSpeed and any boost hold is lost.
    // Recovery begins on the frame after the timer runs out.
    if (dragon.isDamaged) {
        dragon.SetAnimationSpeed(dragon.AnimationCrashSpeed());
        dragon.damagePassedTime -= dt;
        dragon.boostPassedTime = 0;
        if (dragon.damagePassedTime <= 0) {
            dragon.isDamaged = false;
            dragon.damagePassedTime = 0;
        }
    } else {
        // std::max ends the countdown on exactly zero, which the comparison with 0 further down
        // relies on.
        dragon.boostPassedTime = std::max(0.0f, dragon.boostPassedTime - BoostHoldDecay * dt);
        dragon.SetAnimationSpeed(dragon.AnimationMoveSpeed() *
                                 (dragon.isSpeedBoosting ? BoostAnimationFactor : 1));
        // Below defaultSpeed the dragon regains speed at once, and sooner with a better recovery
        // stat; above it, slowing waits until the boost hold is used up.
        if (dragon.moveVelocity < dragon.defaultSpeed)
            dragon.moveVelocity =
                Math::Lerp(dragon.moveVelocity, dragon.defaultSpeed,
                           dragon.defaultDecaySpeed * dragon.RecoveryFactor() * tf * dt);
        else if (dragon.boostPassedTime == 0)
            dragon.moveVelocity = Math::Lerp(dragon.moveVelocity, dragon.defaultSpeed,
                                             dragon.boostDecaySpeed * tf * dt);
    }

    Vector3 position = object->GetPosition();
    // Only y depends on the angle. At 30 degrees, a moveVelocity of 10 and a time factor of 1, the
    // dragon climbs 5 a second and still moves the full 10 forward, so steering costs no ground.
    position.y += std::sin(dragon.turnAngle * Math::DegToRad) * dragon.moveVelocity * tf * dt;
    if (dragon.isPositionBounded) {
        if (position.y > dragon.boundMax)
            position.y = dragon.boundMax;
        else if (position.y < dragon.boundMin)
            position.y = dragon.boundMin;
    }
    position.x += dragon.moveVelocity * tf * dt;
    object->SetPosition(position);
    object->SetRotation(rotation);
}

void CharacterRaceCompleteState::OnCreate() {
    CharacterState::OnCreate();
    character->SetAnimationTrigger("Speed Boost");
}

void CharacterRaceCompleteState::Startup() {
    character->SetAnimationTrigger("Speed Boost");
    character->moveVelocity = Math::Lerp(character->defaultSpeed, character->maxSpeed, 0.5f);
    character->isCollideable = false;
    character->SetAnimationSpeed(character->AnimationMoveSpeed());
}

// Works on the local position and rotation and ignores turnAngle and the bounds: the dragon levels
// out and flies straight on while its speed eases down to defaultSpeed.
void CharacterRaceCompleteState::OnFrame() {
    const float tf = GameConstants::timeFactor;
    const float dt = Time::Delta();
    const Ref<SceneObject> object = character->GetObject();
    Vector3 position = object->GetLocalPosition();
    position.x += character->moveVelocity * tf * dt;
    object->SetLocalPosition(position);
    object->SetLocalRotation(Quaternion::Slerp(object->GetLocalRotation(), Quaternion::Identity,
                                               Math::Clamp01(tf * FinishLevelRate * dt)));
    character->moveVelocity =
        Math::Lerp(character->moveVelocity, character->defaultSpeed, tf * FinishSlowRate * dt);
    character->SetAnimationSpeed(character->AnimationMoveSpeed());
}

void CharacterAnimatorEventsHandler::OnCreate() {
    if (!character)
        character = GetComponentInParent<Character>(Search::WithInactive);
}

// Sent to the object by name instead of called on Character, because the wing flap event is
// handled by CharacterFlyingState and not by Character.
void CharacterAnimatorEventsHandler::Relay(std::string_view name) {
    if (character)
        character->GetObject()->SendMessage(name);
}

// Gives the share of the path already passed, 0 at its start and 1 at its end. Without a spline or
// samples it gives 1, so the caller goes straight to the final bounds and finishes. The projection
// can stray slightly outside 0 to 1, which is why the caller clamps it.
float CharacterTrackBoundsPath::GetDistanceFromPosition(Vector3 position) const {
    if (!spline || spline->GetSampleCount() == 0)
        return 1;
    const Vector3 local = GetObject()->InverseTransformPoint(position);
    const auto& samples = spline->GetSamples();
    if (local.x <= samples.front().position.x)
        return 0;
    if (local.x >= samples.back().position.x)
        return 1;
    int nearest = -1;
    float nearestDistance = Math::Infinity;
    for (int index = 0; index < int(samples.size()); ++index) {
        // Samples ahead of the position are left out, so the nearest one has already been passed.
        if (samples[index].position.x >= local.x)
            continue;
        const float distance = Vector3::Distance(samples[index].position, local);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = index;
        }
    }
    const float total = spline->GetTotalDistance();
    if (nearest < 0 || total <= 0)
        return 0;
    // Measures from the sample before the nearest one, by projecting onto that sample's direction.
    // If it lies at distance 40 of 100 and the dragon is 6 further along, the result is 0.46.
    const auto& reference = samples[std::max(nearest - 1, 0)];
    const float along = Vector3::Dot(local - reference.position, reference.direction);
    return (nearest > 0 ? reference.distance + along : along) / total;
}

Vector2 CharacterTrackBoundsPath::WorldBoundsRange() const {
    return {GetObject()->TransformPoint({0, min, 0}).y, GetObject()->TransformPoint({0, max, 0}).y};
}

void CharacterTrackBoundsPath::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<Character> dragon = FindCharacter(other);
    if (dragon && !dragon->IsPlayerRaceComplete() && dragon->isPositionBounded)
        dragon->UpdateBoundsToPath(this);
}

void CharacterPathBoundsBehaviour::OnStart() {
    m_Character = GetComponent<Character>();
    m_GameCamera = FindComponent<GameCamera>();
    // The bounds at entry are kept so that the blend starts from them without a jump.
    startMin = m_Character->boundMin;
    startMax = m_Character->boundMax;
    const Vector2 target = boundsPath->WorldBoundsRange();
    targetMin = target.x;
    targetMax = target.y;
}

void CharacterPathBoundsBehaviour::OnFrame() {
    if (!boundsPath || !m_Character)
        return;
    // The blend follows the dragon's place on the path, not time: a start of -4 and a target of
    // -10 give -7 halfway along.
    const float t =
        Math::Clamp01(boundsPath->GetDistanceFromPosition(m_Character->WorldPosition()));
    m_Character->boundMin = startMin + (targetMin - startMin) * t;
    m_Character->boundMax = startMax + (targetMax - startMax) * t;
    if (m_GameCamera) {
        m_GameCamera->boundMin = m_Character->boundMin - boundsPath->cameraOffset;
        m_GameCamera->boundMax = m_Character->boundMax + boundsPath->cameraOffset;
    }
    // Comes after the bounds are written, so they finish on the target values.
    if (t >= 1)
        Destroy(Ref<Component>(this));
}

// Gives an empty result when the collider is missing, when its object lacks the character tag, or
// when Character is not on that same object; parents are not searched.
Ref<Character> FindCharacter(const Ref<Collider2D>& collider) {
    if (!collider)
        return {};
    const Ref<SceneObject> object = collider->GetObject();
    if (object->GetTag() != GameTagName::CHARACTER)
        return {};
    return object->GetComponent<Character>();
}

}
