/*
 * Fills a block of the level with pieces from the element pool. BuildBlock first learns its block
 * number, turns it into a difficulty row, hangs the throwers, has the stretches built, and then
 * goes over MyElements to put pick-ups and enemies on marked spots. The marker components at the
 * end carry no code: they are found by type, and their objects serve as parents or as a sign. The
 * passes depend on each other's results, so their order matters.
 */
#include "minigames/arcade_runners/vulture_escape/obstacles.h"

#include "minigames/arcade_runners/vulture_escape/element_pool.h"
#include "minigames/arcade_runners/vulture_escape/throwers.h"
#include "minigames/framework/platformer/elements.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::BuildObstacles, ArcadeRunners::Vulture::Build,
             Watched(elementNumber, numThrowers, enemyThreshold, axLocations))
LUM_DESCRIBE(ArcadeRunners::Vulture::TreasurePlacholder, Engine::Behaviour)
LUM_DESCRIBE(ArcadeRunners::Vulture::EnemyPlaceholder, Engine::Behaviour)
LUM_DESCRIBE(ArcadeRunners::Vulture::Treasure, Engine::Behaviour)

namespace ArcadeRunners::Vulture {
namespace {

struct Difficulty {
    // An upper limit, as PlaceThrowers also stops when it runs out of places.
    int throwers;
    // Elements in a row that may fail the enemy roll; one more failure forces an enemy. With 5 the
    // sixth failure does so, with 1 the second.
    int enemyThreshold;
};

/// By obstacle block number, from 1; later blocks take the last row.
constexpr std::array<Difficulty, 7> Difficulties = {{
    {4, 5},
    {5, 5},
    {6, 4},
    {7, 3},
    {10, 2},
    {15, 2},
    {20, 1},
}};

/// The first block's calm start: empty stretches, the first ones without a pick-up.
constexpr int CalmElements = 9;
// Counted within the calm ones: stretches 1 to 5 lose their pick-up spot, 6 to 9 keep it.
constexpr int BareElements = 5;
constexpr int ThrowerSpacing = 4;
constexpr float ThrowerHeight = 6;
/// An antidote after this many ordinary pick-ups.
constexpr int PickupsBeforeAntidote = 4;
constexpr int EnemyOneIn = 5;
constexpr float TreasureDrop = 0.8f;

// The loop returns on its first pass, so further spots on the same element stay unused. Null means
// that there is no spot.
template <class Marker>
Ref<SceneObject> FirstActiveSpot(const Ref<SceneObject>& element) {
    for (const Ref<Marker>& spot : element->GetComponentsInChildren<Marker>())
        return spot->GetObject();
    return nullptr;
}

}

// The element count restarts with each fill, as GetSceneObject measures the calm start by it.
// Without a builder the block number and length stay as they were.
void BuildObstacles::BuildBlock() {
    elementNumber = 0;
    if (!init)
        Init();
    if (!lb)
        lb = GetComponentInParent<LevelBuilder>(Search::WithInactive);
    if (!lb)
        lb = FindComponent<LevelBuilder>();
    if (lb) {
        BlockNumber = lb->GetObstacleBlockNumber();
        levelLenght = lb->GetLevelLenght();
    }
    DestroyElements();
    pos = {};
    // Reads BlockNumber, so it comes after the builder was asked, and before the throwers and
    // enemies that use its row.
    SetDificulty();
    PlaceThrowers();
    BuildElements();
    PlaceItem();
    PlaceEnemies();
}

// Runs on the first fill only; later fills keep the same checkpoint, set halfway along the block.
void BuildObstacles::Init() {
    init = true;
    chekpoint = elementPool ? elementPool->GetItem(ITEM::CHEKPOINT) : nullptr;
    if (chekpoint) {
        chekpoint->SetParent(GetObject());
        chekpoint->SetLocalPosition({float(BlockSize / 2), 5, GetObject()->GetPosition().z});
    }
    axLocations.clear();
}

void BuildObstacles::SetDificulty() {
    // Block 3 gives index 2, so 6 throwers and a threshold of 4. Block 9 is clamped to 7 and gets
    // the last row; 0 or less gets the first.
    const Difficulty& row =
        Difficulties[size_t(std::clamp(BlockNumber, 1, int(Difficulties.size())) - 1)];
    numThrowers = row.throwers;
    enemyThreshold = row.enemyThreshold;
}

Ref<SceneObject> BuildObstacles::GetSceneObject() {
    if (!elementPool)
        return nullptr;
    ++elementNumber;
    Ref<SceneObject> element;
    if (BlockNumber > 1 || elementNumber > CalmElements) {
        element = elementPool->GetRandomElement(RANDOMELEMENT::OBSTACLE);
    } else {
        element = elementPool->GetItem(ITEM::NO_OBSTACLE);
        if (element && elementNumber <= BareElements) {
            // PlaceItem looks for active spots later, so switching this one off leaves the stretch
            // without a pick-up.
            if (const Ref<SceneObject> spot = FirstActiveSpot<TreasurePlacholder>(element))
                spot->SetActive(false);
        }
    }
    if (element) {
        if (const auto data = element->GetComponent<Dudu::Platformer::ElementData>())
            data->SetBlock(BlockNumber, levelLenght);
    }
    return element;
}

// Expects an empty list: values are appended, but the shuffle swaps from index 0. Each position
// trades with itself or a later one, so no value is lost or doubled.
void BuildObstacles::GenerateLocations(std::vector<int>& list, int count) {
    for (int i = 0; i < count; ++i)
        list.push_back(ThrowerSpacing * i);
    for (int i = 0; i < count; ++i)
        std::swap(list[size_t(i)], list[size_t(i + random.Next(count - i))]);
}

// Index 0 has to be asked for first, as it fills the list. An index past the last place makes at()
// throw.
float BuildObstacles::GetX(int index) {
    if (index == 0) {
        axLocations.clear();
        GenerateLocations(axLocations, BlockSize / ThrowerSpacing);
    }
    return float(axLocations.at(size_t(index)));
}

void BuildObstacles::PlaceThrowers() {
    if (!elementPool)
        return;
    // One thrower per place; without this limit the later rows could ask GetX for an index that it
    // does not have.
    const int places = BlockSize / ThrowerSpacing;
    for (int index = 0; index < numThrowers && index < places; ++index) {
        const float x = GetX(index);
        const Ref<SceneObject> thrower = elementPool->GetItem(ITEM::AX_THROWER);
        if (!thrower)
            continue;
        thrower->SetParent(GetObject());
        if (const Ref<AxThrower> throws = thrower->GetComponent<AxThrower>())
            throws->SetThrower(random.Next() % 2 == 0, BlockNumber);
        thrower->SetLocalPosition({x, ThrowerHeight, 0});
        MyElements.push_back(thrower);
    }
}

void BuildObstacles::PlaceItem() {
    int i = 0;
    for (const Ref<SceneObject>& element : std::vector(MyElements)) {
        const Ref<SceneObject> spot =
            element ? FirstActiveSpot<TreasurePlacholder>(element) : nullptr;
        if (!spot)
            continue;
        Ref<SceneObject> pickup;
        // The counter is 5 after five ordinary pick-ups, so the sixth is an antidote. It then
        // restarts at 1, not 0, so four ordinary ones lead to the next antidote, the eleventh.
        if (i > PickupsBeforeAntidote) {
            pickup = elementPool->GetItem(ITEM::ANTIDOTE);
            i = 0;
        } else {
            pickup = elementPool->GetRandomElement(RANDOMELEMENT::PICKABLE_ITEM);
        }
        // Counts the spot even if the pool had nothing to give.
        ++i;
        if (!pickup)
            continue;
        pickup->SetParent(spot);
        pickup->SetLocalPosition({});
    }
}

// Each element has a one in five chance of an enemy, and c counts the failures since the last
// success. An element without an enemy spot rolls and resets the count too, although GetEnemy then
// places nothing.
void BuildObstacles::PlaceEnemies() {
    int c = 0;
    for (const Ref<SceneObject>& element : std::vector(MyElements)) {
        if (!element)
            continue;
        if (random.Next() % EnemyOneIn == 0) {
            GetEnemy(element);
            c = 0;
        } else {
            ++c;
        }
        if (c > enemyThreshold) {
            GetEnemy(element);
            c = 0;
        }
    }
}

void BuildObstacles::GetEnemy(const Ref<SceneObject>& element) {
    const Ref<SceneObject> spot = FirstActiveSpot<EnemyPlaceholder>(element);
    if (!spot || !elementPool)
        return;
    const Ref<SceneObject> enemy = elementPool->GetRandomElement(RANDOMELEMENT::EASY_ENEMY);
    if (!enemy)
        return;
    enemy->SetParent(spot);
    enemy->SetLocalPosition(enemy->GetComponent<Treasure>() ? Vector3(0, -TreasureDrop, 0)
                                                            : Vector3());
}

}
