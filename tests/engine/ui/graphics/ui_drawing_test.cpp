/*
 * Checks user interface drawing by the pixels that come out. A test spawns a tree on a small white
 * canvas through Show, may change a component, and reads points back through Look as colour
 * letters or through CountInk as an amount of ink. Each such reading renders anew, so the order of
 * changes and readings matters. The last test renders through a camera instead and hands Look that
 * picture.
 */
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace {

constexpr int Side = 100;

/// Draws on a white screen of 100 x 100, one unit to the pixel.
class UiDrawing : public EngineTest {
protected:
    // The text lands right behind the children key, so it must start with a space and a flow list,
    // or with a new line and indented items.
    static Ref<SceneObject> Show(std::string_view children) {
        Screen::SetSize(Side, Side);
        return Spawn(fmt::format(
            "rect: fill\ncomponents: {{Canvas: {{scaling: None}}, Image: {{}}}}\nchildren:{}",
            children));
    }

    /// A letter for each point, whose y is up: the one full channel, W for white, K for black.
    static std::string Look(std::initializer_list<Vector2Int> points,
                            const Picture& picture = Rendering::Capture()) {
        // A default argument is evaluated at each call, so a call without a picture captures the
        // screen as it is then.
        std::string seen;
        for (const Vector2Int point : points) {
            const Color32 color = picture.At(point.x, picture.GetHeight() - 1 - point.y);
            // Red, green and blue add 1, 2 and 4 to the index: pure red gives 1 and R, white gives
            // 7 and W. Two full channels give a question mark, which no test expects.
            seen += "KRG?B??W"[(color.r > 127) | (color.g > 127) << 1 | (color.b > 127) << 2];
        }
        return seen;
    }

    static int CountInk(const Rect& area) {
        const Picture picture = Rendering::Capture();
        int count = 0;
        for (int i = 0; i < Side * Side; ++i)
            count += area.Contains(Vector2(i % Side, i / Side)) &&
                     picture.At(i % Side, Side - 1 - i / Side).b < 128;
        return count;
    }
};

}

TEST_F(UiDrawing, ABoxHasSmoothCornersAnOutlineAndFadesWithItsGroup) {
    const auto canvas = Show(R"(
  - components:
      Image: {color: "#F00", radius: 50, outline: 8, outlineColor: "#00F"}
      CanvasGroup: {}
)");
    EXPECT_EQ(Look({{3, 3}, {50, 3}, {50, 50}}), "WBR");
    const Picture picture = Rendering::Capture();
    // Red and blue have no green and white has all of it, so only pixels blended along an edge are
    // counted.
    EXPECT_GT(
        std::ranges::count_if(picture.GetPixels(), [](Color32 c) { return c.g > 40 && c.g < 215; }),
        100);

    canvas->GetComponentInChildren<CanvasGroup>()->SetAlpha(0.25f);
    EXPECT_NEAR(Rendering::Capture().At(50, 50).g, 191, 2);
}

TEST_F(UiDrawing, FillsGoByLineAndByCircle) {
    const auto image = Show(R"(
  - components: {Image: {color: "#F00", fill: Circle, fillOrigin: Top, fillAmount: 0.375}}
)")
                           ->GetChild(0)
                           ->GetComponent<Image>();
    // 0.375 of a circle is 135 degrees, clockwise from the top. The points lie at about 45, 104,
    // 166 and 315 degrees, so the first two are filled.
    EXPECT_EQ(Look({{75, 75}, {90, 40}, {60, 10}, {25, 75}}), "RRWW");
    image->SetFillClockwise(false);
    EXPECT_EQ(Look({{75, 75}, {25, 75}, {10, 40}, {40, 10}}), "WRRW");
    image->SetFillMethod(FillMethod::Line);
    // The origin is still the top, so the line fill reaches down to y = 62.5.
    EXPECT_EQ(Look({{50, 64}, {50, 60}}), "RW");
    image->SetFillAmount(0);
    EXPECT_EQ(Look({{50, 99}}), "W");
}

