/*
 * Burns a room's floor one tile at a time and puts it out again. An activated tile turns over and
 * gets a panel, the panel gets a target with a health, and flames are added under that target at
 * the end of the frame. Damage to the target dims its flames; at zero the panel has the tile turn
 * back and removes the target at the next fixed update, while the panel itself stays until the
 * turn ends. The manager, when there is one, hears of tiles and targets as they change. Separate
 * components wear down burnable objects and spread flames over a mesh.
 */
#include "minigames/brinkwell/fire_rescue/fire.h"

#include "core/events/static_component_events.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "minigames/brinkwell/fire_rescue/character_areas.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::SceneObjectFireDamage, Dudu::DisabledWhilePaused,
             Fields(waitTime, damageAmount), Watched(passedTime))
LUM_DESCRIBE(Brinkwell::FireRescue::Fire, Engine::Behaviour, Fields(currentCollider),
             Methods(Pause, Resume))
LUM_DESCRIBE(Brinkwell::FireRescue::FireTarget, Engine::Behaviour,
             Fields(onHealthChanged, health, isActive, currentCollider), Watched(fires))
LUM_DESCRIBE(Brinkwell::FireRescue::FloorFirePanel, Engine::Behaviour,
             Fields(FireTemplate, FireTargetTemplate, nozzleTransforms, movementInfluenceArea),
             Watched(fireTarget))
LUM_DESCRIBE(Brinkwell::FireRescue::FloorTile, Engine::Behaviour,
             Fields(onActivatedChanged, FirePanelTemplate, id, nearbyFloorTiles, connectedTiles,
                    meshRenderer, defaultMesh, emptyMesh, isAvailable, startIsActivated),
             Watched(isActive, panel, originPosition, originAngles),
             Methods(SetMeshAsDefault, SetMeshAsEmpty))
LUM_DESCRIBE(Brinkwell::FireRescue::FloorFireIgnitionTile, Brinkwell::FireRescue::FloorTile)
LUM_DESCRIBE(Brinkwell::FireRescue::MeshRendererFireEffect, Engine::Behaviour,
             Fields(meshRenderer, skinnedMeshRenderer, isSkinned, destroyOnDone),
             Watched(isEmissionEnabled))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

Ref<FireRescueGameManager> Manager() {
    return FireRescueGameManager::Instance();
}

// The copy takes the name of the template's root, because flames are recognised by their object's
// name.
Ref<SceneObject> InstantiateNamed(Ref<Template> original, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = Instantiate(original, parent);
    copy->SetName(original->GetRoot()->GetName());
    return copy;
}

}

void SceneObjectFireDamage::OnCreate() {
    target = GetComponent<ISceneFireDamageable>();
}

// Time counts only while the target has health left and can be attacked; otherwise passedTime
// keeps its value and the wait goes on from there.
void SceneObjectFireDamage::OnFrame() {
    if (!target || target->IsHealthEmpty() || !target->IsAttackable())
        return;
    passedTime += Time::Delta();
    if (passedTime < waitTime)
        return;
    // Starting again from zero drops any excess, so a long frame gives one hit: with waitTime 1, a
    // frame that reaches 2.5 still takes damageAmount once.
    passedTime = 0;
    target->RemoveHealth(damageAmount);
    // Empty health ends OnFrame early, so this call comes only with the hit that emptied it, not
    // on each later frame.
    if (target->IsHealthEmpty())
        target->SetFireBurnt();
}

// m_DefaultRates runs parallel to particleSystems, and SetIntensity pairs the two by index.
// Changing the list afterwards would break that pairing.
void Fire::OnCreate() {
    particleSystems = GetComponentsInChildren<Particles>(Search::WithInactive);
    for (const Ref<Particles>& particles : particleSystems)
        m_DefaultRates.push_back(particles->rate);
}

void Fire::Pause() {
    for (const Ref<Particles>& particles : particleSystems)
        particles->Pause();
}

void Fire::Resume() {
    for (const Ref<Particles>& particles : particleSystems)
        particles->Play();
}

void Fire::ClearParticles() {
    for (const Ref<Particles>& particles : particleSystems)
        particles->Clear();
}

