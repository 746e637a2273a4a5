/*
 * Effects for a whole scene or camera: shake, slow motion, generated backdrops, a culling switch,
 * a steady spin and the removal of spent particles. The shake, the slow motion and the particle
 * watcher keep their own clocks and destroy themselves or their object when done. The two
 * backdrops share one quad builder, but the gradient gets a camera of its own while the tiled
 * plane follows the main one. Slow motion changes the global time scale, so it also slows whatever
 * here counts scaled time.
 */
#include "minigames/framework/effects/scene_effects.h"

#include "minigames/framework/util/camera_util.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::CameraShakeEffect, Dudu::DisabledWhilePaused,
             Fields(offsetMinX, offsetMaxX, offsetMinY, offsetMaxY, duration, resetPositionOnDone))
LUM_DESCRIBE(Dudu::CameraSlowmo, Engine::Behaviour, Fields(waitTime, speedScale),
             Watched(passedTime))
LUM_DESCRIBE(Dudu::CameraGradientBackground, Engine::Behaviour,
             Fields(topColor, bottomColor, gradientLayer))
LUM_DESCRIBE(Dudu::CameraSpriteBackgroundPlane, Engine::Behaviour,
             Fields(textureSize, desiredAspectRatio, sortingLayerName, sortingOrder),
             Methods(Invalidate))
LUM_DESCRIBE(Dudu::DisableFrustrumCulling, Engine::Behaviour)
LUM_DESCRIBE(Dudu::TrailsRotateEffect, Dudu::DisabledWhilePaused, Fields(spinSpeed))
LUM_DESCRIBE(Dudu::ParticleSystemDestroyOnDone, Engine::Behaviour, Fields(particleSystem))

