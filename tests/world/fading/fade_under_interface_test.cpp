#include "support/engine_test.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "ui/screens/toast.h"
#include "world/fading/fade_under_interface.h"
#include "world/interaction/hovering_icon.h"

using namespace World;

/// Of its letters' width, how far beyond its box a name that slides into sight may stand: its near
/// end at the box's end, over the end of its board.
constexpr float BeyondTheBox = 1;

/// A portal's name in the tests' scenes, on a plate that it shows where it slides into sight.
struct PlatedName {
    std::string_view name, text;
    /// Units across its box.
    float width = 4;
    /// Its letters' and its fading's settings beyond those that every such name has, and where
    /// it stands where not where its row is.
    std::string_view letters = "", fading = "", place = "";
    float rim = 0.2f;

    std::string ToYaml() const {
        return fmt::format(R"(
  - name: {}{}
    rect: {{size: [{}, 1]}}
    components:
      Text: {{text: {}, size: 0.8{}}}
      World.FadeUnderInterface: {{m_SlidesIntoSight: true{}, m_Plate: ./Plate, m_PlateRim: {}}}
    children:
      - {{name: Plate, active: false}})",
                           name, place, width, text, letters, fading, rim);
    }
};

/// A scene of the names given, side by side as they stand of themselves.
std::string RowOf(std::initializer_list<PlatedName> names) {
    std::string yaml = "children:";
    for (const PlatedName& name : names)
        yaml += name.ToYaml();
    return yaml + "\n";
}

/// The last two portals' names of a row, their letters filling their boards' boxes, each board
/// reaching half a unit beyond its box and 0.4 above it.
constexpr std::string_view FillingTheBox = ", minSize: 0.2, autoSize: true",
                           HalfBeyond = ", m_BoardBeyondBox: 0.5, m_BoardAboveBox: 0.4";
const std::string RowEnd = RowOf(
    {{.name = "Right", .text = "Grimbo's Catch", .letters = FillingTheBox, .fading = HalfBeyond},
     {.name = "Left", .text = "Word Scramble", .letters = FillingTheBox, .fading = HalfBeyond}});

class FadeUnderInterfaceTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        m_Scene = Spawn(R"(
children:
  - {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
  - name: Name
    rect: {size: [4, 1]}
    components:
      Text: {text: Grimbo's Catch, size: 0.8, minSize: 0.2, autoSize: true}
      World.FadeUnderInterface: {}
  - name: Interface
    rect: fill
    components: {Canvas: {scaling: None}}
    children:
      - {name: Piece, rect: {anchor: bottom-left, pivot: [0, 0], size: [100, 100]}, components: {Image: {}}}
)");
        m_Fade = m_Scene->FindChild("Name")->GetComponent<FadeUnderInterface>();
        m_Piece = m_Scene->FindChild("Interface/Piece");
        RunFrames();
        m_Name = SeenAt(m_Scene, "Name");
    }

    float GetAlpha() const { return m_Fade->GetComponent<CanvasGroup>()->GetAlpha(); }

    void PlacePiece(Vector2 at, Vector2 size) {
        m_Piece->GetRect()->SetAnchoredPosition(at);
        m_Piece->GetRect()->SetSize(size);
    }

    /// The piece of interface back in its corner and the scene's own name out of the way, for a
    /// test of something else over the world.
    void ClearTheStage() {
        PlacePiece({0, 0}, {10, 10});
        m_Scene->FindChild("Name")->SetActive(false);
    }

    /// Where the rect at `path` under `root` stands on the screen.
    static Rect SeenAt(const Ref<SceneObject>& root, std::string_view path) {
        return ScreenPoints::GetScreenRect(root->FindChild(path)->GetRect());
    }

    /// Where a name stands on a plate of its own, the plate, where it is drawn, stands whole
    /// within the screen, past its edge by no more than half a pixel.
    static void ExpectPlateInSight(const Ref<SceneObject>& name) {
        const Ref<SceneObject> plate = name->FindChild("Plate");
        if (!plate->IsActiveSelf())
            return;
        const Rect seen = ScreenPoints::GetScreenRect(plate, {{-0.5f, -0.5f}, {1, 1}});
        EXPECT_GE(seen.x, -0.5f) << name->GetName() << "'s plate past the left edge";
        EXPECT_LE(seen.XMax(), 1280.5f) << name->GetName() << "'s plate past the right edge";
        EXPECT_GE(seen.y, -0.5f) << name->GetName() << "'s plate past the foot of the screen";
        EXPECT_LE(seen.YMax(), 720.5f) << name->GetName() << "'s plate past the top";
    }

    /// The last two portals' names of a row, as `RowEnd` spawns them.
    struct Row {
        Ref<SceneObject> right, left;
        /// Units of the world for each pixel across, where they stand of themselves.
        float unit = 0;

        /// Where the right one's letters stand on the screen.
        Rect FindRightLetters() const {
            return ScreenPoints::GetScreenRect(
                right, *FadeUnderInterface::FindLetters(right->GetComponent<Text>()));
        }
        /// Moves them, as their owner would, while they are switched off: each to so many pixels
        /// across from where it stands of itself.
        void Place(float rightAt, float leftAt) const {
            for (const auto& name : {right, left})
                name->GetComponent<FadeUnderInterface>()->SetEnabled(false);
            right->SetPosition(Vector3(rightAt, 0, 0) * unit);
            left->SetPosition(Vector3(leftAt, 0, 0) * unit);
            for (const auto& name : {right, left})
                name->GetComponent<FadeUnderInterface>()->SetEnabled(true);
        }
        /// Places the right one, from where it stands of itself, so far past the screen's right
        /// edge that, risen over the boards and gone as far along there as its letters alone may,
        /// they would stand a pixel inside the edge, and its plate's rim past it; the board beside
        /// so near that it may not slide along its own.
        void PlaceRisenPastTheEdge() const {
            const Rect home = FindRightLetters();
            const Rect box = ScreenPoints::GetScreenRect(right->GetRect());
            const float rim = 0.2f / unit, beyond = 0.5f / unit;
            const float at = 1280 - 1 + (box.XMax() - home.XMax()) + home.width * BeyondTheBox +
                             rim - home.XMax();
            Place(at, at - box.width - 2 * beyond - 10);
        }
    };
    Row SpawnRowEnd() {
        m_Scene->FindChild("Name")->SetActive(false);
        const Ref<SceneObject> names = Spawn(RowEnd);
        Row row{names->FindChild("Right"), names->FindChild("Left")};
        RunFrames();
        row.unit = row.right->GetRect()->GetSize().x /
                   ScreenPoints::GetScreenRect(row.right->GetRect()).width;
        return row;
    }

    Ref<SceneObject> m_Scene;
    Ref<FadeUnderInterface> m_Fade;
    Ref<SceneObject> m_Piece;
    Rect m_Name;
};

TEST_F(FadeUnderInterfaceTest, ANameFadesWhileAPieceOfTheInterfaceLiesOverAnyOfItsLetters) {
    const Vector2 piece(60, 60);
    const struct {
        const char* where;
        Vector2 at;
        bool fades;
    } cases[] = {
        {"over its first letters", {m_Name.x - 40, m_Name.Center().y - 30}, true},
        {"in a corner of the screen", {0, 0}, false},
        {"over the top of its last letters", {m_Name.XMax() - 30, m_Name.Center().y}, true},
        {"just above it", {m_Name.Center().x, m_Name.YMax() + 40}, false},
    };
    for (const auto& [where, at, fades] : cases) {
        PlacePiece(at, piece);
        RunFor(0.1);
        EXPECT_EQ(m_Fade->IsUnderInterface(), fades) << where;
        EXPECT_TRUE(GetAlpha() > 0 && GetAlpha() < 1) << "it fades, " << where;
        RunFor(0.3);
        EXPECT_FLOAT_EQ(GetAlpha(), fades ? 0.f : 1.f) << where;
    }
}

TEST_F(FadeUnderInterfaceTest, ANameStaysWhileAPieceGrazesTheRimOfItsRoomAndComesBackOnlyClear) {
    const Ref<SceneObject> name = m_Scene->FindChild("Name");
    const Rect letters = ScreenPoints::GetScreenRect(
        name, *FadeUnderInterface::FindLetters(name->GetComponent<Text>()));
    // The piece comes down over the letters, as a button's label that the camera's least moves
    // bring to the rim of the 4 pixels kept clear round them, and goes back up: where it stood
    // clear, a name stays shown while the piece reaches no further than half way into its margin,
    // and where it has faded, it comes back only once the piece is out of all of it.
    const struct {
        const char* where;
        float into;
        bool shows;
    } steps[] = {
        {"clear of its margin", -1, true},        {"a pixel into its margin", 1, true},
        {"under half of its margin", 1.9f, true}, {"three pixels into it", 3, false},
        {"back to a pixel into it", 1, false},    {"clear of it again", -0.5f, true},
    };
    for (const auto& [where, into, shows] : steps) {
        PlacePiece({letters.x, letters.YMax() + 4 - into}, {letters.width, 60});
        RunFor(0.5);
        EXPECT_FLOAT_EQ(GetAlpha(), shows ? 1.f : 0.f) << where;
    }
}

