/*
 * Runs the particle effects around the rider and the dots that mark the way through the rooms. A
 * flying burst steps its own motion along a curve, then hands its particle object over to a
 * sibling place, so it can outlast the burst. The ghost trail works in two parts: the emitter
 * bakes the source's particles into meshes as the source moves, and each resulting image fades and
 * removes itself. The emitter passes the copied materials to the image, which destroys them at its
 * end.
 */
#include "minigames/carpet_ride/trail_effects.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterMotionTrail, Engine::Behaviour,
             Fields(trailRenderer))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterParticle, Engine::Behaviour,
             Fields(targetPosition, duration, particleEffectsTransform),
             Watched(isPaused, isComplete))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterParticleGhostTrail, Engine::Behaviour,
             Fields(tintColor, tintAlpha, startDelay, lifeTime), Watched(passedTime))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterParticleSystemGhostTrailEmitter, Engine::Behaviour,
             Fields(useTransform, meshSourceMaterial, containerTransform, sourceObject, tintColor,
                    fadeStartDelay, fadeDuration, emissionEnabled, destroyWhenChildrenEmpty,
                    minDistance),
             Watched(lastSourcePosition))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideRoomPathDot, Engine::Behaviour,
             Fields(defaultObject, filledObject, currentObject), Methods(SetFilled))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideRoomLocationDot, Engine::Behaviour,
             Fields(activeObject, nextObject, completedObject, currentObject),
             Methods(SetCurrent, SetNext, SetCompleted))

