/*
 * Gives the track's props their behaviour: loose obstacles, breakable props with their smash
 * pop-up, spawners on moving belts, areas that remove or report what touches them, and cogs that
 * turn along with another object. Contacts set a state that is acted on later: a destroy area
 * marks an obstacle, which then counts down by itself, and a prop whose health runs out is smashed
 * in its physics step. A reset puts obstacles back where they were recorded, but destroys what a
 * spawner has made.
 */
#include "minigames/escape_ride/track_props.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/motorbike.h"
#include "minigames/escape_ride/player.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::RigidBodyInfo,
                    Fields(position, rotation, sleepMode))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Obstacle, Engine::Behaviour,
             Fields(isResettable, destroyWaitTime, hasStartVelocity, startForce, forceFactor,
                    startForceMode, startTorque, torqueFactor, startTorqueMode),
             Watched(isDestroying, passedTime),
             Methods(InitialiseReset, ResetToStart, Pause, Resume, SnapToGround))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ObjectDamage, Engine::Behaviour,
             Fields(SmashImpactMessageTemplates, SmashedParticlesTemplate, spriteRenderer,
                    damageSprites, contentTransform, damageVelocityMin, damageVelocityMax,
                    contactDamageMin, contactDamageMax, healthTotal, scaleOutAmount,
                    isPlayerContactable),
             Watched(health, isBumped, isBroken), Methods(Break))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::DamageImpact, Engine::Behaviour,
             Fields(labelTextField, currentAnimtor),
             Methods(Pause, Resume, OnAnimEventPlayCompleted))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::TrackSpawner, Dudu::RestoredAfterPause,
             Fields(minWaitTime, maxWaitTime, forceMin, forceMax, spawnMax, isLimited,
                    spawnTransform),
             Watched(waitTime, spawnCount), Methods(ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ObjectSpawner,
             Dudu::Gorvane::EscapeQuelmont::TrackSpawner,
             Fields(SpawnTemplate, isActivated, trackSpeed, trackRepeatWidth, trackTransform),
             Methods(ShutdownActionStart, ShutdownActionEnd))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ObjectDestroyArea, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::DeathAreaTrigger, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::RotatingGroundCog, Dudu::RestoredAfterPause,
             Fields(refTransform, spinAmount, spinFactor))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// How the content of a prop jumps when it is hit, and springs back.
constexpr float JoltMin = 0.1f;
constexpr float JoltMax = 0.2f;
constexpr float JoltReach = 0.2f;
constexpr float SettleRate = 30;
constexpr float SettleSnap = 0.05f;
constexpr float SquashMin = 0.1f;
constexpr float SquashMax = 0.2f;
constexpr float SquashReturnDelay = 0.08f;
constexpr float SquashReturnTime = 0.35f;
constexpr char SquashMotionId[] = "prop squash";

// The smash.
constexpr float ImpactTilt = 10;
constexpr float PieceSpread = 20;
constexpr float PieceSpeedMin = 4;
constexpr float PieceSpeedMax = 6;
constexpr float PieceSpinMin = 100;
constexpr float PieceSpinMax = 200;
constexpr float PieceWaitMin = 0.4f;
constexpr float PieceWaitMax = 0.7f;
constexpr float PieceShrinkMin = 0.4f;
constexpr float PieceShrinkMax = 0.6f;
constexpr float PieceShrinkScale = 0.3f;
// Must stay below PieceShrinkMin, because the fade lasts for the shrink time less this delay.
constexpr float PieceFadeDelay = 0.2f;

// Sent by name through SendMessage, so the handler on the bike has to carry exactly this name.
constexpr char OnEventDeathAreaHit[] = "OnEventDeathAreaHit";

// Empty when no game manager is available, so props can break without one.
Ref<Player> CurrentPlayer() {
    return EscapeQuelmontGameManager::IsAvailable()
               ? EscapeQuelmontGameManager::Instance()->localPlayer
               : Ref<Player>();
}

/// An angle of -180 to 180 degrees, so that a small turn backwards stays small.
float Signed(float degrees) {
    return Math::DeltaAngle(0, degrees);
}

}

// Loose obstacles.

