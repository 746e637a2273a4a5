/*
 * Plays an electric gate that gains one unit of charge per time step, fires a beam between its two
 * blocks at full charge and goes dark on the step after. InvalidateCharge turns the charge in
 * stateInfo into power bars, colliders, beam and block effects. It does nothing while
 * isChargeUpdated is set, so a change of charge shows only after that flag is cleared. While the
 * beam is on, its paths are cast anew each frame, and the overlap handler checks those paths
 * before it attacks.
 */
#include "minigames/missions/submarine/submarine_gates.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::Minedive::ForcefieldGateLineEffect, Dudu::LightningLine)
LUM_DESCRIBE(Dudu::Minedive::ForcefieldGatePowerPanelBar, Dudu::Vantrix::MissionPowerPanelBar)
LUM_DESCRIBE(Dudu::Minedive::ForcefieldGatePowerPanel, Dudu::Vantrix::MissionPowerPanel)
LUM_DESCRIBE(Dudu::Minedive::ForcefieldGateBlock, Engine::Behaviour,
             Fields(LaserChargingParticleEffectTemplate, LaserActiveParticleEffectTemplate, panel,
                    rayEnd),
             Watched(isOn, isCharging), Methods(SetOn, SetOff, StartCharging))
LUM_DESCRIBE_RECORD(Dudu::Minedive::ForcefieldGate::ForceFieldGateStateInfo,
                    Fields(currentCharge, isTriggered, isActivated))
LUM_DESCRIBE(Dudu::Minedive::ForcefieldGate, Engine::Behaviour,
             Fields(LaserRayLineTemplate, startBlock, endBlock, raysTransform, timeSpeed,
                    chargeStart, maxCharge),
             Watched(isRaysEnabled, isReady, stateInfo, savedStateInfo, isChargeUpdated),
             Methods(InvalidateCharge, InvalidateRays, ClearRays, EngageRays, DisengageRays,
                     PlayContacted, PlayIdle, RefreshToState))

