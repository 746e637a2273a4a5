#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/player_controls.h"
#include "minigames/carpet_ride/player_hud.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetControlsTest : public EngineTest {
protected:
    Ref<SceneObject> m_Canvas = Spawn("{name: Canvas, components: {Canvas: {}}}");
};

TEST_F(CarpetControlsTest, ThePadsThumbGoesNoFartherThanItsEdgeAndGlidesThere) {
    const auto pad = Spawn(R"(
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideDirectionControl: {canvasGroup: ., thumbTransform: ./Thumb, maxDistance: 60}
children: [{name: Thumb, rect: {size: [40, 40]}}]
)",
                           m_Canvas)
                         ->GetComponent<MagicCarpetRideDirectionControl>();
    pad->SetThumbTargetDirection({0, 1}, 500);
    EXPECT_EQ(pad->thumbTargetPosition, Vector2(0, 60));
    RunFrames();
    const float first = pad->thumbTransform->GetAnchoredPosition().y;
    EXPECT_NEAR(first, 60 * std::min(10 * Time::Delta(), 1.0f), 0.01f);
    RunFor(1);
    EXPECT_NEAR(pad->thumbTransform->GetAnchoredPosition().y, 60, 0.01f);
    pad->ResetToStart();
    EXPECT_EQ(pad->thumbTransform->GetAnchoredPosition(), Vector2());
}

TEST_F(CarpetControlsTest, ThePadsThumbSpringsBackToTheCentreAndSnapsOntoIt) {
    const auto pad = Spawn(R"(
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideDirectionControl: {canvasGroup: ., thumbTransform: ./Thumb}
children: [{name: Thumb, rect: {size: [40, 40]}}]
)",
                           m_Canvas)
                         ->GetComponent<MagicCarpetRideDirectionControl>();
    // Held still, so that only the spring moves the thumb.
    pad->SetEnabled(false);
    const Ref<SceneObject> thumb = pad->thumbTransform->GetObject();
    thumb->SetLocalPosition({40, 0, 0});
    pad->MoveToCenter(true, 0, 0.2f, 0.7f);
    RunFrames();
    // Each update the velocity gains a fifth of the way left, and keeps seven tenths of itself.
    EXPECT_NEAR(thumb->GetLocalPosition().x, 40 - 40 * 0.2f * 0.7f, 0.01f);
    RunFor(1.5f);
    EXPECT_EQ(thumb->GetLocalPosition(), Vector3::Zero) << "close after a second, it snaps";
    thumb->SetLocalPosition({10, 0, 0});
    RunFor(1);
    EXPECT_EQ(thumb->GetLocalPosition().x, 10) << "the snap ended the spring";
}

TEST_F(CarpetControlsTest, TheRidersHudHeldHiddenStaysSoAndKeepsOneComboWord) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  Tellmoor.MagicCarpetRide.PlayerHud: {messagesTransform: ./Messages}
children: [{name: Messages}]
)",
                                          m_Canvas);
    const auto hud = object->GetComponent<PlayerHud>();
    hud->ComboUpMessageTemplate = Template::Parse(R"(
name: Combo Up
components:
  Tellmoor.MagicCarpetRide.PlayerHudComboUpLabel: {labelTextField: ./Label}
children: [{name: Label, rect: {size: [200, 60]}, components: {Text: {text: Combo!}}}]
)");
    hud->ShowComboUp(2);
    const Ref<SceneObject> first = hud->comboUpMessageObject;
    hud->ShowComboUp(3);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(hud->messagesTransform->GetChildCount(), 1);
    RunFor(2);
    EXPECT_EQ(hud->messagesTransform->GetChildCount(), 0) << "it pops in and fades away";
}

}
}
