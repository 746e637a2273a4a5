#pragma once

// The castle door's magic trick. Each step waits for an event from the animation before it.

#include "engine/engine.h"

namespace Engine {
class Animator;
class Particles;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

class IslandPlayer;

/// Casts the spell when its animation sends "WandSpell".
class CastleInteractionWand : public Behaviour {
public:
    Event<> OnWandSpell;

    void Initialise(Ref<Animator> animator) { m_ActivatingPlayer = animator; }
    void FireAnimationEvent(const std::string& id);
    void WandSpell();

private:
    Ref<Animator> m_ActivatingPlayer;

    LUM_TYPE(CastleInteractionWand)
};

/// Comes and goes when its animation sends "CastleAnimalSpawn" and "CastleAnimalDespawn".
class CastleInteractionAnimal : public Behaviour {
public:
    void Initialise(Ref<IslandPlayer> player, Ref<Particles> playerToAnimal,
                    Ref<Particles> animalToPlayer);
    void FireAnimationEvent(const std::string& id);
    void CastleAnimalSpawn();
    void CastleAnimalDespawn();

private:
    void ShowHere(Ref<Particles> particles, std::string_view kind) const;

    Ref<Hub::SoundDefinition> m_SpawnSound, m_AnimalSound;

    Ref<IslandPlayer> m_ActivatingPlayer;
    Ref<Animator> m_ActivatingPlayerAnimator;
    Ref<Particles> m_PlayerToAnimalParticles, m_AnimalToPlayerParticles;

    LUM_TYPE(CastleInteractionAnimal)
};

/// Stands beside the player's animator during the trick, and frees them at "GameplayStart".
class CastleInteractionPlayer : public Behaviour {
public:
    Event<> OnGameplayStart;

    void Initialise(Ref<IslandPlayer> player) { m_ActivatingPlayer = player; }
    void FireAnimationEvent(const std::string& id);

private:
    Ref<IslandPlayer> m_ActivatingPlayer;

    LUM_TYPE(CastleInteractionPlayer)
};

/// The door: a knock brings out a wand, which conjures an animal beside the player.
class CastleInteraction : public Behaviour {
public:
    void StartInteraction(Ref<IslandPlayer> player);
    void SpawnAnimal();
    void CleanUp();

private:
    void OnDestroy() override;
    void ShowWand(bool show) const;

    Ref<Animator> m_Door;
    /// Its parent shows only during the trick.
    Ref<CastleInteractionWand> m_Wand;
    std::vector<Ref<CastleInteractionAnimal>> m_AnimalTemplates;
    Ref<Particles> m_PlayerToAnimalParticles, m_AnimalToPlayerParticles;

    Ref<IslandPlayer> m_ActivatingPlayer;
    Ref<CastleInteractionPlayer> m_ActivatingPlayerInteraction;
    Ref<CastleInteractionAnimal> m_SpawnedAnimal;
    /// The indices of the animals that have appeared during this visit.
    std::set<int> m_animalTemplateUsed;

    LUM_TYPE(CastleInteraction)
};

}