TEST_F(UiDrawing, ASlicedSpriteKeepsItsRimAndIsSeenFromBehind) {
    Picture picture(30, 30, Color::Blue);
    picture.Paste(Picture(20, 30, Color::Red), 10, 0);
    const auto object = Show(" [{components: {Image: {}}}]")->GetChild(0);
    object->GetComponent<Image>()->SetSprite(
        Sprite::Create(Texture::Create(picture), {0, 0, 30, 30}, {}, 100, {12, 12, 12, 12}));
    // The sprite's 10 blue columns lie inside its border of 12, which keeps its size. Were the
    // whole sprite stretched to 100 pixels, x = 12 would still be blue.
    EXPECT_EQ(Look({{8, 50}, {12, 50}}), "BR");
    object->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Look({{8, 50}, {95, 50}}), "RB");
}

TEST_F(UiDrawing, ATiledSpriteRepeatsInsideASquareBorder) {
    Picture picture(20, 20, Color::Red);
    picture.Paste(Picture(10, 20, Color::Green), 10, 0);
    const auto object = Show(R"(
  - components: {Image: {tiled: true, outline: 8, outlineColor: "#00F"}}
)")
                            ->GetChild(0);
    const auto image = object->GetComponent<Image>();
    image->SetSprite(Sprite::Create(Texture::Create(picture), {0, 0, 20, 20}, {}, 100));
    // The picture repeats every 20 pixels, red half first: 25 % 20 = 5 is red, 35 % 20 = 15 is
    // green.
    EXPECT_EQ(Look({{3, 50}, {50, 96}, {2, 2}, {25, 50}, {35, 50}, {45, 50}}), "BBBRGR");
    EXPECT_TRUE(image->FindUndrawnDressing().empty());

    // Its corners stay square, whatever radius it is given, and that is told.
    BoxStyle style = image->GetStyle();
    style.radius = 30;
    image->SetStyle(style);
    EXPECT_EQ(Look({{2, 2}, {97, 97}}), "BB");
    EXPECT_EQ(image->FindUndrawnDressing(), std::vector<std::string_view>{"radius"});
}

TEST_F(UiDrawing, EachKindOfPictureTellsTheDressingThatItLeavesOut) {
    const Ref<Texture> texture = Texture::Create(Picture(30, 30, Color::Red));
    const auto image = Show(" [{components: {Image: {}}}]")->GetChild(0)->GetComponent<Image>();
    const BoxStyle dressed = {.radius = 10, .outline = 4, .shine = 0.2f, .gloss = 0.3f};
    image->SetStyle(dressed);
    EXPECT_TRUE(image->FindUndrawnDressing().empty()) << "a box draws all of it";
    image->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {}, 100));
    EXPECT_EQ(image->FindUndrawnDressing(), std::vector<std::string_view>{"gloss"});
    image->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {}, 100, {12, 12, 12, 12}));
    EXPECT_EQ(image->FindUndrawnDressing(),
              (std::vector<std::string_view>{"radius", "outline", "shine", "gloss"}));

    AddContent("striped_door.template.yaml",
               "children: [{name: Stripes, components: {Image: {sprite: shapes/square, tiled: "
               "true, outline: 6, radius: 12}}}]");
    // A single matcher also demands that no second fault is told: the outline is not one, as a
    // tiled picture draws it.
    EXPECT_THAT(ContentFaultsNaming("cannot draw"),
                testing::ElementsAre(testing::HasSubstr(
                    "striped_door: Stripes asks for radius, which it cannot draw as it repeats "
                    "its picture")));
}

