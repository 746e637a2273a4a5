/*
 * Implements the balls and the things that react to them: faces, highlight pulses, exit effects,
 * slow motion, shockwaves, impact marks and dotted trails. Character sits at the centre; its
 * setters pass through to an optional body and collider, so a ball lacking either is skipped
 * quietly. Leaving the play area runs once through SetIsOutOfBounds, which spawns the effects from
 * shared templates and then hides and stills the ball until ResetToStart arms it again. Effects on
 * the screen run on real time, while trail dots fade on game time. The trail keeps a bounded list
 * of its dots and releases the oldest to fade by itself.
 */
#include "minigames/fennick/balls.h"

#include "engine/physics2d/body2d.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "hub/audio/sound_chance.h"
#include "minigames/fennick/game_camera.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE(Fennick::CharcterEyes, Dudu::EyeBlinker,
             Fields(eyeLidsObject, leftEyeObject, rightEyeObject), Methods(SetOpen, SetClosed))
LUM_DESCRIBE(Fennick::CharacterHighlightEffect, Engine::Behaviour,
             Fields(spriteRenderer, fillColor))
LUM_DESCRIBE(Fennick::CharacterExplodeParticleEffect, Engine::Behaviour,
             Fields(characterParticleSystem))
LUM_DESCRIBE(Fennick::Character, Engine::Behaviour,
             Fields(priority, characterType, fillColor, faceTransform, eyesFeatureTransform,
                    mouthFeatureTransform, otherFeatureTransform, highlightEffect, eyes,
                    currentCollider, currentRigidBody),
             Watched(isWithinBounds), Methods(SetIsOutOfBounds))
LUM_DESCRIBE(Fennick::GameTimeSpeedBehaviour, Engine::Behaviour)
LUM_DESCRIBE(Fennick::SlowMoCollisionBehaviour, Fennick::GameTimeSpeedBehaviour,
             Fields(startTimescale, targetTimeScale, duration), Watched(passedTime))
LUM_DESCRIBE(Fennick::Shockwave, Engine::Behaviour, Fields(spriteRenderer))
LUM_DESCRIBE(Fennick::SmashImpactMark, Engine::Behaviour,
             Fields(spriteBorders, borderSpriteRenderer))
LUM_DESCRIBE(Fennick::BallMotionTrailPoint, Engine::Behaviour,
             Fields(backgroundRenderer, isPersistent, waitTime))
LUM_DESCRIBE(Fennick::BallMotionTrail, Engine::Behaviour,
             Fields(PointTemplate, StartPointTemplate, EndPointTemplate, ballTransform, lineColor,
                    minDistance, maxTrailLength),
             Watched(isDrawing))

