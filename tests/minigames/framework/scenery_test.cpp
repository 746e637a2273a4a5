/*
 * Checks scrolling background layers and the ground surfaces that tracks are joined from. The
 * layer tests put a camera at a known distance, spawn a layer from a line of settings and mostly
 * move it by calling Invalidate, so that a strip or position can be compared with numbers worked
 * out by hand. The ground tests build open outlines from point lists, then fill, weld, reverse or
 * mirror them and read the points back. Objects removed along the way may linger until a frame has
 * run, which is why some counts come after RunFrames.
 */
#include "engine/physics2d/collider2d.h"
#include "minigames/framework/scenery/parallax_layer.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

class SceneryTest : public EngineTest {
protected:
    /// A camera at the origin, 10 in front of a layer at z 10, seeing 20 across.
    Ref<Camera> SpawnCamera() {
        // The field of view is vertical, so at distance 10 half the height seen is 10 / aspect and
        // half the width is 10. With the camera at x 0 the layer's view therefore runs from -10 to
        // 10 whatever the aspect of the test window, and the expected strip edges can be plain
        // numbers.
        const auto camera = Spawn("{tag: MainCamera, components: {Camera: {}}}");
        const Ref<Camera> lens = camera->GetComponent<Camera>();
        lens->SetFieldOfView(2 * Math::RadToDeg * std::atan(1 / lens->GetAspect()));
        return lens;
    }

    // The settings are pasted into the component's own map after manualUpdate, so they must be
    // comma-separated pairs without outer braces. With manualUpdate on, the tests decide when the
    // layer moves by calling Invalidate.
    static Ref<BackgroundParralaxLayer> SpawnLayer(std::string_view settings) {
        return Spawn(fmt::format("{{position: [0, 0, 10], components: {{"
                                 "Dudu.BackgroundParralaxLayer: {{manualUpdate: true, {}}}}}}}",
                                 settings))
            ->GetComponent<BackgroundParralaxLayer>();
    }

    // Joins the piece names in the order of the elements list, which runs from left to right, so
    // one string shows both the picks and their places.
    static std::string Names(const Ref<BackgroundParralaxLayer>& layer) {
        std::string names;
        for (const auto& element : layer->elements)
            names += element->GetObject()->GetName();
        return names;
    }
};

TEST_F(SceneryTest, LayerCoversTheViewInCycleOrderAndDropsWhatLeavesIt) {
    const Ref<Camera> camera = SpawnCamera();
    for (const char* name : {"A", "B", "C"})
        AddContent(fmt::format("test/{}.template.yaml", name),
                   fmt::format("{{name: {}, components: {{Dudu.BackgroundParralaxElement: "
                               "{{size: [4, 2]}}}}}}",
                               name));
    const auto layer = SpawnLayer("scrollSpeed: 0, sourceTemplates: [test/A, test/B, test/C]");
    layer->Invalidate();
    // From x 0 to the right edge at 10, then leftward to -10, each piece before its neighbour.
    EXPECT_EQ(Names(layer), "BCABCA");
    // Pieces are 4 wide, so three on each side of x 0 are the fewest that cover 10 units: 3 * 4 =
    // 12.
    EXPECT_FLOAT_EQ(layer->Left(), -12);
    EXPECT_FLOAT_EQ(layer->Right(), 12);

    // The view now runs from -1 to 19. The pieces from -12 to -4 are out of sight and go, the four
    // from -4 to 12 stay, and two more carry the strip on to 20. The names therefore begin at the
    // old third piece, A.
    camera->GetObject()->SetPosition({9, 0, 0});
    layer->Invalidate();
    EXPECT_EQ(Names(layer), "ABCABC");
    EXPECT_FLOAT_EQ(layer->Left(), -4);
    EXPECT_FLOAT_EQ(layer->Right(), 20);
    // The two dropped pieces count as children until a frame has cleared them; six children
    // afterwards means that none were left behind under the layer.
    RunFrames();
    EXPECT_EQ(layer->GetObject()->GetChildCount(), 6);

    // Laid afresh about the camera back at the start, a strip of random picks is the one first
    // laid there from the same chance, not what walking back from the last pieces would leave,
    // and its drift begins again.
    const auto mixed =
        SpawnLayer("isRandomised: true, moveSpeed: 3, sourceTemplates: [test/A, test/B, test/C]");
    camera->GetObject()->SetPosition({0, 0, 0});
    // The seed is set directly before the laying, here and again before LayAfresh, so that both
    // draw the same picks. Any random draw put in between would make the two strips differ.
    Random::Seed(11);
    mixed->Invalidate();
    const std::string first = Names(mixed);
    const float drifted = mixed->GetObject()->GetPosition().x;
    // Moving away and laying again changes the strip and uses up random numbers, so the comparison
    // below cannot pass merely because nothing had happened since the first laying.
    camera->GetObject()->SetPosition({9, 0, 0});
    mixed->Invalidate();
    camera->GetObject()->SetPosition({0, 0, 0});
    Random::Seed(11);
    mixed->LayAfresh();
    EXPECT_EQ(Names(mixed), first);
    EXPECT_NE(drifted, 0) << "it drifts";
    // The same drift as after the first laying, not the sum of several: the distance gathered
    // while the camera was away has been dropped.
    EXPECT_FLOAT_EQ(mixed->GetObject()->GetPosition().x, drifted);
    EXPECT_FLOAT_EQ(mixed->Left(), -12);
    EXPECT_FLOAT_EQ(mixed->Right(), 12);
    RunFrames();
    EXPECT_EQ(mixed->GetObject()->GetChildCount(), 6);
}

