/*
 * Checks how canvases fit the screen, sort against one another, and decide what is hit and shown.
 * The tests spawn a scene from YAML, change it through its components, and compare names, screen
 * rects or captured pixels with what is expected. Hit tests answer front first but shown graphics
 * come back first, so the expected strings of the two run opposite ways. Many checks follow a
 * change with no frame run between, so the answer must be right at once; where RunFrames is
 * called, the canvases are given a frame to settle first.
 */
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/tree_watch.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace {

// Half of the 1280 by 720 that the fixture sets. It stops being the centre once a test sets
// another screen size.
constexpr Vector2 Middle(640, 360);

class UiCanvas : public EngineTest {
protected:
    UiCanvas() { Screen::SetSize(1280, 720); }

    /// The names of what is hit, front first.
    static std::string HitsAt(Vector2 point) {
        std::string names;
        for (const GraphicHit& hit : Canvas::HitTest(point))
            names += hit.graphic->GetName();
        return names;
    }
};

}

TEST_F(UiCanvas, TheReferenceLayoutFitsEveryScreenShape) {
    const auto canvas = Spawn("{rect: fill, components: {Canvas: {}}}")->GetComponent<Canvas>();
    // The scale is the smaller of the two ratios of screen to reference, so the whole reference
    // area fits. For 1024 by 768 these are 1024/1280 = 0.8 and 768/720 = 1.07; 0.8 is taken, and
    // the canvas is 1024/0.8 = 1280 by 768/0.8 = 960.
    const std::tuple<Vector2Int, Vector2, float> cases[] = {{{1024, 768}, {1280, 960}, 0.8f},
                                                            {{1920, 1080}, {1280, 720}, 1.5f},
                                                            {{2520, 1080}, {1680, 720}, 1.5f}};
    for (const auto& [screen, size, scale] : cases) {
        Screen::SetSize(screen.x, screen.y);
        RunFrames();
        EXPECT_EQ(canvas->GetRect()->GetSize(), size);
        EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), scale);
        // Whatever the scale, an overlay's far corner lies at the screen's size in pixels, one
        // world unit to a pixel.
        EXPECT_LT(Vector3::Distance(canvas->GetRect()->GetWorldCorners()[2], screen.ToFloat()),
                  0.01f);
    }
    // The screen is still 2520 by 1080, so the ratios are 1.23 and 0.70. Height now decides, and
    // the canvas is exactly 1536 tall. No frame is run, so the new reference must count as soon as
    // the rect is read.
    canvas->SetReferenceSize({2048, 1536});
    EXPECT_FLOAT_EQ(canvas->GetRect()->GetHeight(), 1536);
}

TEST_F(UiCanvas, HitsComeFrontFirstAcrossModesAndOrders) {
    const auto scene = Spawn(R"(
children:
  - {name: Eye, position: [0, 0, -5], components: {Camera: {}}}
  - {name: H, rect: fill, components: {Canvas: {sortingOrder: 2}, Image: {}}}
  - name: A
    rect: fill
    components: {Canvas: {}, Image: {}}
    children:
      - {name: T, components: {Canvas: {overrideSorting: true, sortingOrder: 5}, Image: {}}}
      - {name: B, components: {Canvas: {sortingOrder: 9}, Image: {}}}
      - {name: C, components: {Image: {}}, children: [{name: Label, components: {Text: {}}}]}
  - {name: V, rect: fill, components: {Canvas: {mode: Camera, camera: $Eye, sortingOrder: 99}, Image: {}}}
  - {name: N, rect: {size: [2, 2]}, components: {Canvas: {mode: World}, Image: {}}}
  - {name: F, rect: {size: [2, 2]}, position: [0, 0, 3], rotation: [0, 180, 0], components: {Canvas: {mode: World}, Image: {}}}
)");
    // T sorts by its own 5, ahead of H at 2. B does not override, so its 9 is ignored and it stays
    // among A's children, where later siblings are in front: C, B, then A. V's 99 does not lift a
    // camera canvas over the overlays. N at z 0 is nearer the eye than F at z 3.
    EXPECT_EQ(HitsAt(Middle), "THCBAVNF");
    // Near the screen's corner the two world squares, only 2 units wide, are missed.
    EXPECT_EQ(HitsAt({2, 2}), "THCBAV");

    // Switching off A's canvas takes T, B and C with it, even though T sorts by itself. H stays
    // enabled and is only passed over by the pointer.
    scene->FindChild("A")->GetComponent<Canvas>()->SetEnabled(false);
    scene->FindChild("H")->GetComponent<Canvas>()->SetTakesPointer(false);
    EXPECT_EQ(HitsAt(Middle), "VNF");

    // N and F stay where they were and leave the middle of the view, while V follows its camera
    // and is still hit.
    scene->FindChild("Eye")->SetPose({9, 9, 9}, Quaternion::Euler({20, 70, 0}));
    EXPECT_EQ(HitsAt(Middle), "V");
    // Local points count from the centre of V, so the top right corner of the screen is half of
    // 1280 by 720. Middle stands here for that half size, not for a point on the screen.
    const auto corner = ScreenPoints::ToLocal(scene->FindChild("V"), {1280, 720});
    EXPECT_LT(Vector2::Distance(corner.value(), Middle), 0.5f);
}

