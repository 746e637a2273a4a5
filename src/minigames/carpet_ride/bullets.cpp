/*
 * Flies, sways and bursts the bullets of the carpet ride. A new bullet is set up by MakeBullet,
 * after which its movement behaviour eases the speed in OnFrame and writes the body's velocity in
 * OnPhysicsStep. The behaviours share the state held by Bullet: they read its direction and speed,
 * and the orbit one also turns the direction. Orbit and wave movement look up a controller by
 * patternId when they start. A contact or a burnt-down fuse ends a bullet, and the fuse makes its
 * fragments through MakeBullet too.
 */
#include "minigames/carpet_ride/bullets.h"

#include "engine/physics2d/body2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/carpet_ride/game_data.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/spawner_behaviours.h"
#include "minigames/framework/util/random_util.h"

// fillColor and glowColor are not among Bullet's fields: OnCreate takes them from the renderers
// and SetColors replaces them.
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::Bullet, Engine::Behaviour,
             Fields(ExplodeEffectTemplate, direction, hasTargetSpeed, waveOffset, orbitAngle,
                    targetLinearSpeed, linearSpeed, moveVelocity, isMoving, currentRigidBody,
                    centerRenderer, glowRenderer))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletBehaviour, Dudu::DisabledWhilePaused,
             Fields(bullet, timeFactor))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletLinearMoveBehaviour,
             Tellmoor::MagicCarpetRide::BulletBehaviour)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletOrbitMoveBehaviour,
             Tellmoor::MagicCarpetRide::BulletBehaviour,
             Fields(patternId, speed, factor, directionSpeed, anchorTransform, applyAtStart,
                    isControllerSynched))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletWaveMoveBehaviour,
             Tellmoor::MagicCarpetRide::BulletBehaviour,
             Fields(patternId, speed, factor, height, position, applyAtStart, isControllerSynched))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletWaveAffector, Dudu::DisabledWhilePaused,
             Fields(contentTransform, height, factor, speed, timeFactor))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletGlow, Dudu::DisabledWhilePaused,
             Fields(speed, timeFactor, alphaRange, spriteRenderer))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletExplodeTrigger, Dudu::DisabledWhilePaused,
             Fields(BulletTemplate, isRandomCount, count, countRange, linearSpeed, hasTargetSpeed,
                    targetLinearSpeed, velocity, angleOffset, pulseSpeed, triggerTime, explodeTime,
                    timeFactor, bullet),
             Watched(hasNearCharacter, isExploding, passedTime))

namespace Tellmoor::MagicCarpetRide {

namespace {

// 0 degrees gives (1, 0) and 90 gives (0, 1). The length is 1, so direction times linearSpeed has
// exactly that speed.
Vector2 Unit(float degrees) {
    const float radians = degrees * Math::DegToRad;
    return {std::cos(radians), std::sin(radians)};
}

// Gives an empty list when the scene has no environment, which leaves SetCollidersIgnored with
// nothing to do.
std::vector<Ref<Collider2D>> SpawnerColliders() {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    return environment ? environment->spawnerColliders : std::vector<Ref<Collider2D>>{};
}

}

// Speeds are left as the template has them; a caller that wants others sets them on the returned
// bullet, as BulletExplodeTrigger::Explode does.
Ref<Bullet> MakeBullet(Ref<Template> bulletTemplate, Ref<SceneObject> parent, Vector3 position,
                       float degrees, Color fill, Color glow) {
    const Ref<SceneObject> object = Instantiate(bulletTemplate, parent);
    // Contacts are told apart by object name, so the instance has to carry the name of the
    // template's root for other bullets to recognise it.
    object->SetName(bulletTemplate->GetRoot()->GetName());
    const Ref<Bullet> bullet = object->GetComponent<Bullet>();
    if (!bullet)
        throw std::runtime_error("A bullet template has no Bullet: " + object->GetName());
    bullet->direction = Unit(degrees);
    bullet->SetColors(fill, glow);
    bullet->SetPosition(position);
    // A bullet may start inside a spawner's collider, and that contact would otherwise make it
    // explode at once.
    bullet->SetCollidersIgnored(true, SpawnerColliders());
    return bullet;
}

// A body assigned beforehand is kept. Without a renderer the matching colour stays at its red
// default.
void Bullet::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    if (centerRenderer)
        fillColor = centerRenderer->GetColor();
    if (glowRenderer)
        glowColor = glowRenderer->GetColor();
}

