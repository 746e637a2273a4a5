/*
 * Decides when Grimbo throws something and what it is. RunDropTimer counts down a gap and then
 * asks DropItemTime, which rolls between point items, power-ups and penalties, subject to what is
 * already on stage or running. Templates mostly come from shuffled piles that refill themselves,
 * so a pile goes through its whole set before it is shuffled anew. Throw creates the chosen item
 * at Grimbo and restarts dropWatch, which forces a point item when nothing has been thrown for too
 * long.
 */
#include "minigames/arcade_runners/haunted_house/application_controller.h"
#include "minigames/arcade_runners/haunted_house/drop_item.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/grimbo.h"

namespace ArcadeRunners::HauntedHouse {
namespace {

/// The shortest gap after a drop.
constexpr float ShortestGap = 0.2f;
/// Items leave Grimbo's hands this far above him.
constexpr float ThrowRise = 0.5f;

}

// Turns a rate into seconds and varies it by whole seconds either way, from 20 drops a minute up.
// At 30 a minute the gap is 2; a spread of 2 makes it 4 or 0, and 0, being under 0.1, becomes 0.2.
float GameController::NextDropGap(int dropsPerMinute) {
    const float gap = 60.0f / float(dropsPerMinute);
    const int spread = dropsPerMinute < 20 ? 0 : Random::Range(0, dropsPerMinute / 10);
    const int sign = Random::Value() < 0.5f ? 1 : -1;
    const float chosen = gap + float(sign * spread);
    return chosen < 0.1f ? ShortestGap : chosen;
}

void GameController::RunDropTimer() {
    // Before the tutorial has run there is no waiting: the time is put below zero and the drop
    // follows in the same call.
    if (GameTutorialHasRun)
        TargetTime -= Time::Delta();
    else
        TargetTime = -0.1f;
    if (TargetTime > 0)
        return;
    // A drop that falls due while Grimbo is commenting is skipped, not put off, as a new gap
    // starts either way.
    if (!GrimboScript || !GrimboScript->IsCommenting())
        DropItemTime();
    TargetTime = NextDropGap(DropItemsFrequency);
    // Fractions add up until they pass 1, then the rate rises by one drop a minute. With an
    // intensifier of 0.25 the fourth drop makes exactly 1, which is not enough, so the fifth
    // raises it.
    DropItemFrequencyIncrease += LevelFrequencyIntensifier;
    if (DropItemFrequencyIncrease > 1) {
        DropItemFrequencyIncrease = 0;
        ++DropItemsFrequency;
    }
}

// The roll is split into a share for point items, one for power-ups and the rest for penalties.
// When the chosen kind is not allowed at the moment, nothing is thrown.
void GameController::DropItemTime() {
    if (TooCloseToLevelSwitch())
        return;
    int choice = Random::Range(0, 100);
    // The first drop is made a point item whatever the roll, because the tutorial goes with it.
    if (!GameTutorialHasRun) {
        choice = CatchItemsProbability - 1;
        ApplicationController::tutorialHasRun = GameTutorialHasRun = WaitingForGameTutorial = true;
    }
    if (dropWatch.GetElapsedSeconds() > minimumTimeBetweenDrops) {
        choice = CatchItemsProbability - 1;
        dropWatch.Restart();
    }
    if (choice <= CatchItemsProbability) {
        DropPointItem();
    } else if (choice <= CatchItemsProbability + DreadmossBooksProbability) {
        if (!PowerUpActionIsRunning && !PowerUpIsPresent && CurrentRunningPenaltyAction != "Glorp")
            DropPowerupItem();
    } else if (!PenaltyActionIsRunning && !PenaltyIsPresent) {
        DropPenaltyItem();
    }
}

// Shared by all kinds of drop; the caller sets the item's values or its presence flag.
Ref<SceneObject> GameController::Throw(Ref<Template> item) {
    const Vector3 from = (Grimbo ? Grimbo->GetPosition() : Vector3()) + Vector3(0, ThrowRise, 0);
    const Ref<SceneObject> thrown = Instantiate(item, from, Quaternion(), DroppedItemsParent);
    thrown->SetActive(true);
    dropWatch.Restart();
    return thrown;
}

void GameController::DropPointItem() {
    const int roll = Random::Range(0, 100);
    // With shares of 50 and 30, a roll of 40 gives a 10, 70 gives a 15 and 90 a 25.
    const int value = roll <= CatchItems10Probability                             ? 10
                      : roll <= CatchItems10Probability + CatchItems15Probability ? 15
                                                                                  : 25;
    const std::map<int, int> missValues = {
        {10, itemsPenaltyValue10}, {15, itemsPenaltyValue15}, {25, itemsPenaltyValue25}};
    // Set before the item's start hook, which files it by its value.
    const Ref<SceneObject> thrown = Throw(GetNextCatchItem(value));
    if (const Ref<DropItemScript> script = thrown->GetComponentInChildren<DropItemScript>()) {
        script->ScoreValue = value;
        script->MissValue = missValues.at(value);
    }
}

void GameController::DropPowerupItem() {
    Throw(GetNextDreadmossBook());
    PowerUpIsPresent = true;
}

// Introduces penalties one after another. With introductions at 1, 3 and 5, round 4 has passed two
// of them and draws from the front two of PenaltyItemsPool, which must be in the same order. From
// round 6 the shuffled pile is used. The introductions must not be empty.
void GameController::DropPenaltyItem() {
    const std::vector<int>& introductions = PenaltyItemsAppearenceLevel;
    Ref<Template> item;
    if (CurrentPlayingLevel > introductions.back()) {
        item = GetNextPenaltyItem();
    } else {
        const auto presented = int(std::ranges::count_if(
            introductions, [this](int round) { return round < CurrentPlayingLevel; }));
        if (presented == 0)
            return;
        item = PenaltyItemsPool.at(Random::Range(0, presented));
    }
    Throw(item);
    PenaltyIsPresent = true;
}

// Skips the roll and the round check; an index outside the pool throws.
void GameController::dropSpecificPenaltyItem(int index) {
    Throw(PenaltyItemsPool.at(index));
    PenaltyIsPresent = true;
}

// Takes the front template and refills the pile the moment it runs out, so the next call finds it
// filled. The pile must have been filled once beforehand, or the call throws.
Ref<Template> GameController::Draw(std::vector<Ref<Template>>& pile,
                                   const std::vector<Ref<Template>>& templates) {
    if (pile.empty())
        throw std::runtime_error("The catching game has an empty pile of items to throw");
    const Ref<Template> next = pile.front();
    pile.erase(pile.begin());
    if (pile.empty()) {
        pile = templates;
        Random::Shuffle(pile);
    }
    return next;
}

Ref<Template> GameController::GetNextCatchItem(int value) {
    switch (value) {
    case 10:
        return Draw(ReusableCatchItems10Pool, CatchItems10Pool);
    case 15:
        return Draw(ReusableCatchItems15Pool, CatchItems15Pool);
    case 25:
        return Draw(ReusableCatchItems25Pool, CatchItems25Pool);
    default:
        return nullptr;
    }
}

Ref<Template> GameController::GetNextDreadmossBook() {
    return Draw(ReusableDreadmossBooksPool, DreadmossBooksPool);
}

Ref<Template> GameController::GetNextPenaltyItem() {
    return Draw(ReusablePenaltyPool, PenaltyItemsPool);
}

}