TEST_F(UiCanvas, ACanvasIsDrawnOverAnotherByModeOrderAndAge) {
    const auto scene = Spawn(R"(
children:
  - {name: Eye, position: [0, 0, -5], components: {Camera: {}}}
  - {name: V, rect: fill, components: {Canvas: {mode: Camera, camera: $Eye, sortingOrder: 99}}}
  - name: A
    rect: fill
    components: {Canvas: {sortingOrder: 3}}
    children:
      - {name: B, components: {Canvas: {sortingOrder: 50}}}
      - {name: T, components: {Canvas: {overrideSorting: true, sortingOrder: 5}}}
  - {name: H, rect: fill, components: {Canvas: {sortingOrder: 4}}}
  - {name: Later, rect: fill, components: {Canvas: {sortingOrder: 3}}}
)");
    const auto canvas = [&](const char* name) {
        return scene->FindDescendant(name)->GetComponent<Canvas>();
    };
    // Back first, each over all before it.
    const char* order[] = {"V", "A", "Later", "H", "T"};
    // Ten pairs come from the five names, and each is asked both ways, so the order has to hold
    // between distant entries as well as neighbours. V is at the back in spite of its 99, and
    // Later beats A at the same order 3 because it came after.
    for (size_t back = 0; back < std::size(order); ++back) {
        for (size_t front = back + 1; front < std::size(order); ++front) {
            EXPECT_TRUE(canvas(order[front])->IsDrawnOver(*canvas(order[back])))
                << order[front] << " over " << order[back];
            EXPECT_FALSE(canvas(order[back])->IsDrawnOver(*canvas(order[front])))
                << order[back] << " under " << order[front];
        }
    }
    // B's own 50 counts for nothing. It sorts with A at 3, so neither of the two is over the
    // other, while H at 4 is over both.
    EXPECT_FALSE(canvas("B")->IsDrawnOver(*canvas("A")))
        << "one that does not override sorts as its outer one";
    EXPECT_FALSE(canvas("A")->IsDrawnOver(*canvas("B")));
    EXPECT_TRUE(canvas("H")->IsDrawnOver(*canvas("B")));
}