TEST_F(FadeUnderInterfaceTest, ANameFadesWhileAPartOfItStandsPastTheScreensEdge) {
    PlacePiece({0, 0}, {10, 10});
    const Ref<SceneObject> name = m_Scene->FindChild("Name");
    // Units of the world for each pixel across, where the name stands.
    const float unit = name->GetRect()->GetSize().x / m_Name.width;
    const struct {
        const char* where;
        Vector2 shift;
        bool fades;
    } cases[] = {
        {"half past the left edge", {-m_Name.Center().x, 0}, true},
        {"beside the left edge", {-m_Name.x + 2, 0}, false},
        {"a little past the right edge", {1280 - m_Name.XMax() + 30, 0}, true},
        {"its top past the top edge", {0, 720 - m_Name.YMax() + 20}, true},
        {"in the middle", {0, 0}, false},
    };
    for (const auto& [where, shift, fades] : cases) {
        name->SetPosition(Vector3(shift.x, shift.y, 0) * unit);
        RunFor(0.5);
        const Rect seen = ScreenPoints::GetScreenRect(name->GetRect());
        ASSERT_NEAR(seen.x, m_Name.x + shift.x, 1) << where;
        EXPECT_FLOAT_EQ(GetAlpha(), fades ? 0.f : 1.f) << where;
        EXPECT_NE(m_Fade->GetComponent<CanvasGroup>()->TakesPointer(), fades) << where;
    }
}

TEST_F(FadeUnderInterfaceTest, ANameIsLaidOutAtOnceWhereTheScreenChangesItsSize) {
    PlacePiece({0, 0}, {10, 10});
    const Ref<SceneObject> name = m_Scene->FindChild("Name");
    const float unit = name->GetRect()->GetSize().x / m_Name.width;
    // Whole beside the right edge of a wide screen, past the edge of a narrower one.
    name->SetPosition(Vector3(1280 - 10 - m_Name.XMax(), 0, 0) * unit);
    RunFor(0.5);
    ASSERT_FLOAT_EQ(GetAlpha(), 1);
    for (const auto& [width, height, shows] : {std::tuple{1024, 768, false}, {1280, 720, true}}) {
        SCOPED_TRACE(fmt::format("at {} x {}", width, height));
        Screen::SetSize(width, height);
        RunFrames();
        EXPECT_FLOAT_EQ(GetAlpha(), shows ? 1.f : 0.f) << "it does not fade on the new screen";
        // Where it moves past the edge afterwards, it fades as ever.
        if (shows) {
            name->SetPosition(Vector3(1280 + 10 - m_Name.x, 0, 0) * unit);
            RunFrames();
            EXPECT_TRUE(GetAlpha() > 0 && GetAlpha() < 1) << "it fades away";
        }
    }
}

