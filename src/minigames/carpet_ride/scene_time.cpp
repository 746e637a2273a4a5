/*
 * Changes the room's speed over time and applies it to what depends on it. The update behaviour
 * starts at the room's current factor, moves it to `target`, hands the same value to the physics
 * simulation and the grey filter on each update, then removes itself. Other code reads the result
 * through `CalculatedTimeFactor`. Particle effects are paused and resumed separately, with their
 * earlier state remembered.
 */
#include "minigames/carpet_ride/scene_time.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "hub/scenery/post_processors.h"
#include "minigames/carpet_ride/game_data.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/util/manual_simulation.h"

LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::TimeData, Fields(offset, factor))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::SceneEnvironmentBehaviour, Dudu::DisabledWhilePaused,
             Fields(sceneEnvironment))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::SceneEnvironmentTimeUpdateBehaviour,
             Tellmoor::MagicCarpetRide::SceneEnvironmentBehaviour,
             Fields(startDelay, duration, target), Watched(passedTime, start, updateCount))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::SceneParticleEffect, Engine::Behaviour, Watched(isPaused))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::SceneBackground, Engine::Behaviour, Fields(gradientOverlay))

namespace Tellmoor::MagicCarpetRide {

namespace {

/// The slowest speed, at which the picture is at its greyest.
constexpr float SlowestFactor = 0.25f;
constexpr float GreyestAmount = 0.7f;

}

float CalculatedTimeFactor(float ownFactor) {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    // With no room loaded, the caller's own factor applies unchanged.
    return environment ? environment->timeInfo.Of(ownFactor) : ownFactor;
}

float SceneEnvironmentTimeUpdateBehaviour::GrayscaleAt(float factor) {
    // Maps the slowest speed to 0 and normal speed to 1, then turns that round: a factor of 1
    // gives 0 grey, 0.625 gives 0.35 and 0.25 gives 0.7. The clamp holds factors below 0.25 at 0.7
    // and those above 1 at 0.
    const float share = (factor - SlowestFactor) / (1 - SlowestFactor);
    return Math::Clamp(GreyestAmount * (1 - share), 0, GreyestAmount);
}

void SceneEnvironmentTimeUpdateBehaviour::OnCreate() {
    if (!sceneEnvironment)
        sceneEnvironment = SceneEnvironment::Find();
    physicsSimulation = FindComponent<Dudu::Physics2DManualSimulation>();
    // Starting from the present factor lets a new change take over from an unfinished one without
    // a jump.
    start = sceneEnvironment ? sceneEnvironment->timeInfo.factor : 1;
    if (const Ref<SceneObject> camera = FindObject(CameraName::MAIN))
        grayscalePostprocessor = camera->GetComponent<Hub::GrayscalePostprocessor>();
}

void SceneEnvironmentTimeUpdateBehaviour::OnFrame() {
    // Unscaled time keeps the engine's time scale from stretching the change.
    passedTime += Time::UnscaledDelta();
    if (passedTime < startDelay)
        return;
    const float rest = std::max(duration - passedTime - startDelay, 0.0f);
    const float factor = duration > 0 ? Math::Lerp(start, target, 1 - rest / duration) : target;
    if (sceneEnvironment)
        sceneEnvironment->timeInfo.factor = factor;
    if (physicsSimulation)
        physicsSimulation->speedFactor = factor;
    if (grayscalePostprocessor) {
        grayscalePostprocessor->SetValue(GrayscaleAt(factor));
        // At a factor of 0 the filter is off altogether, whatever value it was just given.
        grayscalePostprocessor->SetEnabled(factor > 0);
    }
    ++updateCount;
    // The exact comparison works because `std::max` returns precisely 0 at the end. The target has
    // been written by then, and only this component goes, so the room keeps its new speed.
    if (rest == 0)
        Destroy(this);
}

void SceneParticleEffect::Pause() {
    // A second `Pause` must do nothing: it would record the effects as already paused, and
    // `Resume` would then leave them still.
    if (std::exchange(isPaused, true))
        return;
    for (const Ref<Particles>& particles :
         GetComponentsInChildren<Particles>(Search::WithInactive)) {
        m_WasParticleSystemPaused[particles] = particles->IsPaused();
        particles->Pause();
    }
}

void SceneParticleEffect::Resume() {
    if (!std::exchange(isPaused, false))
        return;
    for (const Ref<Particles>& particles :
         GetComponentsInChildren<Particles>(Search::WithInactive)) {
        const auto found = m_WasParticleSystemPaused.find(particles);
        // One added while paused was never paused here: it plays on as it was.
        if (found != m_WasParticleSystemPaused.end() && !found->second)
            particles->Play();
    }
    // Cleared so that the next pause starts with no states left over from this one.
    m_WasParticleSystemPaused.clear();
}

}