TEST_F(UiCanvas, ACanvasIsDrawnOverAnotherAsTheScreenShowsThem) {
    // Blue is drawn over red wherever the screen shows blue.
    const struct {
        // Names the rule that the case shows, and is printed when one of its expectations fails.
        const char* what;
        const char* scene;
    } cases[] = {
        {"two cameras of one depth draw one after the other, whatever their canvases' orders", R"(
children:
  - {name: One, position: [0, 0, -5], components: {Camera: {clear: Color, background: white}}}
  - {name: Two, position: [100, 0, -5], components: {Camera: {clear: Depth}}}
  - {name: Red, rect: fill, components: {Canvas: {mode: Camera, camera: $One, sortingOrder: 5}, Image: {color: "#F00"}}}
  - {name: Blue, rect: fill, components: {Canvas: {mode: Camera, camera: $Two}, Image: {color: "#00F"}}}
)"},
        {"a canvas inside another is sorted as far away as the outer one stands", R"(
children:
  - {name: One, position: [0, 0, -5], components: {Camera: {clear: Color, background: white}}}
  - name: Outer
    rect: fill
    components: {Canvas: {mode: Camera, camera: $One}}
    children:
      - {name: Red, position: [0, 0, -3], rect: fill, components: {Canvas: {overrideSorting: true}, Image: {color: "#F00"}}}
  - {name: Blue, rect: fill, components: {Canvas: {mode: Camera, camera: $One}, Image: {color: "#00F"}}}
)"},
        {"a canvas inside a sorting group is sorted where the group stands", R"(
children:
  - {name: One, position: [0, 0, -5], components: {Camera: {clear: Color, background: white}}}
  - {name: Red, rect: fill, components: {Canvas: {mode: Camera, camera: $One, sortingOrder: 5}, Image: {color: "#F00"}}}
  - name: Group
    components: {SortingGroup: {sortingOrder: 10}}
    children:
      - {name: Blue, rect: fill, components: {Canvas: {mode: Camera, camera: $One}, Image: {color: "#00F"}}}
)"},
    };
    // In each case red has something that would put it in front if the rule were missed. First it
    // has order 5 against blue's unset one, but blue's camera draws later. Then it stands nearer
    // the camera than the outer canvas it is sorted with. Last it has order 5 again, but the group
    // around blue has 10.
    for (const auto& [what, yaml] : cases) {
        const Ref<SceneObject> scene = Spawn(yaml);
        RunFrames();
        const Color32 seen = Rendering::Capture().At(640, 360);
        // The picture is settled first, since what IsDrawnOver should answer is taken from it. A
        // channel counts as lit above 127, half of its range.
        ASSERT_TRUE(seen.b > 127 && seen.r < 127) << what;
        const auto red = scene->FindDescendant("Red")->GetComponent<Canvas>();
        const auto blue = scene->FindDescendant("Blue")->GetComponent<Canvas>();
        EXPECT_TRUE(blue->IsDrawnOver(*red)) << what;
        EXPECT_FALSE(red->IsDrawnOver(*blue)) << what;
        // With blue gone red must appear at the same pixel. Otherwise blue might have been seen
        // only because red was never drawn, and the case would say nothing about order.
        blue->GetObject()->SetActive(false);
        RunFrames();
        EXPECT_GT(Rendering::Capture().At(640, 360).r, 127) << "red is drawn too: " << what;
        // The next case spawns cameras and canvases of its own, and these would draw into its
        // picture if they stayed.
        DestroyNow(scene);
    }
}

TEST_F(UiCanvas, GroupsMasksAndScalesDecideWhatIsHitAndShown) {
    const auto canvas = Spawn(R"(
rect: fill
components: {Canvas: {}}
children:
  - {name: A, components: {CanvasGroup: {alpha: 0}, Image: {}}}
  - components: {CanvasGroup: {takesPointer: false, interactable: false, alpha: 0.5}}
    children:
      - {name: B, components: {CanvasGroup: {alpha: 0.5}, Image: {}}}
      - {name: C, components: {CanvasGroup: {ignoresOuterGroups: true}, Image: {}}}
  - rect: {size: [100, 100]}
    scale: [-1, 1, 0]
    components: {RectMask: {}}
    children: [{name: D, rect: {size: [400, 400]}, components: {Image: {}}}]
  - {name: E, scale: [0, 1, 1], components: {Image: {}}}
)");
    // A is hit although its alpha is 0, since fading does not stop the pointer. The outer group
    // keeps it from B, but C ignores that group. D is hit through a mirrored parent whose z scale
    // is 0, while E, scaled to no width, is not.
    EXPECT_EQ(HitsAt(Middle), "DCA");
    // The mask is 100 wide and reaches 50 from the middle, so 60 is outside it, although D itself
    // reaches 200.
    EXPECT_EQ(HitsAt(Middle + Vector2(60, 0)), "CA");

    // Alphas multiply down the tree, 0.5 times 0.5 giving 0.25. B's own group does not forbid
    // interaction, but the outer one does, and that is enough.
    const auto effect = CanvasGroup::GetEffectOn(canvas->FindDescendant("B"));
    EXPECT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.isInteractable);

    // What is shown differs from what is hit. A drops out for its alpha of 0 and B comes in, since
    // refusing the pointer does not hide it. E has no width and is in neither.
    const auto shown = Canvas::GetShownGraphics();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].graphic->GetName(), "D");
    // D is 400 wide, but its rect is reported as cut by the mask: it starts at 640 - 50 = 590 and
    // is 100 tall.
    EXPECT_NEAR(shown[2].screenRect.x, 590, 0.01f);
    EXPECT_NEAR(shown[2].screenRect.height, 100, 0.01f);
}

