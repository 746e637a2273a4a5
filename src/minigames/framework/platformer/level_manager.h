#pragma once

#include "core/singletons/component_singleton.h"
#include "engine/physics2d/collider2d.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu::Platformer {

using namespace Lumtree;

class Character;
class Checkpoint;

/// A platform level's players, the box within which its camera and characters keep, and its
/// checkpoints: a player whose health runs out, or who falls out of the box, is killed, and brought
/// back at the last checkpoint that it passed once the respawn delay is over, unless the level
/// brings nobody back. One a level scene.
class LevelManager : public ComponentSingleton<LevelManager> {
public:
    /// Each level's first player, as that level starts, for a game's hooks that outlive it.
    [[clang::no_destroy]] static inline constinit Event<Ref<Character>> OnPlayerInPlay;
    Event<Ref<Character>> OnPlayerKilled;
    Event<Ref<Character>> OnPlayerRespawned;

    const std::vector<Ref<Character>>& GetPlayers() const { return m_Players; }
    Rect GetLevelBounds() const { return Rect(m_BoundsCenter - m_BoundsSize / 2, m_BoundsSize); }
    void SetLevelBounds(Rect bounds);
    Ref<Checkpoint> GetCurrentCheckpoint() const { return m_CurrentCheckpoint; }
    /// The checkpoints count in the order of their x; one behind the current one is passed over.
    void SetCurrentCheckpoint(Ref<Checkpoint> checkpoint);
    /// Kills the player's health, once until it is back, and respawns it later.
    void KillPlayer(Ref<Character> player);
    /// For a level that builds itself: makes its player from the player template at `at`, the
    /// level's first player from then on.
    Ref<Character> NewLevel(Vector3 at);
    /// Shows the loading panel, fades out, frees the "level" pause and loads the scene; with no
    /// name, the game's start scene.
    void GoToLevel(std::string scene);

private:
    void OnStart() override;
    Routine RespawnLater(Ref<Character> player);
    Routine LeaveFor(std::string scene);

    Vector2 m_BoundsCenter{0, 0};
    Vector2 m_BoundsSize{100, 20};
    float m_RespawnDelay = 2;
    /// Whether a killed player comes back at all: a game whose every death ends the run keeps its
    /// hero down behind the run's result.
    bool m_Respawns = true;
    Ref<Template> m_PlayerTemplate;
    std::string m_StartScene;
    Ref<SceneObject> m_LoadingPanel;
    /// Fades in over the level as it is left.
    Ref<CanvasGroup> m_Fader;
    float m_OutroFadeDuration = 0.5f;
    /// By default the player characters in the scene as it starts.
    std::vector<Ref<Character>> m_Players;
    std::vector<Vector3> m_StartPositions;
    Ref<Checkpoint> m_CurrentCheckpoint;
    std::vector<Ref<Character>> m_Dying;

    LUM_TYPE(LevelManager)
};

/// A spot that a player's character passes to come back there, should it die.
class Checkpoint : public Behaviour, public TriggerListener2D {
public:
    /// Puts the character on the spot.
    void SpawnPlayer(const Ref<Character>& player) const;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(Checkpoint)
};

/// What happens to a character at each side of the level's box: it is held inside, killed, or let
/// go on.
enum class BoundsBehaviour { Nothing, Constrain, Kill };

/// Keeps its character within the level manager's box, side by side. It stands after the
/// character's controller, so that it sees where each step has taken it.
class CharacterLevelBounds : public Behaviour {
protected:
    /// The box to keep within: the level manager's, unless a game keeps its own copy.
    virtual std::optional<Rect> GetBounds() const;

private:
    void OnPhysicsStep() override;
    void Leave(BoundsBehaviour behaviour);

    BoundsBehaviour m_Top = BoundsBehaviour::Constrain;
    BoundsBehaviour m_Bottom = BoundsBehaviour::Kill;
    BoundsBehaviour m_Left = BoundsBehaviour::Constrain;
    BoundsBehaviour m_Right = BoundsBehaviour::Constrain;

    LUM_TYPE(CharacterLevelBounds)
};

}