namespace Dudu {

namespace {

/// The share of the way back to full speed that a real second of slow motion's end goes.
constexpr float SlowmoReturnRate = 30;
/// A scale this near full speed is full speed.
constexpr float SlowmoSnap = 0.01f;

/// Faces -z; its corners go counter-clockwise from the bottom left.
MeshData MakeQuad(Vector2 half, float z) {
    MeshData quad;
    quad.positions = {
        {-half.x, -half.y, z}, {half.x, -half.y, z}, {half.x, half.y, z}, {-half.x, half.y, z}};
    quad.uvs[0] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles run against the corner order, which makes the face point to -z. Colours given
    // per vertex must follow the corner order.
    quad.subMeshes = {{0, 2, 1, 0, 3, 2}};
    quad.ComputeNormals();
    return quad;
}

}

Ref<CameraShakeEffect> CameraShakeEffect::AddTo(const Ref<SceneObject>& object, float amount,
                                                float duration) {
    const auto shake = object->AddComponent<CameraShakeEffect>();
    shake->duration = duration;
    shake->offsetMinX = amount * 0.1f;
    shake->offsetMinY = amount * 0.05f;
    shake->offsetMaxY = amount * 0.1f;
    return shake;
}

void CameraSlowmo::OnStart() {
    Time::SetScale(speedScale);
}

void CameraSlowmo::OnFrame() {
    // Unscaled, since scaled time would stretch the wait: at a speedScale of 0.5, one second would
    // last two.
    passedTime += Time::UnscaledDelta();
    if (passedTime < waitTime)
        return;
    // The cap keeps a long frame from overshooting. At 60 frames a second each step halves the
    // gap, so from 0.5 the scale goes to 0.75, then 0.875, and snaps to 1 on the sixth step.
    const float scale = Math::Lerp(Time::GetScale(), 1.0f,
                                   std::min(1.0f, Time::UnscaledDelta() * SlowmoReturnRate));
    // Halving alone would come near 1 without a clear end. A scale above 1 also passes this test,
    // so a speed-up ends in one step.
    if (1 - scale <= SlowmoSnap) {
        Time::SetScale(1);
        Destroy(Ref(this));
        return;
    }
    Time::SetScale(scale);
}

void CameraShakeEffect::OnLateFrame() {
    passedTime += Time::Delta();
    // Checked before any offset is drawn, so a duration of zero ends on the first late frame
    // without a shake.
    if (passedTime >= duration) {
        if (resetPositionOnDone)
            GetObject()->SetPosition(startPosition);
        Destroy(this);
        return;
    }
    const Vector2 offset{RandomUtil::GetRangeDirection(offsetMinX, offsetMaxX),
                         RandomUtil::GetRangeDirection(offsetMinY, offsetMaxY)};
    // Offsets are added to the position saved at creation, so they do not pile up, but other
    // movement of the object is overwritten while it shakes.
    GetObject()->SetPosition(startPosition + offset.WithZ(0));
}

void CameraGradientBackground::OnCreate() {
    // One unit from the camera, this covers its 60 degrees on screens up to 2.6 times as wide as
    // high.
    constexpr Vector2 HalfSize{1.5f, 0.6f};
    constexpr int LastLayer = 31;

    gradientLayer = Math::Clamp(gradientLayer, 0, LastLayer);
    const Ref<Camera> main = Camera::Main();
    // The backdrop camera draws first, having the lower depth. Clearing only depth here keeps its
    // picture, and dropping the gradient layer keeps this camera from drawing the plane too.
    main->SetClearMode(ClearMode::Depth);
    main->SetLayers(main->GetLayers() & ~LayerMask::Of(gradientLayer));
    const Ref<Camera> backdrop =
        SceneObject::Create("Gradient Background Camera")->AddComponent<Camera>();
    backdrop->SetDepth(main->GetDepth() - 1);
    backdrop->SetLayers(LayerMask::Of(gradientLayer));

    MeshData quad = MakeQuad(HalfSize, 1);
    // In MakeQuad's corner order: the two bottom corners, then the two top ones.
    quad.colors = {bottomColor, bottomColor, topColor, topColor};
    const Ref<MeshRenderer> plane =
        SceneObject::Create("Gradient Plane")->AddComponent<MeshRenderer>();
    plane->GetObject()->SetLayer(gradientLayer);
    plane->SetMesh(Mesh::Create(std::move(quad), plane));
    plane->SetMaterial(Material::Flat());
    plane->SetCastsShadows(false);
    plane->SetReceivesShadows(false);
}

void CameraSpriteBackgroundPlane::OnCreate() {
    m_Mesh = Mesh::Create({}, this);
    m_Mesh->SetName("Background Generated Mesh");
    m_Renderer = GetComponent<MeshRenderer>();
    m_Renderer->SetMesh(m_Mesh);
    m_Renderer->SetSortingLayer(sortingLayerName);
    m_Renderer->SetSortingOrder(sortingOrder);
}

void CameraSpriteBackgroundPlane::Invalidate() {
    OnLateFrame();
    const Ref<Camera> camera = Camera::Main();
    // The size is worked out only here, so call Invalidate again after the screen, the camera's
    // view or the plane's z changes; OnLateFrame only moves the plane.
    m_Mesh->Edit() =
        MakeQuad(CameraUtil::GetScreenHalfExtents(camera, GetObject()->GetPosition().z), 0);
    // A wider screen gets smaller tiles. At 2560 by 1080 with a desired 16:9 the factor is 4/3, so
    // a tile of 256 covers 192 pixels, and about 13.3 fit across.
    const Vector2 pixels = Screen::GetSize() * (camera->GetAspect() / desiredAspectRatio);
    m_Renderer->GetMaterial()->SetTextureScale(
        {pixels.x / textureSize.x, pixels.y / textureSize.y});
}

void CameraSpriteBackgroundPlane::OffsetTexture(Vector2 offset) {
    const Ref<Material> material = m_Renderer->GetMaterial();
    material->SetTextureOffset(material->GetTextureOffset() + offset);
}

void CameraSpriteBackgroundPlane::OnLateFrame() {
    // Follows in x and y but keeps its own z, which sets its distance from the camera and so the
    // size it needs.
    if (const Ref<Camera> camera = Camera::Main())
        GetObject()->SetPosition(
            camera->GetObject()->GetPosition().WithZ(GetObject()->GetPosition().z));
}

void DisableFrustrumCulling::OnEnable() {
    GetComponent<Camera>()->SetCulls(false);
}

void DisableFrustrumCulling::OnDisable() {
    // The camera may already be gone when this runs. Culling is switched on whatever it was before
    // OnEnable.
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->SetCulls(true);
}

void TrailsRotateEffect::OnFrame() {
    // Multiplying on the right turns the object about its own z axis, even when it is tilted.
    GetObject()->SetLocalRotation(GetObject()->GetLocalRotation() *
                                  Quaternion::Euler(0, 0, spinSpeed * Time::Delta()));
}

void ParticleSystemDestroyOnDone::OnCreate() {
    if (!particleSystem)
        particleSystem = GetComponent<Particles>();
    duration = particleSystem->duration;
}

void ParticleSystemDestroyOnDone::OnFrame() {
    passedTime += Time::Delta();
    // An empty system may not have emitted yet, or may be between bursts. So removal waits until
    // particles have been seen and the duration has passed; one that never emits keeps its object.
    if (particleSystem->GetCount() > 0)
        hasStarted = true;
    else if (hasStarted && passedTime >= duration)
        Destroy(GetObject());
}

}
