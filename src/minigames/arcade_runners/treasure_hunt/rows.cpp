/*
 * Fills a level's rows and floor with pieces drawn from the element pool. A row needs
 * RowConstruction and SetSeason before NewRow, which clears the old pieces, lays new ones from
 * left to right and then puts treasures and rats on the placeholders that those pieces carry.
 * Build holds the laying loop and BuildRow supplies the pieces and the exit through overrides.
 * MyElements links the two stages: only pieces that passed the boundary check are in it, so only
 * they are searched for spots. The floor is simpler, with evenly spaced segments and fixed
 * enemies.
 */
#include "minigames/arcade_runners/treasure_hunt/rows.h"

#include "engine/animation/animator/animator.h"
#include "minigames/arcade_runners/treasure_hunt/coordinator.h"
#include "minigames/arcade_runners/treasure_hunt/level_builder.h"

LUM_DESCRIBE_RECORD(ArcadeRunners::TreasureHunt::RowParameters,
                    Fields(RowSize, NumEnemies, NumTreasure, MinGapSize, MaxGapSize, RandomGap,
                           ExitRow))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::Build, Engine::Behaviour,
             Fields(RowSize, RandomGap, MaxGapSize, MinGapSize),
             Watched(MyElements, exitRow, hasExit, forceExit))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::BuildRow, ArcadeRunners::TreasureHunt::Build,
             Watched(numEnemies, numTreasure, platformSeason, exitSeason))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::BuildFloor, Engine::Behaviour, Watched(myThings))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasurePlaceholder, Engine::Behaviour, Fields(Tree))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::EnemyPlaceholder, Engine::Behaviour)