void Fire::SetColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void Fire::SetEmissionEnabled(bool value) {
    for (const Ref<Particles>& particles : particleSystems)
        particles->SetEmissionEnabled(value);
}

// Scales the rate stored at creation, not the current one, so repeated calls don't compound: for a
// rate of 20, 0.5 and then 0.25 give 10 and then 5, not 2.5.
void Fire::SetIntensity(float value) {
    const float intensity = std::clamp(value, 0.0f, 1.0f);
    for (size_t i = 0; i < particleSystems.size(); ++i)
        particleSystems[i]->rate = m_DefaultRates[i] * intensity;
}

// Without a collider the bounds are a point of no size at the object's position.
Bounds FireTarget::WorldBounds() const {
    return currentCollider ? currentCollider->GetBounds() : Bounds(WorldPosition(), Vector3());
}

void FireTarget::OnCreate() {
    if (const Ref<SceneEnvironment> environment = GetComponentInParent<SceneEnvironment>()) {
        if (std::ranges::find(environment->fireTargets, Ref<FireTarget>(this)) ==
            environment->fireTargets.end())
            environment->fireTargets.push_back(this);
    }
}

// AddFires may already have filled the list before the target starts, and then it is kept.
void FireTarget::OnStart() {
    if (fires.empty())
        CollectFires();
}

void FireTarget::CollectFires() {
    fires = GetComponentsInChildren<Fire>(Search::WithInactive);
}

