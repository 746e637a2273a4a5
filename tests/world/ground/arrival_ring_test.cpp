#include "engine/navigation/navigation.h"
#include "engine/physics3d/collider.h"
#include "minigames/host/launch/minigame_portal.h"
#include "support/island_scene_test.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/map_game_enroller.h"
#include "world/player/island_player.h"

using namespace Minigames;

namespace {

// Half the width and half the depth of a portal's frame, and how far from it a child must appear
// so as not to stand against it.
constexpr float PortalHalfWidth = 1.9f, PortalHalfDepth = 0.7f, ClearOfAPortal = 0.75f;
// About a child's reach round the middle of its body.
constexpr float ChildRadius = 0.35f;

}

/// A child arriving on an island appears at a spot of the ring round its spawn beacon.
class ArrivalRingTest : public IslandSceneTest {};

TEST_P(ArrivalRingTest, EverySpotAChildCanAppearAtIsOpenGroundClearOfPortalsAndProps) {
    const Ref<World::SpawnBeacon> arrival = LoadIsland();
    ASSERT_TRUE(arrival);
    const Vector3 middle = arrival->GetObject()->GetPosition();
    const float inner = arrival->GetInnerRadius(), outer = arrival->GetOuterRadius();
    ASSERT_LT(inner, outer);
    const std::vector<Ref<MinigamePortal>> portals = FindComponents<MinigamePortal>();
    const std::vector<Ref<Collider>> colliders = FindComponents<Collider>();
    std::set<std::string> faults;
    for (int step = 0; step <= 6; ++step) {
        const float radius = std::lerp(inner, outer, step / 6.0f);
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const Vector2 way = Vector2(1, 0).Rotated(float(degrees));
            const Vector3 spot = middle + Vector3(way.x, 0, way.y) * radius;
            const std::string where = fmt::format("{:.1f}, {:.1f}", spot.x, spot.z);
            const std::optional<Vector3> ground = Navigation::FindNearest(spot, 2);
            if (!ground || Vector3::Distance(ground->WithY(0), spot.WithY(0)) > 0.05f)
                faults.insert("off open ground at " + where);
            for (const Ref<MinigamePortal>& portal : portals) {
                const Vector3 seen = portal->GetObject()->InverseTransformPoint(spot);
                const float across = std::max(std::abs(seen.x) - PortalHalfWidth, 0.0f);
                const float along = std::max(std::abs(seen.z) - PortalHalfDepth, 0.0f);
                if (std::hypot(across, along) < ClearOfAPortal)
                    faults.insert(
                        fmt::format("against {} at {}", portal->GetObject()->GetName(), where));
            }
            // A child's body, from a little above the ground to the head, stands in no solid thing,
            // in no prop's box and in no circle that enrols a child standing in it in a map game;
            // another trigger of a place may take it in, and so may a child already there, as the
            // one whom a game started before in this process brings in.
            for (const Ref<Collider>& collider : colliders) {
                const Ref<SceneObject> holder = collider->GetObject();
                if (collider->IsTrigger() && !holder->GetComponent<World::PlayerInteractable>() &&
                    !holder->GetComponent<World::MapGame_EnrolmentZone>())
                    continue;
                if (holder->GetComponentInParent<World::IslandPlayer>())
                    continue;
                for (const float height : {0.4f, 1.2f}) {
                    const Vector3 body = (ground ? *ground : spot) + Vector3(0, height, 0);
                    if (Vector3::Distance(collider->ClosestPoint(body), body) < ChildRadius)
                        faults.insert(
                            fmt::format("in {} at {}", collider->GetObject()->GetPath(), where));
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Islands, ArrivalRingTest, testing::ValuesIn(EveryIsland), IslandOf);
