/*
 * Carries a pickup from catching fire to blowing up, with burning and blast helpers that work on a
 * plain Pickup. Fire damage starts a delayed burn in PickupBurning, which adds damage and flames;
 * leaving the fire undoes both. Burning out leads at once to Explode, which raises the pickup's
 * own event, pushes the bodies around it, plays the sound and tells the game manager last. An info
 * panel on the overlay canvas is built when first needed and destroyed when the pickup is
 * collected, burns out or is removed. The pickup also keeps itself listed in the environment above
 * it for as long as it exists.
 */
#include "minigames/brinkwell/fire_rescue/bomb.h"

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/highlights.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::Bomb, Brinkwell::FireRescue::Pickup,
             Fields(InfoTemplate, FireTemplate, ExplosionTemplate, onExploded, category,
                    handleTransform),
             Watched(info), Methods(Explode))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr float BurntFlamesSeconds = 2;
constexpr float StillWaitSeconds = 3;
constexpr float HealthBarShowSeconds = 2;
constexpr float PutDownInfoDelay = 1;
constexpr float PulseSpeedUp = 2;
constexpr float PulseSpeedDelay = 1;
constexpr float PulseSpeedSeconds = 1;

Ref<SceneObject> OverlayCanvas() {
    return FireRescueGameManager::IsAvailable()
               ? FireRescueGameManager::Instance()->canvasOverlayTransform
               : Ref<SceneObject>();
}

}

void ExplodePickup(Pickup& pickup, Ref<Template> explosionTemplate, const ExplosionPush& push) {
    const Vector3 centre = pickup.WorldPosition();
    // Hung on the pickup's parent rather than on the pickup, so the blast is not destroyed along
    // with it.
    if (explosionTemplate)
        Instantiate(explosionTemplate, centre, Quaternion(), pickup.GetObject()->GetParent());
    pickup.AddForce(Vector3::Up * RandomUtil::GetRange(push.riseMin, push.riseMax),
                    {RandomUtil::GetRangeDirection(30, 60), RandomUtil::GetRangeDirection(30, 60),
                     RandomUtil::GetRangeDirection(30, 60)},
                    ForceMode::VelocityChange);
    const QueryFilter filter(LayerMask::Of({LayerName::DEFAULT, LayerName::OBSTACLE}),
                             Triggers::Skip);
    for (const Ref<Collider>& collider :
         Physics3D::Overlap(Probe::Sphere(centre, push.reach), filter)) {
        if (std::ranges::find(pickup.currentColliders, collider) != pickup.currentColliders.end())
            continue;
        const Ref<Body3D> body = collider->GetBody();
        if (!body || !body->IsDynamic() || body == pickup.currentRigidBody)
            continue;
        const Vector3 away = body->GetPosition() - centre;
        // Strongest at the centre, falling in a straight line to edgePush. With the defaults, a
        // body 1.5 away gives 1.5 / 3 = 0.5 and so a push of 11. The distance is to the body's
        // position, not to the collider that was touched, so it can exceed falloff; the clamp then
        // holds the push at 2.
        const float size =
            Math::Lerp(push.centrePush, push.edgePush, Math::Clamp01(away.Length() / push.falloff));
        body->AddForce(away.Normalized() * size, ForceMode::VelocityChange);
    }
}

// The delay runs under DamageStartId so that End can cancel it: a pickup that leaves the fire
// before DamageStartDelay is over takes no damage from this start and shows no flames. The
// callback keeps a bare this, so the PickupBurning must live as long as its pickup, as a member of
// the pickup does.
void PickupBurning::Start(Pickup& pickup, Ref<Template> fireTemplate) {
    ComponentExtensions::DelayCallback(
        Ref(&pickup), DamageStartId, DamageStartDelay,
        {Ref(&pickup), [this, &pickup, fireTemplate] {
             pickup.GetObject()->GetOrAddComponent<SceneObjectFireDamage>();
             ShowFlames(pickup, fireTemplate);
             if (pickup.fireDamageHighlight)
                 pickup.fireDamageHighlight->SetSpeedUpdate(PulseSpeedUp, PulseSpeedDelay,
                                                            PulseSpeedSeconds);
         }});
}

// Undoes Start in either phase, whether the delay is still running or the flames are already up.
void PickupBurning::End(Pickup& pickup) {
    ComponentExtensions::StopDelayCallback(Ref(&pickup), DamageStartId);
    if (pickup.fireDamageHighlight)
        pickup.fireDamageHighlight->StopSpeedUpdate();
    ComponentExtensions::RemoveComponent<SceneObjectFireDamage>(Ref(&pickup));
    PutOutFlames();
}

void PickupBurning::ShowFlames(Pickup& pickup, Ref<Template> fireTemplate) {
    if (fireObject || !fireTemplate)
        return;
    fireObject = Instantiate(fireTemplate, pickup.GetObject());
    if (const Ref<MeshRendererFireEffect> effect =
            fireObject->GetComponent<MeshRendererFireEffect>())
        effect->meshRenderer = pickup.GetComponentInChildren<MeshRenderer>();
}