TEST_F(SceneryTest, LayerScrollsDriftsAndAligns) {
    const Ref<Camera> camera = SpawnCamera();
    camera->GetObject()->SetPosition({20, 3, 0});
    // Half the height seen at the layer's depth, 10 in front of the camera. The two screen-aligned
    // cases rest on it: the default anchor gives the lower edge at 3 - halfHeight, the anchor [1,
    // 0] the upper one at 3 + halfHeight.
    const float halfHeight = 10 / camera->GetAspect();
    struct Case {
        std::string settings;
        Vector3 expected;
    };
    // The camera stands at (20, 3, 0). In the first case x is 20 * 0.5 + 1 = 11, while y stays 0
    // because no alignment was asked for. A scroll speed of 1 keeps x level with the camera at 20,
    // and a locked depth replaces z by 30 without touching y.
    for (const Case& test : {
             Case{"scrollSpeed: 0.5, movePosition: 1", {11, 0, 10}},
             Case{"scrollSpeed: 0, keepsPlacedX: true", {0, 0, 10}},
             Case{"scrollSpeed: 1, alignType: FOLLOW_CAMERA", {20, 3, 10}},
             Case{"scrollSpeed: 1, alignType: FOLLOW_CAMERA, alignOffset: [0, 2], "
                  "alignAnchor: [1, 0.5]",
                  {20, 3.5f, 10}},
             Case{"scrollSpeed: 1, isDepthLocked: true, zDepth: 30", {20, 0, 30}},
             Case{"scrollSpeed: 1, alignType: SCREEN_ALIGN", {20, 3 - halfHeight, 10}},
             Case{"scrollSpeed: 1, alignType: SCREEN_ALIGN, alignAnchor: [1, 0]",
                  {20, 3 + halfHeight, 10}},
         }) {
        SCOPED_TRACE(test.settings);
        const auto layer = SpawnLayer(test.settings);
        layer->Invalidate();
        const Vector3 position = layer->GetObject()->GetPosition();
        EXPECT_NEAR(Vector3::Distance(position, test.expected), 0, 1e-3)
            << fmt::format("{} {} {}", position.x, position.y, position.z);
        // Takes the layer away so that the next case starts with the camera alone.
        Destroy(layer->GetObject());
    }
}

TEST_F(SceneryTest, BottomLimitedLayerKeepsTheLowestHeightItReached) {
    const Ref<Camera> camera = SpawnCamera();
    const auto layer = SpawnLayer("alignType: SCREEN_BOTTOM_LIMITED");
    // Starting far above the view makes the first Invalidate pull the layer down. The camera has
    // to visit the low place before the high one, as the second Invalidate is there to show that
    // the layer does not climb again.
    layer->GetObject()->SetPosition({0, 100, 10});
    camera->GetObject()->SetPosition({0, -5, 0});
    layer->Invalidate();
    camera->GetObject()->SetPosition({0, 5, 0});
    layer->Invalidate();
    EXPECT_NEAR(layer->GetObject()->GetPosition().y, -5 - 10 / camera->GetAspect(), 1e-3);
}

TEST_F(SceneryTest, CentredPiecesMeetEdgeToEdgeAndRandomPicksFollowWeight) {
    SpawnCamera();
    // Measured by a picture two wide, centred on its object, with half a unit on each side: the
    // pictures stand one and a half paddings apart.
    for (const auto& [name, weight] : {std::pair("Rare", 0), std::pair("Common", 1)})
        AddContent(
            fmt::format("test/{}.template.yaml", name),
            fmt::format(
                "{{name: {}, components: {{SplineShape: {{spline: [[-1, -1], [1, -1], [1, 1]]}}, "
                "Dudu.BackgroundParralaxElement: {{spriteRenderer: ., paddding: 0.5, "
                "weight: {}}}}}}}",
                name, weight));
    const auto made = SpawnLayer("isRandomised: true, sourceTemplates: [test/Rare, test/Common]");
    made->Invalidate();
    // The step is 2 + 1.5 * 0.5 = 2.75 from centre to centre. The first piece has no left
    // neighbour and is checked by name alone.
    for (size_t index = 0; index < made->elements.size(); ++index) {
        EXPECT_EQ(made->elements[index]->GetObject()->GetName(), "Common");
        if (index > 0)
            EXPECT_FLOAT_EQ(made->elements[index]->GetObject()->GetPosition().x -
                                made->elements[index - 1]->GetObject()->GetPosition().x,
                            2.75f);
    }
    // Seven steps of 2.75 make 19.25, still short of the 20 units in view. The bound also proves
    // that the loop above had pieces to look at.
    EXPECT_GE(made->elements.size(), 7u);
}