namespace Dudu::Minedive {

namespace {

/// The step that switches a beam on lasts at least this long after its moves.
constexpr float BeamHold = 1;
constexpr int ChargingBars = 3;
// A path that meets an obstacle ends right at the point of contact, so the hit test casts a little
// further to strike the collider itself: a path of length 2 is cast over 2.1.
constexpr float HitReach = 0.1f;

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

}

void ForcefieldGateBlock::SetOn() {
    if (isOn)
        return;
    isOn = true;
    isCharging = false;
    if (LaserActiveParticleEffectTemplate)
        Instantiate(LaserActiveParticleEffectTemplate, rayEnd);
}

void ForcefieldGateBlock::SetOff() {
    if (!isOn)
        return;
    isOn = false;
    isCharging = false;
    // Charging and active effects are both created under rayEnd, so this removes the two together.
    rayEnd->DestroyChildren();
}

void ForcefieldGateBlock::StartCharging() {
    // Without this check, repeated calls would pile up charging effects under rayEnd.
    if (isCharging)
        return;
    isCharging = true;
    // The bar count is fixed here and does not depend on the gate's maxCharge.
    panel->SetPowerValue(ChargingBars);
    if (LaserChargingParticleEffectTemplate)
        Instantiate(LaserChargingParticleEffectTemplate, rayEnd);
}

void ForcefieldGate::OnCreate() {
    isReady = true;
    m_Trigger = GetComponent<BoxCollider2D>();
    // The blocks' colliders, inactive ones included, are gathered so that the beam's rays can skip
    // them; otherwise a ray could stop at the very block it starts from.
    for (const Ref<ForcefieldGateBlock>& block : {startBlock, endBlock}) {
        for (const Ref<Collider2D>& collider :
             block->GetComponentsInChildren<Collider2D>(Search::WithInactive))
            m_BlockColliders.push_back(collider);
    }
    stateInfo.currentCharge = chargeStart;
    InvalidateCharge();
}

void ForcefieldGate::OnEnable() {
    stateInfo.isTriggered = false;
    InvalidateCharge();
    // The flag prevents a second subscription when the gate is enabled again, since the handlers
    // are removed only in OnDestroy.
    if (m_IsListening || !MinediveSceneEnvironmentContainer::IsAvailable())
        return;
    const auto world = MinediveSceneEnvironmentContainer::Instance();
    world->onPlayTimeUpdateStarted.Add(this, &ForcefieldGate::OnPlayTimeUpdateStarted);
    world->onPlayTimeUpdateCompleted.Add(this, &ForcefieldGate::OnPlayTimeUpdateCompleted);
    m_IsListening = true;
}

void ForcefieldGate::OnDestroy() {
    if (!m_IsListening || !MinediveSceneEnvironmentContainer::IsAvailable())
        return;
    const auto world = MinediveSceneEnvironmentContainer::Instance();
    world->onPlayTimeUpdateStarted.Remove(this, &ForcefieldGate::OnPlayTimeUpdateStarted);
    world->onPlayTimeUpdateCompleted.Remove(this, &ForcefieldGate::OnPlayTimeUpdateCompleted);
}

// With a maxCharge of 3, a gate at 0 goes through 1, 2 and 3 and then back to 0, a cycle of four
// steps. Only the switch-off is shown at once; a raised charge waits for a later InvalidateCharge,
// for which the flag is already cleared.
void ForcefieldGate::PlayNextTimeStep() {
    isChargeUpdated = false;
    if (stateInfo.currentCharge == maxCharge) {
        // The beam goes off as the step begins, before anything moves.
        stateInfo.currentCharge = 0;
        InvalidateCharge();
    } else {
        ++stateInfo.currentCharge;
    }
}

void ForcefieldGate::SetTimeSpeed(float factor) {
    timeSpeed = factor;
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->timeSpeed = factor;
}

void ForcefieldGate::ResetToLastState() {
    // Works on a copy, so the saved state can serve another reset. The flag must be cleared
    // afterwards, or InvalidateCharge would return early and the gate would keep its old look.
    stateInfo = savedStateInfo.Copy();
    isChargeUpdated = false;
    InvalidateCharge();
}

void ForcefieldGate::RefreshToState() {
    isChargeUpdated = false;
    InvalidateCharge();
}

void ForcefieldGate::InvalidateCharge() {
    if (isChargeUpdated)
        return;
    isChargeUpdated = true;
    startBlock->SetPowerValue(stateInfo.currentCharge);
    endBlock->SetPowerValue(stateInfo.currentCharge);
    if (stateInfo.currentCharge == maxCharge) {
        SetCollidersEnabled(true);
        isRaysEnabled = true;
        InvalidateRays();
        startBlock->SetOn();
        endBlock->SetOn();
        stateInfo.isActivated = true;
        // Whatever waits on isReady is held up until the delayed action sets it again. Only
        // switching on does this; the path below leaves isReady alone.
        isReady = false;
        ComponentExtensions::DelayAction(this, BeamHold, {this, [this] { isReady = true; }});
        return;
    }
    SetCollidersEnabled(false);
    isRaysEnabled = false;
    ClearRays();
    startBlock->SetOff();
    endBlock->SetOff();
    // One unit short of full, such as 2 of 3, starts the charging look. This has to follow SetOff:
    // with a maxCharge of 1 the beam goes off and charging begins in the same call, and SetOff
    // would wipe the new effect.
    if (maxCharge - stateInfo.currentCharge == 1) {
        startBlock->StartCharging();
        endBlock->StartCharging();
    }
    stateInfo.isActivated = false;
}

void ForcefieldGate::EngageRays() {
    isRaysEnabled = true;
    InvalidateRays();
}

void ForcefieldGate::DisengageRays() {
    isRaysEnabled = false;
    ClearRays();
}

bool ForcefieldGate::IsOwnCollider(const Collider2D& collider) const {
    if (m_Trigger && &collider == m_Trigger.Get())
        return true;
    return std::ranges::any_of(
        m_BlockColliders, [&](const Ref<Collider2D>& each) { return each.Get() == &collider; });
}

std::optional<RayHit2D> ForcefieldGate::FirstForeignHit(Vector3 from, Vector3 direction,
                                                        float length) const {
    std::vector<RayHit2D> hits = Physics2D::RaycastAll(Flat(from), Flat(direction), length);
    // Hits without a collider are dropped too, because the distance below is read from the
    // collider's object.
    std::erase_if(hits, [this](const RayHit2D& hit) {
        return !hit.collider || IsOwnCollider(*hit.collider);
    });
    // Nearest by where the struck thing stands, not by where the ray meets it.
    const auto reach = [from](const RayHit2D& hit) {
        return Vector3::Distance(from, hit.collider->GetObject()->GetPosition());
    };
    const auto first = std::ranges::min_element(
        hits, [&](const RayHit2D& a, const RayHit2D& b) { return reach(a) < reach(b); });
    return first == hits.end() ? std::nullopt : std::optional<RayHit2D>(*first);
}

// Gives one path from block to block when nothing is in between, otherwise two, each running from
// its own block to what it meets. With blocks at x = 0 and 10 and an obstacle filling 4 to 6, the
// paths run from 0 to 4 and from 10 to 6. If the cast back finds nothing, the second path ends
// where the first does.
std::vector<ForcefieldGate::ForceFieldGateRayPath> ForcefieldGate::GetRayPaths() const {
    const Vector3 start = startBlock->rayEnd->GetPosition();
    const Vector3 end = endBlock->rayEnd->GetPosition();
    const Vector3 direction = (end - start).Normalized();
    const float length = Vector3::Distance(start, end);
    const std::optional<RayHit2D> first = FirstForeignHit(start, direction, length);
    if (!first)
        return {{start, end}};
    const std::optional<RayHit2D> second = FirstForeignHit(end, -direction, length);
    // The hit is two-dimensional, so the depth comes from the start block.
    const Vector3 fromStart{first->point.x, first->point.y, start.z};
    const Vector3 fromEnd = second ? Vector3{second->point.x, second->point.y, start.z} : fromStart;
    return {{start, fromStart}, {end, fromEnd}};
}

std::vector<Ref<Collider2D>> ForcefieldGate::HitTestColliders() const {
    std::vector<Ref<Collider2D>> touched;
    for (const ForceFieldGateRayPath& path : m_RayPaths) {
        for (const RayHit2D& hit : Physics2D::RaycastAll(
                 Flat(path.startPosition), Flat(path.Direction()), path.Distance() + HitReach))
            touched.push_back(hit.collider);
    }
    return touched;
}

void ForcefieldGate::ClearRays() {
    raysTransform->DestroyChildren();
    // With no paths left, HitTestColliders finds nothing until the rays are built again.
    m_RayPaths.clear();
    m_PathLineEffects.clear();
}

void ForcefieldGate::InvalidateRays() {
    const std::vector<ForceFieldGateRayPath> paths = GetRayPaths();
    // Lines are built anew only when their number changes, as when an obstacle splits one beam
    // into two; otherwise the existing lines just get new ends.
    if (paths.size() != m_PathLineEffects.size()) {
        ClearRays();
        for (size_t index = 0; index < paths.size(); ++index)
            m_PathLineEffects.push_back(Instantiate(LaserRayLineTemplate, raysTransform)
                                            ->GetComponent<ForcefieldGateLineEffect>());
        if (paths.size() == 2) {
            // The two impact points are turned a quarter circle in opposite directions from the
            // gate's own rotation, one for each side of the obstacle.
            const Quaternion turn = GetObject()->GetRotation();
            m_PathLineEffects[0]->ClearEffects();
            m_PathLineEffects[0]->AddImpactPoint(paths[0].endPosition,
                                                 turn * Quaternion::Euler({0, 0, -90}));
            m_PathLineEffects[1]->ClearEffects();
            m_PathLineEffects[1]->AddImpactPoint(paths[1].endPosition,
                                                 turn * Quaternion::Euler({0, 0, 90}));
        }
    }
    m_RayPaths = paths;
    for (size_t index = 0; index < paths.size(); ++index) {
        const Ref<ForcefieldGateLineEffect>& line = m_PathLineEffects[index];
        // The line keeps its ends in its own local space, while the paths are in world space.
        line->startPoint = line->GetObject()->InverseTransformPoint(paths[index].startPosition);
        line->endPoint = line->GetObject()->InverseTransformPoint(paths[index].endPosition);
        // The beam follows its ends as they move.
        line->UpdatePoints();
    }
}

void ForcefieldGate::OnFrame() {
    // Casting again each frame lets the beam split or close up as things move through it.
    if (isRaysEnabled)
        InvalidateRays();
}

void ForcefieldGate::SetCollidersEnabled(bool value) {
    for (const Ref<Collider2D>& collider : GetComponentsInChildren<Collider2D>())
        collider->SetEnabled(value);
}

void ForcefieldGate::OnOverlapStay(Ref<Collider2D> other) {
    if (stateInfo.isTriggered || !stateInfo.isActivated || !isRaysEnabled)
        return;
    if (other->GetObject()->GetTag() != CharacterTag)
        return;
    // Overlapping the trigger is not enough: the collider must also be struck by one of the
    // current beam paths.
    const std::vector<Ref<Collider2D>> touched = HitTestColliders();
    if (std::ranges::find(touched, other) == touched.end())
        return;
    for (ISceneAttackable* target :
         Vantrix::FindInterfaces<ISceneAttackable>(*other->GetObject())) {
        target->OnAttacked(AttackType::ELECTRIC, GetObject());
        // Only the first attackable found on the object is hit, even if it has several.
        break;
    }
    // Stays set while the overlap lasts, so the same contact does not attack again on the next
    // call.
    stateInfo.isTriggered = true;
}

}
