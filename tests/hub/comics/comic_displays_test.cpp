/*
 * Checks how comic elements are sized, flipped, moved, scaled and turned, partly through direct
 * calls and partly by dragging the grips of the handle around the selected element. Positions and
 * sizes are fractions of the comic area, while the pointer works in screen pixels, so the drag
 * tests convert between the two before they compare. An added element is selected and stands at
 * the centre, 0.5 by 0.5, and the expected numbers start from there.
 */
#include "engine/ui/graphics/image.h"
#include "hub/comics/comic_element_editor.h"
#include "hub/comics/comic_stage.h"

using namespace Hub::ComicCreation;

namespace {

class ComicDisplays : public ComicStage {
protected:
    /// A press on a grip of the handle, dragged by `by` screen pixels and let go.
    void DragGrip(std::string_view grip, Vector2 by) {
        // The start is read once before the press, because the grip moves along with the element
        // while it is dragged.
        const Vector2 from = At(fmt::format("Comic Area/Handle/{}", grip));
        Press(from);
        // Stops halfway so that the drag arrives in more than one step; the result must follow the
        // total distance and not add up wrongly.
        MoveTo(from + by * 0.5f);
        MoveTo(from + by);
        Release();
    }
    // Takes a path as Find does and passes the object's full path to the PointerTest version,
    // which this one hides.
    Vector2 At(std::string_view path) const { return PointerTest::At(Find(path)->GetPath()); }
    /// Screen pixels for one unit of the comic area, and its size in units.
    float PixelsPerUnit() const { return Area()->GetObject()->GetWorldScale().x; }
    Ref<RectTransform> Area() const { return Find("Comic Area")->GetComponent<RectTransform>(); }
};

TEST_F(ComicDisplays, ScaleHasAFloorAndFlippingMirrorsTheRectangle) {
    const Ref<ComicElementDisplay> rocket = AddImage("Rocket");
    // 0.1 is below the floor, so the scale becomes 0.2.
    rocket->SetScale(0.1f);
    EXPECT_EQ(rocket->Scale(), 0.2f);
    rocket->SetFlipped(true);
    // Scaling after a flip must keep the mirror: the x scale becomes -2, not 2. Scale and flip
    // share the x value, so setting one has to respect the other.
    rocket->SetScale(2);
    EXPECT_EQ(rocket->GetObject()->GetLocalScale(), Vector3(-2, 2, 1));
    rocket->SetFlipped(false);
    EXPECT_EQ(rocket->GetObject()->GetLocalScale(), Vector3(2, 2, 1));
    EXPECT_FALSE(rocket->Element()->Flipped);
}

TEST_F(ComicDisplays, AFlippedBubbleKeepsItsWordsReadable) {
    const Ref<ComicElementDisplay> bubble = AddSpeech("BubbleRound");
    const Ref<SceneObject> words = bubble->GetObject()->FindChild("Words");
    Editor()->FlipElement();
    EXPECT_LT(bubble->GetObject()->GetLocalScale().x, 0);
    // The words are mirrored a second time inside the mirrored bubble, and -1 times -1 makes them
    // read forwards again.
    EXPECT_EQ(words->GetLocalScale().x, -1);
    Editor()->FlipElement();
    EXPECT_GT(bubble->GetObject()->GetLocalScale().x, 0);
    EXPECT_EQ(words->GetLocalScale().x, 1);
    EXPECT_FALSE(Comic()->panels[0]->elements[0]->Flipped);
}

TEST_F(ComicDisplays, SizesFollowThePictureShape) {
    // The round bubble is drawn 300 by 220.
    const Vector2 bubble = AddSpeech("BubbleRound")->Size();
    EXPECT_NEAR(bubble.x, 0.1f, 1e-5f);
    // The height follows the picture's shape: 0.1333 * 220 / 300 is about 0.0978.
    EXPECT_NEAR(bubble.y, 0.13333334f * 220 / 300, 1e-5f);
    const Ref<ComicElementDisplay> image = AddImage("Rocket");
    const Vector2 rocket = image->Size();
    const Vector2 pixels = image->GetObject()->GetComponent<Image>()->GetSprite()->GetSize();
    // An image splits the base size along the normalised direction of its width and height. A
    // square picture would give 0.707 for each, so a size of about 0.071 by 0.094.
    const Vector2 unit = Vector2(pixels.x / pixels.y, 1).Normalized();
    EXPECT_NEAR(rocket.x, 0.1f * unit.x, 1e-4f);
    EXPECT_NEAR(rocket.y, 0.13333334f * unit.y, 1e-4f);
    const Ref<ComicElementDisplay> empty = Instantiate<ComicElementDisplay>(
        Assets::Load<Template>("hub/comics/displays/image"), Find("Comic Area"));
    // A display that was given no element has no picture to measure and falls back to the base
    // size.
    EXPECT_EQ(empty->Size(), ComicElementDisplay::BaseAnchorSize);
}

TEST_F(ComicDisplays, TheRightGripGrowsTheElementAndKeepsItsLeftSide) {
    const Ref<ComicElementDisplay> rocket = AddImage("Rocket");
    const float before = rocket->Scale();
    const float width = Area()->GetWidth() * PixelsPerUnit();
    DragGrip("Right", {0.05f * width, 0});
    // The width on screen is size times scale, so widening by 0.05 of the area adds 0.05 divided
    // by the unscaled width to the scale.
    EXPECT_NEAR(rocket->Scale(), before + 0.05f / rocket->Size().x, 0.01f);
    // With the left side fixed and the right side moved by 0.05, the centre moves by half of that,
    // from 0.5 to 0.525.
    EXPECT_NEAR(rocket->Position().x, 0.525f, 0.002f);
    EXPECT_NEAR(rocket->Position().y, 0.5f, 0.002f);
    const Ref<RectTransform> handle = Find("Comic Area/Handle")->GetComponent<RectTransform>();
    EXPECT_NEAR(handle->GetAnchorMin().x, 0.525f - rocket->Size().x * rocket->Scale() / 2, 0.002f);
}

TEST_F(ComicDisplays, TheHandleMovesAndTurnsTheElement) {
    const Ref<ComicElementDisplay> rocket = AddImage("Rocket");
    const Vector2 area = Area()->GetSize() * PixelsPerUnit();
    DragGrip("Move", {0.1f * area.x, -0.2f * area.y});
    EXPECT_NEAR(rocket->Position().x, 0.6f, 0.003f);
    EXPECT_NEAR(rocket->Position().y, 0.3f, 0.003f);

    // From above the centre round to its left: a quarter turn counter-clockwise.
    const Vector2 centre = ScreenPoints::GetScreenRect(rocket->GetRectTransform()).Center();
    const Vector2 turn = At("Comic Area/Handle/Turn");
    // The distance from the centre to the grip. The drag ends at the same distance to the left of
    // the centre, which makes the turn 90 degrees.
    const float reach = turn.y - centre.y;
    DragGrip("Turn", Vector2(centre.x - reach, centre.y) - turn);
    EXPECT_NEAR(rocket->Rotation(), 90, 2);
    EXPECT_NEAR(rocket->GetObject()->GetLocalEulerAngles().z, 90, 2);
}

TEST_F(ComicDisplays, ATapOnTheBackgroundDeselects) {
    AddImage("Rocket");
    const Rect area = ScreenPoints::GetScreenRect(Area());
    // A tenth of the way in from a corner is well clear of the rocket at the centre.
    Tap(area.Min() + area.Size() * 0.1f);
    EXPECT_FALSE(Editor()->SelectedElement());
    EXPECT_FALSE(Find("Comic Area/Handle")->IsActiveSelf());
    const Ref<ComicElementEditor> handle = Editor()->ElementEditor();
    PointerEvent press;
    // With nothing selected, a press on the handle must not start a move.
    handle->OnHandlePressed(EditMode::Move, press);
    EXPECT_EQ(handle->GetEditMode(), EditMode::Idle);
}

}