TEST_F(FadeUnderInterfaceTest, ANameThatSlidesIntoSightKeepsToItsBoxAtTheScreensEdge) {
    ClearTheStage();
    // As a portal's name on its board: the box is wider than the letters.
    const Ref<SceneObject> name = Spawn(R"(
name: Sliding Name
rect: {size: [9, 1]}
components:
  Text: {text: Grimbo's Catch, size: 0.8}
  World.FadeUnderInterface: {m_SlidesIntoSight: true, m_Plate: ./Plate, m_PlateRim: 0.2}
children:
  - {name: Plate, active: false}
)");
    const Ref<Text> text = name->GetComponent<Text>();
    const auto fade = name->GetComponent<FadeUnderInterface>();
    RunFrames();
    const auto letters = [&] {
        return ScreenPoints::GetScreenRect(name, text->GetLayout().lines[0].box);
    };
    const Rect home = letters();
    const Rect box = ScreenPoints::GetScreenRect(name->GetRect());
    const float unit = name->GetRect()->GetSize().x / box.width;
    // Pixels between the letters and either end of their box, and how far beyond it they may go
    // where the box shows too little of itself.
    const float room = (box.width - home.width) / 2, beyond = home.width * BeyondTheBox;
    ASSERT_GT(room, 40) << "the letters are shorter than their box";
    const struct {
        const char* where;
        float shift;
        bool shows;
        float most;
    } cases[] = {
        {"a little past the right edge", 1280 - home.XMax() + room / 2, true, room},
        {"a little past the left edge", -home.x - room / 2, true, room},
        {"past the right edge by more than its box has room", 1280 - home.XMax() + room + 20, true,
         room + beyond},
        {"past the right edge by well over half its letters more than its box has room",
         1280 - home.XMax() + room + beyond - 20, true, room + beyond},
        {"further past the right edge", 1280 - home.XMax() + room + beyond + 30, false, 0},
        {"in the middle", 0, true, 0},
    };
    for (const auto& [where, shift, shows, most] : cases) {
        // Moved as its owner would move it, while it is switched off.
        fade->SetEnabled(false);
        name->SetPosition(Vector3(shift, 0, 0) * unit);
        fade->SetEnabled(true);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(name->GetComponent<CanvasGroup>()->GetAlpha(), shows ? 1.f : 0.f) << where;
        if (!shows)
            continue;
        const Rect seen = letters();
        EXPECT_GE(seen.x, 0) << where;
        EXPECT_LE(seen.XMax(), 1280) << where;
        const float moved = name->GetPosition().x / unit - shift;
        EXPECT_LE(std::abs(moved), most + 1) << "as far as the letters may go, " << where;
        EXPECT_EQ(moved == 0, shift == 0) << where;
        EXPECT_EQ(name->FindChild("Plate")->IsActiveSelf(), std::abs(moved) > room + 1)
            << "out of its box, and only there, it stands on a plate of its own, " << where;
        if (name->FindChild("Plate")->IsActiveSelf()) {
            const float rim = 0.2f / unit;
            EXPECT_GE(seen.x - rim, 0) << "its plate stays on the screen too, " << where;
            EXPECT_LE(seen.XMax() + rim, 1280) << "its plate stays on the screen too, " << where;
        }
    }
    fade->SetEnabled(false);
    name->SetPosition(Vector3(1280 - home.XMax() + room / 2, 0, 0) * unit);
    fade->SetEnabled(true);
    RunFrames();
    fade->SetEnabled(false);
    EXPECT_NEAR(name->GetPosition().x / unit, 1280 - home.XMax() + room / 2, 0.01f)
        << "switched off, it stands in its own place";
}

TEST_F(FadeUnderInterfaceTest, ANameThatFillsItsBoxKeepsItsPlateInSightAsFarAsItsLettersGo) {
    ClearTheStage();
    // As a portal's long name, its letters sized to fill its board's box.
    const Ref<SceneObject> name = Spawn(R"(
name: Sliding Name
rect: {size: [4, 1]}
components:
  Text: {text: Grimbo's Catch, size: 0.8, minSize: 0.2, autoSize: true}
  World.FadeUnderInterface: {m_SlidesIntoSight: true, m_Plate: ./Plate, m_PlateRim: 0.2}
children:
  - {name: Plate, active: false}
)");
    const auto fade = name->GetComponent<FadeUnderInterface>();
    RunFrames();
    const auto letters = [&] {
        return ScreenPoints::GetScreenRect(
            name, *FadeUnderInterface::FindLetters(name->GetComponent<Text>()));
    };
    const Rect home = letters();
    const Rect box = ScreenPoints::GetScreenRect(name->GetRect());
    const float unit = name->GetRect()->GetSize().x / box.width;
    const float room = (box.width - home.width) / 2, beyond = home.width * BeyondTheBox,
                rim = 0.2f / unit;
    ASSERT_LT(room, 5) << "the letters fill their box";
    // So far past the right edge that its letters, kept 4 pixels off it, go nearly as far beyond
    // their box as they may, and its plate's rim further.
    for (const float short_ : {6.f, 10.f}) {
        SCOPED_TRACE(fmt::format("the letters {} px short of the farthest they may go", short_));
        fade->SetEnabled(false);
        name->SetPosition(Vector3(1280 - home.XMax() + room + beyond - short_, 0, 0) * unit);
        fade->SetEnabled(true);
        RunFor(0.5);
        ASSERT_FLOAT_EQ(name->GetComponent<CanvasGroup>()->GetAlpha(), 1.f);
        ASSERT_TRUE(name->FindChild("Plate")->IsActiveSelf());
        const Rect seen = letters();
        EXPECT_GE(seen.x - rim, 0) << "its plate stays on the screen";
        EXPECT_LE(seen.XMax() + rim, 1280 + 1) << "its plate stays on the screen";
    }
}

TEST_F(FadeUnderInterfaceTest,
       ANameSqueezedAtTheEdgeKeepsItsPlateWholeWithItsRimOverTheBoardBeside) {
    // The end of a row past the screen's right edge, the board beside it so near that the plate's
    // rim cannot keep off it, and a row of buttons over the names, so that none can rise.
    const Row row = SpawnRowEnd();
    const Rect home = row.FindRightLetters();
    const float rim = 0.2f / row.unit, beyond = 0.5f / row.unit, width = home.width;
    // A third of its letters past the edge, further than they may go into the board beside.
    const float past = width / 3;
    // Where its letters stand once slid into sight with the plate round them, 4 pixels off the
    // edge, and the end of the board beside between the plate's rim and the letters.
    const float lettersAt = 1280 - 4 - rim - width;
    const float boardEnd = lettersAt - rim / 2;
    PlacePiece({0, home.YMax() + rim + 8}, {1280, 400});
    row.Place(1280 + past - home.XMax(), boardEnd - beyond - home.XMax());
    const Rect board = [&] {
        Rect box = ScreenPoints::GetScreenRect(row.left->GetRect());
        return Rect{{box.x - beyond, box.y}, {box.width + 2 * beyond, box.height}};
    }();
    RunFor(0.5);
    ASSERT_FLOAT_EQ(row.right->GetComponent<CanvasGroup>()->GetAlpha(), 1.f);
    ASSERT_TRUE(row.right->FindChild("Plate")->IsActiveSelf());
    const Rect seen = row.FindRightLetters();
    EXPECT_NEAR(seen.y, home.y, 0.5f) << "the buttons over it leave it no room to rise";
    EXPECT_LE(seen.XMax() + rim, 1280 + 1) << "its plate stands whole in sight";
    EXPECT_GE(seen.x, board.XMax()) << "its letters keep off the board beside";
    EXPECT_LT(seen.x - rim, board.XMax()) << "its plate's rim runs over the board's end";
}

TEST_F(FadeUnderInterfaceTest, ANameRisenAtTheEndOfARowGoesAsFarAsItsPlateNeedsToStandWhole) {
    const Row row = SpawnRowEnd();
    row.PlaceRisenPastTheEdge();
    const Rect board = ScreenPoints::GetScreenRect(row.left->GetRect());
    RunFor(0.5);
    ASSERT_FLOAT_EQ(row.right->GetComponent<CanvasGroup>()->GetAlpha(), 1.f);
    EXPECT_GT(row.FindRightLetters().y, board.YMax() + 0.4f / row.unit)
        << "it stands over the boards";
    EXPECT_TRUE(row.right->FindChild("Plate")->IsActiveSelf()) << "it stands on its plate";
    ExpectPlateInSight(row.right);
}

TEST_F(FadeUnderInterfaceTest, ANameRisenOverTheBoardsUnderAButtonRisesHigherClearOfIt) {
    const Row row = SpawnRowEnd();
    const Rect home = row.FindRightLetters();
    // Risen over the boards at the end of a row, as the board beside leaves it no room on its
    // own; then a bar of buttons, wider than it may slide beside, over the foot of its letters
    // there, as a row of buttons at the top of the screen reaches down.
    row.PlaceRisenPastTheEdge();
    RunFor(0.5);
    const Rect risen = row.FindRightLetters();
    ASSERT_GT(risen.y, home.y + 1) << "it stands over the boards";
    const Vector2 barAt(risen.x - 2 * risen.width, risen.y - 200);
    const Vector2 bar(5 * risen.width, 200 + risen.height / 4);
    PlacePiece(barAt, bar);
    RunFor(0.5);
    ASSERT_FLOAT_EQ(row.right->GetComponent<CanvasGroup>()->GetAlpha(), 1.f);
    const Rect seen = row.FindRightLetters();
    EXPECT_GT(seen.y, barAt.y + bar.y) << "it stands over the bar";
    EXPECT_TRUE(row.right->FindChild("Plate")->IsActiveSelf()) << "it stands on its plate";
    ExpectPlateInSight(row.right);
}

TEST_F(FadeUnderInterfaceTest, ANameSlidBeyondItsBoxGoesAsFarAsItsPlateNeedsToStandWhole) {
    const Row row = SpawnRowEnd();
    const Rect home = row.FindRightLetters();
    const Rect box = ScreenPoints::GetScreenRect(row.right->GetRect());
    const float rim = 0.2f / row.unit;
    // So far past the right edge that, gone as far beyond its box as its letters alone may, they
    // would stand 2 pixels past the edge, and its plate, gone as much further as its rim, too;
    // the other name far off.
    const float at = 1280 + 2 + (home.x - box.x) + home.width * BeyondTheBox - home.XMax();
    row.Place(at, -2000);
    RunFor(0.5);
    ASSERT_FLOAT_EQ(row.right->GetComponent<CanvasGroup>()->GetAlpha(), 1.f);
    ASSERT_TRUE(row.right->FindChild("Plate")->IsActiveSelf()) << "it stands on its plate";
    ExpectPlateInSight(row.right);
    const Rect seen = row.FindRightLetters();
    EXPECT_NEAR(seen.y, home.y, 0.5f) << "it stays on its board's line";
    EXPECT_LE(seen.XMax() + rim, 1280) << "its plate stands whole in sight";
}

TEST_F(FadeUnderInterfaceTest, ANamesPlateIsNarrowerBesideTheEdgeWhereItsLettersStandNearIt) {
    const Row row = SpawnRowEnd();
    const Rect home = row.FindRightLetters();
    const Rect box = ScreenPoints::GetScreenRect(row.right->GetRect());
    const float rim = 0.2f / row.unit;
    // So far past the right edge that, gone as far beyond its box as it may with its plate, its
    // letters stand 2 pixels inside the edge, nearer it than the plate's rim reaches.
    const float at = 1280 + rim + 2 + (home.x - box.x) + home.width * BeyondTheBox - home.XMax();
    const Ref<SceneObject> plate = row.right->FindChild("Plate");
    const auto expectOnItsPlate = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_FLOAT_EQ(row.right->GetComponent<CanvasGroup>()->GetAlpha(), 1.f);
        ASSERT_TRUE(plate->IsActiveSelf()) << "it stands on its plate";
        ExpectPlateInSight(row.right);
        const Rect letters = row.FindRightLetters();
        const Rect seen = ScreenPoints::GetScreenRect(plate, {{-0.5f, -0.5f}, {1, 1}});
        EXPECT_LE(letters.XMax(), 1280) << "its letters stand whole in sight";
        EXPECT_LT(seen.XMax() - letters.XMax(), rim - 1) << "the rim is narrower beside the edge";
        EXPECT_GE(seen.XMax(), letters.XMax()) << "its plate is still behind all its letters";
        EXPECT_NEAR(letters.x - seen.x, rim, 1) << "the rim is whole on the other side";
    };
    row.Place(at, -2000);
    RunFor(0.5);
    expectOnItsPlate("come into sight there");
    // As the camera moves on, a pixel at a time, the plate stays with its letters.
    const Ref<SceneObject> eye = m_Scene->FindChild("Eye");
    for (int pixel = 1; pixel <= 4; ++pixel) {
        eye->SetPosition(Vector3(pixel * row.unit, 0, -10));
        RunFrames();
        expectOnItsPlate(fmt::format("{} px further in", pixel).c_str());
    }
}

TEST_F(FadeUnderInterfaceTest, ANameUnderAButtonThatItCannotSlideClearOfStandsOverItsBoard) {
    const Row row = SpawnRowEnd();
    const Rect home = row.FindRightLetters();
    const float above = (0.4f + 0.2f) / row.unit;
    const struct {
        const char* what;
        Vector2 at, size;
        bool shows;
    } cases[] = {
        // Wider than it may slide beside, as a row of buttons over the lower half of its letters.
        {"a bar over the foot of its letters",
         {home.x - 2 * home.width, home.y - 40},
         {5 * home.width, home.height / 2 + 40},
         true},
        // Over it and all the room above its board that it may rise to.
        {"a panel over it and above its board",
         {home.x - 2 * home.width, home.y - 40},
         {5 * home.width, 3 * home.height + above + 80},
         false},
    };
    for (const auto& [what, at, size, shows] : cases) {
        SCOPED_TRACE(what);
        PlacePiece(at, size);
        row.Place(0, -2000);
        RunFor(0.5);
        ASSERT_FLOAT_EQ(row.right->GetComponent<CanvasGroup>()->GetAlpha(), shows ? 1.f : 0.f);
        const Rect seen = row.FindRightLetters();
        if (!shows) {
            EXPECT_NEAR(seen.y, home.y, 0.5f) << "it keeps its place and fades";
            continue;
        }
        EXPECT_GT(seen.y, at.y + size.y) << "it stands over the button";
        EXPECT_LT(seen.x, home.XMax()) << "over its own board";
        EXPECT_TRUE(row.right->FindChild("Plate")->IsActiveSelf()) << "it stands on its plate";
        ExpectPlateInSight(row.right);
    }
}

namespace FadeTests {

/// A button that floats over a prop on a layer of its own, as an icon does: each frame, as it
/// follows its prop, it asks how high it may reach, and then moves to `To`, in pixels.
class Follower : public Behaviour {
public:
    static inline Vector2 To;

    void OnFrame() override {
        GetComponent<FadeUnderInterface>()->FindHeadroom(To, GetRect()->GetSize().x);
        GetRect()->SetAnchoredPosition(To);
    }

    LUM_TYPE(Follower)
};

}

LUM_DESCRIBE(FadeTests::Follower, Engine::Behaviour)

TEST_F(FadeUnderInterfaceTest, ANameRisenOverItsBoardKeepsClearOfAnIconThatMovedThereThisFrame) {
    const Row row = SpawnRowEnd();
    const Rect home = row.FindRightLetters();
    // A row of buttons over the foot of its letters, wider than it may slide beside.
    PlacePiece({home.x - 2 * home.width, home.y - 40}, {5 * home.width, home.height / 2 + 40});
    FadeTests::Follower::To = {0, 0};
    const Ref<SceneObject> icons = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None, sortingOrder: -20}}
