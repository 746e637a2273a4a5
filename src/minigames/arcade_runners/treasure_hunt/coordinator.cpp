/*
 * Carries the state of a treasure run from level to level: the season, the number of levels
 * played, the remaining health and the levels cleared of treasure. NewGame sets the start values,
 * LevelParameters hands out a level's season and number and moves both on, and PlayerInPlay gives
 * the character the health left so far. Picked treasures go through the points keeper, which marks
 * levels as cleared and adds the score.
 */
#include "minigames/arcade_runners/treasure_hunt/coordinator.h"

#include "engine/animation/animator/animator.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/health.h"

LUM_DESCRIBE_ENUM(ArcadeRunners::TreasureHunt::SEASON, SUMMER, AUTUM, WINTER, SPRING)
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasureCoordinator, Engine::Behaviour,
             Watched(CurrentPlayer, CurrentHealth, sceneLoadAction, season, _season, levelsPlayed,
                     playerHealth),
             Methods(SetSceneLoadAction, ResetSceneLoadAction))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasurePointsKeeper, Dudu::Platformer::PointsKeeper,
             Watched(m_LevelCounter, m_TreasureCount))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasurePickup, Dudu::Platformer::Pickup,
             Fields(m_Points, m_OnATree))

namespace ArcadeRunners::TreasureHunt {

Ref<TreasureCoordinator> TreasureCoordinator::Find() {
    return FindComponent<TreasureCoordinator>();
}

void TreasureCoordinator::OnEnable() {
    On::PlayerHealth.Add(this, &TreasureCoordinator::OnPlayerHealth);
}

void TreasureCoordinator::OnDisable() {
    On::PlayerHealth.Remove(this, &TreasureCoordinator::OnPlayerHealth);
}

void TreasureCoordinator::NewGame(float health) {
    // A test's seed builds the same run every time, whatever was drawn before, and its bumps
    // are found on physics steps laid out from its start, however long the island ran.
    Random::Reseed("Treasure Hunt");
    Time::RestartPhysicsSteps();
    random = RandomGenerator();
    _season = uint8_t(random.Next(0, SeasonsInARun));
    levelsPlayed = 0;
    playerHealth = health;
    const Ref<Dudu::Platformer::PointsKeeper> keeper = Dudu::Platformer::PointsKeeper::Instance();
    // Season, level count and health are already set by now, so a run can start without a keeper.
    if (!keeper)
        return;
    keeper->ResetPoints();
    // The levels of the run before count for nothing towards the treasure trophy.
    if (const Ref<TreasurePointsKeeper> treasures = keeper.As<TreasurePointsKeeper>())
        treasures->ResetTreasures();
}

// Wraps a counter that has reached SeasonsInARun back to 0, so the seasons repeat however many
// levels are played.
void TreasureCoordinator::SetSeason() {
    if (_season >= SeasonsInARun)
        _season = 0;
    season = SEASON(_season);
}

// Reads first and advances afterwards: the first call after NewGame reports 0 levels played, the
// second 1. Call it once per level, since each call uses up a season.
void TreasureCoordinator::LevelParameters(SEASON& levelSeason, int& played) {
    SetSeason();
    levelSeason = season;
    played = levelsPlayed;
    ++levelsPlayed;
    ++_season;
}

// A null player just clears CurrentPlayer.
void TreasureCoordinator::PlayerInPlay(Ref<Character> player) {
    CurrentPlayer = player;
    if (!player)
        return;
    // Health carried over from earlier levels replaces the character's own starting value. The
    // cast drops any fraction, so 2.5 becomes 2.
    if (const auto health = player->GetComponent<Dudu::Platformer::Health>())
        health->SetInitialHealth(int(playerHealth));
    if (const auto animator = player->GetComponentInChildren<Animator>())
        animator->SetLayerWeight(0, 1);
}

void TreasureCoordinator::OnPlayerHealth(float health, float damage) {
    CurrentHealth = health;
    // This running value is what the next PlayerInPlay hands on; CurrentHealth only mirrors the
    // last report.
    playerHealth -= damage;
}

// The range check makes -1, the level counter's value after ResetTreasures, count as not cleared.
bool TreasurePointsKeeper::IsLevelCleared(int level) const {
    return level >= 0 && level < int(m_Cleared.size()) && m_Cleared[size_t(level)];
}

void TreasurePointsKeeper::TreasurePicked(int points) {
    --m_TreasureCount;
    // Only the pick that brings the count to exactly 0 marks the level, and only when the counter
    // names a level in the list.
    if (m_TreasureCount == 0 && m_LevelCounter >= 0 && m_LevelCounter < int(m_Cleared.size()))
        m_Cleared[size_t(m_LevelCounter)] = true;
    if (std::ranges::all_of(m_Cleared, [](bool cleared) { return cleared; }))
        Hub::TrophyProgress::Add("QNBY_TREASURE", 1);
    AddPoints(points);
}

void TreasurePointsKeeper::ResetTreasures() {
    m_LevelCounter = -1;
    // Keeps the number of levels and sets each back to not cleared.
    m_Cleared.assign(m_Cleared.size(), false);
    m_TreasureCount = 0;
}

// A treasure on a tree can be taken only while the picker is climbing; others can be taken in any
// state, and the picker is not looked at.
bool TreasurePickup::CanPick(const Ref<Character>& picker) const {
    return !m_OnATree ||
           picker->Movement().GetCurrentState() == Dudu::Platformer::MovementState::LadderClimbing;
}

void TreasurePickup::Pick(const Ref<Character>&) {
    ShowFloatingScore(m_Points);
    // TreasurePicked adds the points itself, so the plain keeper is used only when the current one
    // does not count treasures; doing both would score twice.
    if (const auto keeper = Dudu::Platformer::PointsKeeper::Instance().As<TreasurePointsKeeper>())
        keeper->TreasurePicked(m_Points);
    else if (const auto points = Dudu::Platformer::PointsKeeper::Instance())
        points->AddPoints(m_Points);
}

}