TEST_F(UiCanvas, TheInterfaceIsAllThatIsShownButWhatStandsInTheWorld) {
    Spawn(R"(
children:
  - {name: Eye, position: [0, 0, -5], components: {Camera: {}}}
  - {name: O, rect: fill, components: {Canvas: {sortingOrder: 2}, Image: {}}}
  - name: V
    rect: fill
    components: {Canvas: {mode: Camera, camera: $Eye}, Image: {}}
    children: [{name: S, components: {Canvas: {overrideSorting: true, sortingOrder: 5}, Image: {}}}]
  - name: N
    rect: {size: [2, 2]}
    components: {Canvas: {mode: World}, Image: {}}
    children: [{name: W, components: {Canvas: {overrideSorting: true, sortingOrder: 9}, Image: {}}}]
)");
    const auto names = [](const std::vector<ShownGraphic>& shown) {
        std::string found;
        for (const ShownGraphic& each : shown)
            found += each.graphic->GetName();
        return found;
    };
    const std::string all = names(Canvas::GetShownGraphics());
    // The names have one letter each, so the length counts the graphics, and a graphic can be
    // taken out of the string by its letter.
    ASSERT_EQ(all.size(), 5u) << all;
    std::string expected = all;
    // W goes along with N: its own order of 9 does not bring it out of the world canvas around it.
    // S stays, being inside a camera canvas.
    std::erase_if(expected, [](char name) { return name == 'N' || name == 'W'; });
    EXPECT_EQ(names(Canvas::GetShownInterface()), expected) << "in the same order, back first";
    // Lasts until the end of the test, so both lists below are asked for while the screen is held
    // still, and must match those from before.
    const Canvas::StillScreen still;
    EXPECT_EQ(names(Canvas::GetShownGraphics()), all);
    EXPECT_EQ(names(Canvas::GetShownInterface()), expected) << "of a still screen";
}

TEST_F(UiCanvas, TextFindsLinksAndCaretsThroughItsTags) {
    const auto text = Spawn(R"(
rect: fill
components: {Canvas: {}}
children: [{components: {Text: {text: '🍎 see <link="000-001"><u>[this]</u></link> post'}}}]
)")
                          ->GetComponentInChildren<Text>();
    // The position counts the tags as well as the visible text, and must be in the units that the
    // caret methods use. The apple ahead of it takes several bytes, so a mix of units would show.
    const int inLink = Strings::IndexOf(text->GetText(), "this");
    const Vector2 caret = text->GetCaretRect(inLink).Center();

    // Goes from a position to a place and back again. A point far to the right of the line gives
    // the position at the very end, after the closing tag and the last word.
    EXPECT_EQ(text->FindCaretPosition(caret), inLink);
    EXPECT_EQ(text->FindCaretPosition({9999, 0}), Strings::Length(text->GetText()));
    // Caret rects are measured from the centre of the text's rect, which fills the screen here, so
    // adding Middle turns them into screen points. Position 3 comes before the link opens and must
    // find none.
    EXPECT_EQ(text->FindLinkOnScreen(Middle + caret), "000-001");
    EXPECT_EQ(text->FindLinkOnScreen(Middle + text->GetCaretRect(3).Center()), std::nullopt);
}