children:
  - {name: Icon, rect: {anchor: bottom-left, pivot: [0, 0], size: [60, 60]}, components: {Image: {}, World.FadeUnderInterface: {}, FadeTests.Follower: {}}}
)");
    row.Place(0, -2000);
    RunFor(0.5);
    const Rect risen = row.FindRightLetters();
    ASSERT_GT(risen.y, home.YMax()) << "it stands over its board, clear of the buttons";
    // The icon comes over the place that it has risen to, as one over its portal would where it
    // stands clear above the name on its board.
    FadeTests::Follower::To = {risen.Center().x - 30, risen.y - 20};
    const Ref<CanvasGroup> group = row.right->GetComponent<CanvasGroup>();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        const Rect icon = SeenAt(icons, "Icon");
        if (group->GetAlpha() > 0)
            ASSERT_FALSE(row.FindRightLetters().Overlaps(icon))
                << "it lies under the icon in frame " << frame;
    }
    EXPECT_EQ(group->GetAlpha(), 1.f) << "it finds a place clear of both";
    ExpectPlateInSight(row.right);
}

TEST_F(FadeUnderInterfaceTest, ANamesPlateIsMeasuredWhereItIsDrawnBehindItsLetters) {
    ClearTheStage();
    // A portal's long name seen at a slant, its plate standing well behind its letters: the plate
    // is drawn further toward the screen's right edge than the letters' plane would show it.
    const Ref<Camera> eye = m_Scene->FindChild("Eye")->GetComponent<Camera>();
    eye->SetOrthographic(true);
    eye->SetSize(5);
    const Ref<SceneObject> name = Spawn(R"(
name: Sliding Name
rect: {size: [4, 1]}
rotation: [0, 40, 0]
components:
  Text: {text: Grimbo's Catch, size: 0.8, minSize: 0.2, autoSize: true}
  World.FadeUnderInterface: {m_SlidesIntoSight: true, m_Plate: ./Plate, m_PlateRim: 0.2}
children:
  - {name: Plate, active: false, position: [0, 0, 0.6]}
)");
    const auto fade = name->GetComponent<FadeUnderInterface>();
    RunFrames();
    const Rect box = ScreenPoints::GetScreenRect(name->GetRect());
    // Units of the world for each pixel across.
    const float unit = 10.f / 720;
    int onItsPlate = 0;
    // Further and further past the right edge, as far as its letters may go beyond their box.
    for (float past = 0; past < box.width; past += box.width / 32) {
        SCOPED_TRACE(fmt::format("its box {} px past the right edge", past));
        fade->SetEnabled(false);
        name->SetPosition(Vector3(1280 + past - box.XMax(), 0, 0) * unit);
        fade->SetEnabled(true);
        RunFor(0.5);
        if (name->GetComponent<CanvasGroup>()->GetAlpha() < 1)
            continue;
        onItsPlate += name->FindChild("Plate")->IsActiveSelf();
        ExpectPlateInSight(name);
    }
    EXPECT_GT(onItsPlate, 3) << "it is seen on its plate, slid beyond its box";
}

TEST_F(FadeUnderInterfaceTest, ANameThatSlidesIntoSightStandsBesideAButtonOverIt) {
    m_Scene->FindChild("Name")->SetActive(false);
    // As a portal's name on its board, in the middle of the screen.
    const Ref<SceneObject> name = Spawn(R"(
name: Sliding Name
rect: {size: [9, 1]}
components:
  Text: {text: Grimbo's Catch, size: 0.8}
  World.FadeUnderInterface: {m_SlidesIntoSight: true}
)");
    const auto fade = name->GetComponent<FadeUnderInterface>();
    PlacePiece({0, 0}, {10, 10});
    RunFrames();
    const auto letters = [&] {
        return ScreenPoints::GetScreenRect(name,
                                           name->GetComponent<Text>()->GetLayout().lines[0].box);
    };
    const Rect home = letters();
    const Rect box = ScreenPoints::GetScreenRect(name->GetRect());
    const float room = (box.width - home.width) / 2, beyond = home.width * BeyondTheBox;
    const struct {
        const char* where;
        Vector2 at, size;
        bool shows;
    } cases[] = {
        {"over its last letters", {home.XMax() - 30, home.y - 20}, {60, 60}, true},
        {"over its first letters", {home.x - 30, home.y - 20}, {60, 60}, true},
        {"over its middle, nearer its end",
         {home.Center().x + 10, home.y - 20},
         {home.width / 2, 60},
         true},
        {"over all of it and further than it may slide",
         {home.x - room - beyond - 20, home.y - 20},
         {home.width + 2 * (room + beyond) + 40, 60},
         false},
        // A popup's window over a part of it, its backdrop over most of the screen.
        {"as a popup's, over most of the screen", {0, 0}, {home.x + 200, 700}, false},
    };
    for (const auto& [where, at, size, shows] : cases) {
        PlacePiece(at, size);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(name->GetComponent<CanvasGroup>()->GetAlpha(), shows ? 1.f : 0.f) << where;
        const Rect seen = letters();
        if (!shows) {
            EXPECT_NEAR(seen.x, home.x, 0.5f) << "it keeps its place and fades, " << where;
            continue;
        }
        // Beside the button, with the room round its letters that the interface keeps clear.
        const Rect piece(at, size);
        EXPECT_TRUE(seen.XMax() + 4 <= piece.x + 0.5f || seen.x - 4 >= piece.XMax() - 0.5f)
            << where;
        EXPECT_NEAR(seen.y, home.y, 0.5f) << where;
        EXPECT_LE(std::abs(seen.x - home.x), room + beyond + 1) << where;
        EXPECT_FALSE(fade->IsUnderInterface()) << where;
    }
    // With a button about as far from either end, the name keeps to the side it stands on as the
    // button moves a little, as with the camera, rather than leap across it; from its own place it
    // takes the nearer side.
    const float middle = home.Center().x - 30;
    PlacePiece({middle + 2, home.y - 20}, {60, 60});
    RunFor(0.5);
    const float side = letters().x;
    PlacePiece({middle - 2, home.y - 20}, {60, 60});
    RunFor(0.5);
    EXPECT_NEAR(letters().x, side - 4, 0.5f) << "it keeps beside the button, on its side";
    PlacePiece({0, 0}, {10, 10});
    RunFor(0.5);
    PlacePiece({middle - 2, home.y - 20}, {60, 60});
    RunFor(0.5);
    EXPECT_GT(std::abs(letters().x - side), home.width / 2) << "from its place, the nearer side";
    // Beside a button as a popup comes up, it keeps its place behind the backdrop, in sight.
    PlacePiece({home.XMax() - 30, home.y - 20}, {60, 60});
    RunFor(0.5);
    const float beside = letters().x;
    ASSERT_GT(std::abs(beside - home.x), 1);
    const Ref<SceneObject> backdrop =
        Spawn("{name: Backdrop, rect: fill, components: {Image: {color: ink/50}}}",
              m_Scene->FindChild("Interface"));
    RunFor(0.5);
    EXPECT_NEAR(letters().x, beside, 0.5f) << "behind a backdrop, the world keeps still";
    EXPECT_FLOAT_EQ(name->GetComponent<CanvasGroup>()->GetAlpha(), 1.f);
    // Where the screen changes under the backdrop and leaves its place past the edge, it takes
    // its place on the new screen rather than fade off its board.
    const float unit = name->GetRect()->GetSize().x / box.width;
    fade->SetEnabled(false);
    const Vector3 standing = name->GetPosition();
    name->SetPosition(standing + Vector3(1280 - home.XMax() + room / 2, 0, 0) * unit);
    fade->SetEnabled(true);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(name->GetComponent<CanvasGroup>()->GetAlpha(), 1.f)
        << "behind a backdrop, past the edge of a changed screen";
    EXPECT_LE(letters().XMax(), 1280) << "behind a backdrop, past the edge of a changed screen";
    fade->SetEnabled(false);
    name->SetPosition(standing);
    fade->SetEnabled(true);
    DestroyNow(backdrop);
    PlacePiece({0, 0}, {10, 10});
    RunFor(0.5);
    EXPECT_NEAR(letters().x, home.x, 0.5f) << "with the button gone, it stands in its own place";
}

TEST_F(FadeUnderInterfaceTest, ANameGoesFarOutOfItsBoxOnlyWhereNoOtherBoardStands) {
    m_Scene->FindChild("Name")->SetActive(false);
    // Two portals' names side by side; the board of the left one reaches a little beyond its box,
    // and, where `above` is set, each board reaches so far above its box too, which a name may
    // stand over.
    for (const float above : {0.f, 0.5f}) {
        const Ref<SceneObject> names = Spawn(fmt::format(R"(
children:
  - name: Right
    rect: {{size: [9, 1]}}
    components:
      Text: {{text: Grimbo's Catch, size: 0.8}}
      World.FadeUnderInterface: {{m_SlidesIntoSight: true, m_BoardAboveBox: {0}, m_Plate: ./Plate, m_PlateRim: 0.1}}
    children:
      - {{name: Plate, active: false, position: [0, 0, 0.2]}}
  - name: Left
    rect: {{size: [9, 1]}}
    components:
      Text: {{text: Word Scramble, size: 0.8}}
      World.FadeUnderInterface: {{m_SlidesIntoSight: true, m_BoardBeyondBox: 1, m_BoardAboveBox: {0}}}
)",
                                                         above));
        const Ref<SceneObject> right = names->FindChild("Right"), left = names->FindChild("Left");
        RunFrames();
        const auto letters = [&] {
            return ScreenPoints::GetScreenRect(
                right, right->GetComponent<Text>()->GetLayout().lines[0].box);
        };
        const Rect home = letters();
        const Rect box = ScreenPoints::GetScreenRect(right->GetRect());
        const float unit = right->GetRect()->GetSize().x / box.width;
        const float room = (box.width - home.width) / 2, beyond = home.width * BeyondTheBox;
        // Past the right edge so far that the letters must stand well beyond the left end of the
        // box.
        const float shift = 1280 - home.XMax() + room + beyond - 20;
        // The other board may stand a little higher on the screen, as one nearer the camera does
        // where the camera is lower than the boards.
        for (const auto& [where, apart, higher, shows] :
             {std::tuple{"with the other board far off", 3 * box.width, 0.f, true},
              std::tuple{"with the other board beside it", box.width + 10, 0.f, above > 0},
              std::tuple{"with the other board beside it, higher", box.width + 10,
                         home.height * 0.4f, above > 0}}) {
            SCOPED_TRACE(fmt::format("{}, the boards reaching {} above their boxes", where, above));
            // Moved as their owner would move them, while they are switched off, so that each
            // stands there of itself.
            const auto fade = right->GetComponent<FadeUnderInterface>();
            const auto other = left->GetComponent<FadeUnderInterface>();
            fade->SetEnabled(false);
            other->SetEnabled(false);
            right->SetPosition(Vector3(shift, 0, 0) * unit);
            left->SetPosition(Vector3(shift - apart, higher, 0) * unit);
            const Rect board = ScreenPoints::GetScreenRect(left->GetRect());
            other->SetEnabled(true);
            fade->SetEnabled(true);
            RunFor(0.5);
            EXPECT_FLOAT_EQ(right->GetComponent<CanvasGroup>()->GetAlpha(), shows ? 1.f : 0.f);
            const Ref<SceneObject> plate = right->FindChild("Plate");
            if (!shows) {
                EXPECT_FALSE(plate->IsActiveSelf()) << "faded, it shows no plate";
                continue;
            }
            // Whole on the screen, and over the other board where it would run onto it.
            const Rect shown = letters();
            EXPECT_GE(shown.x, 0);
            EXPECT_LE(shown.XMax(), 1280);
            const float over = board.YMax() + above / unit;
            const bool isOver = shown.x < board.XMax() + 1 / unit;
            if (isOver)
                EXPECT_GT(shown.y, over) << "it stands over the boards, clear of them";
            else
                EXPECT_NEAR(shown.y, home.y, 0.5f) << "on its own board, it stays at its height";
            // Beyond its box or over the boards, with none of its own behind its letters, it
            // stands on a plate of its own, behind its letters and a little beyond them, and all
            // of it in sight.
            ASSERT_TRUE(plate->IsActiveSelf());
            ExpectPlateInSight(right);
            const Rect box = *FadeUnderInterface::FindLetters(right->GetComponent<Text>());
            EXPECT_EQ(plate->GetLocalPosition(), Vector3(box.Center().x, box.Center().y, 0.2f));
            EXPECT_EQ(plate->GetLocalScale(), Vector3(box.width + 0.2f, box.height + 0.2f, 1));
        }
        DestroyNow(names);
        RunFrames();
    }
}

TEST_F(FadeUnderInterfaceTest, ANameOnItsPlateKeepsOffTheBoardBesideAndTheNameThatSlidFromIt) {
    m_Scene->FindChild("Name")->SetActive(false);
    // A row of two portals' names at the screen's right edge, each board reaching beyond its box
    // and above it, each name standing on a plate with a wide rim where it leaves its box; the
    // left one seen a little higher, as a board nearer the camera is.
    constexpr std::string_view Wide = ", m_BoardBeyondBox: 1.4, m_BoardAboveBox: 0.5";
    const Ref<SceneObject> names = Spawn(
        RowOf({{.name = "Right", .text = "Grimbo's Catch", .width = 9, .fading = Wide, .rim = 0.4f},
               {.name = "Left",
                .text = "Word Scramble Tournament",
                .width = 9,
                .fading = Wide,
                .rim = 0.4f}}));
    const Ref<SceneObject> right = names->FindChild("Right"), left = names->FindChild("Left");
    RunFrames();
    const Rect box = ScreenPoints::GetScreenRect(right->GetRect());
    const float unit = right->GetRect()->GetSize().x / box.width;
    /// Where a name stands on the screen, with its plate where that shows and `withPlate` is set.
    const auto standing = [](const Ref<SceneObject>& name, bool withPlate = true) {
        Rect letters = *FadeUnderInterface::FindLetters(name->GetComponent<Text>());
        if (withPlate && name->FindChild("Plate")->IsActiveSelf())
            letters = {letters.Min() - Vector2(0.4f, 0.4f), letters.Size() + Vector2(0.8f, 0.8f)};
        return ScreenPoints::GetScreenRect(name, letters);
    };
    std::map<std::string, Vector3> homes;
    /// Where a name's board stands on the screen, round its box where it stands of itself.
    const auto boardOf = [&](const Ref<SceneObject>& name) {
        const Rect box = name->GetRect()->GetLocalRect();
        const Vector3 back = homes[name->GetName()] - name->GetPosition();
        return ScreenPoints::GetScreenRect(
            name, {box.Min() + back.XY() - Vector2(1.4f, 0), box.Size() + Vector2(2.8f, 0.5f)});
    };
    const auto isShown = [](const Ref<SceneObject>& name) {
        return name->GetComponent<CanvasGroup>()->GetAlpha() == 1;
    };
    int onPlates = 0;
    // The row going out past the right edge, and then, seen from near by, where each board is
    // about as wide as the screen, across the screen, with both names sliding into sight.
    std::vector<std::tuple<std::string, Vector3, Vector3>> rows;
    // Pixels between the boxes: the boards' ends with a little room between them.
    const float between = 2.8f / unit + 12;
    for (float past = 0; past < box.width * 1.2f; past += box.width / 20) {
        const Vector3 at(640 + past - box.width / 2, 0, 0);
        rows.emplace_back(fmt::format("{} px past the right edge", past), at,
                          at + Vector3(-box.width - between, 8, 0));
    }
    const size_t fromAfar = rows.size();
    for (float shift = -box.width / 2; shift <= box.width / 2; shift += box.width / 40)
        rows.emplace_back(fmt::format("{} px across the screen, from near by", shift),
                          Vector3((box.width + between) / 2 + shift, 0, 0),
                          Vector3(-(box.width + between) / 2 + shift, 8, 0));
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto& [where, at, leftAt] = rows[row];
        SCOPED_TRACE(where);
        m_Scene->FindChild("Eye")->SetPosition({0, 0, row < fromAfar ? -10.f : -5.f});
        for (const auto& name : {right, left})
            name->GetComponent<FadeUnderInterface>()->SetEnabled(false);
        right->SetPosition(at * unit);
        left->SetPosition(leftAt * unit);
        homes = {{"Right", at * unit}, {"Left", leftAt * unit}};
        for (const auto& name : {right, left})
            name->GetComponent<FadeUnderInterface>()->SetEnabled(true);
        RunFor(0.5);
        for (const auto& [name, other] : {std::pair{right, left}, std::pair{left, right}}) {
            if (!isShown(name))
                continue;
            onPlates += name->FindChild("Plate")->IsActiveSelf();
            // From near by, where the screen's edge and the board beside leave no room for the
            // plate's rim, the letters alone keep off the board.
            EXPECT_FALSE(standing(name, row < fromAfar).Overlaps(boardOf(other)))
                << name->GetName() << " on the board beside";
            // Wherever it stands on its plate, the plate stands whole within the screen; from near
            // by, where no place leaves room for that, its letters stand on their own.
            ExpectPlateInSight(name);
            if (isShown(other))
                EXPECT_FALSE(standing(name).Overlaps(standing(other)))
                    << name->GetName() << " on the other name";
        }
    }
    EXPECT_GT(onPlates, 3) << "the row is seen with names off their boards";
}

TEST_F(FadeUnderInterfaceTest, AnIconStandsClearAboveTheNameThatItFloatsOver) {
    m_Scene->FindChild("Name")->SetActive(false);
    // A portal's name on its board, where the scene's own name stood, and the icon over the
    // portal, whose button may come over the name where the board stands nearer the camera than
    // the icon, or where the name rises over its board.
    const Ref<SceneObject> portal = Spawn(R"(
children:
  - name: Board Name
    rect: {size: [4, 1]}
    components:
      Text: {text: Grimbo's Catch, size: 0.8, minSize: 0.2, autoSize: true}
      World.FadeUnderInterface: {}
  - {name: Icon, components: {World.HoveringIcon: {m_ClearOf: $Board Name}}}
  - {name: Loose Icon, components: {World.HoveringIcon: {}}}
)");
    RunFrames();
    const Camera& camera = *m_Scene->FindChild("Eye")->GetComponent<Camera>();
    const Ref<SceneObject> icon = portal->FindChild("Icon"),
                           loose = portal->FindChild("Loose Icon");
    const auto name = portal->FindChild("Board Name")->GetComponent<FadeUnderInterface>();
    const Rect room = *name->FindShownRoom();
    const float unit = portal->FindChild("Board Name")->GetRect()->GetSize().x / m_Name.width;
    const Vector2 button(76, 76);
    // Where the foot of the button's middle stands over its prop, in pixels.
    const struct {
        const char* where;
        Vector2 foot;
        bool rises;
    } cases[] = {
        {"over the middle of the name", room.Center(), true},
        {"over the name's foot", {room.Center().x, room.y + 2}, true},
        {"a little over its end", {room.XMax() + button.x / 2 - 10, room.Center().y}, true},
        {"just above the name", {room.Center().x, room.YMax() + 2}, false},
        {"beside the name", {room.XMax() + button.x / 2 + 5, room.Center().y}, false},
        {"under the name", {room.Center().x, room.y - button.y - 5}, false},
    };
    for (const auto& [where, at, rises] : cases) {
        const Vector2 world = (at - m_Name.Center()) * unit;
        for (const Ref<SceneObject>& each : {icon, loose})
            each->SetPosition(Vector3(world.x, world.y, 0));
        const std::optional<Vector2> foot =
            icon->GetComponent<HoveringIcon>()->FindScreenPoint(camera, button);
        const Vector2 over = *loose->GetComponent<HoveringIcon>()->FindScreenPoint(camera, button);
        ASSERT_TRUE(foot) << where;
        EXPECT_EQ(foot->x, over.x) << where;
        if (rises)
            EXPECT_GT(foot->y, room.YMax()) << "it stands clear above the name, " << where;
        else
            EXPECT_EQ(*foot, over) << "it stands over its prop, " << where;
        // A button there leaves the name in sight; one over the prop would fade it.
        PlacePiece({foot->x - button.x / 2, foot->y}, button);
        RunFor(0.5);
        EXPECT_FALSE(name->IsFaded()) << where;
        PlacePiece({over.x - button.x / 2, over.y}, button);
        RunFor(0.5);
        EXPECT_EQ(name->IsFaded(), rises) << "over its prop, " << where;
    }
    icon->SetPosition({0, 0, -20});
    EXPECT_FALSE(icon->GetComponent<HoveringIcon>()->FindScreenPoint(camera, button))
        << "behind the camera, it stands nowhere";
}

TEST_F(FadeUnderInterfaceTest, WhatHidesNothingLeavesTheNameAsItIs) {
    PlacePiece(m_Name.Center() - Vector2(30, 30), {60, 60});
    const auto image = m_Piece->GetComponent<Image>();
    image->SetAlpha(0.2f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(GetAlpha(), 1) << "a faint piece";

    image->SetAlpha(1);
    PlacePiece({0, 0}, {1280, 720});
    RunFor(0.5);
    EXPECT_FLOAT_EQ(GetAlpha(), 1) << "a popup's backdrop over the whole screen";

    PlacePiece(m_Name.Center() - Vector2(30, 30), {60, 60});
    RunFor(0.5);
    ASSERT_FLOAT_EQ(GetAlpha(), 0);
    m_Fade->SetEnabled(false);
    EXPECT_FLOAT_EQ(GetAlpha(), 1) << "switched off, it shows the name";
}

TEST_F(FadeUnderInterfaceTest, APanelOverMostOfTheScreenIsABackdropOnlyOverAllOfTheName) {
    PlacePiece({m_Name.x + 20, 0}, {1280, 720});
    RunFor(0.5);
    EXPECT_FLOAT_EQ(GetAlpha(), 0) << "its first letters would peek out beside the panel";
}

TEST_F(FadeUnderInterfaceTest, AnIconOnTheScreenFadesOnlyUnderWhatIsDrawnInFrontOfIt) {
    const Ref<SceneObject> icons = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None, sortingOrder: -20}}
children:
  - {name: Icon, rect: {anchor: bottom-left, pivot: [0, 0], at: [600, 500], size: [76, 76]}, components: {Image: {}, World.FadeUnderInterface: {}}}
  - {name: Other Icon, rect: {anchor: bottom-left, pivot: [0, 0], at: [620, 520], size: [76, 76]}, components: {Image: {}}}
)");
    const Ref<SceneObject> behind = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None, sortingOrder: -30}}
