/*
 * Runs one of the test bot's tasks by hand, first on an island and then in a scene without a
 * player, and judges it by whether the pointer moved and by the task's weight.
 */
#include "support/island_test.h"
#include "ui/developer/test_bot/test_bot.h"

namespace {

using BotOnAnIsland = IslandTest;

TEST_F(BotOnAnIsland, PointsAtTheGroundOnlyWhereThereIsAPlayer) {
    setenv("LUMTREE_DEVELOPER", "1", 1);
    const auto bot = Spawn("from: ui/developer/test_bot")->GetComponent<Ui::TestBot>();
    RunFrames();
    const auto task = Assets::Load<Ui::AutoTestTask>("ui/developer/tasks/point_at_the_island");
    const Ref<SceneObject> pointer = bot->GetObject()->FindDescendant("Pointer");
    const auto movesThePointer = [&] {
        // Paused, the bot should leave the pointer to the routine started here.
        bot->Pause();
        const Vector3 before = pointer->GetPosition();
        bot->StartRoutine(task->DoTestTask(bot));
        RunFor(2);
        return pointer->GetPosition() != before;
    };
    // A spot under a button is passed over.
    EXPECT_TRUE(movesThePointer() || movesThePointer() || movesThePointer());
    EXPECT_EQ(task->TaskWeight, 10);

    Scenes::LoadNow("UI Gallery");
    EXPECT_FALSE(movesThePointer());
    // Running the task where it has nothing to point at brings its weight from 10 to 0.
    EXPECT_EQ(task->TaskWeight, 0);
}

}