namespace Fennick {
namespace {

/// How much darker a ball's eyelids are than its body.
constexpr float LidDarkening = 0.1f;
constexpr float ExitShakeAmount = 0.1f;
constexpr float ExitShakeDuration = 0.3f;
constexpr float ExitVolumeMin = 0.5f;
constexpr float ExitVolumeMax = 0.8f;
constexpr float ExitPitchMin = 0.9f;
constexpr float ExitPitchMax = 1.1f;
/// How much darker the far end of a burst's colours is than the ball.
constexpr float BurstDarkening = 0.2f;
constexpr float ShockwaveStartScale = 0.4f;
constexpr float ShockwaveEndScale = 2;
constexpr float ShockwaveGrowTime = 1;
constexpr float ShockwaveFadeTime = 0.3f;
// Delay plus fade time equals ShockwaveGrowTime (0.7 + 0.3 = 1), so the ring turns fully clear
// just as it reaches full size. Change one of the three and the others need to follow.
constexpr float ShockwaveFadeDelay = 0.7f;
/// A trail adds no dot this close to one it already has, as when a ball bounces back.
constexpr float TrailCrowding = 0.25f;
constexpr float TrailFadeRate = 4;
constexpr float TrailGoneAlpha = 0.05f;

Color Darkened(Color color, float amount) {
    return {color.r * (1 - amount), color.g * (1 - amount), color.b * (1 - amount), color.a};
}

}

// A SceneEnvironment component wins over any name. Failing that, the walk starts at the parent, so
// the object itself is never matched by name, and `top` trails one step behind to hold the last
// real ancestor. An object with no parent and no SceneEnvironment gets an empty reference.
Ref<SceneObject> EnvironmentRootOf(const SceneObject& object) {
    if (const Ref<SceneEnvironment> environment = object.GetComponentInParent<SceneEnvironment>())
        return environment->GetObject();
    Ref<SceneObject> current = object.GetParent();
    Ref<SceneObject> top;
    while (current) {
        if (current->GetName() == SceneObjectName::ENVIRONMENT)
            return current;
        top = current;
        current = current->GetParent();
    }
    return top;
}

// Lids and eyes are always in opposite states, so a blink swaps one for the other. Each part is
// optional.
void CharcterEyes::ShowEyes(bool open) {
    for (const Ref<SceneObject>& eye : {leftEyeObject, rightEyeObject})
        if (eye)
            eye->SetActive(open);
    if (eyeLidsObject)
        eyeLidsObject->SetActive(!open);
}

void CharcterEyes::SetLidColor(Color color) {
    if (!eyeLidsObject)
        return;
    // Open eyes leave the lids object inactive, so the search has to include inactive objects or
    // the lids would miss their tint.
    for (const Ref<SpriteRenderer>& sprite :
         eyeLidsObject->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        sprite->SetColor(color);
}

void CharacterHighlightEffect::PlayPulse(float startDelay, float duration) {
    // Clears every motion on this object, not just earlier pulses, because two fades writing the
    // same alpha would fight. This happens even when there is no sprite to pulse.
    for (const Ref<Dudu::MotionBehaviour>& running : GetComponents<Dudu::MotionBehaviour>())
        Destroy(running);
    if (!spriteRenderer)
        return;
    // An earlier pulse leaves the sprite's alpha at or near 0; setting the whole colour brings
    // back the fill colour's own alpha as well.
    spriteRenderer->SetColor(fillColor);
    auto motion = std::make_shared<Dudu::NumberMotion>();
    motion->SetParameters(1, 0);
    motion->startDelay = startDelay;
    motion->duration = duration;
    // Real time keeps the pulse at its stated length while SlowMoCollisionBehaviour is slowing the
    // game.
    motion->useUnscaledTime = true;
    motion->onApply.Add(this, [this](float alpha) {
        if (spriteRenderer)
            spriteRenderer->SetAlpha(alpha);
    });
    AddComponent<Dudu::MotionBehaviour>()->currentMotion = motion;
}

// References already assigned are kept; the lookup on this object only fills the gaps.
void Character::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    if (!currentCollider)
        currentCollider = GetComponent<CircleCollider2D>();
}

void Character::OnContactBegin(const Contact2D& contact) {
    if (contact.other && contact.other->GetObject()->GetTag() == GameTagName::CHARACTER)
        onCharacterCollided(contact);
}

// Undoes what SetIsOutOfBounds switched off and sets the flag that lets it run again. The body
// type is not touched, so a ball that went out stays kinematic until a caller sets another type.
void Character::ResetToStart() {
    isWithinBounds = true;
    SetColliderEnabled(true);
    SetRendersEnabled(true);
    SetParentToScene();
}

void Character::SetBodyAsKinematic() {
    SetBodyType(BodyType::Kinematic);
}

void Character::SetBodyAsDynamic() {
    SetBodyType(BodyType::Dynamic);
}

void Character::SetBodyType(BodyType type) {
    if (currentRigidBody)
        currentRigidBody->SetBodyType(type);
}

void Character::SetBodySleepMode(SleepMode mode) {
    if (currentRigidBody)
        currentRigidBody->SetSleepMode(mode);
}

void Character::SetBodyWakup() {
    if (currentRigidBody)
        currentRigidBody->WakeUp();
}

void Character::ClearVelocity() {
    SetVelocity(Vector2::Zero);
}

void Character::ClearAngularVelocity() {
    SetAngularVelcoity(0);
}

void Character::SetVelocity(Vector2 velocity) {
    if (currentRigidBody)
        currentRigidBody->SetVelocity(velocity);
}

void Character::SetAngularVelcoity(float degreesPerSecond) {
    if (currentRigidBody)
        currentRigidBody->SetAngularVelocity(degreesPerSecond);
}

void Character::AddForce(Vector2 force, ForceMode mode) {
    if (currentRigidBody)
        currentRigidBody->AddForce(force, mode);
}

// The body is flat, so it takes only x, y and the turn about z; the depth lives on the scene
// object alone. Both are written so that they agree straight away.
void Character::SetPosition(Vector3 position, Quaternion rotation) {
    GetObject()->SetPose(position, rotation);
    if (currentRigidBody) {
        currentRigidBody->SetPosition(position.XY());
        currentRigidBody->SetRotation(rotation.ToEuler().z);
    }
}

void Character::SetAngle(float degrees) {
    GetObject()->SetRotation(Quaternion::Euler({0, 0, degrees}));
    if (currentRigidBody)
        currentRigidBody->SetRotation(degrees);
}

void Character::SetParent(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent, true);
    // Keeping the world pose under a scaled parent leaves a compensating local scale, for example
    // 0.5 under a parent scaled by 2. Resetting it to 1 stops such factors from piling up as the
    // ball moves between launcher and level.
    GetObject()->SetLocalScale(Vector3::One);
}