namespace Tellmoor::MagicCarpetRide {

namespace {

// Inactive objects are searched as well, so an emitter that is switched off at the moment is still
// reached.
std::vector<Ref<Particles>> TrailParticlesUnder(Ref<SceneObject> root) {
    return root->GetComponentsInChildren<Particles>(Search::WithInactive);
}

}

void CharacterMotionTrail::Pause() {
    if (trailRenderer)
        trailRenderer->SetEmitting(false);
    for (const Ref<Particles>& particles : TrailParticlesUnder(GetObject()))
        particles->Pause();
}

void CharacterMotionTrail::Resume() {
    if (trailRenderer)
        trailRenderer->SetEmitting(true);
    for (const Ref<Particles>& particles : TrailParticlesUnder(GetObject()))
        particles->Play();
}

void CharacterMotionTrail::SetRenderersEnabled(bool value) {
    if (trailRenderer)
        trailRenderer->SetEnabled(value);
    for (const Ref<Particles>& particles : TrailParticlesUnder(GetObject()))
        particles->SetEnabled(value);
}

void CharacterParticle::OnStart() {
    const Ref<SceneObject> self = GetObject();
    // The path is a sibling of the burst, not its child; as a child it would be carried along by
    // the very movement it describes.
    m_PathObject = SceneObject::Create(self->GetName() + " Motion Path", self->GetParent());
    const auto path = m_PathObject->AddComponent<Dudu::BezierPath>();
    const Vector3 from = self->GetPosition();
    path->startPosition = {from.x, from.y, 0};
    // The target is copied into the path here, so changing `targetPosition` after this point does
    // not bend the flight.
    path->endPosition = targetPosition;
    path->tangentStart = Vector3::Up * 10;
    path->tangentEnd = Vector3::Left * 8;
    // The motion is kept here and not given to a motion manager, so it advances just when
    // `OnFrame` updates it.
    m_PositionMotion = Dudu::MakeMotion<Dudu::BezierPathMotion>({duration, Dudu::Linear::easeNone},
                                                                self, path, 0, 1);
}

void CharacterParticle::OnFrame() {
    if (isComplete || isPaused || !m_PositionMotion)
        return;
    m_PositionMotion->Update(Time::Delta());
    if (m_PositionMotion->IsComplete())
        Finish();
}

void CharacterParticle::Finish() {
    // Set before anything else, so that another frame before the object is gone cannot finish the
    // burst a second time.
    isComplete = true;
    const Ref<SceneObject> self = GetObject();
    if (particleEffectsTransform) {
        // Emission stops but the particles already in the air stay, which lets them live out their
        // time.
        for (const Ref<Particles>& particles : TrailParticlesUnder(particleEffectsTransform))
            particles->SetEmissionEnabled(false);
        // This has to happen before the burst is destroyed, or the effect would go down with its
        // parent.
        particleEffectsTransform->SetParent(self->GetParent(), true);
        particleEffectsTransform->SetName(self->GetName() + " Particle Effect");
        // It goes once its particles have died out; with none of its own, at once.
        if (particleEffectsTransform->GetComponent<Particles>())
            particleEffectsTransform->AddComponent<Dudu::ParticleSystemDestroyOnDone>();
        else
            Destroy(particleEffectsTransform);
    }
    // The path sits beside the burst, so destroying the burst would leave it behind.
    Destroy(m_PathObject);
    Destroy(self);
    // Listeners are told last, when the burst has already let go of its effect and asked for its
    // own removal.
    onComplete();
}

void CharacterParticle::Pause() {
    // A second pause in a row must stop here. It would find the emitters already paused, record
    // them so, and `Resume` would then leave them standing.
    if (std::exchange(isPaused, true))
        return;
    SetEnabled(false);
    m_WasParticleSystemPaused.clear();
    for (const Ref<Particles>& particles : TrailParticlesUnder(GetObject())) {
        // The state is read before `Pause` changes it, so that an emitter paused for another
        // reason stays paused after `Resume`.
        m_WasParticleSystemPaused[particles] = particles->IsPaused();
        particles->Pause();
    }
    if (const auto trail = GetComponentInChildren<TrailRenderer>(Search::WithInactive)) {
        m_WasTrailEmitting = trail->IsEmitting();
        trail->SetEmitting(false);
    }
}

void CharacterParticle::Resume() {
    if (!std::exchange(isPaused, false))
        return;
    SetEnabled(true);
    for (const auto& [particles, wasPaused] : m_WasParticleSystemPaused) {
        // An emitter may have been destroyed during the pause, so its reference is checked before
        // use.
        if (particles && !wasPaused)
            particles->Play();
    }
    if (const auto trail = GetComponentInChildren<TrailRenderer>(Search::WithInactive))
        trail->SetEmitting(m_WasTrailEmitting);
}

void CharacterParticleGhostTrail::OnStart() {
    SetAlpha(tintAlpha);
}

void CharacterParticleGhostTrail::OnFrame() {
    passedTime += Time::UnscaledDelta();
    if (passedTime < startDelay)
        return;
    const float left = std::max(lifeTime - (passedTime - startDelay), 0.0f);
    // With `startDelay` 0.5, `lifeTime` 1 and `tintAlpha` 0.7, a `passedTime` of 1 leaves 0.5,
    // which gives an alpha of 0.35. A `lifeTime` of 0 would divide by zero, so it goes straight to
    // 0 and the image is removed in the same frame.
    SetAlpha(lifeTime > 0 ? left / lifeTime * tintAlpha : 0);
    if (left <= 0)
        Destroy(GetObject());
}

void CharacterParticleGhostTrail::OnDestroy() {
    // The emitter made these materials as copies for this one image, so they have no other owner
    // and must be destroyed here.
    for (const Ref<Material>& material : materials) {
        if (material)
            Destroy(material);
    }
    materials.clear();
}

void CharacterParticleGhostTrail::SetAlpha(float alpha) {
    for (const Ref<Material>& material : materials) {
        if (material)
            material->SetColor(tintColor.WithAlpha(alpha));
    }
}

void CharacterParticleSystemGhostTrailEmitter::OnStart() {
    if (!sourceObject)
        throw std::runtime_error("The ghost trail has no source to follow");
    if (!containerTransform)
        containerTransform = GetObject();
    // The emitters are gathered once; any added under the source later do not appear in the
    // images.
    particleSystems = TrailParticlesUnder(sourceObject);
    sourceTransform = sourceObject;
    // Starting from the present place means that the first image comes after the source has moved,
    // not at once.
    lastSourcePosition = sourceTransform->GetPosition();
}

void CharacterParticleSystemGhostTrailEmitter::OnLateFrame() {
    // The distance is measured from the last image, not the last frame. With `minDistance` 0.5,
    // steps of 0.3 and 0.3 in one direction make an image at 0.6. One long jump still makes a
    // single image, since there is at most one per frame.
    if (emissionEnabled && sourceTransform &&
        Vector3::Distance(sourceTransform->GetPosition(), lastSourcePosition) > minDistance) {
        CreateTrailObject();
        lastSourcePosition = sourceTransform->GetPosition();
    }
    // Checked after emission, so an image made in this frame already counts and keeps the emitter
    // alive.
    if (destroyWhenChildrenEmpty && !HasImagesLeft())
        Destroy(GetObject());
}

bool CharacterParticleSystemGhostTrailEmitter::HasImagesLeft() const {
    // The container may hold other things, the emitter's own object among them.
    for (int child = 0; child < containerTransform->GetChildCount(); ++child) {
        const Ref<SceneObject> each = containerTransform->GetChild(child);
        // An image marked for removal can still be listed as a child, so it is not counted as
        // left.
        if (!each->IsDoomed() && each->GetComponent<CharacterParticleGhostTrail>())
            return true;
    }
    return false;
}

Ref<SceneObject> CharacterParticleSystemGhostTrailEmitter::CreateTrailObject() {
    const Ref<SceneObject> trail = SceneObject::Create("Ghost Trail", containerTransform);
    std::vector<Ref<Material>> made;
    for (const Ref<Particles>& particles : particleSystems) {
        if (!particles)
            continue;
        const Ref<SceneObject> image =
            SceneObject::Create(std::string(particles->GetObject()->GetName()), trail);
        // The image must be placed before the vertices are converted below, because that
        // conversion depends on where it stands.
        if (!particles->worldSpace)
            image->SetPosition(particles->GetObject()->GetPosition());
        MeshData baked = particles->Bake();
        // Baked where the particles stand; shown from the image, or from the emitter's own space.
        const Ref<SceneObject> frame = useTransform ? image : particles->GetObject();
        // Vertices are stored relative to the frame. If the image stands at x 3 without turn or
        // scale, a vertex baked at x 5 is stored as 2 and is drawn at 5 again.
        for (Vector3& position : baked.positions)
            position = frame->InverseTransformPoint(position);
        const Ref<MeshRenderer> renderer = image->AddComponent<MeshRenderer>();
        renderer->SetMesh(Mesh::Create(std::move(baked), image));
        renderer->SetCastsShadows(false);
        renderer->SetReceivesShadows(false);
        const Ref<Material> source = meshSourceMaterial ? meshSourceMaterial : Material::Flat();
        // Each image gets its own copy, so fading it leaves the source material and the other
        // images untouched.
        const Ref<Material> material = source->Copy();
        const Ref<Material> shared = particles->GetSharedMaterial();
        // The emitter's material supplies the texture if it has one; otherwise the sprite being
        // shown does.
        material->SetTexture(shared && shared->GetTexture()
                                 ? shared->GetTexture()
                                 : particles->GetShownSprite()->GetTexture());
        renderer->SetMaterial(material);
        made.push_back(material);
    }
    // These fields are filled after the component is added and are read from its `OnStart` on.
    // `tintAlpha` is not set here, so it keeps its default of 0.7.
    const auto ghost = trail->AddComponent<CharacterParticleGhostTrail>();
    ghost->tintColor = tintColor;
    ghost->startDelay = fadeStartDelay;
    ghost->lifeTime = fadeDuration;
    ghost->materials = std::move(made);
    return trail;
}

void MagicCarpetRideRoomPathDot::SetFilled() {
    // Filling a dot twice changes nothing. The change goes one way: no method here turns a filled
    // dot back.
    if (currentObject == filledObject)
        return;
    if (currentObject)
        currentObject->SetActive(false);
    filledObject->SetActive(true);
    currentObject = filledObject;
}

void MagicCarpetRideRoomLocationDot::Show(Ref<SceneObject> look) {
    // `activeObject` is the look on display, while `currentObject` is merely the look for the room
    // the rider is in. A missing look leaves the present one showing.
    if (!look || look == activeObject)
        return;
    if (activeObject)
        activeObject->SetActive(false);
    activeObject = look;
    activeObject->SetActive(true);
}

}
