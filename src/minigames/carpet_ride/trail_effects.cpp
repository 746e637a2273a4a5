#include "minigames/carpet_ride/trail_effects.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterMotionTrail, Engine::Behaviour,
             Fields(trailRenderer))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterParticle, Engine::Behaviour,
             Fields(targetPosition, duration, particleEffectsTransform),
             Watched(isPaused, isComplete))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideRoomPathDot, Engine::Behaviour,
             Fields(defaultObject, filledObject, currentObject), Methods(SetFilled))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideRoomLocationDot, Engine::Behaviour,
             Fields(activeObject, nextObject, completedObject, currentObject),
             Methods(SetCurrent, SetNext, SetCompleted))

namespace Tellmoor::MagicCarpetRide {

namespace {

std::vector<Ref<Particles>> ParticlesUnder(Ref<SceneObject> root) {
    return root->GetComponentsInChildren<Particles>(Search::WithInactive);
}

}

void CharacterMotionTrail::Pause() {
    if (trailRenderer)
        trailRenderer->SetEmitting(false);
    for (const Ref<Particles>& particles : ParticlesUnder(GetObject()))
        particles->Pause();
}

void CharacterMotionTrail::Resume() {
    if (trailRenderer)
        trailRenderer->SetEmitting(true);
    for (const Ref<Particles>& particles : ParticlesUnder(GetObject()))
        particles->Play();
}

void CharacterMotionTrail::SetRenderersEnabled(bool value) {
    if (trailRenderer)
        trailRenderer->SetEnabled(value);
    for (const Ref<Particles>& particles : ParticlesUnder(GetObject()))
        particles->SetEnabled(value);
}

void CharacterParticle::OnStart() {
    const Ref<SceneObject> self = GetObject();
    m_PathObject = SceneObject::Create(self->GetName() + " Motion Path", self->GetParent());
    const auto path = m_PathObject->AddComponent<Dudu::BezierPath>();
    const Vector3 from = self->GetPosition();
    path->startPosition = {from.x, from.y, 0};
    path->endPosition = targetPosition;
    path->tangentStart = Vector3::Up * 10;
    path->tangentEnd = Vector3::Left * 8;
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
    isComplete = true;
    const Ref<SceneObject> self = GetObject();
    if (particleEffectsTransform) {
        for (const Ref<Particles>& particles : ParticlesUnder(particleEffectsTransform))
            particles->SetEmissionEnabled(false);
        particleEffectsTransform->SetParent(self->GetParent(), true);
        particleEffectsTransform->SetName(self->GetName() + " Particle Effect");
        // It goes once its particles have died out; with none of its own, at once.
        if (particleEffectsTransform->GetComponent<Particles>())
            particleEffectsTransform->AddComponent<Dudu::ParticleSystemDestroyOnDone>();
        else
            Destroy(particleEffectsTransform);
    }
    Destroy(m_PathObject);
    Destroy(self);
    onComplete();
}

void CharacterParticle::Pause() {
    if (std::exchange(isPaused, true))
        return;
    SetEnabled(false);
    m_WasParticleSystemPaused.clear();
    for (const Ref<Particles>& particles : ParticlesUnder(GetObject())) {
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
        if (particles && !wasPaused)
            particles->Play();
    }
    if (const auto trail = GetComponentInChildren<TrailRenderer>(Search::WithInactive))
        trail->SetEmitting(m_WasTrailEmitting);
}

void MagicCarpetRideRoomPathDot::SetFilled() {
    if (currentObject == filledObject)
        return;
    if (currentObject)
        currentObject->SetActive(false);
    filledObject->SetActive(true);
    currentObject = filledObject;
}

void MagicCarpetRideRoomLocationDot::Show(Ref<SceneObject> look) {
    if (!look || look == activeObject)
        return;
    if (activeObject)
        activeObject->SetActive(false);
    activeObject = look;
    activeObject->SetActive(true);
}

}