void Obstacle::OnStart() {
    if (!hasStartVelocity)
        return;
    BodyGroup::ThrowIn(GetObject(), startForce * forceFactor, startForceMode,
                       startTorque * torqueFactor, startTorqueMode);
}

void Obstacle::InitialiseReset() {
    rigidBodyOriginInfos = BodyGroup::RecordOrigins(GetObject());
}

// Works because OnFrame only switches a resettable obstacle off, so the object and its recorded
// bodies still exist. It is switched on before the bodies go back to their places.
void Obstacle::ResetToStart() {
    if (!hasAwoken || !isResettable)
        return;
    passedTime = 0;
    isDestroying = false;
    GetObject()->SetActive(true);
    BodyGroup::ReturnToOrigins(rigidBodyOriginInfos);
}

// Once marked, an obstacle runs its time out even if it leaves the destroy area; here only a reset
// stops the countdown.
void Obstacle::OnFrame() {
    if (!isDestroying)
        return;
    passedTime += Time::Delta();
    if (passedTime < destroyWaitTime)
        return;
    isDestroying = false;
    if (isResettable)
        GetObject()->SetActive(false);
    else
        Destroy(GetObject());
}

void Obstacle::Pause() {
    // A second pause must not take the stopped flags for the ones to give back.
    if (!wasPaused.empty())
        return;
    for (const Ref<Body2D>& body :
         GetObject()->GetComponentsInChildren<Body2D>(Search::WithInactive)) {
        // The flag is kept beside each body, so that Resume does not switch on one that was
        // already unsimulated before the pause.
        wasPaused.emplace_back(body, body->IsSimulated());
        body->SetSimulated(false);
    }
}

void Obstacle::Resume() {
    for (const auto& [body, wasSimulated] : wasPaused)
        if (body)
            body->SetSimulated(wasSimulated);
    wasPaused.clear();
}

// Stands the obstacle on the first solid collider the ray reports along its own down direction,
// passing over triggers and its own colliders. Without such a hit it stays as it is.
void Obstacle::SnapToGround() {
    const Ref<SceneObject> object = GetObject();
    const auto own = object->GetComponentsInChildren<Collider2D>(Search::WithInactive);
    const auto isOwn = [&](const Ref<Collider2D>& collider) {
        return std::ranges::find(own, collider) != own.end();
    };
    const Vector3 down = -object->GetUp();
    for (const RayHit2D& hit : Physics2D::RaycastAll(object->GetPosition().XY(), down.XY())) {
        if (!hit.collider || hit.collider->IsTrigger() || isOwn(hit.collider))
            continue;
        float height = 0;
        bool hasHeight = false;
        // The lowest collider, measured before the turn, sets the distance: with colliders 1 and
        // 0.6 high, the position ends up 0.3 from the ground along the surface's normal.
        for (const Ref<Collider2D>& collider : own) {
            const float size = collider->GetBounds().Size().y;
            height = hasHeight ? std::min(height, size) : size;
            hasHeight = true;
        }
        const Vector3 normal = hit.normal.WithZ(0);
        object->SetPosition((hit.point + hit.normal * (height / 2)).WithZ(object->GetPosition().z));
        object->SetRotation(Quaternion::FromToRotation(object->GetUp(), normal) *
                            object->GetRotation());
        return;
    }
}

// Breakable props.

void ObjectDamage::OnCreate() {
    health = healthTotal;
    if (contentTransform)
        contentOriginPosition = contentTransform->GetLocalPosition();
}

Ref<MotionManager> ObjectDamage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// Called for as long as the contact lasts, so a vehicle that keeps pressing fast enough does
// damage again with each report.
void ObjectDamage::OnContactStay(const Contact2D& contact) {
    if (!isPlayerContactable || contact.relativeVelocity.Length() < damageVelocityMin)
        return;
    if (contact.other && contact.other->GetObject()->GetTag() == GameTagName::VEHICLE)
        AddDamage(contact.relativeVelocity);
}

// The speed sets the damage. With speed limits of 2 and 10, a speed of 6 is a share of 0.5, and a
// damage range of 1 to 3 then takes 2 off the health. The health has to drop before
// ShowDamageStage, which picks the sprite from it.
void ObjectDamage::AddDamage(Vector2 relativeVelocity) {
    const float share =
        Math::InverseLerp(damageVelocityMin, damageVelocityMax, relativeVelocity.Length());
    health = std::max(0.0f, health - Math::Lerp(contactDamageMin, contactDamageMax, share));
    Jolt(relativeVelocity, share);
    ShowDamageStage();
    if (!isSettling && contentTransform)
        isSettling = true;
    if (health <= 0)
        Break();
}