// With no ancestor to return to, the ball stays where it is in the hierarchy.
void Character::SetParentToScene() {
    if (const Ref<SceneObject> environment = EnvironmentRootOf(*GetObject()))
        SetParent(environment);
}

void Character::SetColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void Character::SetRendersEnabled(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// Passing false makes the pairs collide again. The list may hold empty entries or the ball's own
// collider, and both are passed over.
void Character::SetIgnoreCollision(const std::vector<Ref<Collider2D>>& colliders, bool value) {
    if (!currentCollider)
        return;
    for (const Ref<Collider2D>& collider : colliders)
        if (collider && collider != currentCollider)
            currentCollider->Ignore(collider, value);
}

void Character::SetChildrenToLayer(std::string_view layerName) {
    GetObject()->SetLayerWithChildren(Layers::FromName(layerName));
}

void Character::SetFeature(CharacterFeatureType featureType, const std::string& id) {
    switch (featureType) {
    case CharacterFeatureType::OTHER:
        SetOtherFeature(id);
        break;
    case CharacterFeatureType::EYES:
        SetEyesFeature(id);
        break;
    case CharacterFeatureType::MOUTH:
        SetMouthFeature(id);
        break;
    case CharacterFeatureType::NONE:
        break;
    }
}

// The slot is emptied before the template is looked up, so an unknown id, or a missing template
// manager, leaves the feature blank instead of showing the old one. Without a slot nothing
// changes. The new instance is returned so that a caller can wire it up, as SetEyesFeature does.
Ref<SceneObject> Character::ReplaceFeature(Ref<SceneObject> slot, CharacterFeatureType featureType,
                                           const std::string& id) {
    if (!slot)
        return {};
    for (const Ref<SceneObject>& child : slot->GetChildren())
        Destroy(child);
    if (!SuperCollierTemplateManager::IsAvailable())
        return {};
    const Ref<Template> feature =
        SuperCollierTemplateManager::Instance()->GetCharacterFeatureTemplate(featureType, id);
    return feature ? Instantiate(feature, slot) : Ref<SceneObject>();
}

void Character::SetEyesFeature(const std::string& id) {
    const Ref<SceneObject> feature =
        ReplaceFeature(eyesFeatureTransform, CharacterFeatureType::EYES, id);
    // Reassigned even when nothing was created, so `eyes` never goes on pointing at the pair that
    // was just destroyed.
    eyes = feature ? feature->GetComponentInChildren<CharcterEyes>() : Ref<CharcterEyes>();
    if (eyes) {
        // The lids take the fill colour as it is now, so set `fillColor` before the eyes; a later
        // change does not reach them.
        eyes->SetLidColor(Darkened(fillColor, LidDarkening));
        eyes->SetOpen();
    }
}

void Character::SetMouthFeature(const std::string& id) {
    ReplaceFeature(mouthFeatureTransform, CharacterFeatureType::MOUTH, id);
}

void Character::SetOtherFeature(const std::string& id) {
    ReplaceFeature(otherFeatureTransform, CharacterFeatureType::OTHER, id);
}

// The order matters. The flag drops first so that repeated calls do nothing, the effects run while
// the body still has its exit velocity, and only then is the ball stopped and hidden. A missing
// game manager costs the shake and the sound but not the rest.
void Character::SetIsOutOfBounds() {
    if (!isWithinBounds)
        return;
    isWithinBounds = false;
    const Ref<SuperColliderGameManager> gameManager = SuperColliderGameManager::IsAvailable()
                                                          ? SuperColliderGameManager::Instance()
                                                          : Ref<SuperColliderGameManager>();
    if (gameManager && gameManager->gameCamera)
        gameManager->gameCamera->AddShake(ExitShakeAmount, ExitShakeDuration, false, true);
    // Must come before ClearVelocity, because the burst takes its direction from the body's
    // velocity.
    PlayExitEffects();
    if (gameManager && gameManager->audioPlayer)
        gameManager->audioPlayer->PlayAudio(
            Hub::SoundChance::Value() < 0.5f ? "ball out of bounds 1" : "ball out of bounds 2",
            Hub::SoundChance::Range(ExitVolumeMin, ExitVolumeMax), Dudu::AudioLayerType::SFX,
            Hub::SoundChance::Range(ExitPitchMin, ExitPitchMax));
    SetBodyAsKinematic();
    SetColliderEnabled(false);
    SetRendersEnabled(false);
    ClearVelocity();
    ClearAngularVelocity();
}

void Character::PlayExitEffects() {
    if (!SuperCollierTemplateManager::IsAvailable())
        return;
    const Ref<SuperCollierTemplateManager> templates = SuperCollierTemplateManager::Instance();
    const Vector3 position = Position();
    if (templates->ShockwaveEffectTemplate) {
        const Ref<SceneObject> ring = Instantiate(templates->ShockwaveEffectTemplate);
        ring->SetPosition(position);
        if (const Ref<Shockwave> shockwave = ring->GetComponent<Shockwave>())
            shockwave->SetColor(fillColor);
    }
    if (templates->CharacterExplodeEffectTemplate) {
        const Ref<SceneObject> burst = Instantiate(templates->CharacterExplodeEffectTemplate);
        burst->SetPosition(position);
        // The burst sprays back the way the ball came: a ball leaving at (5, 0) sends it towards
        // (-1, 0). A ball at rest has no direction to normalise, so the burst keeps its template's
        // rotation.
        const Vector3 against = -Vector3(BodyVelocity());
        // Velocity lies in the xy plane, so an up vector along z can never be parallel to it and
        // the look rotation stays well defined.
        if (against.Length() > 0)
            burst->SetRotation(Quaternion::LookRotation(against.Normalized(), Vector3{0, 0, -1}));
        if (const Ref<CharacterExplodeParticleEffect> effect =
                burst->GetComponent<CharacterExplodeParticleEffect>())
            effect->SetColors(fillColor, Darkened(fillColor, BurstDarkening));
    }
}

void CharacterExplodeParticleEffect::SetColors(Color colorMin, Color colorMax) {
    // Replaces the whole gradient, whatever the template held.
    if (characterParticleSystem)
        characterParticleSystem->colors.keys = {{0, colorMin}, {1, colorMax}};
}

void Character::PlayHighlight(float startDelay, float duration) {
    if (highlightEffect)
        highlightEffect->PlayPulse(startDelay, duration);
}

// A ball without a body reads as standing still, so CurrentSpeed gives 0 for it.
Vector2 Character::BodyVelocity() const {
    return currentRigidBody ? currentRigidBody->GetVelocity() : Vector2::Zero;
}

float Character::CurrentSpeed() const {
    return BodyVelocity().Length();
}

Vector3 Character::Position() const {
    return GetObject()->GetPosition();
}

void SlowMoCollisionBehaviour::OnFrame() {
    passedTime = std::min(passedTime + Time::UnscaledDelta(), duration);
    const float scale =
        Math::Lerp(startTimescale, targetTimeScale, duration > 0 ? passedTime / duration : 1);
    Time::SetScale(scale);
    // The physics step shrinks with the time scale, so the number of steps per real second stays
    // the same and slow motion still looks smooth. At a scale of 0.6 each step covers 0.6 of the
    // normal length.
    Time::SetStepLength(scale * GameConstants::fixedDeltaTime);
}

// Restores plain normal speed, not whatever scale was set before the effect began.
void SlowMoCollisionBehaviour::OnDestroy() {
    Time::SetScale(1);
    Time::SetStepLength(GameConstants::fixedDeltaTime);
}

void Shockwave::SetColor(Color color) {
    if (spriteRenderer)
        spriteRenderer->SetColor(color);
}

// Sets the starting size, then builds one group that grows the ring at a steady rate and fades it
// near the end. The group is not handed to a motion manager; OnFrame drives it, so disabling the
// component in Pause freezes it despite its use of real time.
void Shockwave::OnStart() {
    GetObject()->SetLocalScale(Vector3::One * ShockwaveStartScale);
    auto group = std::make_shared<Dudu::GroupMotion>();
    auto scale = std::make_shared<Dudu::ScaleMotion>();
    scale->SetParameters(ShockwaveEndScale, GetObject());
    scale->ease = Dudu::Linear::easeNone;
    scale->duration = ShockwaveGrowTime;
    group->Add(scale);
    if (spriteRenderer) {
        auto fade = std::make_shared<Dudu::AlphaSpriteRendererMotion>();
        fade->SetParameters(0, spriteRenderer);
        fade->duration = ShockwaveFadeTime;
        fade->startDelay = ShockwaveFadeDelay;
        group->Add(fade);
    }
    group->useUnscaledTime = true;
    m_Motion = group;
}

void Shockwave::OnFrame() {
    if (!m_Motion)
        return;
    m_Motion->Update();
    if (m_Motion->IsComplete())
        Destroy(GetObject());
}

// An empty list leaves the border sprite that the template came with.
void SmashImpactMark::OnCreate() {
    if (borderSpriteRenderer && !spriteBorders.empty())
        borderSpriteRenderer->SetSprite(Random::Pick(spriteBorders));
}

void SmashImpactMark::SetBackgroundColor(Color color) {
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>())
        sprite->SetColor(color);
}