// Pairs each collider of the bullet and its children with each one in the list, skipping null
// entries. Passing false for the same list undoes an earlier true.
void Bullet::SetCollidersIgnored(bool value, const std::vector<Ref<Collider2D>>& colliders) {
    for (const Ref<Collider2D>& own : GetObject()->GetComponentsInChildren<Collider2D>()) {
        for (const Ref<Collider2D>& other : colliders) {
            if (other)
                own->Ignore(other, value);
        }
    }
}

void Bullet::SetBodyAsKinemtic() {
    if (currentRigidBody)
        currentRigidBody->SetKinematic(true);
}

void Bullet::ClearVelocity() {
    if (currentRigidBody)
        currentRigidBody->SetVelocity({});
}

// Object and body move together, so that neither is left at the old place. The body is flat: z
// reaches the object alone.
void Bullet::SetPosition(Vector3 position) {
    GetObject()->SetPosition(position);
    if (currentRigidBody)
        currentRigidBody->SetPosition(position.XY());
}

void Bullet::SetColors(Color fill, Color glow) {
    fillColor = fill;
    glowColor = glow;
    if (centerRenderer)
        centerRenderer->SetColor(fill);
    if (glowRenderer)
        glowRenderer->SetColor(glow);
}

void Bullet::OnContactBegin(const ContactType& contact) {
    // The match may be anywhere in the name, so a prefix or suffix does not stop an object from
    // counting as a bullet.
    if (!contact.other ||
        contact.other->GetObject()->GetName().find(SceneObjectName::BULLET) != std::string::npos)
        return;
    Explode();
}

void Bullet::Explode() {
    // Several contacts can arrive before the object is gone; the flag lets just the first spawn an
    // effect.
    if (std::exchange(m_HasExploded, true))
        return;
    const Ref<SceneObject> self = GetObject();
    if (ExplodeEffectTemplate) {
        // The effect goes under the bullet's parent, since a child of the bullet would be
        // destroyed along with it.
        const Ref<SceneObject> effect = Instantiate(ExplodeEffectTemplate, self->GetParent());
        effect->SetPosition(self->GetPosition());
        effect->SetLocalScale(self->GetLocalScale());
    }
    Destroy(self);
}

void BulletBehaviour::OnCreate() {
    if (!bullet)
        bullet = GetComponent<Bullet>();
}

float BulletBehaviour::CalculatedTimeFactor() const {
    return MagicCarpetRide::CalculatedTimeFactor(timeFactor);
}

// Covers a share of the remaining gap each frame. From 20 toward 10, with moveVelocity 5, a delta
// of 0.02 and a time factor of 1, the share is 0.1 and the speed becomes 19, then 18.1. The clamp
// keeps a long frame from overshooting the target.
void BulletBehaviour::EaseSpeed(float deltaTime) const {
    if (bullet->isMoving && bullet->hasTargetSpeed)
        bullet->linearSpeed =
            Math::Lerp(bullet->linearSpeed, bullet->targetLinearSpeed,
                       Math::Clamp01(bullet->moveVelocity * deltaTime * CalculatedTimeFactor()));
}

void BulletLinearMoveBehaviour::OnFrame() {
    EaseSpeed(Time::Delta());
}

// The velocity is written afresh at each step, so changes to direction or linearSpeed take effect
// at the next one.
void BulletLinearMoveBehaviour::OnPhysicsStep() {
    if (bullet->isMoving && bullet->currentRigidBody)
        bullet->currentRigidBody->SetVelocity(bullet->direction * bullet->linearSpeed);
}

