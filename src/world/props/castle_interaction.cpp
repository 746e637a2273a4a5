#include "world/props/castle_interaction.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles.h"
#include "hub/audio/audio_manager.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::CastleInteractionWand, Engine::Behaviour, Methods(FireAnimationEvent))
LUM_DESCRIBE(World::CastleInteractionAnimal, Engine::Behaviour, Fields(m_SpawnSound, m_AnimalSound),
             Methods(FireAnimationEvent))
LUM_DESCRIBE(World::CastleInteractionPlayer, Engine::Behaviour, Methods(FireAnimationEvent))
LUM_DESCRIBE(World::CastleInteraction, Engine::Behaviour,
             Fields(m_Door, m_Wand, m_AnimalTemplates, m_PlayerToAnimalParticles,
                    m_AnimalToPlayerParticles),
             Watched(m_SpawnedAnimal))

namespace World {

void CastleInteractionWand::FireAnimationEvent(const std::string& id) {
    if (id == "WandSpell")
        WandSpell();
}

void CastleInteractionWand::WandSpell() {
    if (m_ActivatingPlayer)
        m_ActivatingPlayer->SetTrigger("CastleAnimalSpawn");
    else
        Log::Error("[CastleInteractionWand] Activating player not found!");
    if (!OnWandSpell.HasListeners())
        Log::Error("[CastleInteractionWand] No listener for OnWandSpell registered!");
    OnWandSpell();
}

void CastleInteractionAnimal::Initialise(Ref<IslandPlayer> player, Ref<Particles> playerToAnimal,
                                         Ref<Particles> animalToPlayer) {
    m_ActivatingPlayer = player;
    m_ActivatingPlayerAnimator = player->GetAnimator();
    m_PlayerToAnimalParticles = playerToAnimal;
    m_AnimalToPlayerParticles = animalToPlayer;
}

void CastleInteractionAnimal::FireAnimationEvent(const std::string& id) {
    if (id == "CastleAnimalSpawn")
        CastleAnimalSpawn();
    else if (id == "CastleAnimalDespawn")
        CastleAnimalDespawn();
}

void CastleInteractionAnimal::CastleAnimalSpawn() {
    ShowHere(m_PlayerToAnimalParticles, "player-to-animal");
    Hub::AudioManager::Play(m_SpawnSound);
    Hub::AudioManager::Play(m_AnimalSound);
}

void CastleInteractionAnimal::CastleAnimalDespawn() {
    if (const Ref<Animator> animator = m_ActivatingPlayerAnimator) {
        m_ActivatingPlayer->LookAtPosition(animator->GetObject()->GetPosition() + Vector3::Forward);
        animator->SetTrigger("CastleAnimalDespawn");
    } else {
        Log::Error("[CastleInteractionAnimal] Activating player not found!");
    }
    ShowHere(m_AnimalToPlayerParticles, "animal-to-player");
}

void CastleInteractionAnimal::ShowHere(Ref<Particles> particles, std::string_view kind) const {
    if (!particles)
        return Log::Error("[CastleInteractionAnimal] No {} particles found!", kind);
    particles->GetObject()->SetPosition(GetObject()->GetPosition());
    particles->GetObject()->SetActive(true);
}

void CastleInteractionPlayer::FireAnimationEvent(const std::string& id) {
    if (id != "GameplayStart")
        return;
    m_ActivatingPlayer->MakePlayerControllable(m_ActivatingPlayer);
    OnGameplayStart();
}

void CastleInteraction::StartInteraction(Ref<IslandPlayer> player) {
    const Ref<Animator> animator = player->GetAnimator();
    Destroy(m_ActivatingPlayerInteraction);
    m_ActivatingPlayer = player;
    m_ActivatingPlayerInteraction = animator->GetObject()->AddComponent<CastleInteractionPlayer>();
    m_ActivatingPlayerInteraction->Initialise(player);
    m_Wand->Initialise(animator);
    player->MakePlayerUncontrollable(player);

    m_Wand->OnWandSpell.Remove(this, &Self::SpawnAnimal);
    m_Wand->OnWandSpell.Add(this, &Self::SpawnAnimal);
    m_ActivatingPlayerInteraction->OnGameplayStart.Add(this, &Self::CleanUp);
    ShowWand(true);
    m_Door->SetTrigger("Open");
}

void CastleInteraction::SpawnAnimal() {
    m_Wand->OnWandSpell.Remove(this, &Self::SpawnAnimal);
    if (m_AnimalTemplates.empty()) {
        Log::Error("[CastleInteraction] No animal templates found!");
    } else {
        const int index = Random::Range(0, int(m_AnimalTemplates.size()));
        m_animalTemplateUsed.insert(index);
        if (m_animalTemplateUsed.size() == m_AnimalTemplates.size())
            Hub::TrophyProgress::Add("TLMR_DOOR_ANIMALS");

        Destroy(m_SpawnedAnimal ? m_SpawnedAnimal->GetObject() : nullptr);
        m_SpawnedAnimal = Instantiate(m_AnimalTemplates[index], m_ActivatingPlayer->GetObject());
        const Ref<SceneObject> animal = m_SpawnedAnimal->GetObject();
        animal->SetPosition(m_ActivatingPlayer->GetNavAgent()->GetObject()->GetPosition());
        animal->SetRotation(Quaternion::Identity);
        m_SpawnedAnimal->Initialise(m_ActivatingPlayer, m_PlayerToAnimalParticles,
                                    m_AnimalToPlayerParticles);
    }
    Hub::DailyGoalsManager::Add("TLMR_KNOCK_3");
}

void CastleInteraction::CleanUp() {
    if (m_SpawnedAnimal)
        Destroy(m_SpawnedAnimal->GetObject());
    Destroy(m_ActivatingPlayerInteraction);
    ShowWand(false);
    for (const Ref<Particles>& particles : {m_PlayerToAnimalParticles, m_AnimalToPlayerParticles})
        if (particles)
            particles->GetObject()->SetActive(false);
}

// The player may leave for another island in the middle of the trick.
void CastleInteraction::OnDestroy() {
    if (!m_ActivatingPlayerInteraction || !m_ActivatingPlayer)
        return;
    m_ActivatingPlayer->MakePlayerControllable(m_ActivatingPlayer);
    CleanUp();
}

void CastleInteraction::ShowWand(bool show) const {
    if (m_Wand)
        m_Wand->GetObject()->GetParent()->SetActive(show);
}

}