void BallMotionTrailPoint::SetPosition(Vector3 position) {
    GetObject()->SetPosition(position);
}

void BallMotionTrailPoint::SetBackgroundColor(Color color) {
    if (backgroundRenderer)
        backgroundRenderer->SetColor(color);
}

// The wait is counted only while the dot is not persistent, so a dot released by the trail still
// gets its full waitTime before it starts to fade.
void BallMotionTrailPoint::OnFrame() {
    if (isPersistent || !backgroundRenderer)
        return;
    if (passedTime < waitTime) {
        passedTime += Time::Delta();
        return;
    }
    // Each frame takes a share of the alpha that is left, so the fade starts fast and slows down.
    // At 60 frames a second the share is 4/60, and a dot at alpha 1 needs about 44 frames to fall
    // below 0.05. It would only creep towards 0, hence the cut-off that destroys it.
    float alpha = Math::Lerp(backgroundRenderer->GetColor().a, 0, Time::Delta() * TrailFadeRate);
    if (alpha < TrailGoneAlpha) {
        backgroundRenderer->SetAlpha(0);
        Destroy(GetObject());
        return;
    }
    backgroundRenderer->SetAlpha(alpha);
}

// Dots are created under the trail's own object, which is how SetAllPointsToPersistant finds them
// later. Each starts out persistent, so none fades until the trail lets it go.
Ref<BallMotionTrailPoint> BallMotionTrail::AddPoint(Ref<Template> pointTemplate) {
    if (!pointTemplate || !ballTransform)
        return {};
    const Ref<BallMotionTrailPoint> point =
        Instantiate(pointTemplate, GetObject())->GetComponent<BallMotionTrailPoint>();
    if (!point)
        return {};
    point->SetPosition(ballTransform->GetPosition());
    point->isPersistent = true;
    point->SetBackgroundColor(lineColor);
    return point;
}