void BulletOrbitMoveBehaviour::OnStart() {
    angle += bullet->orbitAngle;
    // An unsynched bullet keeps the anchorTransform it was given and needs no controller.
    if (!isControllerSynched)
        return;
    m_Controller = BulletSpawnerOrbitPatternController::Find(patternId);
    if (!m_Controller) {
        Log::Warning("Missing orbit pattern for id : " + patternId);
        return;
    }
    // The anchor is taken once, here; if the controller is given another one later, this bullet
    // stays with the first.
    if (applyAtStart)
        anchorTransform = m_Controller->anchorTransform;
}

void BulletOrbitMoveBehaviour::OnFrame() {
    if (!bullet->isMoving)
        return;
    angle = speed * factor * Time::Delta() * CalculatedTimeFactor();
    EaseSpeed(Time::Delta());
}

// Without an anchor, or exactly on it, the direction is not turned and the bullet flies straight
// on.
void BulletOrbitMoveBehaviour::OnPhysicsStep() {
    if (!bullet->isMoving || !bullet->currentRigidBody)
        return;
    Vector2 tangential;
    if (anchorTransform) {
        const Vector2 away =
            bullet->GetObject()->GetPosition().XY() - anchorTransform->GetPosition().XY();
        const float distance = away.Length();
        // Guards the division below, as no outward direction exists at the anchor itself.
        if (distance > 0) {
            const Vector2 outward = away / distance;
            // With a step of 0.02 and directionSpeed 20 the share is 0.4, so a bullet heading at 0
            // degrees with outward at 90 turns to 36.
            const float turned =
                Math::LerpAngle(bullet->DirectionAngle() * Math::RadToDeg,
                                std::atan2(outward.y, outward.x) * Math::RadToDeg,
                                Math::Clamp01(Time::GetStepLength() * directionSpeed));
            bullet->direction = Unit(turned);
            // Outward turned a quarter to the left, so a positive angle circles counter-clockwise.
            // The part grows with distance: angle 0.06 at distance 2 adds 0.12.
            tangential = Vector2(-outward.y, outward.x) * distance * angle;
        }
    }
    bullet->currentRigidBody->SetVelocity(tangential + bullet->direction * bullet->linearSpeed);
}

// waveOffset shifts the phase, so bullets with different offsets weave out of step. The controller
// is looked up even when unsynched, because applyAtStart can still need its phase.
void BulletWaveMoveBehaviour::OnStart() {
    position += bullet->waveOffset;
    m_Controller = BulletSpawnerWavePatternController::Find(patternId);
    if (!m_Controller) {
        Log::Warning("Missing wave pattern for id : " + patternId);
        return;
    }
    if (applyAtStart)
        offset = m_Controller->position;
}

void BulletWaveMoveBehaviour::OnFrame() {
    if (!bullet->isMoving)
        return;
    position += speed * Time::Delta() * CalculatedTimeFactor();
    EaseSpeed(Time::Delta());
}

void BulletWaveMoveBehaviour::OnPhysicsStep() {
    if (!bullet->isMoving || !bullet->currentRigidBody)
        return;
    // Refreshed before the cosine is taken, so synched bullets of one pattern follow the
    // controller's phase and differ by their own position.
    if (isControllerSynched && m_Controller)
        offset = m_Controller->position;
    // A sideways speed, not a distance. With height 0.3 and factor 1 it is 0.3 to the left at
    // phase 0 and 0.3 to the right at phase pi.
    const float sway = std::cos(offset + position) * height * factor;
    const Vector2 side(-bullet->direction.y, bullet->direction.x);
    bullet->currentRigidBody->SetVelocity(bullet->direction * bullet->linearSpeed + side * sway);
}

void BulletWaveAffector::OnStart() {
    m_Bullet = GetComponent<Bullet>();
    if (m_Bullet)
        position = m_Bullet->waveOffset;
}

// Needs both the bullet, for its direction, and the content to move.
void BulletWaveAffector::OnFrame() {
    if (!m_Bullet || !contentTransform)
        return;
    position += speed * Time::Delta() * timeFactor;
    const float sway = std::cos(position) * height * factor;
    // Here the sway is a distance, and it replaces the content's local position each frame:
    // direction (1, 0) with sway 0.3 gives (0, 0.3, 0).
    contentTransform->SetLocalPosition(
        {-m_Bullet->direction.y * sway, m_Bullet->direction.x * sway, 0});
}