children:
  - {name: Backdrop, rect: {anchor: bottom-left, pivot: [0, 0], at: [560, 480], size: [200, 200]}, components: {Image: {}}}
)");
    const Ref<SceneObject> icon = icons->FindChild("Icon");
    const auto group = [&icon] { return icon->GetComponent<CanvasGroup>(); };
    PlacePiece({0, 0}, {60, 60});
    RunFor(0.5);
    EXPECT_FLOAT_EQ(group()->GetAlpha(), 1) << "another icon and a canvas behind it";
    EXPECT_TRUE(group()->TakesPointer());

    PlacePiece({650, 550}, {60, 60});
    RunFor(0.5);
    EXPECT_FLOAT_EQ(group()->GetAlpha(), 0) << "under the interface in front";
    EXPECT_FALSE(group()->TakesPointer()) << "faded, it takes no tap";
    Destroy(behind);
}

TEST_F(FadeUnderInterfaceTest, AnIconKnowsHowHighItMayReachUnderTheInterfaceInFrontOfIt) {
    const Ref<SceneObject> icons = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None, sortingOrder: -20}}
children:
  - {name: Icon, rect: {anchor: bottom-left, pivot: [0, 0], at: [600, 500], size: [76, 76]}, components: {Image: {}, World.FadeUnderInterface: {}}}
)");
    const Ref<FadeUnderInterface> icon =
        icons->FindChild("Icon")->GetComponent<FadeUnderInterface>();
    // The foot of the middle of a button 76 pixels wide, whose room reaches 4 pixels round it.
    const Vector2 foot(638, 500);
    const struct {
        const char* where;
        Vector2 at, size;
        std::optional<float> headroom;
    } cases[] = {
        {"a button 100 pixels over its foot", {610, 600}, {72, 72}, 96},
        {"a button over the end of its column", {674, 560}, {72, 72}, 56},
        {"a button just beside its column", {681, 560}, {72, 72}, std::nullopt},
        {"a button at its foot", {620, 470}, {72, 72}, 0},
        {"a button below it", {620, 300}, {72, 72}, std::nullopt},
        {"a popup's backdrop over the screen", {0, 0}, {1280, 720}, std::nullopt},
    };
    for (const auto& [where, at, size, headroom] : cases) {
        PlacePiece(at, size);
        RunFrames();
        EXPECT_EQ(icon->FindHeadroom(foot, 76), headroom) << where;
    }
    PlacePiece({610, 600}, {72, 72});
    m_Scene->FindChild("Interface")->GetComponent<Canvas>()->SetSortingOrder(-30);
    RunFrames();
    EXPECT_EQ(icon->FindHeadroom(foot, 76), std::nullopt) << "a button drawn behind it";
}