void PickupBurning::PutOutFlames() {
    // Emptied first, so that ShowFlames can light new flames while the old ones burn down, and a
    // second call finds nothing to put out.
    const Ref<SceneObject> flames = std::exchange(fireObject, {});
    if (!flames)
        return;
    if (const Ref<MeshRendererFireEffect> effect = flames->GetComponent<MeshRendererFireEffect>()) {
        effect->SetEmissionEnabled(false);
        effect->destroyOnDone = true;
    } else {
        Destroy(flames);
    }
}

void Bomb::OnCreate() {
    MakeOwnMaterials();
    AddRigidBody();
    if (const Ref<SceneEnvironment> environment =
            GetComponentInParent<SceneEnvironment>(Search::WithInactive)) {
        // Added only when not yet listed, so the environment does not hold the same pickup twice.
        if (std::ranges::find(environment->bombs, Ref<Bomb>(this)) == environment->bombs.end())
            environment->bombs.push_back(this);
    }
}

void Bomb::OnDestroy() {
    isActive = false;
    DestroyOwnMaterials();
    if (const Ref<SceneEnvironment> environment =
            GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        std::erase(environment->bombs, Ref<Bomb>(this));
}

void Bomb::FireDamageStarted() {
    if (isRecievingDamage)
        return;
    Pickup::FireDamageStarted();
    m_Burning.Start(*this, FireTemplate);
}

void Bomb::FireDamageEnded() {
    if (!isRecievingDamage)
        return;
    Pickup::FireDamageEnded();
    m_Burning.End(*this);
}

void Bomb::SetFireBurnt() {
    Pickup::SetFireBurnt();
    // A start still waiting would bring damage and flames back to a pickup that has burnt out.
    ComponentExtensions::StopDelayCallback(this, PickupBurning::DamageStartId);
    RemoveInfo();
    ClearContactedFireObjects();
    ComponentExtensions::RemoveComponent<SceneObjectFireDamage>(this);
    // The blast comes now and the clean-up later: the flames go out after 2 seconds,
    // RequestRemoveFromScene then waits for the pickup to lie still, and the fade is given a start
    // delay of 3 more. A pickup already at rest by then begins to fade about 5 seconds after
    // burning out.
    ComponentExtensions::DelayCallback(this, BurntFlamesSeconds, {this, [this] {
                                                                      m_Burning.PutOutFlames();
                                                                      RequestRemoveFromScene();
                                                                  }});
    Explode();
}

void Bomb::Explode() {
    onExploded();
    ExplodePickup(*this, ExplosionTemplate, {});
    PlayAudio(ExplodeSound);
    if (FireRescueGameManager::IsAvailable())
        FireRescueGameManager::Instance()->onBombExploded(this);
}

void Bomb::RequestRemoveFromScene() {
    WhenStill({this, [this] { RemoveFromScene(StillWaitSeconds); }});
}

void Bomb::RemoveFromScene(float startDelay) {
    RemoveInfo();
    FadeOutAndDestroy(startDelay, {});
}

void Bomb::OnHealthChanged() {
    const Ref<BombInfo> panel = GetInfo();
    panel->SetVisible(true);
    if (const Ref<InfoBar> bar = panel->healthBar) {
        bar->SetVisible(true);
        bar->SetCurrent(health);
        bar->Hide(HealthBarShowSeconds);
    }
}

void Bomb::OnCollectedChanged() {
    if (isCollected)
        RemoveInfo();
    else
        ShowInfo(PutDownInfoDelay);
}

Ref<BombInfo> Bomb::GetInfo() {
    if (info)
        return info;
    info = Instantiate<BombInfo>(InfoTemplate, OverlayCanvas());
    info->targetTransform = GetObject();
    info->targetOffset = Vector3::Up * InfoRise;
    if (info->healthBar) {
        info->healthBar->SetCurrent(health);
        // Stays hidden until OnHealthChanged has a change to show.
        info->healthBar->SetVisible(false);
    }
    info->SetVisible(false);
    return info;
}

void Bomb::ShowInfo(float startDelay) {
    const Ref<BombInfo> panel = GetInfo();
    if (!panel->isShown)
        panel->Show(startDelay);
}

// The panel is destroyed once it has hidden, so a later ShowInfo builds a new one.
void Bomb::HideInfo(float startDelay) {
    if (!info || !info->isShown)
        return;
    info->Hide(startDelay, {this, [this] { RemoveInfo(); }});
}

void Bomb::RemoveInfo() {
    if (const Ref<BombInfo> panel = std::exchange(info, {}))
        Destroy(panel->GetObject());
}

void Bomb::SetInfoVisible(bool value) {
    if (info)
        info->SetVisible(value);
}

}