void ObjectDamage::Jolt(Vector2 relativeVelocity, float share) {
    if (!contentTransform)
        return;
    const float push = Math::Lerp(JoltMin, JoltMax, share);
    const Vector3 pushed =
        contentTransform->GetLocalPosition() + relativeVelocity.Normalized().WithZ(0) * push;
    // However often it is hit, the content stays within a short reach of where it rests.
    const Vector3 offset = pushed - contentOriginPosition;
    // Content already 0.15 out and pushed 0.2 further the same way would stand at 0.35, and is
    // held at 0.2.
    contentTransform->SetLocalPosition(contentOriginPosition +
                                       offset.Normalized() * std::min(offset.Length(), JoltReach));
}

void ObjectDamage::ShowDamageStage() {
    if (damageSprites.empty() || !spriteRenderer)
        return;
    const float wear = healthTotal > 0 ? 1 - health / healthTotal : 1;
    const auto last = int(damageSprites.size()) - 1;
    // Rounding up keeps the first sprite for an undamaged prop. With 4 sprites, a wear of 0.1
    // gives 0.3 and so stage 1, 0.5 gives stage 2, and wear above two thirds gives the last.
    const int stage = std::clamp(int(std::ceil(wear * float(last))), 0, last);
    const Ref<Sprite> sprite = damageSprites[size_t(stage)];
    if (spriteRenderer->GetSprite() == sprite)
        return;
    spriteRenderer->SetSprite(sprite);
    if (!contentTransform)
        return;
    contentTransform->SetLocalScale({1 + RandomUtil::GetRangeDirection(SquashMin, SquashMax),
                                     1 + RandomUtil::GetRangeDirection(SquashMin, SquashMax), 1});
    auto back = MakeMotion<ScaleMotion>({SquashReturnTime, Elastic::easeOut, SquashReturnDelay},
                                        Vector3::One, contentTransform);
    back->id = SquashMotionId;
    Motions()->Add(back);
}

void ObjectDamage::OnFrame() {
    if (!isSettling)
        return;
    if (!contentTransform) {
        isSettling = false;
        return;
    }
    const Vector3 position = contentTransform->GetLocalPosition();
    // Each frame may cover only a part of the way left, so the last bit is closed by a snap.
    if (Vector3::Distance(position, contentOriginPosition) <= SettleSnap) {
        contentTransform->SetLocalPosition(contentOriginPosition);
        isSettling = false;
        return;
    }
    contentTransform->SetLocalPosition(Vector3::Lerp(
        position, contentOriginPosition, std::clamp(SettleRate * Time::Delta(), 0.0f, 1.0f)));
}

void ObjectDamage::Break() {
    if (isBroken)
        return;
    isBroken = true;
    // Bodies are taken away between steps, never while the step reports its contacts.
    isSmashDue = true;
}

void ObjectDamage::OnPhysicsStep() {
    if (!isSmashDue)
        return;
    isSmashDue = false;
    Smash();
}

void ObjectDamage::Smash() {
    const Ref<SceneObject> object = GetObject();
    if (const Ref<Body2D> body = GetComponent<Body2D>())
        body->SetSimulated(false);
    // Read while the prop still exists: the pop-up and the pieces go under its parent, so they
    // outlive it.
    const Ref<SceneObject> parent = object->GetParent();
    const Vector3 position = object->GetPosition();
    if (const Ref<Template> message = RandomUtil::GetValue(SmashImpactMessageTemplates)) {
        const Ref<SceneObject> popUp = Instantiate(message, parent);
        popUp->SetPosition(position);
        popUp->SetRotation(Quaternion::Euler(0, 0, RandomUtil::GetRange(-ImpactTilt, ImpactTilt)));
    }
    if (SmashedParticlesTemplate) {
        const Ref<SceneObject> debris = Instantiate(SmashedParticlesTemplate, parent);
        debris->SetPosition(position);
        debris->SetRotation(object->GetRotation());
        for (const Ref<Body2D>& piece :
             debris->GetComponentsInChildren<Body2D>(Search::WithInactive))
            ScatterPiece(piece, parent);
        // The pieces have moved to the prop's parent by now, so only the holder goes, with
        // whatever in it has no body.
        Destroy(debris);
    }
    Destroy(object);
}