void FireTarget::OnDestroy() {
    // Inactive parents are searched too, so that a target in a room that is switched off still
    // leaves the environment's list.
    if (const Ref<SceneEnvironment> environment =
            GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        std::erase(environment->fireTargets, Ref<FireTarget>(this));
}

// Health stops at exactly 0, which is what makes the comparisons with 0 here and in the panel
// reliable: 0.3 less 0.5 gives 0. Health is also the flames' intensity, so 0.4 leaves them at 40%
// of their own rates. Listeners are called last and find flames and colliders already up to date;
// a call that changes nothing doesn't reach them.
void FireTarget::RemoveHealth(float value) {
    if (health == 0)
        return;
    const float before = health;
    health = std::max(health - value, 0.0f);
    if (health == before)
        return;
    for (const Ref<Fire>& fire : fires) {
        if (!fire)
            continue;
        fire->SetIntensity(health);
        if (health == 0) {
            fire->SetColliderEnabled(false);
            fire->SetEmissionEnabled(false);
        }
    }
    if (health == 0)
        SetColliderEnabled(false);
    onHealthChanged();
}

void FireTarget::SetColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void FloorFirePanel::AddFireTarget() {
    if (fireTarget)
        return;
    constexpr float TargetRise = 0.3f;
    const Ref<SceneObject> object = InstantiateNamed(FireTargetTemplate, GetObject());
    object->SetLocalPosition(Vector3::Up * TargetRise);
    fireTarget = object->GetComponent<FireTarget>();
    // On the persistent host, so that the wait outlives this frame's changes to the panel; the
    // target owns the call, which goes with it.
    ComponentExtensions::WaitForFrameEnd(Core::StaticComponentEvents::Instance(),
                                         {fireTarget.Get(), [this, target = fireTarget] {
                                              // A target that has gathered flames of its own by
                                              // now gets no second set.
                                              if (target->fires.empty())
                                                  AddFires();
                                          }});
    fireTarget->onHealthChanged.Add(this, &FloorFirePanel::OnFireTargetHealthChanged);
    if (const Ref<FireRescueGameManager> manager = Manager())
        manager->onFireTargetAdded(fireTarget);
}

void FloorFirePanel::AddFires() {
    constexpr Vector3 FlameAngles{-90, 0, 0};
    for (const Ref<SceneObject>& nozzle : nozzleTransforms) {
        if (!nozzle)
            continue;
        const Ref<SceneObject> flame = InstantiateNamed(FireTemplate, fireTarget->GetObject());
        flame->SetPosition(nozzle->GetPosition());
        flame->SetLocalEulerAngles(FlameAngles);
        // Drops particles the flame may hold from before it was moved to its nozzle.
        if (const Ref<Fire> fire = flame->GetComponent<Fire>())
            fire->ClearParticles();
    }
    // Whether or not the target has started yet, its flames follow its health from now on.
    fireTarget->CollectFires();
}

// Looks the flames up on each call, so it affects those that exist at that moment and not ones
// added later. The collider follows the emission, since touching it is what sets things alight.
void FloorFirePanel::SetFireEmissionEnabled(bool value) {
    for (const Ref<Fire>& fire : GetComponentsInChildren<Fire>(Search::WithInactive)) {
        fire->SetEmissionEnabled(value);
        fire->SetColliderEnabled(value);
    }
}

void FloorFirePanel::SetMovementInfluenceEnabled(bool value) {
    if (movementInfluenceArea)
        movementInfluenceArea->SetColliderEnabled(value);
}

void FloorFirePanel::OnFireTargetHealthChanged() {
    if (!fireTarget || fireTarget->health != 0)
        return;
    constexpr float PutOutDelay = 0.2f;
    fireTarget->onHealthChanged.Remove(this, &FloorFirePanel::OnFireTargetHealthChanged);
    if (const Ref<FloorTile> tile = GetComponentInParent<FloorTile>())
        tile->SetDeactivated(true, PutOutDelay);
    // This handler runs inside the target's own event, so the target is destroyed later rather
    // than in the middle of its call.
    ComponentExtensions::WaitForFixedUpdate(this, {this, &FloorFirePanel::RemoveFireTarget});
}

void FloorFirePanel::RemoveFireTarget() {
    // Clearing the field first lets AddFireTarget make a new target and makes a second call do
    // nothing; the local reference is still there to hand to the manager.
    const Ref<FireTarget> target = std::exchange(fireTarget, {});
    if (!target)
        return;
    Destroy(target->GetObject());
    if (const Ref<FireRescueGameManager> manager = Manager())
        manager->onFireTargetRemoved(target);
}

// Both flips are worked out from this resting pose, so a tile that burns repeatedly doesn't sink
// further each time.
void FloorTile::OnCreate() {
    originPosition = GetObject()->GetLocalPosition();
    originAngles = GetObject()->GetLocalEulerAngles();
}

// Call it after isActive is set, since the value sent and the choice of manager event both come
// from it.
void FloorTile::RaiseActiveChanged() {
    onActivatedChanged(isActive);
    const Ref<FireRescueGameManager> manager = Manager();
    if (!manager)
        return;
    manager->onFloorTileActiveChanged(this);
    if (isActive)
        manager->onFloorTileFireActivated(this);
    else
        manager->onFloorTileFireDeactivated(this);
}

// The tile counts as active, and listeners are told, at once, even though the panel appears only
// when the delayed flip starts. onComplete belongs to the flip: a tile already active, or one set
// without animation, returns without calling it.
void FloorTile::SetActivated(bool isAnimated, float startDelay, Action<> onComplete) {
    if (isActive)
        return;
    isActive = true;
    RaiseActiveChanged();
    // A turn back still under way would pull against this flip and, on completing, remove the
    // panel.
    ComponentExtensions::RemoveMotionBehavioursById(this, FlipMotionId);
    const Vector3 lowered = originPosition + Vector3::Down * FlipDrop;
    if (!isAnimated) {
        GetObject()->SetLocalPosition(lowered);
        GetObject()->SetLocalEulerAngles(FlippedAngles);
        CreateFirePanel()->AddFireTarget();
        return;
    }
    const auto flip =
        MakeGroup({MakeMotion<PositionMotion>({FlipSeconds}, lowered, GetObject(), true),
                   MakeMotion<RotationMotion>({FlipSeconds}, FlippedAngles, GetObject(), true)});
    flip->startDelay = startDelay;
    flip->onStart = {this, &FloorTile::OnFlipInStarted};
    flip->onComplete = {this, [this, onComplete] {
                            if (panel)
                                panel->SetFireEmissionEnabled(true);
                            if (onComplete)
                                onComplete();
                        }};
    ComponentExtensions::AddMotionBehaviour(this, flip, FlipMotionId);
}

void FloorTile::OnFlipInStarted() {
    const Ref<FloorFirePanel> created = CreateFirePanel();
    created->AddFireTarget();
    created->SetMovementInfluenceEnabled(true);
    created->SetFireEmissionEnabled(false);
}

void FloorTile::SetDeactivated(bool isAnimated, float startDelay, Action<> onComplete) {
    if (!isActive)
        return;
    isActive = false;
    RaiseActiveChanged();
    ComponentExtensions::RemoveMotionBehavioursById(this, FlipMotionId);
    if (!isAnimated) {
        GetObject()->SetLocalPosition(originPosition);
        GetObject()->SetLocalEulerAngles(originAngles);
        RemoveFirePanel();
        return;
    }
    const auto flip =
        MakeGroup({MakeMotion<PositionMotion>({FlipSeconds}, originPosition, GetObject(), true),
                   MakeMotion<RotationMotion>({FlipSeconds}, originAngles, GetObject(), true)});
    flip->startDelay = startDelay;
    flip->onStart = {this, &FloorTile::OnFlipOutStarted};
    // The panel stays until the tile has turned back, so it isn't seen vanishing from the upper
    // side.
    flip->onComplete = {this, [this, onComplete] {
                            RemoveFirePanel();
                            if (onComplete)
                                onComplete();
                        }};
    ComponentExtensions::AddMotionBehaviour(this, flip, FlipMotionId);
}

void FloorTile::OnFlipOutStarted() {
    // There is no panel if the tile was deactivated before its delayed flip in had started.
    if (panel)
        panel->SetMovementInfluenceEnabled(false);
}

Ref<FloorFirePanel> FloorTile::CreateFirePanel() {
    // A tile set alight again while turning back still has its panel, which is used again.
    if (panel)
        return panel;
    const Ref<SceneObject> object = Instantiate(FirePanelTemplate, GetObject());
    // These offsets are in the tile's space, which is upside down while it burns: down points up,
    // and the two half turns cancel. For an unscaled tile resting level at height 0, the tile
    // sinks to -0.1, the panel sits at -0.05 and the target, 0.3 above it, at 0.25.
    object->SetLocalPosition(Vector3::Down * PanelDrop);
    object->SetLocalEulerAngles(FlippedAngles);
    panel = object->GetComponent<FloorFirePanel>();
    return panel;
}

void FloorTile::RemoveFirePanel() {
    if (const Ref<FloorFirePanel> removed = std::exchange(panel, {}))
        Destroy(removed->GetObject());
}

void FloorTile::SetMeshAsDefault() {
    if (meshRenderer)
        meshRenderer->SetMesh(defaultMesh);
}

void FloorTile::SetMeshAsEmpty() {
    if (meshRenderer)
        meshRenderer->SetMesh(emptyMesh);
}

// Switches whole objects on and off and leaves the tiles' burning state alone. It doesn't go on to
// the connected tiles of those tiles.
void FloorTile::SetConnectedTilesActive(bool value) {
    for (const Ref<FloorTile>& tile : connectedTiles) {
        if (tile)
            tile->SetIsActive(value);
    }
}

void MeshRendererFireEffect::OnCreate() {
    particleSystems = GetComponentsInChildren<Particles>(Search::WithInactive);
}

// The mesh is read once, here, so the renderers and isSkinned must be set before the effect
// starts.
void MeshRendererFireEffect::OnStart() {
    for (const Ref<Particles>& particles : particleSystems) {
        particles->shape = EmitterShape::MeshSurface;
        particles->shapeMesh = isSkinned ? Ref<MeshRenderer>(skinnedMeshRenderer) : meshRenderer;
    }
}

void MeshRendererFireEffect::SetEmissionEnabled(bool value) {
    if (value == isEmissionEnabled)
        return;
    isEmissionEnabled = value;
    for (const Ref<Particles>& particles : particleSystems)
        particles->SetEmissionEnabled(value);
}

// Looks at living particles, not at emission. Set destroyOnDone only once flames exist: with none
// yet, the next frame would destroy the object.
void MeshRendererFireEffect::OnFrame() {
    if (!destroyOnDone)
        return;
    const bool anyLeft = std::ranges::any_of(
        particleSystems, [](const Ref<Particles>& p) { return p && p->GetCount() > 0; });
    if (!anyLeft)
        Destroy(GetObject());
}

}