TEST_F(FadeUnderInterfaceTest, ABubbleIsJudgedByWhatItDrawsAndDoesNotFlashUpUnderTheInterface) {
    const Ref<SceneObject> overhead = Spawn(R"(
position: [0, 2, 0]
rect: {size: [1, 1]}
components: {Canvas: {mode: World}, World.FadeUnderInterface: {}}
children:
  - {name: Bubble, active: false, rect: {size: [2, 0.6]}, components: {Image: {}}}
  - {name: Dice, active: false, rect: {size: [0.6, 0.6]}, position: [-3, 0, 0], components: {Image: {}}}
)");
    const auto fade = overhead->GetComponent<FadeUnderInterface>();
    const auto alpha = [&fade] { return fade->GetComponent<CanvasGroup>()->GetAlpha(); };
    RunFrames(2);
    const Ref<SceneObject> dice = overhead->FindChild("Dice");
    dice->SetActive(true);
    RunFrames();
    const Rect badge = ScreenPoints::GetScreenRect(dice->GetRect());
    dice->SetActive(false);
    PlacePiece(badge.Center() - Vector2(10, 10), {20, 20});
    RunFrames(2);
    EXPECT_FALSE(fade->IsUnderInterface()) << "the badge that is not shown";

    dice->SetActive(true);
    RunFrames();
    EXPECT_TRUE(fade->IsUnderInterface());
    EXPECT_FLOAT_EQ(alpha(), 0) << "it does not show first";
    dice->SetActive(false);
    overhead->FindChild("Bubble")->SetActive(true);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(alpha(), 1) << "the bubble stands clear of the piece";
}

TEST_F(FadeUnderInterfaceTest, AnIconIsJudgedInFrontOrBehindAsTheCanvasesAreDrawn) {
    // The icons' canvas is sorted at 0, as the interface's made before it is: of canvases of one
    // order the later is drawn over the earlier. A canvas inside another that sorts itself is
    // drawn at its own order.
    const Ref<SceneObject> icons = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None}}
children:
  - {name: Icon, rect: {anchor: bottom-left, pivot: [0, 0], at: [600, 500], size: [76, 76]}, components: {Image: {}, World.FadeUnderInterface: {}}}
)");
    const Ref<SceneObject> later = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None}}
children:
  - {name: Button, active: false, rect: {anchor: bottom-left, pivot: [0, 0], at: [650, 550], size: [60, 60]}, components: {Image: {}}}
)");
    const Ref<SceneObject> behind = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None, sortingOrder: -10}}
