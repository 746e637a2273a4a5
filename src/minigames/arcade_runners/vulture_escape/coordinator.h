#pragma once

#include "minigames/framework/platformer/points_keeper.h"

namespace Engine {
class AudioSource;
}

namespace Dudu::Platformer {
class Character;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;
using Dudu::Platformer::Character;

/// Takes the vulture escape from scene to scene and keeps what a run needs across them: the hero
/// of the level in play and the level's length. One lasts from the game's launch to its quit, on
/// the game's own object; a copy that a later scene brings takes itself away.
class VultureCoordinator : public Behaviour {
public:
    static constexpr int LevelLength = 500;

    /// The one of the game; found in the loaded scenes when none is known yet. May be none.
    static Ref<VultureCoordinator> Instance();
    /// Forgotten as the game quits, so that a later launch finds a fresh one.
    static void ForgetInstance() { s_Instance = nullptr; }

    /// Loads a scene of the game in place of the one showing. A new game (`reset`) starts the
    /// ambient music and the level's full length; any other load stops the music.
    void GotoScene(std::string levelName, bool reset);
    /// Loads a scene and keeps nothing of it.
    void LOAD(std::string levelname);
    /// The level's first player, as the level starts.
    void PlayerInPlay(Ref<Character> player);

    Ref<Character> GetCurrentPlayer() const { return CurrentPlayer; }
    int GetDificulty() const { return Dificulty; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadNewScene(std::string levelName);

    static inline Ref<VultureCoordinator> s_Instance;

    Ref<Character> CurrentPlayer;
    int Dificulty = LevelLength;
    SceneLoad m_Load;
    RoutineHandle m_LoadRoutine;
    Ref<AudioSource> AmbientSound;

    LUM_TYPE(VultureCoordinator)
};

/// The run's points with the vulture escape's extras: the points made since the hero was last
/// hit, and the two trophies that both counts earn on every pick-up past their marks.
class VulturePointsKeeper : public Dudu::Platformer::PointsKeeper {
public:
    static constexpr int MEDAL_POINTS = 10;
    static constexpr int MEDAL_NO_HIT_POINTS = 200;

    int GetPointsWithoutGettingHit() const { return PointsWithoutGettingHit; }
    void AddPoints(int points) override;
    void SetPoints(int points) override;
    void ResetPoints() override;
    /// The hero was hit.
    void ResetNoHit() { PointsWithoutGettingHit = 0; }

private:
    int PointsWithoutGettingHit = 0;

    LUM_TYPE(VulturePointsKeeper)
};

}
