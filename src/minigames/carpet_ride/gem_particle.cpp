/*
 * Flies a collected gem's sparkle along a curve to its target, then shrinks and fades it until its
 * object is destroyed. The component starts with the flying state, which builds a motion and steps
 * it by hand in OnFrame; at the end of the curve that state hands over to the hiding one and fires
 * onCompleted. Both states read their settings from the component they share an object with, so
 * the target, delay and duration must be set before the first state starts.
 */
#include "minigames/carpet_ride/gem_particle.h"

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterGemParticleState, Engine::Behaviour)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterGemParticleActiveState,
             Tellmoor::MagicCarpetRide::CharacterGemParticleState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterGemParticleHideState,
             Tellmoor::MagicCarpetRide::CharacterGemParticleState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CollectedGemParticle, Engine::Behaviour,
             Fields(targetPosition, startDelay, duration, particleEffectsTransform, spriteRenderer),
             Watched(isComplete))

namespace Tellmoor::MagicCarpetRide {

namespace {

std::vector<Ref<Particles>> ParticlesUnder(Ref<SceneObject> root) {
    return root->GetComponentsInChildren<Particles>(Search::WithInactive);
}

}

// SetState calls Startup straight after AddComponent, so the owner has to be found here, on the
// shared object, before Startup reads it.
void CharacterGemParticleState::OnCreate() {
    particle = GetComponent<CollectedGemParticle>();
}

void CharacterGemParticleActiveState::Startup() {
    const Ref<SceneObject> self = particle->GetObject();
    // The path is made as a sibling: as a child of the sparkle it would move along with the thing
    // it guides. It is therefore not part of the sparkle's object, and Shutdown has to destroy it.
    m_PathObject = SceneObject::Create(self->GetName() + " Motion Path", self->GetParent());
    const auto path = m_PathObject->AddComponent<Dudu::BezierPath>();
    const Vector3 from = self->GetPosition();
    path->startPosition = {from.x, from.y, 0};
    path->endPosition = particle->targetPosition;
    path->tangentStart = Vector3::Left * 3.5f;
    path->tangentEnd = Vector3::Left * 2;
    // The sprite stays hidden through startDelay, so that it isn't seen waiting at its starting
    // place; onStart shows it.
    if (particle->spriteRenderer)
        particle->spriteRenderer->SetEnabled(false);
    m_Motion = Dudu::MakeMotion<Dudu::BezierPathMotion>(
        {particle->duration, Dudu::Linear::easeNone, particle->startDelay}, self, path, 0, 1);
    m_Motion->onStart = {this, [this] {
                             if (particle->spriteRenderer)
                                 particle->spriteRenderer->SetEnabled(true);
                         }};
}

void CharacterGemParticleActiveState::Shutdown() {
    if (m_PathObject)
        Destroy(m_PathObject);
}

void CharacterGemParticleActiveState::OnFrame() {
    if (!m_Motion || m_Motion->IsComplete())
        return;
    m_Motion->Update(Time::Delta());
    if (!m_Motion->IsComplete())
        return;
    // The hiding state is already in place when onCompleted is heard.
    particle->SetState<CharacterGemParticleHideState>();
    particle->onCompleted();
}

void CharacterGemParticleHideState::Startup() {
    const Ref<SceneObject> self = particle->GetObject();
    std::vector<Dudu::MotionPtr> motions{
        Dudu::MakeMotion<Dudu::ScaleMotion>({0.5f}, Vector3(0.2f, 0.2f, 1), self)};
    if (particle->spriteRenderer)
        motions.push_back(
            Dudu::MakeMotion<Dudu::AlphaSpriteRendererMotion>({0.3f}, 0, particle->spriteRenderer));
    // Stopping emission makes no new particles but lets those already out live on.
    if (const Ref<SceneObject> effects = particle->particleEffectsTransform) {
        for (const Ref<Particles>& particles : ParticlesUnder(effects))
            particles->SetEmissionEnabled(false);
        if (effects->GetComponent<Particles>())
            effects->AddComponent<Dudu::ParticleSystemDestroyOnDone>();
    }
    const auto fade = Dudu::MakeGroup(motions, this);
    // The object goes only when the whole group is done, the 0.5 second shrink as well as the 0.3
    // second fade.
    fade->onComplete = {this, [this] { Destroy(particle->GetObject()); }};
    Dudu::ComponentExtensions::AddMotionBehaviour(this, fade);
}

void CollectedGemParticle::Pause() {
    if (std::exchange(m_IsPaused, true))
        return;
    SetEnabled(false);
    // The flight is stepped in the state's own OnFrame, so turning off the owner alone would not
    // stop it.
    if (m_State)
        m_State->SetEnabled(false);
    for (const Ref<Particles>& particles : ParticlesUnder(GetObject()))
        particles->Pause();
}

void CollectedGemParticle::Resume() {
    if (!std::exchange(m_IsPaused, false))
        return;
    SetEnabled(true);
    if (m_State)
        m_State->SetEnabled(true);
    for (const Ref<Particles>& particles : ParticlesUnder(GetObject()))
        particles->Play();
}

}