void ObjectDamage::ScatterPiece(const Ref<Body2D>& piece, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = piece->GetObject();
    // Taken before the change of parent, while the local position still tells which way the piece
    // lies from the middle of the debris.
    const Vector2 outwards = object->GetLocalPosition().XY().Normalized();
    object->SetParent(parent);
    if (const Ref<Collider2D> collider = object->GetComponent<Collider2D>()) {
        collider->SetEnabled(true);
        // The pieces pass through the rider and the vehicle, so flying debris cannot push or stop
        // them.
        if (const Ref<Player> player = CurrentPlayer()) {
            if (player->character)
                for (const Ref<Collider2D>& part : player->character->colliders)
                    if (part)
                        collider->Ignore(part);
            if (player->vehicle)
                for (const Ref<Collider2D>& part : player->vehicle->colliders)
                    if (part)
                        collider->Ignore(part);
        }
    }
    const float turn = RandomUtil::GetRange(-PieceSpread, PieceSpread);
    const Vector2 direction = (Quaternion::Euler(0, 0, turn) * outwards.WithZ(0)).XY();
    piece->SetPosition(object->GetPosition().XY());
    piece->SetRotation(object->GetEulerAngles().z);
    piece->SetVelocity(direction * RandomUtil::GetRange(PieceSpeedMin, PieceSpeedMax));
    piece->SetAngularVelocity(RandomUtil::GetRangeDirection(PieceSpinMin, PieceSpinMax));

    const float wait = RandomUtil::GetRange(PieceWaitMin, PieceWaitMax);
    const float shrinkTime = RandomUtil::GetRange(PieceShrinkMin, PieceShrinkMax);
    auto shrink = MakeMotion<ScaleMotion>({shrinkTime, Linear::easeNone, wait},
                                          Vector3::One * PieceShrinkScale, object);
    shrink->onComplete = {object, [object] { Destroy(object); }};
    const Ref<MotionManager> motions = object->GetOrAddComponent<MotionManager>();
    motions->Add(shrink, false);
    // The fade starts 0.2 later and is shorter by the same amount, so both end together: with a
    // wait and a shrink time of 0.5 each, the piece shrinks from 0.5 to 1 and fades from 0.7 to 1.
    // The end of the shrinking destroys the piece.
    for (const Ref<SpriteRenderer>& renderer :
         object->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        motions->Add(MakeMotion<AlphaSpriteRendererMotion>(
                         {shrinkTime - PieceFadeDelay, Linear::easeNone, wait + PieceFadeDelay},
                         0.0f, renderer),
                     false);
}

// The pop-up of a smash.

const std::vector<std::string>& DamageImpact::LabelValues() {
    static const std::vector<std::string> values{"BANG!", "SMASH!"};
    return values;
}

void DamageImpact::OnCreate() {
    if (!currentAnimtor)
        currentAnimtor = GetComponent<Animator>();
    if (labelTextField)
        labelTextField->SetText(RandomUtil::GetValue(LabelValues()));
}

// Done late in the frame, so the label stands upright whatever turned it earlier in that frame.
void DamageImpact::OnLateFrame() {
    const Ref<SceneObject> object = GetObject();
    object->SetRotation(Quaternion::FromToRotation(object->GetUp(), Vector3::Up) *
                        object->GetRotation());
}

// A stopped animation cannot reach its end event, and that event is what destroys the pop-up, so
// it stays up through the pause.
void DamageImpact::Pause() {
    SetEnabled(false);
    if (currentAnimtor)
        currentAnimtor->SetSpeed(0);
}

void DamageImpact::Resume() {
    SetEnabled(true);
    if (currentAnimtor)
        currentAnimtor->SetSpeed(1);
}

void DamageImpact::OnAnimEventPlayCompleted() {
    Destroy(GetObject());
}

// Belts.

void TrackSpawner::OnCreate() {
    hasAwoken = true;
    waitTime = RandomUtil::GetRange(minWaitTime, maxWaitTime);
}

// Takes the frame's time off with each call, so it may be asked only once a frame. When it says
// yes, it has already drawn the next wait.
bool TrackSpawner::IsDue() {
    waitTime -= Time::Delta();
    if (waitTime > 0)
        return false;
    waitTime = RandomUtil::GetRange(minWaitTime, maxWaitTime);
    return true;
}

// side is the direction along the spawn point's right: 1 pushes that way and -1 the opposite way.
// An object without a body on its root is placed but not pushed.
void TrackSpawner::Spawn(const Ref<Template>& from, float side) {
    const Ref<SceneObject> point = spawnTransform ? spawnTransform : GetObject();
    const Ref<SceneObject> spawned = Instantiate(from, GetObject()->GetParent());
    spawned->SetPosition(point->GetPosition());
    if (const Ref<Body2D> body = spawned->GetComponent<Body2D>()) {
        body->SetPosition(spawned->GetPosition().XY());
        body->AddForce(point->GetRight().XY() * side * RandomUtil::GetRange(forceMin, forceMax),
                       ForceMode::Impulse);
    }
    spawnedObjects.push_back(spawned);
    ++spawnCount;
}

// Objects destroyed in the meantime leave an empty reference and are skipped. The wait under way
// is not drawn anew.
void TrackSpawner::ResetToStart() {
    if (!hasAwoken)
        return;
    for (const Ref<SceneObject>& spawned : spawnedObjects)
        if (spawned)
            Destroy(spawned);
    spawnedObjects.clear();
    spawnCount = 0;
}

void ObjectSpawner::OnFrame() {
    // Comes before the belt's step, so a spawner that is switched off or spent stops its belt too.
    if (!isActivated || IsSpent())
        return;
    if (trackTransform) {
        // The belt moves by a step a frame, as its picture was drawn for.
        Vector3 position = trackTransform->GetLocalPosition();
        position.x += trackSpeed;
        // Keeps the belt between -trackRepeatWidth and 0 by shifting it a whole repeat. With a
        // width of 4 and a step of -0.1, -3.95 becomes -4.05 and then -0.05.
        if (position.x > 0)
            position.x -= trackRepeatWidth;
        else if (position.x < -trackRepeatWidth)
            position.x += trackRepeatWidth;
        trackTransform->SetLocalPosition(position);
    }
    if (IsDue() && SpawnTemplate)
        Spawn(SpawnTemplate, -1);
}

// Areas.

void ObjectDestroyArea::OnOverlapStay(Ref<Collider2D> other) {
    if (!other)
        return;
    if (const Ref<Obstacle> obstacle = other->GetObject()->GetComponent<Obstacle>())
        obstacle->isDestroying = true;
}

void DeathAreaTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!other || other->GetObject()->GetTag() != GameTagName::VEHICLE)
        return;
    // The touching collider may sit on a part of the bike, so the search goes up through its
    // parents.
    if (const Ref<Motorbike> bike =
            other->GetObject()->GetComponentInParent<Motorbike>(Search::WithInactive))
        bike->GetObject()->SendMessage(OnEventDeathAreaHit, Argument(Ref<Component>(this)));
}

// Cogs.

void RotatingGroundCog::OnCreate() {
    if (refTransform)
        lastRotation = refTransform->GetRotation();
}

// Passes on how far the reference has turned since the last frame, not its angle. With a
// spinAmount of 0.5 and a spinFactor of 3, a turn of 4 degrees is halved to 2 and then becomes 6.
void RotatingGroundCog::OnFrame() {
    if (!refTransform)
        return;
    const Quaternion rotation = refTransform->GetRotation();
    const Quaternion delta = rotation * lastRotation.Inverse();
    const Vector3 turn = Quaternion::Slerp(Quaternion::Identity, delta, spinAmount).ToEuler();
    // A turn of 2 degrees backwards can come out as 358; with a factor of 0.5 that would give 179
    // instead of -1.
    const Vector3 signedTurn{Signed(turn.x), Signed(turn.y), Signed(turn.z)};
    const Ref<SceneObject> object = GetObject();
    object->SetEulerAngles(object->GetEulerAngles() + signedTurn * spinFactor);
    lastRotation = rotation;
}

}