namespace ArcadeRunners::TreasureHunt {
namespace {

using Dudu::Platformer::ElementData;

/// A draw of ten that places the exit early: one in five.
constexpr int ExitDrawTop = 10;
// Draws run from 0 to 9, and only 8 and 9 reach this limit.
constexpr int ExitDrawFrom = 8;
constexpr float FloorTreasureHeight = -2.6f;
constexpr Vector3 FloorEnemies[] = {{5, 1, 0}, {60, 1, 0}};
constexpr float FloorSegmentStart = 12;
constexpr float TreasurePace = 0.4f;
constexpr float ShimmerChange = 2;
constexpr float SlowestShimmer = 0.05f, FastestShimmer = 0.5f;

// Gathers the spots of one kind from all the pieces into a single list, so that a later shuffle
// spreads things over the whole row and not piece by piece.
template <class Spot>
std::vector<Ref<Spot>> SpotsOf(const std::vector<Ref<SceneObject>>& elements) {
    std::vector<Ref<Spot>> spots;
    for (const Ref<SceneObject>& element : elements) {
        if (!element)
            continue;
        for (const Ref<Spot>& spot : element->GetComponentsInChildren<Spot>())
            spots.push_back(spot);
    }
    return spots;
}

}

void Build::OnCreate() {
    elementPool = FindComponent<ElementPool>();
    levelBuilder = FindComponent<LevelBuilder>();
}

void Build::DestroyElements() {
    for (const Ref<SceneObject>& element : MyElements) {
        if (element)
            Destroy(element);
    }
    MyElements.clear();
}

Ref<SceneObject> Build::GetSceneObject() {
    return elementPool ? elementPool->GetRandomElement(RANDOMELEMENT::PLATFORM_SUMMER) : nullptr;
}

Ref<SceneObject> Build::GetEXIT() {
    return elementPool ? elementPool->GetItem(ITEM::EXIT_WINTER) : nullptr;
}

// x is the left edge of the next piece at the top of each pass. With pieces 4 wide, a fixed gap of
// 2 and a RowSize of 10, centres fall at 2 and 8; the next edge would be 12, which ends the loop.
void Build::BuildElements() {
    if (RowSize < 1)
        return;
    float x = 0;
    for (int placements = 1; x < float(RowSize); ++placements) {
        Ref<SceneObject> element = GetSceneObject();
        Ref<ElementData> data = element ? element->GetComponent<ElementData>() : nullptr;
        // The exit may take the place of the drawn piece and its data, so this comes before data
        // is checked or measured.
        SetExit(element, data, x);
        if (!data) {
            // Without a size the row cannot advance, so building stops here; pieces already laid
            // stay.
            Log::Error("[Build] '{}' has no platform pieces with an ElementData to lay",
                       GetObject()->GetName());
            if (element)
                Destroy(element);
            return;
        }
        x += data->GetSize() / 2;
        pos.x = x;
        element->SetParent(GetObject());
        element->SetLocalPosition(pos);
        // The data must know its centre before CheckBoundary asks it for its edges.
        data->SetX(x);
        float next = x + data->GetSize() / 2;
        // The upper bound of a draw is left out, hence the + 1: limits of 1 and 3 give gaps of 1,
        // 2 or 3.
        if (RandomGap)
            next += float(MinGapSize == MaxGapSize ? MinGapSize
                                                   : random.Next(MinGapSize, MaxGapSize + 1));
        CheckBoundary(element, data, next);
        // A rejected piece leaves x where it was, so this limit is what ends the loop when no
        // drawn piece is small enough.
        if (placements >= MostPlacements)
            return;
        x = next;
    }
}

void Build::CheckBoundary(const Ref<SceneObject>& element, const Ref<ElementData>& data,
                          float& next) {
    bool fits = true;
    // While the exit is still to come, the last ExitRoom of the row is kept for it. A piece that
    // reaches into that room is dropped, and forceExit makes the next pass place the exit there
    // without a draw.
    if (exitRow && !hasExit && data->GetXmax() > float(RowSize - ExitRoom)) {
        forceExit = true;
        // A piece that ends exactly at RowSize still fits.
        fits = false;
    } else if (data->GetXmax() > float(RowSize)) {
        fits = false;
    }
    if (fits) {
        MyElements.push_back(element);
        return;
    }
    Destroy(element);
    // Going back to the rejected piece's left edge also drops the gap just added, so the next try
    // starts from the same place.
    next = data->GetXmin();
}

void BuildRow::SetSeason(RANDOMELEMENT platform, ITEM exit) {
    platformSeason = platform;
    exitSeason = exit;
}

void BuildRow::RowConstruction(const RowParameters& parameters) {
    RowSize = parameters.RowSize;
    numEnemies = parameters.NumEnemies;
    numTreasure = parameters.NumTreasure;
    MinGapSize = parameters.MinGapSize;
    MaxGapSize = parameters.MaxGapSize;
    RandomGap = parameters.RandomGap;
    exitRow = parameters.ExitRow;
}

Ref<SceneObject> BuildRow::GetSceneObject() {
    return elementPool ? elementPool->GetRandomElement(platformSeason) : nullptr;
}

Ref<SceneObject> BuildRow::GetEXIT() {
    return elementPool ? elementPool->GetItem(exitSeason) : nullptr;
}

// The order matters: the old pieces must be out of MyElements before building, and the new ones in
// it before treasures and rats look for spots.
void BuildRow::NewRow() {
    DestroyElements();
    pos = {};
    BuildElements();
    PlaceItem();
    PlaceEnemies();
}

void BuildRow::SetExit(Ref<SceneObject>& element, Ref<ElementData>& data, float) {
    if (!exitRow || hasExit)
        return;
    // An exit row draws before each piece until it has its exit; forceExit skips the draw.
    if (!forceExit && random.Next(ExitDrawTop) < ExitDrawFrom)
        return;
    forceExit = false;
    const Ref<SceneObject> exit = GetEXIT();
    if (!exit)
        return;
    // The piece drawn for this place is destroyed, since the exit takes it over and nothing else
    // would hold it.
    if (element)
        Destroy(element);
    element = exit;
    data = exit->GetComponent<ElementData>();
    hasExit = true;
}

template <class T>
void BuildRow::Randomize(std::vector<T>& list) {
    // Each place swaps with itself or a later one, so taking spots from the front afterwards is a
    // random choice without repeats.
    const int count = int(list.size());
    for (int index = 0; index < count; ++index)
        std::swap(list[size_t(index)], list[size_t(index + random.Next(count - index))]);
}

void BuildRow::PlaceItem() {
    std::vector<Ref<TreasurePlaceholder>> spots = SpotsOf<TreasurePlaceholder>(MyElements);
    Randomize(spots);
    // The count is cut to the spots there are and kept: 5 wanted on 3 spots becomes 3, and 3 is
    // what the points keeper is told.
    numTreasure = std::min(numTreasure, int(spots.size()));
    for (int i = 0; i < numTreasure && elementPool; ++i) {
        const Ref<TreasurePlaceholder>& spot = spots[size_t(i)];
        const Ref<SceneObject> treasure = elementPool->GetRandomElement(
            spot->IsTree() ? RANDOMELEMENT::TREASURE_TREE : RANDOMELEMENT::TREASURE_GROUND);
        if (!treasure)
            continue;
        treasure->SetParent(spot->GetObject());
        treasure->SetLocalPosition({});
        // The treasure must already be a child of the spot, because the spot looks for the
        // animator among its children.
        spot->TreasureAnimation();
    }
    if (const auto keeper = Dudu::Platformer::PointsKeeper::Instance().As<TreasurePointsKeeper>())
        keeper->AddTreasures(numTreasure);
}

void BuildRow::PlaceEnemies() {
    std::vector<Ref<EnemyPlaceholder>> spots = SpotsOf<EnemyPlaceholder>(MyElements);
    Randomize(spots);
    // As with treasures, the count is capped, which keeps the index below within the list.
    numEnemies = std::min(numEnemies, int(spots.size()));
    for (int i = 0; i < numEnemies && elementPool; ++i) {
        const Ref<SceneObject> rat = elementPool->GetRandomElement(RANDOMELEMENT::RATT);
        if (!rat)
            continue;
        rat->SetParent(spots[size_t(i)]->GetObject());
        rat->SetLocalPosition({});
    }
}

void BuildFloor::OnCreate() {
    elementPool = FindComponent<ElementPool>();
}

void BuildFloor::NewFloor(int floorLength) {
    if (!elementPool)
        return;
    for (int i = 0; i < floorLength; ++i) {
        // The first segment is centred at 12 and each later one is SegmentSpacing further on.
        const float x = SegmentSpacing * float(i) + FloorSegmentStart;
        pos.x = x;
        const Ref<SceneObject> segment = elementPool->GetRandomElement(floorSeason);
        if (!segment)
            continue;
        segment->SetParent(GetObject());
        segment->SetLocalPosition(pos);
        if (const Ref<ElementData> data = segment->GetComponent<ElementData>())
            data->SetX(x);
        if (const Ref<SceneObject> treasure =
                elementPool->GetRandomElement(RANDOMELEMENT::TREASURE_GROUND)) {
            treasure->SetParent(segment);
            // The segment was placed relative to the floor object, but this position is in world
            // space, so the two line up in x while the floor object stands unscaled at x = 0.
            treasure->SetPosition({x, FloorTreasureHeight, 0});
            myThings.push_back(treasure);
        }
    }
    // These enemies stand at fixed world positions, however many segments the floor has.
    for (const Vector3& at : FloorEnemies) {
        if (const Ref<SceneObject> enemy = elementPool->GetItem(ITEM::ENEMY)) {
            enemy->SetParent(GetObject());
            enemy->SetPosition(at);
            myThings.push_back(enemy);
        }
    }
}

void TreasurePlaceholder::TreasureAnimation() {
    // Until this runs the animator is null and OnFrame does nothing, so spots left empty stay
    // idle.
    animator = GetComponentInChildren<Animator>();
    if (animator)
        animator->SetSpeed(TreasurePace);
}

void TreasurePlaceholder::OnFrame() {
    if (!animator)
        return;
    timer += Time::Delta();
    // A little over every two seconds the treasure gets a new random pace from 0.05 to 0.5, in
    // place of the 0.4 it starts with.
    if (timer > ShimmerChange) {
        animator->SetSpeed(SlowestShimmer +
                           float(m_Random.NextDouble()) * (FastestShimmer - SlowestShimmer));
        timer = 0;
    }
}

}
