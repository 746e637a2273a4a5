/*
 * Builds a level from a table of plans chosen by how many levels were played. The season and
 * number come from the coordinator on creation. On start the light, bounds, walls and start piece
 * are set, the player is put at the start, and a routine then fills the rows one by one and lays
 * the floor last. While enabled, it also stores the player's health after each hit, so that the
 * next level can take it up.
 */
#include "minigames/arcade_runners/treasure_hunt/level_builder.h"

#include "minigames/arcade_runners/treasure_hunt/frame.h"
#include "minigames/arcade_runners/treasure_hunt/light.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/level_manager.h"

LUM_DESCRIBE(ArcadeRunners::TreasureHunt::LevelBuilder, Engine::Behaviour,
             Fields(Row1, Row2, Row3, Row4, Floor),
             Watched(season, platformSeason, exitSeason, floorSeason, levelsPlayed))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::LevelBounds, Engine::Behaviour,
             Fields(Summer, Winter, Autum))

namespace ArcadeRunners::TreasureHunt {
namespace {

struct Row {
    int enemies;
    int treasures;
    int maxGap;
};

/// What a level of each difficulty is made of.
struct LevelPlan {
    // exitRow counts from 0. The camera-independent bounds are given twice, as centre and half
    // width and as edges, and the two must agree: 10 - 11 = -1 and 10 + 11 = 21 in the first plan.
    int rowSize;
    std::array<Row, LevelBuilder::Rows> rows;
    int exitRow;
    float dimDelay, dimTime;
    float centreX, extentX;
    float min, max;
    float startX;
};

// Indexed by Difficulty, whose results run from 0 to 5, so the number of plans and the cap there
// must change together.
constexpr std::array<LevelPlan, 6> Plans = {{
    {20, {{{0, 2, 1}, {0, 2, 1}, {1, 3, 1}, {1, 5, 1}}}, 0, 30, 120, 10, 11, -1, 21, 10},
    {35, {{{0, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 5, 1}}}, 1, 15, 100, 17.5f, 25, -7.5f, 42.5f, 15},
    {50, {{{2, 2, 1}, {2, 2, 1}, {3, 5, 1}, {6, 6, 1}}}, 1, 10, 60, 25, 30, -5, 55, 20},
    {60, {{{1, 4, 1}, {2, 5, 1}, {3, 6, 1}, {5, 10, 3}}}, 1, 5, 60, 30, 37, -7, 67, 25},
    {70, {{{2, 3, 1}, {2, 3, 2}, {5, 5, 2}, {6, 10, 3}}}, 2, 1, 60, 35, 44, -9, 79, 30},
    {80, {{{3, 5, 1}, {4, 5, 2}, {5, 6, 2}, {8, 10, 3}}}, 2, 1, 50, 40, 50, -10, 90, 40},
}};

struct SeasonKinds {
    RANDOMELEMENT platform;
    ITEM exit;
    RANDOMELEMENT floor;
};

// Indexed by SEASON, so the entries keep its order, summer first and spring last. The piece enums
// start with spring instead, so their values can't serve as the index.
constexpr std::array<SeasonKinds, 4> Kinds = {{
    {RANDOMELEMENT::PLATFORM_SUMMER, ITEM::EXIT_SUMMER, RANDOMELEMENT::FLOOR_SUMMER},
    {RANDOMELEMENT::PLATFORM_AUTUM, ITEM::EXIT_AUTUM, RANDOMELEMENT::FLOOR_AUTUM},
    {RANDOMELEMENT::PLATFORM_WINTER, ITEM::EXIT_WINTER, RANDOMELEMENT::FLOOR_WINTER},
    {RANDOMELEMENT::PLATFORM_SPRING, ITEM::EXIT_SPRING, RANDOMELEMENT::FLOOR_SPRING},
}};

/// The box reaches this far up and down, and in depth.
constexpr float ExtentY = 20;
constexpr float WallHeight = -2.5f;
constexpr float StartHeight = -1.5f;
constexpr float RowPause = 0.1f;

}

// The first level has a step of its own, and then each step comes at a multiple of five: 0 gives
// 0, 1 to 4 give 1, 5 to 9 give 2, and 20 or more gives 5.
int LevelBuilder::Difficulty(int played) {
    if (played < 1)
        return 0;
    return std::min(5, played / 5 + 1);
}

void LevelBuilder::OnCreate() {
    // The call also moves the coordinator on to the next level, so it is made once per level. With
    // no coordinator the fields keep their initial values.
    if (const Ref<TreasureCoordinator> coordinator = TreasureCoordinator::Find())
        coordinator->LevelParameters(season, levelsPlayed);
}

void LevelBuilder::OnStart() {
    levelManager = Dudu::Platformer::LevelManager::Instance();
    elementPool = FindComponent<ElementPool>();
    mainLight = FindComponent<MainLight>();
    rows = {Row1, Row2, Row3, Row4};
    SetSeason(season);
    // This makes m_Start, whose position the player needs below, so it must come before NewLevel.
    // It also uses the manager, pool and light looked up above.
    SetRowParameters(levelsPlayed);
    if (levelManager && m_Start) {
        const Ref<Character> player = levelManager->NewLevel(m_Start->GetPosition());
        if (const auto keeper =
                Dudu::Platformer::PointsKeeper::Instance().As<TreasurePointsKeeper>())
            keeper->NewLevel();
        if (const Ref<TreasureCoordinator> coordinator = TreasureCoordinator::Find();
            coordinator && player)
            coordinator->PlayerInPlay(player);
    }
    routine.Stop();
    routine = StartRoutine(BuildRows());
}

void LevelBuilder::OnEnable() {
    On::PlayerHealth.Add(this, &LevelBuilder::StoreHealth);
}

void LevelBuilder::OnDisable() {
    routine.Stop();
    On::PlayerHealth.Remove(this, &LevelBuilder::StoreHealth);
}

void LevelBuilder::StoreHealth(float health, float) {
    // Static storage keeps the value when this scene and its player are gone.
    PersistentHealth::Value = health;
}

void LevelBuilder::SetSeason(SEASON levelSeason) {
    // A season outside the table falls back to entry 0, summer, rather than reading past the end.
    const size_t index = size_t(levelSeason) < Kinds.size() ? size_t(levelSeason) : 0;
    platformSeason = Kinds[index].platform;
    exitSeason = Kinds[index].exit;
    floorSeason = Kinds[index].floor;
}

void LevelBuilder::SetRowParameters(int played) {
    const int d = Difficulty(played);
    Log::Info("{}  {} {}", played, d, EnumName(season));
    const LevelPlan& plan = Plans[size_t(d)];
    for (int row = 0; row < Rows; ++row) {
        const Row& settings = plan.rows[size_t(row)];
        // Just one row, the one whose index equals exitRow, is told to hold the exit.
        rowParameters[size_t(row)] = {
            plan.rowSize, settings.enemies,   settings.treasures, 1, settings.maxGap,
            true,         row == plan.exitRow};
    }
    if (mainLight)
        mainLight->SetLight(plan.dimDelay, plan.dimTime);
    if (levelManager)
        levelManager->SetLevelBounds(
            Rect({plan.centreX - plan.extentX, -ExtentY}, {2 * plan.extentX, 2 * ExtentY}));
    PlaceLevelBounds(plan.min, plan.max);
    if (elementPool) {
        m_Start = elementPool->GetItem(ITEM::START);
        if (m_Start)
            m_Start->SetPosition({plan.startX, StartHeight, 0});
    }
}

void LevelBuilder::PlaceLevelBounds(float min, float max) {
    if (!elementPool)
        return;
    // Each wall stands one unit outside the edge, so edges of -1 and 21 put the walls at -2 and
    // 22.
    const std::pair<ITEM, float> walls[] = {{ITEM::LEVEL_BOUND_LEFT, min - 1},
                                            {ITEM::LEVEL_BOUND_RIGHT, max + 1}};
    for (const auto& [which, x] : walls) {
        const Ref<SceneObject> wall = elementPool->GetItem(which);
        if (!wall)
            continue;
        wall->SetPosition({x, WallHeight, 0});
        if (const Ref<LevelBounds> looks = wall->GetComponent<LevelBounds>())
            looks->SetBoundSeason(season);
    }
}

void LevelBuilder::BuildFloor() {
    // The type is qualified because this method's own name hides it inside the class.
    if (const Ref<TreasureHunt::BuildFloor> floor =
            Floor ? Floor->GetComponent<TreasureHunt::BuildFloor>() : nullptr) {
        floor->SetSeason(floorSeason);
        floor->NewFloor(FloorSegments);
    }
}

Routine LevelBuilder::BuildRows() {
    // A missing row is skipped but still takes its pause, so the floor comes about 0.4 seconds
    // after the first row. Season and parameters are set before NewRow.
    for (size_t i = 0; i < rowParameters.size(); ++i) {
        if (const Ref<BuildRow> row = rows[i] ? rows[i]->GetComponent<BuildRow>() : nullptr) {
            row->SetSeason(platformSeason, exitSeason);
            row->RowConstruction(rowParameters[i]);
            row->NewRow();
        }
        co_await Seconds(RowPause);
    }
    BuildFloor();
}

void LevelBounds::OnCreate() {
    // All looks start hidden, so that SetBoundSeason has only to show one.
    for (const Ref<SceneObject>& look : {Summer, Winter, Autum}) {
        if (look)
            look->SetActive(false);
    }
}

void LevelBounds::SetBoundSeason(SEASON boundSeason) {
    // Spring shares the autumn look, and a value past the last season shows none. Nothing hides a
    // look shown earlier, so a wall is given its season once.
    const Ref<SceneObject> look = boundSeason == SEASON::SUMMER   ? Summer
                                  : boundSeason == SEASON::WINTER ? Winter
                                  : boundSeason <= SEASON::SPRING ? Autum
                                                                  : nullptr;
    if (look)
        look->SetActive(true);
}

}