TEST_F(SceneryTest, LayerWhosePiecesCannotCoverTheViewSaysSoAndStops) {
    SpawnCamera();
    AddContent("test/flat.template.yaml",
               "{name: Flat, components: {Dudu.BackgroundParralaxElement: {size: [1, 1]}}}");
    const auto layer = SpawnLayer("randomOffset: [3, 0], sourceTemplates: [test/flat]");
    // Invalidate is called twice, yet ElementsAre with a single matcher accepts exactly one error,
    // so the complaint must not be repeated. The size bound shows that the layer gave up instead
    // of adding pieces without end.
    layer->Invalidate();
    layer->Invalidate();
    EXPECT_LT(layer->elements.size(), 50u);
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("cannot fill its view")));
}

TEST_F(SceneryTest, PausedLayerStandsUnlessItRunsWhilePaused) {
    const Ref<Camera> camera = SpawnCamera();
    for (const bool runs : {false, true}) {
        // Without manualUpdate the layer is driven by the frames themselves, which is what pausing
        // has to stop.
        const auto layer = Spawn(fmt::format("{{components: {{Dudu.BackgroundParralaxLayer: "
                                             "{{scrollSpeed: 1, runsWhilePaused: {}}}}}}}",
                                             runs))
                               ->GetComponent<BackgroundParralaxLayer>();
        layer->Pause();
        // The camera is already at 5 when the second layer is spawned. Going on to 7 proves that
        // this layer moved after it was paused, and not just once on its way in.
        camera->GetObject()->SetPosition({runs ? 7.0f : 5.0f, 0, 0});
        RunFrames();
        EXPECT_EQ(layer->GetObject()->GetPosition().x, runs ? 7 : 0);
    }
}

class GroundTest : public EngineTest {
protected:
    // Makes an open outline with an edge collider. The friction of 0.3 is there to be found again
    // on the polygon collider that later takes the edge collider's place.
    static Ref<GroundSurface> SpawnGround(std::string_view points, Ref<SceneObject> parent = {}) {
        return Spawn(fmt::format("{{components: {{SplineShape: {{closed: false, spline: {}}}, "
                                 "EdgeCollider2D: {{material: {{friction: 0.3}}}}, "
                                 "Dudu.GroundSurface: {{}}}}}}",
                                 points),
                     parent)
            ->GetComponent<GroundSurface>();
    }

    // Collects the x of the points below -5 in outline order. The surface points in the fill test
    // go no lower than -1 and the filled bottom lies at -21, so the limit parts the two.
    static std::vector<float> BottomXs(const GroundSurface& surface) {
        std::vector<float> xs;
        for (const SplinePoint& point : surface.CopySpline().points)
            if (point.position.y < -5)
                xs.push_back(point.position.x);
        return xs;
    }
};

TEST_F(GroundTest, FillHangsAFlatBottomUnderThePiece) {
    struct Case {
        bool isClamped;
        std::vector<float> bottom;
    };
    // Bottom points come every 4 units from x 0: 0, 4, 8 and then 12, which clamping pulls back to
    // the piece's end at 10. The outline starts at the lower right, so they are listed from right
    // to left. Their height is 20 below the end point at -1, which is also the lowest one.
    for (const Case& test : {Case{true, {10, 8, 4, 0}}, Case{false, {12, 8, 4, 0}}}) {
        const auto ground = SpawnGround("[[0, 0], [5, 2], [10, -1]]");
        ground->AddFillVertices(20, 4, true, test.isClamped);
        EXPECT_EQ(BottomXs(*ground), test.bottom);
        const auto& points = ground->CopySpline().points;
        EXPECT_EQ(points.front().position, Vector3(test.bottom.front(), -21, 0));
        EXPECT_EQ(points.back().spriteIndex, 1);
        // The polygon takes over from the edge collider at once, with its friction and with one
        // path point for each point of the outline.
        ground->SetPolygonCollider(true);
        const auto polygon = ground->GetComponent<PolygonCollider2D>();
        ASSERT_TRUE(polygon);
        EXPECT_FALSE(ground->GetComponent<EdgeCollider2D>());
        EXPECT_FLOAT_EQ(polygon->GetMaterial().friction, 0.3f);
        EXPECT_EQ(polygon->GetPaths().at(0).size(), points.size());
    }
}

