/*
 * Small per-frame effects for scenery, each working on its own object and independent of the
 * others: a steady spin, a sprite mirrored to suit its movement, sliding water textures and a
 * pooled sparkle. The spin runs in the ordinary frame step, while the mirroring and the water run
 * in the late one. The water planes are gathered once at the start, and the sparkle is taken once
 * for each time its item is enabled.
 */
#include "hub/scenery/ambient_motion.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/spawn_pool.h"
#include "engine/render/sprite_renderer.h"

LUM_DESCRIBE(Hub::Rotate, Engine::Behaviour, Fields(speed, rotation_axis))
LUM_DESCRIBE(Hub::FaceHeading, Engine::Behaviour, Fields(drawnFacingRight))
LUM_DESCRIBE(Hub::WaterGroup, Engine::Behaviour, Fields(waveSpeed, waveDirection, nameToFind))
LUM_DESCRIBE(Hub::ShinyItemScript, Engine::Behaviour,
             Fields(fxTemplate, adjustPosition, isRelative, scaleFactor))

namespace Hub {

// At 90 degrees a second, a frame of 0.02 seconds turns it by 1.8 degrees. The turn is multiplied
// on the left to act in the parent's space, and normalising stops rounding errors from building up
// over many frames.
void Rotate::OnFrame() {
    const Quaternion turn = Quaternion::AngleAxis(Time::Delta() * speed, rotation_axis);
    GetObject()->SetLocalRotation((turn * GetObject()->GetLocalRotation()).Normalized());
}

namespace {

/// The share of a frame's step that must run across the screen before the figure turns: heading
/// straight towards or away from the camera, it keeps the side it showed.
constexpr float TurnShare = 0.2f;

}

void FaceHeading::OnLateFrame() {
    const Vector3 position = GetObject()->GetPosition();
    // Stored before the checks, so a frame without a camera or sprite does not add its movement to
    // the next step.
    const std::optional<Vector3> last = std::exchange(m_Last, position);
    const Ref<Camera> camera = Camera::Main();
    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    if (!last || !camera || !sprite)
        return;
    const Vector3 step = position - *last;
    const float across = Vector3::Dot(step, camera->GetObject()->GetRight());
    // With a step of length 1, an across of -0.5 exceeds 0.2 and flips a picture drawn facing
    // right; 0.1 leaves it as it was. Standing still gives 0 > 0, which is false, so the side is
    // kept too.
    if (std::abs(across) > TurnShare * step.Length())
        sprite->SetFlippedX((across < 0) == drawnFacingRight);
}

void WaterGroup::OnStart() {
    if (nameToFind.empty())
        Log::Error("{} | nameToFind is null.", GetName());
    CollectPlanes(GetObject());
    if (waterWavePlains.empty())
        Log::Error("{} | No object is named '{}'.", GetName(), nameToFind);
}

// An inactive object ends the search of its whole branch. Since this runs only at the start,
// planes activated later are not picked up.
void WaterGroup::CollectPlanes(Ref<SceneObject> object) {
    if (!object->IsActive())
        return;
    if (object->GetName() == nameToFind)
        waterWavePlains.push_back(object);
    for (const Ref<SceneObject>& child : object->GetChildren())
        CollectPlanes(child);
}

// The offset comes from the absolute time and is not accumulated, so all planes move in step. At
// speed 0.5 and direction (1, 0), 10 seconds give (5, 0).
void WaterGroup::OnLateFrame() {
    const Vector2 offset = waveDirection * float(Time::Now() * waveSpeed);
    for (const Ref<SceneObject>& plane : waterWavePlains)
        if (const Ref<Renderer> renderer = plane ? plane->GetComponent<Renderer>() : nullptr)
            renderer->GetMaterial()->SetTextureOffset(offset);
}

// The sparkle is switched off, not destroyed, and the reference is emptied so that this item lets
// go of it.
void ShinyItemScript::OnDisable() {
    if (const Ref<SceneObject> sparkle = std::exchange(particleFX, nullptr))
        sparkle->SetActive(false);
}

// Tries again each frame until the pool is ready, then takes one sparkle; amShining blocks another
// until the item is enabled again.
void ShinyItemScript::OnFrame() {
    if (amShining || !SpawnPool::IsReady())
        return;
    amShining = true;
    particleFX = SpawnPool::Take(fxTemplate, GetSparklePosition());
    particleFX->SetLocalScale(Vector3::One * scaleFactor);
}

// For an item at (2, 1, 3) and an adjustment of (0, 5, 0), the relative result is (2, 6, 3) and
// the other (2, 5, 3).
Vector3 ShinyItemScript::GetSparklePosition() const {
    const Vector3 own = GetObject()->GetPosition();
    if (isRelative)
        return own + adjustPosition;
    const auto choose = [](float given, float fallback) { return given != 0 ? given : fallback; };
    return {choose(adjustPosition.x, own.x), choose(adjustPosition.y, own.y),
            choose(adjustPosition.z, own.z)};
}

}