children:
  - {name: Popup, active: false, rect: {anchor: bottom-left, pivot: [0, 0], at: [650, 550], size: [60, 60]}, components: {Image: {}, Canvas: {overrideSorting: true, sortingOrder: 5}}}
)");
    const auto group = icons->FindChild("Icon")->GetComponent<CanvasGroup>();
    const struct {
        const char* what;
        Ref<SceneObject> over;
        bool fades;
    } cases[] = {
        {"a piece of a canvas of its order made before it", m_Piece, false},
        {"a button of a canvas of its order made after it", later->FindChild("Button"), true},
        {"a popup that sorts itself in front, in a canvas behind", behind->FindChild("Popup"),
         true},
    };
    PlacePiece({0, 0}, {60, 60});
    for (const auto& [what, over, fades] : cases) {
        if (over == m_Piece)
            PlacePiece({650, 550}, {60, 60});
        else
            over->SetActive(true);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(group->GetAlpha(), fades ? 0.f : 1.f) << what;
        EXPECT_EQ(group->TakesPointer(), !fades) << what;
        if (over == m_Piece)
            PlacePiece({0, 0}, {60, 60});
        else
            over->SetActive(false);
    }
}

TEST_F(FadeUnderInterfaceTest, AToastFadesNoNameAndIsToldWhereTheyStand) {
    PlacePiece({0, 0}, {10, 10});
    const Ref<SceneObject> banner = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None, sortingOrder: 50}, Ui.Toast: {}}
children:
  - {name: Banner, rect: {anchor: bottom-left, pivot: [0, 0], size: [60, 60]}, components: {Image: {}}}
)");
    banner->FindChild("Banner")->GetRect()->SetAnchoredPosition(m_Name.Center() - Vector2(30, 30));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(GetAlpha(), 1) << "it stays in sight, for the screen to step aside";
    const std::vector<Rect> rooms = FadeUnderInterface::FindShownRooms(Canvas::GetShownInterface());
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_TRUE(rooms[0].Overlaps(SeenAt(banner, "Banner")));

    PlacePiece(m_Name.Center() - Vector2(30, 30), {60, 60});
    RunFor(0.5);
    EXPECT_FLOAT_EQ(GetAlpha(), 0) << "another piece over it";
    EXPECT_TRUE(FadeUnderInterface::FindShownRooms(Canvas::GetShownInterface()).empty())
        << "a name that another piece hides is no name to keep clear of";
}

TEST_F(FadeUnderInterfaceTest, ANameThatABackdropHidesWholeIsNoneForAToastToKeepClearOf) {
    // A circle to stand on beside the name, which a game asks to be seen whole.
    Spawn(R"(
position: [0, -2, 0]
scale: [2, 0.5, 1]
components: {MeshRenderer: {mesh: {plane: [1, 1]}}, World.KeepClearOfToasts: {}}
)");
    // What a toast keeps clear of, as the game tells it at start-up: the names, and the things
    // that a game asks to be seen whole.
    Application::Start();
    ASSERT_TRUE(Ui::ToastSurroundings::FindNames);
    const auto rooms = [] {
        return Ui::ToastSurroundings::FindNames(Canvas::GetShownInterface()).size();
    };
    const auto image = m_Piece->GetComponent<Image>();
    PlacePiece({0, 0}, {1280, 720});
    const struct {
        const char* what;
        float alpha;
        size_t rooms;
    } cases[] = {{"a popup's dim veil", 0.5f, 2}, {"a backdrop that nothing shows through", 1, 0}};
    for (const auto& [what, alpha, count] : cases) {
        image->SetAlpha(alpha);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(GetAlpha(), 1) << "it is behind with the rest of the world, " << what;
        EXPECT_EQ(rooms(), count) << what;
    }
}

TEST_F(FadeUnderInterfaceTest, AToastOverANameCoversItWhateverBackdropStandsBehindTheToast) {
    PlacePiece({0, 0}, {10, 10});
    // An icon over a prop, on a screen drawn over a window's backdrop that nothing shows through,
    // and a banner over both.
    const Ref<SceneObject> screens = Spawn(R"(
children:
  - name: Window
    rect: fill
    components: {Canvas: {scaling: None, sortingOrder: -30}}
    children: [{name: Backdrop, rect: fill, components: {Image: {takesPointer: false}}}]
  - name: Icons
    rect: fill
    components: {Canvas: {scaling: None, sortingOrder: -20}}
    children:
      - {name: Icon, rect: {anchor: bottom-left, pivot: [0, 0], at: [600, 300], size: [76, 76]}, components: {Image: {takesPointer: false}, World.FadeUnderInterface: {}}}
  - name: Toast
    rect: fill
    components: {Canvas: {scaling: None, sortingOrder: 50}, Ui.Toast: {}}
    children:
      - {name: Banner, rect: {anchor: bottom-left, pivot: [0, 0], at: [610, 310], size: [200, 40]}, components: {Image: {}}}
)");
    RunFor(0.5);
    const Ref<RectTransform> banner = screens->FindDescendant("Banner")->GetRect();
    const auto around = [] {
        const std::vector<ShownGraphic> shown = Canvas::GetShownInterface();
        return Ui::ToastSurroundings{shown, FadeUnderInterface::FindShownRooms(shown)};
    };
    EXPECT_FALSE(Ui::IsFreeForToast(banner, around())) << "over the icon";
    banner->SetAnchoredPosition({610, 500});
    EXPECT_TRUE(Ui::IsFreeForToast(banner, around())) << "above it";
}

TEST_F(FadeUnderInterfaceTest, ABubbleThatNamesItsWordsIsJudgedByWhereTheyStand) {
    ClearTheStage();
    // A host's call: its tail below its body, and the words in it.
    const Ref<SceneObject> overhead = Spawn(R"(
position: [0, 1, 0]
rect: {size: [4, 2]}
components: {Canvas: {mode: World}, World.FadeUnderInterface: {m_Words: [./Bubble/Label], m_Margin: 0}}
children:
  - name: Bubble
    rect: {size: [4, 1.6]}
    components: {Image: {}}
    children:
      - {name: Tail, rect: {anchor: bottom, size: [0.4, 0.4]}, components: {Image: {}}}
      - {name: Label, rect: {anchor: fill, margin: 0.3}, components: {Text: {text: Step on, size: 0.4}}}
)");
    const auto fade = overhead->GetComponent<FadeUnderInterface>();
    const Ref<SceneObject> bubble = overhead->FindChild("Bubble");
    RunFor(0.5);
    const auto rooms = [] {
        return FadeUnderInterface::FindShownRooms(Canvas::GetShownInterface());
    };
    ASSERT_EQ(rooms().size(), 1u);
    const Rect words = rooms()[0];
    const Rect body = ScreenPoints::GetScreenRect(bubble->GetRect());
    EXPECT_LT(words.height, body.height) << "the room is that of the words alone";
    const Rect tail = SeenAt(bubble, "Tail");
    const struct {
        const char* what;
        Vector2 at;
        bool fades;
    } cases[] = {
        {"over its tail", tail.Min(), false},
        {"over the rim above its words", {words.Center().x, words.YMax() + 2}, false},
        {"over its words", words.Center(), true},
    };
    for (const auto& [what, at, fades] : cases) {
        PlacePiece(at, {10, 10});
        RunFor(0.5);
        EXPECT_EQ(fade->IsUnderInterface(), fades) << what;
        EXPECT_FLOAT_EQ(fade->GetComponent<CanvasGroup>()->GetAlpha(), fades ? 0.f : 1.f) << what;
    }
    PlacePiece({0, 0}, {10, 10});
    bubble->SetActive(false);
    RunFrames();
    EXPECT_TRUE(rooms().empty()) << "a bubble that has closed stands nowhere";
}

TEST_F(FadeUnderInterfaceTest, AnOverheadIsJudgedByTheWordsAndBadgesThatShow) {
    ClearTheStage();
    // A player's own bubble, with its tail, and a badge beside it; the bubble of another player's
    // colours in the same place stays shut.
    const Ref<SceneObject> overhead = Spawn(R"(
position: [0, 1, 0]
rect: {size: [6, 3]}
components:
  Canvas: {mode: World}
  World.FadeUnderInterface: {m_Words: [./Bubble/Words, ./Own Bubble/Words, ./Badge], m_Margin: 0}
children:
  - name: Bubble
    active: false
    rect: {size: [4, 1.6]}
    components: {Image: {}}
    children: [{name: Words, rect: {anchor: fill, margin: 0.3}, components: {Text: {text: Hi, size: 0.4}}}]
  - name: Own Bubble
    rect: {size: [4, 1.6]}
    components: {Image: {}}
    children:
      - {name: Tail, rect: {anchor: bottom, size: [0.4, 0.4]}, components: {Image: {}}}
      - {name: Words, rect: {anchor: fill, margin: 0.3}, components: {Text: {text: Hello there, size: 0.4}}}
  - name: Badge
    rect: {size: [0.8, 0.8], at: [2.6, -1]}
    components: {Image: {}}
)");
    const auto fade = overhead->GetComponent<FadeUnderInterface>();
    RunFor(0.5);
    const auto seen = [&](const char* path) { return SeenAt(overhead, path); };
    const Rect tail = seen("Own Bubble/Tail"), badge = seen("Badge");
    const struct {
        const char* what;
        Vector2 at;
        bool fades;
    } cases[] = {
        {"over the tail of the bubble that shows", tail.Min(), false},
        {"over the badge", badge.Center(), true},
        {"over the words", seen("Own Bubble/Words").Center(), true},
    };
    for (const auto& [what, at, fades] : cases) {
        PlacePiece(at, {6, 6});
        RunFor(0.5);
        EXPECT_EQ(fade->IsUnderInterface(), fades) << what;
        EXPECT_FLOAT_EQ(fade->GetComponent<CanvasGroup>()->GetAlpha(), fades ? 0.f : 1.f) << what;
    }
}