TEST_F(GroundTest, JoinWeldsWhereBothPartsAllowAndPlacesEachAtTheLastPoint) {
    const auto holder = SceneObject::Create("Loaded");
    const auto makePart = [&](std::string_view name, bool canJoinStart, bool isOnePiece) {
        const auto root = Spawn(fmt::format("{{name: {}, components: {{Dudu.TrackPart: "
                                            "{{canJoinStart: {}}}}}}}",
                                            name, canJoinStart),
                                holder);
        const auto part = root->GetComponent<TrackPart>();
        // A part of one piece names the same surface as its start and its end. Otherwise a second
        // surface begins at x 8, apart from the first, and the part ends at (10, 2).
        part->startSurface = SpawnGround("[[0, 0], [3, 1], [6, 0]]", root);
        part->endSurface = isOnePiece ? part->startSurface : SpawnGround("[[8, 0], [10, 2]]", root);
        // Parts wait inactive under the holder; Append is expected to hand them back active, as
        // checked on the third one.
        root->SetActive(false);
        return root;
    };
    const auto one = makePart("One", true, true);
    const auto two = makePart("Two", true, false);
    const auto three = makePart("Three", false, true);

    const auto track = SceneObject::Create("Track");
    TrackJoin join({1, 1, 0}, {});
    // There is nothing to weld to yet, so the part lands on the starting point. Its outline ends
    // at (6, 0), which moves the next position to (1 + 6, 1 + 0).
    const auto first = join.Append(one, track);
    EXPECT_EQ(first->GetObject()->GetPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(join.GetNextPosition(), Vector3(7, 1, 0));

    // Both outlines have three points and share the one at (7, 1), which leaves 3 + 3 - 1 = 5. The
    // next position follows the part's end surface instead: (7 + 10, 1 + 2).
    const auto second = join.Append(two, track);
    // Welded into the first piece, which ends 6 further on; the part's second piece goes on.
    EXPECT_EQ(first->startSurface->CopySpline().points.size(), 5u);
    EXPECT_EQ(first->startSurface->LastVertex(), Vector3(13, 1, 0));
    EXPECT_EQ(second->GetObject()->GetPosition(), Vector3(7, 1, 0));
    EXPECT_EQ(join.GetNextPosition(), Vector3(17, 3, 0));
    EXPECT_EQ(second->endSurface->GetComponent<SplineShape>()->GetDetail(), 16);

    // This part refuses a join at its start, so it is placed at the end point but keeps its own
    // surface. The three connected surfaces are the welded one, the second part's end and this
    // one.
    const auto third = join.Append(three, track);
    EXPECT_EQ(third->GetObject()->GetPosition(), Vector3(17, 3, 0));
    EXPECT_TRUE(third->GetObject()->IsActive());
    EXPECT_EQ(join.GetConnectedSurfaces().size(), 3u);

    join.FillSurfaces(track);
    // The frame lets the surface that was welded away disappear, after which the reference to it
    // reads as empty.
    RunFrames();
    EXPECT_FALSE(second->startSurface);
    for (const auto& surface : track->GetComponentsInChildren<GroundSurface>(Search::SkipDoomed))
        EXPECT_TRUE(surface->GetComponent<PolygonCollider2D>()) << surface->GetObject()->GetPath();
}

TEST_F(GroundTest, DesignerToolsKeepTheOutlineInTheWorld) {
    const auto ground = SpawnGround("[[2, 1], [4, 3]]");
    ground->GetObject()->SetPosition({10, 0, 0});
    // The outline's world points are (12, 1) and (14, 3). The object moves onto the first, and the
    // last must stay where it was.
    ground->ResetOriginPositionToStart(true);
    EXPECT_EQ(ground->GetObject()->GetPosition(), Vector3(12, 1, 0));
    EXPECT_EQ(ground->LastVertex(), Vector3(14, 3, 0));
    ground->ReversePoints(true);
    EXPECT_EQ(ground->GetStartPosition(), Vector3(14, 3, 0));
    // Two points become four, and the new first one lies 2 along the given direction: (0, -1) * 2
    // = (0, -2).
    ground->MirrorSegment({0, -1, 0}, 2);
    EXPECT_EQ(ground->CopySpline().points.size(), 4u);
    EXPECT_EQ(ground->CopySpline().points.front().position, Vector3(0, -2, 0));
    // This ground still has its edge collider and was not given a polygon, so the call logs one
    // error.
    ground->OffsetCollider({1, 0});
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Mising polygon collider : ")));
}

}
}
