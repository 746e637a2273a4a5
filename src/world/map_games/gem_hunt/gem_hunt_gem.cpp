/*
 * Trails one gem behind a target that its caller supplies, and hands overlaps to the game, which
 * decides what they mean. UpdatePosition starts a short glide, OnFrame carries it out and
 * ResetLerpTarget ends it. MoveTo is a separate slide that sets the position itself and runs only
 * while the gem has no Owner.
 */
#include "world/map_games/gem_hunt/gem_hunt_gem.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/map_games/gem_hunt/gem_hunt_game.h"

LUM_DESCRIBE(World::MapGame_SKRL_Gem, Engine::Behaviour, Fields(m_RandomMeshes, m_LerpSlowdown))

namespace World {

Ref<Material> MapGame_SKRL_Gem::GetLook() const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetSharedMaterial() : nullptr;
}

void MapGame_SKRL_Gem::SetLook(Ref<Material> material) {
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>())
        renderer->SetMaterial(material);
}

void MapGame_SKRL_Gem::OnStart() {
    // At the default slowdown a glide lasts 1.2 / 30 = 0.04 seconds. The elapsed time starts equal
    // to that, so no glide is running yet.
    m_UpdateInterval = m_CurrentLerpTime = m_LerpSlowdown / 30;
    // Looks may differ between players: only the places come from the field's seed.
    if (!m_RandomMeshes.empty()) {
        if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>())
            renderer->SetMesh(Random::Pick(m_RandomMeshes));
    }
    GetObject()->Rotate({0, float(Random::Range(0, 360)), 0});
    m_StartingLerpPosition = m_TargetLerpPosition = GetObject()->GetPosition();
}

void MapGame_SKRL_Gem::OnFrame() {
    if (!IsGliding())
        return;
    // The cap lets the time land exactly on the interval, so the last step reaches the target and
    // IsGliding turns false.
    m_CurrentLerpTime = std::min(m_CurrentLerpTime + Time::Delta(), m_UpdateInterval);
    const float part = std::clamp(m_CurrentLerpTime / m_UpdateInterval, 0.0f, 1.0f);
    GetObject()->SetPosition(m_StartingLerpPosition +
                             (m_TargetLerpPosition - m_StartingLerpPosition) * part);
}

void MapGame_SKRL_Gem::OnDestroy() {
    m_Destroyed = true;
}

void MapGame_SKRL_Gem::OnOverlapBegin(Ref<Collider> other) {
    if (Game)
        Game->OnGemTouched(this, other);
}

void MapGame_SKRL_Gem::UpdatePosition(Vector3 target, bool towardsPlayer) {
    // Measured from the last target, not from where the gem is in mid-glide. With a spacing of
    // 0.6, a target 1.0 behind moves up 0.4, while one 0.5 behind stays put.
    const Vector3 behind = m_TargetLerpPosition - target;
    const float spacing = towardsPlayer ? PlayerSpacing : GemSpacing;
    if (behind.SquaredLength() <= spacing * spacing)
        return;
    m_TargetLerpPosition = target + behind.Normalized() * spacing;
    m_StartingLerpPosition = GetObject()->GetPosition();
    m_CurrentLerpTime = 0;
}

void MapGame_SKRL_Gem::ResetLerpTarget() {
    m_StartingLerpPosition = m_TargetLerpPosition = GetObject()->GetPosition();
    // A full timer counts as a finished glide, so OnFrame leaves the position alone.
    m_CurrentLerpTime = m_UpdateInterval;
}

Routine MapGame_SKRL_Gem::MoveTo(Vector3 destination, float duration) {
    const Ref<SceneObject> object = GetObject();
    const Vector3 start = object->GetPosition();
    // Height is kept: a slide from y 0.5 towards a point at y 3 stays at 0.5.
    const Vector3 end{destination.x, start.y, destination.z};
    float elapsed = 0;
    while (!m_Destroyed && object && object->GetPosition() != end && !Owner) {
        elapsed += Time::Delta();
        object->SetPosition(start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame();
    }
}

}
