/*
 * Checks that a clue's picture can be enlarged into a ClueImagePreviewPanel and that the next tap
 * undoes this completely. Each test spawns a card under the canvas prefab, lets its animation come
 * to rest, notes where the photo stands, and then taps through the pointer helpers. The photo
 * object itself moves between its card's container and the preview, so parent, position and scale
 * are compared before and after.
 */
#include "engine/ui/graphics/image.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/collection_menu.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "support/pointer_test.h"

namespace Dudu::Vantrix {
namespace {

/// A held clue's card over the hub's canvas, as the collection opens it.
class ClueCardTest : public PointerTest {
protected:
    ClueCardTest() {
        Spawn(
            "components: {Dudu.Vantrix.VantrixMenuManager: {gameData: minigames/missions/hub/vantrix_data}}");
        // The name given to the player here is the one SetData gets below, so the card shows a
        // clue that is held.
        VantrixPlayerUtil::GetPlayer().AddClue("Brass Key");
        const Ref<SceneObject> canvas = Spawn("from: minigames/framework/canvas");
        m_Card = Instantiate<ClueInfoPanel>(
            Template::Parse("from: minigames/missions/hub/clue_info"), canvas);
        m_Card->SetData("Brass Key");
        m_Card->AnimateIn();
    }

    static bool IsPreviewing() { return bool(FindComponent<ClueImagePreviewPanel>()); }

    Ref<ClueInfoPanel> m_Card;
};

TEST_F(ClueCardTest, ATapOnTheIconBeforeItHasLoadedIsIgnored) {
    // The icon's object arrives some frames after the card appears. This assertion proves that the
    // press really comes before it; without it the test could pass on an early load.
    ASSERT_FALSE(m_Card->clueIconObject);
    m_Card->OnEventClueIconPress();
    RunFrames(2);
    EXPECT_FALSE(IsPreviewing());

    ASSERT_TRUE(RunUntil([this] { return bool(m_Card->clueIconObject); }));
    m_Card->OnEventClueIconPress();
    RunFrames(2);
    EXPECT_TRUE(IsPreviewing());
}

TEST_F(ClueCardTest, TheEnlargedPhotoGoesBackToItsFrameAtTheNextTap) {
    const Ref<SceneObject> photo = m_Card->locationImage->GetObject();
    // The sprite loads on its own time, and the further second lets the card come to rest, so that
    // home is the final place and not a point on the way in.
    ASSERT_TRUE(RunUntil([&] { return bool(m_Card->locationImage->GetSprite()); }));
    RunFor(1);
    const Vector3 home = photo->GetPosition();
    Tap(At("Clue Info/Card/Photo Frame"));
    RunFor(1);
    const auto previews = FindComponents<ClueImagePreviewPanel>();
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(photo->GetParent(), previews[0]->containerTransform);
    EXPECT_NEAR(previews[0]->containerTransform->GetLocalScale().x, 3, 0.01);

    // The enlarged photo no longer stands in its frame, so the tap aims at where its rectangle is
    // on screen now.
    Tap(ScreenPoints::GetScreenRect(photo->GetRect()).Center());
    RunFor(1);
    EXPECT_FALSE(IsPreviewing());
    EXPECT_EQ(photo->GetParent(), m_Card->locationContainerTransform);
    EXPECT_LT(Vector3::Distance(photo->GetPosition(), home), 0.5f);
    // A world scale equal to the parent's means a local scale of 1, so nothing is left of the
    // enlargement to 3.
    EXPECT_NEAR(photo->GetWorldScale().x, photo->GetParent()->GetWorldScale().x, 0.001f);
}

/// The photo card pinned beside the mission's briefing: small, in a corner of the screen.
class MissionPhotoCardTest : public PointerTest {};

TEST_F(MissionPhotoCardTest, ItsEnlargedPhotoTakesTheWholeScreenAndAnyTapPutsItBack) {
    const Ref<SceneObject> canvas = Spawn("from: minigames/framework/canvas");
    const auto card = Instantiate<ClueMissionDetailsInfo>(
        Template::Parse("from: minigames/missions/hub/mission_details"), canvas);
    RunFor(1);
    const Ref<SceneObject> photo = card->photoImage->GetObject();
    const Vector3 home = photo->GetPosition();
    const Vector3 scale = photo->GetWorldScale();

    Tap(At("Mission Details"));
    RunFor(1);
    const Ref<ClueImagePreviewPanel> preview = FindComponent<ClueImagePreviewPanel>();
    ASSERT_TRUE(preview);
    const Rect screen = ScreenPoints::GetScreenRect(canvas->GetRect());
    const Rect covered = ScreenPoints::GetScreenRect(preview->GetRect());
    EXPECT_NEAR(covered.width, screen.width, 1);
    EXPECT_NEAR(covered.height, screen.height, 1);
    const Rect enlarged = ScreenPoints::GetScreenRect(photo->GetRect());
    EXPECT_NEAR(enlarged.Center().x, screen.Center().x, 2) << "in the middle of the screen";
    EXPECT_NEAR(enlarged.Center().y, screen.Center().y, 2);

    // Ten units in from the screen's corner is far from the photo in the middle, so this tap tests
    // the preview's own area.
    Tap(Vector2(screen.x + 10, screen.y + 10));
    RunFor(1);
    EXPECT_FALSE(FindComponent<ClueImagePreviewPanel>()) << "a tap beside the card closes it";
    EXPECT_EQ(photo->GetParent(), card->photoContainerTransform);
    EXPECT_LT(Vector3::Distance(photo->GetPosition(), home), 0.5f);
    EXPECT_NEAR(photo->GetWorldScale().x, scale.x, 0.001f);
}

}
}