TEST_F(UiDrawing, MasksNestInvertAndLeaveNothingBehind) {
    Show(R"(
  - rect: {size: [40, 40]}
    components: {Image: {radius: 20}, Mask: {inverted: true, showsGraphic: false}}
    children:
      - rect: {size: [100, 100]}
        components: {Image: {color: "#0F0", radius: 50}, Mask: {}}
        children:
          - rect: {anchor: [0, 0, 0.5, 1]}
            components: {RectMask: {}}
            children: [{rect: {size: [300, 300]}, components: {Image: {color: "#F00"}}}]
  - {rect: {anchor: top-row, height: 20}, components: {Image: {color: "#00F"}}}
)");
    // The hidden inverted circle cuts a hole, so (45, 50) stays white. Around it the green circle
    // shows, with red over the left half that the RectMask bounds. (3, 90) lies outside the green
    // circle yet is blue, so the last sibling is drawn free of the masks before it.
    EXPECT_EQ(Look({{45, 50}, {10, 50}, {90, 50}, {3, 3}, {3, 90}, {50, 90}}), "WRGWBB");
}

TEST_F(UiDrawing, BatchesMergeWithoutChangingTheOrder) {
    std::string cells;
    // Each cell stacks a red square, blue text and a small red square, 48 pieces in all. Cells 20
    // wide stand 25 apart, so pieces of different cells can share a draw, but those within a cell
    // must keep their order.
    for (int i = 0; i < 16; ++i) {
        cells += fmt::format(R"(
  - rect: {{anchor: bottom-left, at: [{}, {}], size: [20, 20]}}
    components: {{Image: {{sprite: "emoji:🟥"}}}}
    children:
      - components: {{Text: {{text: "█", size: 14, color: "#00F"}}}}
      - {{rect: {{size: [4, 4]}}, components: {{Image: {{sprite: "emoji:🟥"}}}}}})",
                             i % 4 * 25, i / 4 * 25);
    }
    Show(cells);
    Gpu::GetStatistics() = {};
    EXPECT_EQ(Look({{85, 85}, {85, 90}, {78, 85}}), "RBR");
    EXPECT_LE(Gpu::GetStatistics().draws, 5);
}

TEST_F(UiDrawing, EditedQuadsHoldUntilTheTextChanges) {
    const auto text = Show(" [{components: {Text: {text: 'a b', color: '#000'}}}]")
                          ->GetComponentInChildren<Text>();
    const Rect upper(0, 75, Side, 25);
    EXPECT_EQ(CountInk(upper), 0);

    std::vector<CharacterQuad> quads = text->GetQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FALSE(quads[1].isVisible);
    for (Vector3& corner : quads[2].corners)
        corner.y += 36;
    text->SetQuads(quads);
    // Neither a new colour nor a notice of changed fields may undo the lifted letter. Red has no
    // blue in it, so CountInk still counts it.
    text->SetColor(Color::Red);
    text->NotifyFieldsChanged();
    EXPECT_GT(CountInk(upper), 50);

    text->SetText("a d");
    EXPECT_EQ(CountInk(upper), 0);
}

TEST_F(UiDrawing, ACameraDrawsATreeThatWasJustActivated) {
    const auto rig = Spawn(R"(
children:
  - {name: Eye, components: {Camera: {enabled: false, clear: Color, background: "#000"}}}
  - rect: fill
    components: {Canvas: {mode: Camera, camera: $Eye}}
    children:
      - name: Page
        active: false
        components: {RowLayout: {childWidth: Fill, childHeight: Fill}}
        children: [{components: {Image: {color: "#F00"}}}, {components: {Image: {color: "#0F0"}}}]
)");
    rig->FindDescendant("Page")->SetActive(true);
    // No frame runs after the activation, so the layout must be up to date by the time this render
    // draws. Two equal children of a 300 wide row meet at x = 150.
    const Picture picture = rig->GetComponentInChildren<Camera>()->RenderToPicture(300, 225);
    EXPECT_EQ(Look({{0, 0}, {148, 224}, {151, 0}, {299, 224}}, picture), "RRGG");
}
