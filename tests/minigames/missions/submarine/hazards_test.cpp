/*
 * Checks the mines' walk along their path, their triggering and restoring, and the chance drawn by
 * an explosion's sound. Mines are stepped one by one without a world, and their local position
 * after a step tells which node they have reached.
 */
#include "minigames/missions/submarine/submarine_hazards.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace Dudu::Minedive {
namespace {

class SubmarineHazardsTest : public EngineTest {
protected:
    // Places a mine at (1, 1); the extra text becomes the fields of its Mine component.
    Ref<Mine> SpawnMine(std::string_view extra) {
        return Spawn(fmt::format(
                         "{{position: [1, 1, 0], components: {{CircleCollider2D: {{radius: 0.3, "
                         "isTrigger: true}}, Dudu.Minedive.Mine: {{{}}}}}}}",
                         extra))
            ->GetComponent<Mine>();
    }

    static void Step(Mine& mine) {
        mine.PlayNextTimeStep();
        ASSERT_TRUE(RunUntil([&mine] { return mine.IsReady(); }, 5));
    }
};

TEST_F(SubmarineHazardsTest, APingPongMineWalksOutAndBackAStepAtATime) {
    const auto mine =
        SpawnMine("isPingPong: true, pathNodes: [{direction: [1, 0, 0]}, {direction: [0, 1, 0]}]");
    // Ping-pong adds the way back to the path: right, up, then down, left. The fifth stop shows
    // the walk beginning again.
    ASSERT_EQ(mine->pathNodes.size(), 4U);
    const std::vector<Vector3> stops{{2, 1, 0}, {2, 2, 0}, {2, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    for (const Vector3& stop : stops) {
        Step(*mine);
        const Vector3 at = mine->GetObject()->GetLocalPosition();
        EXPECT_NEAR(Vector3::Distance(at, stop), 0, 1e-3f) << at.x << ", " << at.y;
    }
}

TEST_F(SubmarineHazardsTest, AMineStartsAtItsNodeModuloThePathAndGoesOffOnce) {
    const auto mine = SpawnMine(
        "nodeStart: 5, pathNodes: [{direction: [1, 0, 0]}, {direction: [1, 0, 0]}, {direction: [1, 0, 0]}, "
        "{direction: [1, 0, 0]}]");
    // 5 % 4 = 1, and one node of length 1 from x = 1 gives x = 2.
    EXPECT_EQ(mine->stateInfo.position, 1);
    EXPECT_NEAR(mine->GetObject()->GetLocalPosition().x, 2, 1e-4f) << "at the start of node 1";
    mine->SaveCurrentState();
    mine->OnAttacked(AttackType::EXPLOSIVE, {});
    EXPECT_TRUE(mine->stateInfo.isTriggered);
    mine->OnAttacked(AttackType::ELECTRIC, {});
    // A triggered mine goes on from node 1 to node 2. The reset below must undo both the trigger
    // and this step.
    Step(*mine);
    EXPECT_EQ(mine->stateInfo.position, 2) << "gone off, it still keeps its steps";
    mine->ResetToLastState();
    EXPECT_FALSE(mine->stateInfo.isTriggered) << "armed again at the saved node";
    EXPECT_NEAR(mine->GetObject()->GetLocalPosition().x, 2, 1e-4f);
}

TEST_F(SubmarineHazardsTest, ABlastsSoundDrawsNothingOfTheDive) {
    Spawn("from: minigames/framework/audio_manager");
    Ref<SceneObject> blast;
    // The explosion is created inside the lambda so that the draws made while spawning it are
    // covered too.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] { blast = Spawn("from: minigames/missions/submarine/effects/explosion"); }));
    ASSERT_TRUE(blast && blast->GetComponent<Explosion>());
}

}
}