TEST_F(FadeUnderInterfaceTest, AnIconThatGivesWayFadesOverWhatAPlayerSaysWhichStaysInSight) {
    ClearTheStage();
    // What a player says, over its head in the world, and a talk icon on its layer in front of
    // the world; the name of a portal, which is not read over icons, beside the bubble.
    const Ref<SceneObject> world = Spawn(R"(
children:
  - name: Overhead
    position: [0, 1, 0]
    rect: {size: [6, 3]}
    components:
      Canvas: {mode: World}
      World.FadeUnderInterface: {m_IsReadOverIcons: true, m_Words: [./Bubble/Words], m_Margin: 0}
    children:
      - name: Bubble
        rect: {size: [4, 1.6]}
        components: {Image: {}}
        children: [{name: Words, rect: {anchor: fill, margin: 0.4}, components: {Text: {text: Hello there, size: 0.4}}}]
  - name: Portal Name
    position: [0, -2, 0]
    rect: {size: [4, 1]}
    components: {Canvas: {mode: World}, Text: {text: Word Scramble, size: 0.6}, World.FadeUnderInterface: {}}
)");
    const Ref<SceneObject> icons = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None, sortingOrder: -20}}
children:
  - {name: Icon, rect: {anchor: bottom-left, pivot: [0, 0], size: [40, 40]}, components: {Image: {}, World.FadeUnderInterface: {m_GivesWay: true}}}
)");
    const Ref<SceneObject> bubble = world->FindChild("Overhead/Bubble"),
                           icon = icons->FindChild("Icon");
    const auto alpha = [](const Ref<SceneObject>& object) {
        return object->GetComponent<CanvasGroup>()->GetAlpha();
    };
    const auto seen = [&](const char* path) { return SeenAt(world, path); };
    const Rect body = seen("Overhead/Bubble"), words = seen("Overhead/Bubble/Words");
    const struct {
        const char* what;
        Vector2 at;
        bool givesWay, nameFades;
    } cases[] = {
        {"away from both", {1100, 600}, false, false},
        {"over the words", words.Center() - Vector2(20, 20), true, false},
        {"over the rim beside the words", {body.x + 2, body.Center().y - 20}, true, false},
        {"over the portal's name", seen("Portal Name").Center() - Vector2(20, 20), false, true},
    };
    for (const auto& [what, at, givesWay, nameFades] : cases) {
        icon->GetRect()->SetAnchoredPosition(at);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(alpha(world->FindChild("Overhead")), 1) << "the bubble, icon " << what;
        EXPECT_FLOAT_EQ(alpha(icon), givesWay ? 0.f : 1.f) << "the icon " << what;
        EXPECT_EQ(icon->GetComponent<CanvasGroup>()->TakesPointer(), !givesWay) << what;
        EXPECT_FLOAT_EQ(alpha(world->FindChild("Portal Name")), nameFades ? 0.f : 1.f)
            << "the portal's name, icon " << what;
    }
    // Beside the bubble's rim, it keeps what it showed while the rim grazes its margin, so that
    // a bubble the camera's least move brings to it and back does not make it flicker.
    const float left = body.x - 40;
    const struct {
        const char* what;
        Vector2 at;
        bool givesWay;
    } beside[] = {
        {"grazed by the rim, having stood clear", {left - 3, body.Center().y - 20}, false},
        {"over the rim", {left + 2, body.Center().y - 20}, true},
        {"grazed by the rim, having given way", {left - 3, body.Center().y - 20}, true},
        {"clear of its margin", {left - 5, body.Center().y - 20}, false},
    };
    for (const auto& [what, at, givesWay] : beside) {
        icon->GetRect()->SetAnchoredPosition(at);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(alpha(icon), givesWay ? 0.f : 1.f) << "the icon " << what;
    }
    icon->GetRect()->SetAnchoredPosition(words.Center() - Vector2(20, 20));
    bubble->SetActive(false);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(alpha(icon), 1) << "over a bubble that has closed";
}

TEST_F(FadeUnderInterfaceTest, OfTwoPortalsNamesTheFartherFadesWhileTheNearerLiesOverItsLetters) {
    ClearTheStage();
    // Two portals' names in the middle of the screen, the far one 10 m behind the near one.
    const Ref<SceneObject> names = Spawn(
        RowOf({{.name = "Near", .text = "Maze Escape"},
               {.name = "Far", .text = "Fire Rescue", .place = "\n    position: [0, 0, 10]"}}));
    const Ref<SceneObject> near = names->FindChild("Near"), far = names->FindChild("Far");
    const auto alpha = [](const Ref<SceneObject>& name) {
        return name->GetComponent<CanvasGroup>()->GetAlpha();
    };
    const auto letters = [](const Ref<SceneObject>& name) {
        return ScreenPoints::GetScreenRect(
            name, *FadeUnderInterface::FindLetters(name->GetComponent<Text>()));
    };
    RunFrames();
    const Rect farLetters = letters(far);
    const float unit =
        near->GetRect()->GetSize().x / ScreenPoints::GetScreenRect(near->GetRect()).width;
    const Rect nearLetters = letters(near);
    // Where the near name's letters stand from the far one's, in pixels across and up.
    const struct {
        const char* where;
        Vector2 apart;
        bool farShows;
    } cases[] = {
        {"over the far one's middle", {0, 0}, false},
        {"over the far one's end", {farLetters.width / 2 + nearLetters.width / 2 - 10, 0}, false},
        {"just past the far one's end",
         {farLetters.width / 2 + nearLetters.width / 2 + 4, 0},
         true},
        {"a line higher, its foot brushing the far one's top",
         {0, farLetters.height / 2 + nearLetters.height / 2 - 2},
         true},
        {"a line and a half higher", {0, nearLetters.height * 1.5f}, true},
    };
    for (const auto& [where, apart, farShows] : cases) {
        const Vector2 shift = farLetters.Center() - letters(near).Center() + apart;
        near->SetPosition(near->GetPosition() + Vector3(shift.x, shift.y, 0) * unit);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(alpha(far), farShows ? 1.f : 0.f) << where;
        EXPECT_FLOAT_EQ(alpha(near), 1.f) << "the nearer one is read, " << where;
    }
    // Nearly level, over each other, one of them is read, and the same one as the camera's least
    // move brings the other a hair nearer or farther.
    const Vector3 level = far->GetPosition();
    std::optional<float> first;
    for (const float hair : {0.f, 0.01f, -0.01f, 0.02f, -0.02f}) {
        near->SetPosition(level + Vector3(0, 0, hair));
        RunFor(0.5);
        EXPECT_FLOAT_EQ(alpha(near) + alpha(far), 1.f) << "one of the two is read, " << hair;
        if (!first)
            first = alpha(near);
        EXPECT_FLOAT_EQ(alpha(near), *first) << "the same one is read, " << hair;
    }
    DestroyNow(names);
    RunFrames();
}

TEST_F(FadeUnderInterfaceTest, APlayersNameDrawnOverTheWorldFadesBehindANearerPortalsName) {
    ClearTheStage();
    // A portal's name in the middle of the screen, and a player's name drawn over the world, which
    // fades behind such names, and one that does not.
    const Ref<SceneObject> names = Spawn(RowOf({{.name = "Portal", .text = "Maze Escape"}}));
    const Ref<SceneObject> players = Spawn(R"(
children:
  - name: Behind
    rect: {size: [3, 1]}
    components:
      Canvas: {mode: World, drawsOverTheWorld: true}
      Text: {text: redowl4, size: 0.8}
      World.FadeUnderInterface: {m_FadesBehindBoardNames: true}
  - name: Plain
    position: [0, -30, 0]
    rect: {size: [3, 1]}
    components: {Canvas: {mode: World}, Text: {text: bluefox2, size: 0.8}, World.FadeUnderInterface: {}}
)");
    const Ref<SceneObject> player = players->FindChild("Behind"),
                           plain = players->FindChild("Plain");
    const auto alpha = [](const Ref<SceneObject>& name) {
        return name->GetComponent<CanvasGroup>()->GetAlpha();
    };
    const struct {
        const char* where;
        Vector3 at;
        bool shows;
    } cases[] = {
        {"behind the portal's letters", {0, 0, 10}, false},
        {"behind the portal, below its name", {0, -4, 10}, true},
        {"behind the portal, beside its name", {8, 0, 10}, true},
        {"before the portal's letters", {0, 0, -3}, true},
    };
    for (const auto& [where, at, shows] : cases) {
        player->SetPosition(at);
        plain->SetPosition(at + Vector3(0, 0, 0.01f));
        RunFor(0.5);
        EXPECT_FLOAT_EQ(alpha(player), shows ? 1.f : 0.f) << where;
        EXPECT_FLOAT_EQ(alpha(plain), 1.f) << "one not told to fade, " << where;
        EXPECT_FLOAT_EQ(alpha(names->FindChild("Portal")), 1.f) << "the portal's name, " << where;
    }
    DestroyNow(players);
    DestroyNow(names);
    RunFrames();
}
