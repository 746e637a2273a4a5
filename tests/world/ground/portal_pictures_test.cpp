#include "engine/render/sprite_renderer.h"
#include "minigames/host/launch/minigame_portal.h"
#include "support/island_scene_test.h"

using namespace Minigames;

/// Every portal on an island shows its game's picture inside its ring, a drawn picture as large as
/// an emoji, whatever its own pixels measure.
class PortalPictureTest : public IslandSceneTest {};

TEST_P(PortalPictureTest, EveryPortalsPictureStandsInsideItsRingAsLargeAsAnEmoji) {
    ASSERT_TRUE(LoadIsland());
    int checked = 0;
    for (const Ref<MinigamePortal>& portal : FindComponents<MinigamePortal>()) {
        SCOPED_TRACE(portal->GetObject()->GetName());
        const Ref<SceneObject> object = portal->GetObject();
        const auto picture = object->FindChild("Picture")->GetComponent<SpriteRenderer>();
        const auto ring = object->FindChild("Swirl")->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(picture->GetSprite());
        // In the portal's own plane, as both stand in it, however the portal is turned.
        const Vector2 shown =
            Vector2::Scale(picture->GetSize(), picture->GetObject()->GetLocalScale().XY());
        const Vector2 room =
            Vector2::Scale(ring->GetSize(), ring->GetObject()->GetLocalScale().XY());
        const float side = std::max(shown.x, shown.y) / std::min(room.x, room.y);
        EXPECT_LT(side, 0.6f) << "the picture hides the ring";
        EXPECT_GT(side, 0.4f) << "the picture is lost in the ring";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Islands, PortalPictureTest, testing::ValuesIn(MapIslands), IslandOf);
