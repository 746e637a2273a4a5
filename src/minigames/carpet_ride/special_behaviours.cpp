/*
 * Runs two timed states of the rider: the wish, which slows the room and puts an energy ball in
 * the rider's place, and the glow during which obstacles are ignored. Both change the shared
 * character in Startup, count passedTime each frame, and ask the character to end them once the
 * time is up; Shutdown then undoes the changes. During a wish, animation events first create the
 * ball and its trail and later reveal them and hide the rider. Shutdown can come before either
 * event, so it checks which objects exist.
 */
#include "minigames/carpet_ride/special_behaviours.h"

#include "engine/render/particles.h"
#include "minigames/carpet_ride/character_effects.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/trail_effects.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::SpecialBehaviour,
             Tellmoor::MagicCarpetRide::CharacterBehaviour, Watched(passedTime, isActive),
             Methods(OnAnimEventDashEnterStart, OnAnimEventDashEnterComplete,
                     OnAnimEventDashExitStart))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::InvulnerableBehaviour,
             Tellmoor::MagicCarpetRide::CharacterBehaviour, Watched(passedTime))

namespace Tellmoor::MagicCarpetRide {

namespace {

/// How long the ball shows on after the wish, as it fades.
constexpr float BallFadeTime = 0.3f;

}

void RampRoomSpeed(float target, float duration) {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    if (!environment)
        return;
    // A wish released early leaves its slow-down still running. It has to go before the new ramp
    // starts, or one would pull the room toward 0.25 while the other pulls it toward 1.
    for (const auto& running :
         environment->GetComponents<SceneEnvironmentTimeUpdateBehaviour>(Search::SkipDoomed))
        DestroyNow(running);
    const auto ramp = environment->AddComponent<SceneEnvironmentTimeUpdateBehaviour>();
    ramp->target = target;
    ramp->duration = duration;
}

void SpecialBehaviour::Startup() {
    character->isSpecialEnabled = true;
    isActive = true;
    character->duckTarget = 1;
    RampRoomSpeed(SlowFactor, SlowDownTime);
    character->SetAnimatorTrigger("Dash Enter");
}

void SpecialBehaviour::OnFrame() {
    passedTime += Time::Delta();
    // The character is asked to stop the wish, so a wish that runs out ends through the character
    // and not by a direct call to Shutdown.
    if (passedTime >= character->dashTime)
        character->StopSpecial();
}

// Ignores an event that arrives after Shutdown, and a repeated one, which would overwrite
// energyBallObject and lose hold of the first ball.
void SpecialBehaviour::OnAnimEventDashEnterStart() {
    if (!isActive || energyBallObject || !character->CharacterEnergyBallTemplate)
        return;
    energyBallObject = Instantiate(character->CharacterEnergyBallTemplate, character->GetObject());
    if (character->cofmTransform)
        energyBallObject->SetPosition(character->cofmTransform->GetPosition());
    if (character->CharacterGhostTrailTemplate) {
        // The trail hangs beside the rider, not below it, so the images it leaves are not carried
        // along. Its emitter follows the ball instead.
        ghostTrailObject = Instantiate(character->CharacterGhostTrailTemplate,
                                       character->GetObject()->GetParent());
        if (const auto emitter =
                ghostTrailObject->GetComponent<CharacterParticleSystemGhostTrailEmitter>())
            emitter->sourceObject = energyBallObject;
    }
}

// Without a ball the rider stays visible, so a character with no ball template does not vanish
// during the wish.
void SpecialBehaviour::OnAnimEventDashEnterComplete() {
    if (!isActive || !energyBallObject)
        return;
    character->SetVisible(false);
    for (const Ref<Particles>& particles :
         energyBallObject->GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->SetEnabled(true);
    if (ghostTrailObject) {
        for (const Ref<Renderer>& renderer :
             ghostTrailObject->GetComponentsInChildren<Renderer>(Search::WithInactive))
            renderer->SetEnabled(true);
    }
}

void SpecialBehaviour::Shutdown() {
    character->isSpecialEnabled = false;
    // Cleared early so that an enter event still to come does nothing.
    isActive = false;
    character->duckTarget = 0;
    RampRoomSpeed(1, SpeedUpTime);
    if (energyBallObject) {
        for (const Ref<Particles>& particles :
             energyBallObject->GetComponentsInChildren<Particles>(Search::WithInactive))
            particles->SetEmissionEnabled(false);
        // The images fade on after the wish; the trail goes once the last of them has.
        if (const auto emitter =
                ghostTrailObject
                    ? ghostTrailObject->GetComponent<CharacterParticleSystemGhostTrailEmitter>()
                    : Ref<CharacterParticleSystemGhostTrailEmitter>()) {
            emitter->emissionEnabled = false;
            emitter->destroyWhenChildrenEmpty = true;
        } else if (ghostTrailObject) {
            Destroy(ghostTrailObject, BallFadeTime);
        }
        // The ball belongs to the rider, which outlives this behaviour.
        Destroy(energyBallObject, BallFadeTime);
    }
    character->SetAnimatorTrigger("Dash Exit");
    // Runs even if the enter animation never got as far as hiding the rider.
    character->SetVisible(true);
}

void InvulnerableBehaviour::Startup() {
    character->invulnerableOption = int(Character::InvulnerableOption::OBSTACLE);
    // The highlight is optional; the protection works without it.
    if (const auto highlight = character->highlightEffect) {
        highlight->highlightColor = Color::White;
        highlight->PlayLoop();
    }
}

void InvulnerableBehaviour::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime >= GameConstants::invulnerableTime)
        character->RemoveBehaviour(this);
}

void InvulnerableBehaviour::Shutdown() {
    character->invulnerableOption = int(Character::InvulnerableOption::NONE);
    if (character->highlightEffect)
        character->highlightEffect->StopLoop();
}

}
