#include "engine/navigation/navigation.h"
#include "minigames/host/launch/minigame_portal.h"
#include "minigames/host/minigame_info.h"
#include "support/island_scene_test.h"
#include "world/interaction/player_interactable.h"

using namespace Minigames;

/// A child back on an island from a game begun by the Games button appears at the place that the
/// game's row keeps for its portal there, and one who walked into the portal, on the same spot.
class ReturnPointTest : public IslandSceneTest {};

TEST_P(ReturnPointTest, AChildBackFromAGameStandsOnOpenGroundBeforeItsPortal) {
    const Ref<World::SpawnBeacon> arrival = LoadIsland();
    ASSERT_TRUE(arrival);
    const std::vector<Ref<MinigamePortal>> portals = FindComponents<MinigamePortal>();
    int checked = 0;
    for (const MinigameInfo::MinigameInfoData& row : MinigameInfo::Get()->m_MinigameInfoData) {
        const auto portal = std::ranges::find(portals, row.m_MiniGameType,
                                              [](const auto& each) { return each->GetMinigame(); });
        if (row.m_MinigameScene != GetParam())
            continue;
        SCOPED_TRACE(row.m_MinigameName);
        const Vector3 back = row.m_MinigameRespawnPortalPosition;
        // The portal faces its own -z, where a child walks up to it. A game that a group's portal
        // opens has no portal of its own, but its place must still be open ground.
        if (portal != portals.end()) {
            const Vector3 seen = (*portal)->GetObject()->InverseTransformPoint(back);
            EXPECT_LT(seen.z, -1.5f) << "in front of the portal, clear of its frame";
            EXPECT_GT(seen.z, -3.2f) << "near enough to be taken for the portal's";
            EXPECT_LT(std::abs(seen.x), 1.0f) << "before its ring, not beside it";
            // A child who walks into the portal comes back where it stood: on this spot too.
            const auto walk = (*portal)->GetComponent<World::PlayerInteractable>();
            EXPECT_LT(Vector3::Distance(walk->GetDestination(), back), 0.01f)
                << "where a child walks up to the portal";
            EXPECT_LE(walk->InteractRange, 0.1f) << "and how near it comes";
        }
        const std::optional<Vector3> ground = Navigation::FindNearest(back, 2);
        ASSERT_TRUE(ground) << "on the island's ground";
        EXPECT_LT(Vector3::Distance(ground->WithY(0), back.WithY(0)), 0.05f)
            << "on open ground, not in a prop nor against one; the nearest is at " << ground->x
            << ", " << ground->z;
        // A child who walks up to the portal comes within 10 cm of the spot, height and all.
        EXPECT_NEAR(ground->y, back.y, 0.05f) << "level with the ground there";
        const std::optional<NavPath> walk =
            Navigation::FindPath(arrival->GetObject()->GetPosition(), back, 2);
        EXPECT_TRUE(walk && walk->reachesGoal) << "a walk away from where children arrive";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Islands, ReturnPointTest, testing::ValuesIn(MapIslands), IslandOf);

/// A second portal of a game on the island sends a child to the stand before its own ring, where
/// the game's row keeps its spot for the first: as one far along the shore, one beside whose frame
/// the spot lies, one turned side on to it and one with the spot behind it.
class SecondPortalTest : public IslandSceneTest {};

TEST_P(SecondPortalTest, APortalFarFromItsGamesSpotKeepsItsOwn) {
    ASSERT_TRUE(LoadIsland());
    const Ref<MinigamePortal> first = FindComponent<MinigamePortal>();
    ASSERT_TRUE(first);
    const Vector3 back = MinigameInfo::Get()
                             ->GetInfoFromMinigameType(first->GetMinigame())
                             .m_MinigameRespawnPortalPosition;
    struct Case {
        /// Where the row's spot stands from the second portal, in its own space, and its turn.
        Vector3 spot;
        float turn;
    };
    const Case cases[] = {
        {{0, 0, -12}, 0}, {{3, 0, -1}, 0}, {{-2.6f, 0, -0.3f}, 90}, {{0, 0, 2}, 30}};
    for (const auto& [spot, turn] : cases) {
        SCOPED_TRACE(
            fmt::format("the spot at {}, {} from a portal turned {}", spot.x, spot.z, turn));
        const Vector3 there = back - Quaternion::Euler(0, turn, 0) * spot;
        const Ref<SceneObject> second = Spawn(fmt::format(
            "{{from: minigames/host/portal, game: {}, position: [{}, 0, {}], rotation: [0, {}, 0]}}",
            EnumName(first->GetMinigame()), there.x, there.z, turn));
        ASSERT_LT(Vector3::Distance(second->TransformPoint(spot), back), 0.01f);
        const auto walk = second->GetComponent<World::PlayerInteractable>();
        EXPECT_LT(Vector3::Distance(walk->GetDestination(), second->TransformPoint({0, 0, -2})),
                  0.01f)
            << "before its own ring";
        EXPECT_GT(walk->InteractRange, 0.5f);
        Destroy(second);
    }
}
INSTANTIATE_TEST_SUITE_P(Islands, SecondPortalTest, testing::Values("VRNA_island"), IslandOf);