void BulletGlow::OnFrame() {
    if (!spriteRenderer)
        return;
    position += speed * Time::Delta() * timeFactor;
    // The absolute sine peaks twice per turn, so at speed 5 and timeFactor 1 one breath lasts pi /
    // 5, about 0.63 seconds.
    spriteRenderer->SetAlpha(
        Math::Lerp(alphaRange.min, alphaRange.max, Math::Clamp01(std::abs(std::sin(position)))));
}

// Keeps the colours from before any flashing: OnFrame blends from them and OnOverlapEnd puts them
// back.
void BulletExplodeTrigger::OnStart() {
    for (const Ref<SpriteRenderer>& sprite :
         GetObject()->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        m_SpriteColors.emplace_back(sprite, sprite->GetColor());
}

void BulletExplodeTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<SceneObject> object = other->GetObject();
    if (object->GetTag() != GameTagName::CHARACTER)
        return;
    // OnOverlapStay calls this method again and again, so a rider already listed must not be added
    // twice.
    if (std::ranges::find(m_ContactObjects, object) == m_ContactObjects.end())
        m_ContactObjects.push_back(object);
    hasNearCharacter = true;
}

void BulletExplodeTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    std::erase(m_ContactObjects, other->GetObject());
    // While another rider is still near, the countdown goes on.
    if (!m_ContactObjects.empty())
        return;
    hasNearCharacter = false;
    passedTime = 0;
    for (const auto& [sprite, color] : m_SpriteColors) {
        if (sprite)
            sprite->SetColor(color);
    }
}

// With explodeTime 3 and triggerTime 1, the fast flashing starts after 2 seconds and the burst
// comes after 3. Once isExploding is set, the countdown no longer needs a rider nearby.
void BulletExplodeTrigger::OnFrame() {
    if (!hasNearCharacter && !isExploding)
        return;
    const float step = Time::Delta() * timeFactor;
    passedTime += step;
    // Clamped at zero, which makes the exact comparison with 0 below dependable.
    const float remaining = std::max(explodeTime - passedTime, 0.0f);
    if (!isExploding && remaining <= triggerTime)
        isExploding = true;
    // The phase is accumulated rather than computed from passedTime, so the change to triple speed
    // causes no jump in the flash.
    pulsePosition += step * (isExploding ? 3 * pulseSpeed : pulseSpeed);
    const float flash = std::abs(std::cos(pulsePosition));
    for (const auto& [sprite, color] : m_SpriteColors) {
        if (sprite)
            sprite->SetColor(Color::Lerp(color, Color::White, flash));
    }
    if (remaining == 0)
        Explode();
}

void BulletExplodeTrigger::Explode() {
    if (std::exchange(m_HasExploded, true) || !BulletTemplate)
        return;
    const Ref<SceneObject> self = GetObject();
    Destroy(self);
    // The range holds floats and its ends are cut to whole numbers: 4.7 to 8.2 draws from 4 to 8.
    const int fragments = isRandomCount
                              ? Dudu::RandomUtil::GetRange(int(countRange.min), int(countRange.max))
                              : count;
    const Color fill = bullet ? bullet->fillColor : Color::Red;
    const Color glow = bullet ? bullet->glowColor : Color::Red;
    // A count of zero or less skips the loop, so the division by fragments is never reached with
    // zero.
    for (int index = 0; index < fragments; ++index) {
        // Six fragments with angleOffset 0 fly at 0, 60, 120, 180, 240 and 300 degrees. Dividing
        // by the full count keeps the last one off the first.
        const Ref<Bullet> fragment =
            MakeBullet(BulletTemplate, self->GetParent(), self->GetPosition(),
                       angleOffset + float(index) * 360.0f / float(fragments), fill, glow);
        fragment->linearSpeed = linearSpeed;
        fragment->hasTargetSpeed = hasTargetSpeed;
        // Without a target speed the template's values can stay, as EaseSpeed does not read them
        // then.
        if (hasTargetSpeed) {
            fragment->targetLinearSpeed = targetLinearSpeed;
            fragment->moveVelocity = velocity;
        }
    }
}

}