TEST_F(UiCanvas, ATextUnderNoCanvasStandsWhereItWasPut) {
    Spawn("{position: [0, 0, -5], components: {Camera: {}}}");
    const auto sign = Spawn(
        "{position: [1, 2, 3], scale: 0.5, rect: {size: [4, 1]}, components: {Text: {text: Hi, size: 1}}}");
    // Frames are run to give layout a chance to move, scale or resize the sign, which it must not
    // do without a canvas. The sign still counts as shown, 8 units in front of the camera along z.
    RunFrames(2);
    EXPECT_EQ(sign->GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(sign->GetLocalScale().x, 0.5f);
    EXPECT_EQ(sign->GetRect()->GetSize(), Vector2(4, 1));
    EXPECT_EQ(Canvas::GetShownGraphics().size(), 1u);
}

TEST_F(UiCanvas, ACanvasUnderSomethingTurnedIsLeftAloneWhileItStandsWhereItShould) {
    const auto scene = Spawn(R"(
children:
  - {name: Eye, position: [2, 5, -9], rotation: [25, 10, 0], components: {Camera: {}}}
  - name: Board
    position: [-4.5, 0, -14.8]
    rotation: [0, -15, 0]
    scale: 1.3
    children:
      - {name: O, rect: fill, components: {Canvas: {}, Image: {}}}
      - {name: V, rect: fill, components: {Canvas: {mode: Camera, camera: $Eye}, Image: {}}}
)");
    // Lets the canvases take their places under the tilted board first, so that the watch below
    // starts from a settled scene.
    RunFrames();
    for (const char* name : {"O", "V"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> canvas = scene->FindChild("Board")->FindChild(name);
        const TreeWatch::Watcher watcher = TreeWatch::Open();
        TreeWatch::Watch(*canvas, watcher);
        // From here a change to the canvas's tree makes the watcher stale. A canvas that stood
        // itself anew in each frame, off by a rounding error, would be caught by this.
        TreeWatch::MarkFresh(watcher);
        RunFrames();
        EXPECT_FALSE(TreeWatch::IsStale(watcher));
        TreeWatch::Close(watcher);
    }
    // Turned further, the board takes its canvases along, and they are stood where they belong.
    scene->FindChild("Board")->Rotate({0, 20, 0});
    // The board now stands at -15 + 20 = 5 degrees. The overlay has to undo that and the scale of
    // 1.3, so that its corner is back at the screen's size and it faces straight ahead.
    RunFrames();
    const Ref<SceneObject> overlay = scene->FindDescendant("O");
    EXPECT_LT(Vector3::Distance(overlay->GetRect()->GetWorldCorners()[2], Vector3(1280, 720, 0)),
              0.01f);
    EXPECT_LT(Vector3::Distance(overlay->GetForward(), Vector3::Forward), 1e-5f);
}

TEST_F(UiCanvas, ACanvasOnItsCamerasNearPlaneIsNotShown) {
    const auto scene = Spawn(R"(
children:
  - {name: Eye, components: {Camera: {orthographic: true, near: 1, far: 40}}}
  - {name: V, rect: fill, components: {Canvas: {mode: Camera, camera: $Eye, planeDistance: 1}, Image: {}}}
)");
    // The plane distance of 1 equals the camera's near distance. Both ends of the range are shut
    // out: 1.05 is shown, while 40, the far distance, is not.
    EXPECT_TRUE(Canvas::GetShownGraphics().empty());
    const auto canvas = scene->FindChild("V")->GetComponent<Canvas>();
    canvas->SetPlaneDistance(1.05f);
    EXPECT_EQ(Canvas::GetShownGraphics().size(), 1u);
    canvas->SetPlaneDistance(40);
    EXPECT_TRUE(Canvas::GetShownGraphics().empty());
}

TEST_F(UiCanvas, AListOfTheInterfaceIsCurrentUntilAPieceOfItMovesChangesFadesComesOrGoes) {
    const auto scene = Spawn(R"(
children:
  - {name: Rig, children: [{name: Eye, position: [0, 0, -5], components: {Camera: {}}}]}
  - name: O
    rect: fill
    components: {Canvas: {}}
    children:
      - {name: Box, rect: {size: [100, 100]}, components: {Image: {}}}
      - name: Panel
        rect: {size: [300, 200]}
        components: {CanvasGroup: {}, Image: {}, RectMask: {}}
        children: [{name: Inner, rect: {size: [50, 50]}, components: {Image: {}}}]
      - {name: Label, rect: {size: [200, 50]}, components: {Text: {text: Hello}}}
  - {name: V, rect: fill, components: {Canvas: {mode: Camera, camera: $Eye}}, children: [{name: Far, rect: {size: [100, 100]}, components: {Image: {}}}]}
  - {name: Later, active: false, rect: fill, components: {Canvas: {sortingOrder: 3}, Image: {}}}
  - {name: N, rect: {size: [2, 2]}, components: {Canvas: {mode: World}, Image: {}}}
  - name: Sign
    children: [{name: Closed, rect: fill, components: {Canvas: {}}, children: [{name: Card, active: false, components: {Image: {}}}]}]
)");
    const auto find = [&](const char* name) { return scene->FindDescendant(name); };
    // The changes are made in this order to one scene and are not undone, so each must still
    // matter after those above it. Box is moved, tinted, grown and scaled before it is switched
    // off, and V is switched off only after the camera changes that need it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a piece moves", [&] { find("Box")->GetRect()->SetAnchoredPosition({10, 0}); }},
        {"a piece is tinted fainter",
         [&] { find("Box")->GetComponent<Graphic>()->SetTint(Color::White.WithAlpha(0.5f)); }},
        {"a group fades", [&] { find("Panel")->GetComponent<CanvasGroup>()->SetAlpha(0.2f); }},
        {"a text changes", [&] { find("Label")->GetComponent<Text>()->SetText("Goodbye"); }},
        {"a piece grows", [&] { find("Box")->GetRect()->SetSize({150, 100}); }},
        {"a piece is scaled", [&] { find("Box")->SetLocalScale({2, 1, 1}); }},
        {"what holds a piece moves",
         [&] { find("Panel")->GetRect()->SetAnchoredPosition({0, 40}); }},
        {"what holds a piece turns", [&] { find("Panel")->SetEulerAngles({0, 0, 10}); }},
        {"a mask cuts more of a piece",
         [&] { find("Panel")->GetComponent<RectMask>()->SetPadding({90, 90, 90, 90}); }},
        {"an image's look changes",
         [&] { find("Inner")->GetComponent<Image>()->SetStyle({.hollow = true}); }},
        {"a piece's own graphic is switched off",
         [&] { find("Inner")->GetComponent<Image>()->SetEnabled(false); }},
        {"the camera widens its view",
         [&] { find("Eye")->GetComponent<Camera>()->SetFieldOfView(80); }},
        {"the camera shows on part of the screen",
         [&] { find("Eye")->GetComponent<Camera>()->SetViewport({{0, 0}, {0.5f, 1}}); }},
        {"what holds the camera moves", [&] { find("Rig")->SetPosition({0, 1, 0}); }},
        {"a piece goes", [&] { find("Box")->SetActive(false); }},
        {"a canvas comes", [&] { find("Later")->SetActive(true); }},
        {"a piece comes onto a canvas that held none", [&] { find("Card")->SetActive(true); }},
        {"the camera that a canvas stands across turns",
         [&] { find("Eye")->SetEulerAngles({0, 5, 0}); }},
        {"the camera's near plane moves past a canvas",
         [&] { find("Eye")->GetComponent<Camera>()->SetNear(20); }},
        {"a canvas is switched off", [&] { find("V")->GetComponent<Canvas>()->SetEnabled(false); }},
        {"the screen changes its size", [] { Screen::SetSize(1024, 768); }},
    };
    Canvas::ShownInterface interface;
    // A list that was never surveyed is not current, even though nothing has changed since it was
    // made.
    EXPECT_FALSE(interface.IsCurrent()) << "before it is first listed";
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // Card is shown by one of the changes. It is hidden again before the survey, so that
        // Closed holds nothing when Sign is turned below.
        find("Card")->SetActive(false);
        interface.Survey();
        EXPECT_TRUE(interface.IsCurrent());
        // What stands in the world is no part of it, and a canvas that holds nothing over the
        // screen holds nothing as what it stands under turns.
        find("N")->SetPosition({1, 0, 0});
        // N is given the same position in every pass and so really moves only in the first, while
        // Sign turns a further 30 degrees each time.
        find("Sign")->Rotate({0, 30, 0});
        EXPECT_TRUE(interface.IsCurrent());
        make();
        // No frame has run since the change, so the list must notice it by itself when asked.
        EXPECT_FALSE(interface.IsCurrent());
    }
}