// The start dot stays out of `trailPoints`, so it neither counts towards maxTrailLength nor blocks
// nearby dots. Recording the position here makes the first ordinary dot wait until the ball has
// moved minDistance from the start.
void BallMotionTrail::SetStarted() {
    AddPoint(StartPointTemplate);
    if (ballTransform)
        lastPosition = ballTransform->GetPosition();
}

void BallMotionTrail::OnPhysicsStep() {
    if (!isDrawing || !ballTransform)
        return;
    const Vector3 position = ballTransform->GetPosition();
    if (Vector3::Distance(position, lastPosition) < minDistance)
        return;
    // Dots destroyed elsewhere leave empty references, which the loop below would otherwise
    // dereference.
    std::erase_if(trailPoints, [](const Ref<BallMotionTrailPoint>& point) { return !point; });
    // The latest dot is in this list too, so a ball 0.22 away from it passes the default
    // minDistance of 0.2 and is still turned down here. Returning early leaves `lastPosition`
    // alone, and the test repeats on the next step. Dots already released to fade no longer count.
    for (const Ref<BallMotionTrailPoint>& point : trailPoints)
        if (Vector3::Distance(point->GetObject()->GetPosition(), position) <= TrailCrowding)
            return;
    if (const Ref<BallMotionTrailPoint> point = AddPoint(PointTemplate))
        trailPoints.push_back(point);
    // With the default limit of 40, the 41st dot releases the oldest. It is only dropped from the
    // list and marked to fade; the dot destroys itself later.
    if (int(trailPoints.size()) > maxTrailLength) {
        trailPoints.front()->isPersistent = false;
        trailPoints.erase(trailPoints.begin());
    }
    lastPosition = position;
}

// Stops drawing before placing the end dot, which stays outside `trailPoints` like the start dot.
void BallMotionTrail::SetEnded() {
    isDrawing = false;
    AddPoint(EndPointTemplate);
}

// Reaches released dots as well as those still listed. One caught halfway through its fade stays
// at the alpha it has now.
void BallMotionTrail::SetAllPointsToPersistant() {
    for (const Ref<BallMotionTrailPoint>& point :
         GetComponentsInChildren<BallMotionTrailPoint>(Search::WithInactive))
        point->isPersistent = true;
}

}
