/*
 * Checks the order in which the spawner steps through its pacing data, and that ending the game
 * leaves it idle. The data is built in code and the spawner is stepped by direct calls, so no time
 * has to pass.
 */
#include "minigames/runafair/customer_spawner.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

class FairSpawnerTest : public EngineTest {};

// Builds a pace of one segment whose entries wait 0, 1, 2 and so on, so that waitTime tells which
// entry is current.
RunAFairLevelPaceData Pace(std::string name, int repeatTotal, int entries) {
    RunAFairLevelPaceData pace{.name = std::move(name), .repeatTotal = repeatTotal};
    RunAFairLevelPaceSegmentData segment;
    for (int i = 0; i < entries; ++i)
        segment.customers.push_back({.waitTime = float(i)});
    pace.segments.push_back(segment);
    return pace;
}

TEST_F(FairSpawnerTest, ThePacingPlaysEachPaceItsRepeatsOverAndThenStartsAgain) {
    const auto spawner = Spawn<CustomerSpawner>();
    EXPECT_FALSE(spawner->IsEnabled()) << "nothing comes without the game";
    spawner->pacingOptions = {Pace("A", 2, 1), Pace("B", 0, 2)};
    // The starting point is set by hand to A's only entry, which counts as its first play. With
    // repeatTotal 2, two calls repeat A, the next two walk through B once, and the last three play
    // A again.
    spawner->currentPacing = spawner->pacingOptions[0];
    spawner->currentPaceSegment = spawner->currentPacing.segments[0];
    spawner->paceData = spawner->currentPaceSegment.customers[0];
    std::vector<std::string> played;
    for (int i = 0; i < 7; ++i) {
        spawner->NextCustomerPace();
        played.push_back(fmt::format("{}{}", spawner->currentPacing.name, spawner->progress));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"A0", "A0", "B0", "B1", "A0", "A0", "A0"}));
    EXPECT_EQ(spawner->paceData.waitTime, 0);
}

TEST_F(FairSpawnerTest, AtTheGamesEndTheSpawnerStopsForGood) {
    const auto spawner = Spawn<CustomerSpawner>();
    spawner->SetEnabled(true);
    spawner->SetState<NormalSpawnerState>();
    EXPECT_TRUE(spawner->IsEmissionNormal());
    // Set by hand to show that stopping also cancels a wait in progress.
    spawner->isWaiting = true;
    spawner->SetInActiveState();
    EXPECT_FALSE(spawner->GetCurrentState());
    EXPECT_FALSE(spawner->IsEmissionNormal()) << "no frenzy can start after the clock";
    EXPECT_FALSE(spawner->isWaiting);
    EXPECT_FALSE(spawner->IsEnabled());
}

}
}
