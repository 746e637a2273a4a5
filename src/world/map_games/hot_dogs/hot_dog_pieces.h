#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace Engine {
class Animator;
class NavAgent;
class Particles;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

class IslandPlayer;
class MapGame_VRNA_HotDogScramble;
class PlayerInteractable;

/// A hot dog of the scramble: it runs where the server sends it, and a player of its own team taps
/// it to pick it up.
class MapGame_VRNA_HotDogScramble_HotDog : public Behaviour {
public:
    /// The local player has picked it up.
    Event<Ref<MapGame_VRNA_HotDogScramble_HotDog>> OnPickup;

    /// Seconds until it may react to a player of the other team again.
    float CurrentReactCooldown = 0;
    /// Its place in the game's list, which is its id on the wire.
    int ID = 0;

    void Initialise(Ref<MapGame_VRNA_HotDogScramble> game, int id);
    /// A player of the other team has run into it.
    void OnPlayerHit();
    void RunTo(Vector3 destination);
    void StopRunning();

    bool IsMustard() const { return m_IsMustard; }
    bool IsPickedUp() const { return m_IsPickedUp; }
    void SetPickedUp(bool pickedUp);
    Ref<NavAgent> GetNavAgent() const { return m_NavAgent; }
    Ref<Collider> GetCollider() const { return m_Collider; }
    Ref<Animator> GetAnimator() const { return m_Animator; }

private:
    void OnDestroy() override;
    void OnFrame() override;
    void OnTapped(Ref<IslandPlayer> player);

    Ref<PlayerInteractable> m_Interactable;
    bool m_IsMustard = false;
    Ref<NavAgent> m_NavAgent;
    Ref<Collider> m_Collider;
    Ref<Animator> m_Animator;
    /// Seconds.
    float m_ReactCooldown = 3;

    bool m_IsPickedUp = false;
    Ref<MapGame_VRNA_HotDogScramble> m_MapGame;

    LUM_TYPE(MapGame_VRNA_HotDogScramble_HotDog)
};

/// The giant foot that comes down on the playfield: whoever is under it when it lands is crushed.
class MapGame_VRNA_HotDogScramble_Foot : public Behaviour, public TriggerListener {
public:
    Ref<MapGame_VRNA_HotDogScramble> MapGame;

    Ref<Animator> GetAnimator() const { return m_Animator; }
    /// The foot is down: its shadow goes and the dust flies.
    void Land();

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    Ref<Animator> m_Animator;
    Ref<SceneObject> m_Shadow;
    Ref<Particles> m_Particles;

    LUM_TYPE(MapGame_VRNA_HotDogScramble_Foot)
};

/// Where a carried hot dog is delivered, with a tap.
class MapGame_VRNA_HotDogScramble_DropoffPoint : public Behaviour {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTapped();

    Ref<MapGame_VRNA_HotDogScramble> m_MapGame;
    Ref<PlayerInteractable> m_Interactable;

    LUM_TYPE(MapGame_VRNA_HotDogScramble_DropoffPoint)
};

/// Follows the local player through a game and dazes them when they run into a free hot dog of the
/// other team.
class MapGame_VRNA_HotDogScramble_PlayerCollider : public Behaviour {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnGameStarted();
    void OnGameEnded();

    Ref<MapGame_VRNA_HotDogScramble> m_MapGame;
    float m_CollisionRadius = 0.5f;
    LayerMask m_CollisionMask = LayerMask::All;
    Ref<IslandPlayer> m_LocalPlayer;

    LUM_TYPE(MapGame_VRNA_HotDogScramble_PlayerCollider)
};

/// A hot dog's bounce sound, for its animations to call.
class MapGame_VRNA_HotDogScramble_Bounce : public Behaviour {
public:
    void Bounce();

private:
    Ref<Hub::SoundDefinition> m_Sound;

    LUM_TYPE(MapGame_VRNA_HotDogScramble_Bounce)
};

}