TEST_F(UiCanvas, AScreenRectFollowsEveryChangeOfItsCanvasAndCamera) {
    const auto scene = Spawn(R"(
children:
  - {name: Eye, position: [0, 0, -5], components: {Camera: {}}}
  - name: Flat
    rect: fill
    components: {Canvas: {}}
    children: [{name: Box, rect: {at: [-300, 100], size: [100, 50]}}]
  - name: Across
    rect: fill
    components: {Canvas: {mode: Camera, camera: $Eye, planeDistance: 4}}
    children: [{name: Inner, rect: fill, components: {Canvas: {}}}]
  - {name: Loose}
)");
    const auto eye = scene->FindChild("Eye")->GetComponent<Camera>();
    const auto box = scene->FindDescendant("Box")->GetRect();
    // Worked out afresh from the world corners and the camera that the box should be seen by.
    const auto seenThrough = [&](Ref<Camera> camera) {
        // The box may look tilted through a turned camera, so its screen rect is the smallest
        // upright one around its corners. Starting from infinity and minus infinity lets the first
        // corner set both ends.
        Vector2 min(Math::Infinity, Math::Infinity);
        Vector2 max = -min;
        for (const Vector3 corner : box->GetWorldCorners()) {
            min = Vector2::Min(min, ScreenPoints::FromWorld(corner, camera));
            max = Vector2::Max(max, ScreenPoints::FromWorld(corner, camera));
        }
        return Rect::FromMinMax(min, max);
    };
    const auto expectSeenThrough = [&](Ref<Camera> camera, const char* step) {
        // Canvases must have followed the last change before the corners are read, or the fresh
        // rect would itself be out of date.
        RunFrames();
        const Rect asked = ScreenPoints::GetScreenRect(box);
        const Rect fresh = seenThrough(camera);
        EXPECT_EQ(asked, fresh) << step;
        EXPECT_EQ(ScreenPoints::GetCameraOf(box->GetObject()), camera) << step;
        // A second ask, with nothing changed, gives the same.
        EXPECT_EQ(ScreenPoints::GetScreenRect(box), asked) << step;
    };

    // An empty camera stands for an overlay, whose world corners are screen points already.
    expectSeenThrough({}, "on the overlay");
    box->SetAnchoredPosition({30, -20});
    expectSeenThrough({}, "moved");
    // Inner's canvas names no camera. It is the outer canvas, Across, that decides which one sees
    // the box.
    box->GetObject()->SetParent(scene->FindDescendant("Inner"), false);
    expectSeenThrough(eye, "moved to a canvas inside one across the camera");
    eye->GetObject()->SetPose({1, 2, -6}, Quaternion::Euler({10, 20, 0}));
    expectSeenThrough(eye, "the camera moved");
    scene->FindDescendant("Across")->GetComponent<Canvas>()->SetMode(CanvasMode::Overlay);
    expectSeenThrough({}, "the outer canvas made an overlay");
    scene->FindDescendant("Across")->GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
    expectSeenThrough(eye, "across the camera again");
    // Only the canvas component goes, and the object stays. Inner is then the outermost canvas,
    // and its own mode, which had no effect until now, makes it an overlay.
    DestroyNow(scene->FindDescendant("Across")->GetComponent<Canvas>());
    expectSeenThrough({}, "the outer canvas gone, the inner one is an overlay");
    box->GetObject()->SetParent(scene->FindChild("Loose"), false);
    expectSeenThrough({}, "under no canvas");
    scene->FindChild("Loose")->AddComponent<Canvas>()->SetMode(CanvasMode::World);
    expectSeenThrough(Camera::Main(), "under a canvas added in the world");
    // If there were no main camera, the step above would have compared one empty camera with
    // another and proved nothing.
    EXPECT_TRUE(Camera::Main());
}
