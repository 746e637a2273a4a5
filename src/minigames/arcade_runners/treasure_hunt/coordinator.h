#pragma once

#include "minigames/framework/platformer/pickups.h"
#include "minigames/framework/platformer/points_keeper.h"

namespace Dudu::Platformer {
class Character;
}

namespace ArcadeRunners::TreasureHunt {

using namespace Lumtree;
using Dudu::Platformer::Character;

/// The seasons of the levels; a run goes through the first three.
enum class SEASON : uint8_t { SUMMER, AUTUM, WINTER, SPRING };

/// The run's health events: each hit of the player's health tells its health now and the damage.
struct On {
    [[clang::no_destroy]] static inline constinit Event<float, float> PlayerHealth;
};

/// The treasure hunt's run through its levels: the seasons in turn from a random first one, the
/// number of levels begun, the health that the player carries from level to level, and what the
/// start screen does when it next opens. One lasts from the game's launch to its quit.
class TreasureCoordinator : public Behaviour {
public:
    static constexpr int SeasonsInARun = 3;

    /// Found in the loaded scenes; may be none.
    static Ref<TreasureCoordinator> Find();

    void NewGame(float playerHealth);
    /// The next level's season and number, and moves both on.
    void LevelParameters(SEASON& season, int& levelsPlayed);
    void SetSeason();
    void SetSceneLoadAction(std::string action) { sceneLoadAction = std::move(action); }
    void ResetSceneLoadAction() { sceneLoadAction.clear(); }
    const std::string& GetSceneLoadAction() const { return sceneLoadAction; }
    void PlayerInPlay(Ref<Character> player);
    void OnPlayerHealth(float health, float damage);

    Ref<Character> GetCurrentPlayer() const { return CurrentPlayer; }
    float GetCurrentHealth() const { return CurrentHealth; }
    float GetCarriedHealth() const { return playerHealth; }
    SEASON GetSeason() const { return season; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Character> CurrentPlayer;
    float CurrentHealth = 0;
    std::string sceneLoadAction;
    SEASON season = SEASON::SUMMER;
    uint8_t _season = 0;
    int levelsPlayed = 0;
    RandomGenerator random;
    float playerHealth = 0;

    LUM_TYPE(TreasureCoordinator)
};

/// The run's points with the treasure hunt's bookkeeping: the levels begun, the treasures still
/// to find in this one, and whether each of the first levels was cleared of them all, which earns
/// a trophy once every one was.
class TreasurePointsKeeper : public Dudu::Platformer::PointsKeeper {
public:
    static constexpr int TrackedLevels = 3;

    int GetLevelCounter() const { return m_LevelCounter; }
    int GetTreasureCount() const { return m_TreasureCount; }
    bool IsLevelCleared(int level) const;
    /// A level begins.
    void NewLevel() { ++m_LevelCounter; }
    /// A row hid this many more treasures.
    void AddTreasures(int count) { m_TreasureCount += count; }
    /// A treasure found, worth its points.
    void TreasurePicked(int points);
    void ResetTreasures();

private:
    int m_LevelCounter = -1;
    int m_TreasureCount = 0;
    std::vector<bool> m_Cleared = std::vector<bool>(TrackedLevels);

    LUM_TYPE(TreasurePointsKeeper)
};

/// A treasure that the player takes by touching it, worth its points; one on a tree is taken only
/// while the player climbs.
class TreasurePickup : public Dudu::Platformer::Pickup {
public:
    static constexpr int TreasurePoints = 10;

private:
    bool CanPick(const Ref<Character>& picker) const override;
    void Pick(const Ref<Character>& picker) override;

    int m_Points = TreasurePoints;
    bool m_OnATree = false;

    LUM_TYPE(TreasurePickup)
};

}
