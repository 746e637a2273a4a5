/*
 * Draws small scenes and reads back pixels, draws, triangles and program links, to pin down both
 * what the renderer shows and how much work it does. Many tests place the fixture's camera, spawn
 * things from YAML and probe a capture with ColorAt in world units. Several take a picture with a
 * saving on and again with it off, and demand equal pixels. Statistics and shader globals outlast
 * a single capture, so counters are reset just before the frame they measure, and keywords are
 * cleared after each test.
 */
#include "engine/render/camera.h"
#include "engine/render/camera/camera_effect.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/image.h"
#include "engine/render/light.h"
#include "engine/render/lighting/lighting.h"
#include "engine/render/material/shader_values.h"
#include "engine/render/material/surface_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/quality.h"
#include "engine/render/rendering.h"
#include "engine/render/spline_shape.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "support/engine_test.h"
#include "support/own_process.h"
#include "support/scarcity.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Set only where the compiler knows __has_feature and reports the address sanitizer through it.
#define DRAWING_TEST_ENDS_OUT_OF_MEMORY 1
#endif
#endif

// Begins a test that runs the process out of memory: skipped where the address sanitizer ends a
// process that does, and run only in a process of its own, since room that earlier tests freed
// in the heap would hold what the limit leaves no room to map.
#ifdef DRAWING_TEST_ENDS_OUT_OF_MEMORY
#define RUNS_OUT_OF_MEMORY_IN_A_PROCESS_OF_ITS_OWN()                                               \
    GTEST_SKIP() << "the address sanitizer ends a process that runs out of memory"
#else
// The do-while makes the macro a single statement that takes a semicolon. Its return leaves the
// test body itself, so it has to stand first there, and a test that leaves this way counts as
// passed.
#define RUNS_OUT_OF_MEMORY_IN_A_PROCESS_OF_ITS_OWN()                                               \
    do {                                                                                           \
        if (!HasAProcessOfItsOwn())                                                                \
            return;                                                                                \
    } while (false)
#endif

namespace {

// The hex code is the matcher's description, so a failure prints the wanted colour and the seen
// one in the same form.
MATCHER_P(Resembles, expected, "#" + expected.ToHex(true)) {
    const Color seen = arg;
    *result_listener << "#" << seen.ToHex(true);
    // The channels are measured together as one distance. A single channel may be off by 20 of 255
    // steps (0.078) but not by 21 (0.082), which leaves room for rounding and blending.
    return (seen - expected).ToVector().Length() < 0.08f;
}

/// A camera that sees x and y from -4 to 4 on black, on a screen of 64 x 64.
class Drawing : public EngineTest {
protected:
    // With 8 units across 64 pixels, one unit is 8 pixels in both directions, the scale that the
    // probes in these tests count on.
    Drawing() { Screen::SetSize(64, 64); }

    /// The wind and the bent horizon that some tests turn on hold for every material after them.
    void TearDown() override {
        for (const char* keyword : {"WIND_ON", "QO_MINIGAME_CURVE_ON"})
            ShaderGlobals().SetKeyword(keyword, false);
        EngineTest::TearDown();
    }

    // The size is half the view's height, so 4 gives y from -4 to 4, and x the same on a square
    // screen. The background is a plain black, so a probe that reads black has hit nothing.
    Ref<Camera> AddCamera() {
        return Spawn("{name: Eye, position: [0, 0, -10], components: "
                     "{Camera: {orthographic: true, size: 4, clear: Color, background: black}}}")
            ->GetComponent<Camera>();
    }

    // The text goes inside the braces of the components map, so it may name several components
    // with commas between them. The position is local: under a parent it counts from there.
    static Ref<SceneObject> Place(std::string_view components, Vector3 at = {},
                                  Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> object =
            Spawn(fmt::format("{{name: Thing, components: {{{}}}}}", components), parent);
        object->SetLocalPosition(at);
        return object;
    }

    // Two units a side, so a square at the origin covers -1 to 1 in x and y.
    static Ref<SpriteRenderer> PlaceSquare(Color color, Vector3 at = {},
                                           Ref<SceneObject> parent = {}) {
        const auto square =
            Place("SpriteRenderer: {sprite: shapes/square, size: [2, 2]}", at, parent)
                ->GetComponent<SpriteRenderer>();
        square->SetColor(color);
        return square;
    }

    /// A canvas of 2 x 2 in the world, filled by one image.
    static Ref<SceneObject> PlaceCanvas(std::string_view image, Vector3 at) {
        const Ref<SceneObject> canvas = Spawn(fmt::format(
            "{{rect: {{size: [2, 2]}}, components: {{Canvas: {{mode: World}}, Image: {{{}}}}}}}",
            image));
        canvas->SetLocalPosition(at);
        return canvas;
    }

    /// A skinned mesh of a red box at the left on its hips and a green one at the right on its arm.
    Ref<SceneObject> PlaceRedAndGreenDoll() {
        return Place(R"(SkinnedMeshRenderer: {material: unlit, mesh: {
            bones: {Hips: [0, 0, 0], Arm: {parent: Hips, at: [1, 0, 0]}},
            shapes: [{box: 1, at: [-3, 0, 0], bone: Hips, color: "#F00"},
                     {box: 1, at: [3, 0, 0], bone: Arm, color: "#0F0"}]}})");
    }

    /// Gives a mesh of a red box at the left and a green one at the right the red box's triangles
    /// as its coarse ones, and checks that they alone are drawn at the low level, which it sets.
    static void ThinToTheRedBox(const Ref<Mesh>& mesh) {
        // The red box is listed first and has as many triangles as the green one, so the first
        // half of the indices is the red box. This refers into the mesh's own data, which setting
        // coarse triangles leaves as it is.
        const std::vector<uint32_t>& all = mesh->GetData().subMeshes[0];
        mesh->SetCoarseTriangles({{all.begin(), all.begin() + std::ssize(all) / 2}});
        // Green still shows here, as the coarse triangles count only at the low level. That level
        // stays set when the helper returns, so a caller who wants the full mesh must raise it
        // again.
        EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Green));
        Quality::SetLevel(0);
        EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Red));
        EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Black));
    }

    // Without a picture, each call captures a new frame, so a probe right after a change sees that
    // change, and several probes of one moment should share a picture. The y axis is flipped, as
    // rows count from the top: (3, 0) on 64 x 64 lands at column 56, row 32. An x of 4 would fall
    // one past the last column.
    static Color ColorAt(float x, float y, const Picture& picture = Rendering::Capture()) {
        return picture.At((x + 4) / 8 * picture.GetWidth(), (4 - y) / 8 * picture.GetHeight());
    }

    // The counters add up from frame to frame, so they are cleared first. Draws into shadow maps
    // count too, beside those in view.
    static int64_t CountDraws() {
        Gpu::GetStatistics() = {};
        Rendering::Capture();
        return Gpu::GetStatistics().draws;
    }
};

// Unlit, so that its pixels are the plain red whatever lights a test adds, and reaching 1 unit to
// each side of its place.
constexpr const char* RedBox = R"(MeshRenderer: {mesh: {box: 2, color: "#F00"}, material: unlit})";

}

// Frames are run but none is captured, so cameras, meshes and particles must get by without the
// device. Another test in the same process may already have opened it, hence the process of its
// own.
TEST_F(Drawing, NothingOpensTheDeviceUntilAFrameIsWanted) {
    if (!HasAProcessOfItsOwn())
        return;
    AddCamera();
    Place(RedBox);
    Place("Particles: {rate: 10, sprite: \"emoji:⭐\"}");
    RunFrames(30);
    EXPECT_FALSE(Gpu::HasContext());
}

TEST_F(Drawing, PointsConvertBetweenScreenAndWorldAlsoBehindTheCamera) {
    Screen::SetSize(200, 100);
    const auto camera =
        Spawn("{name: Eye, position: [1, 2, -10], components: {Camera: {fieldOfView: 90}}}")
            ->GetComponent<Camera>();
    // At a field of view of 90 degrees, the view at depth 10 reaches 10 up and, on a screen twice
    // as wide as high, 20 sideways. The top right corner is thus (1 + 20, 2 + 10, -10 + 10). A
    // depth of -10 mirrors the offsets through the camera and gives (-19, -8, -20).
    EXPECT_EQ(camera->ScreenToWorldPoint({200, 100, 10}), Vector3(21, 12, 0));
    EXPECT_EQ(camera->ScreenToWorldPoint({200, 100, -10}), Vector3(-19, -8, -20));

    camera->GetObject()->SetEulerAngles({20, 70, 0});
    // The camera now fills only the right half of the screen, pixels 100 to 200 across. The point
    // at 130 is inside that and must lie in the frustum, and the one at 90 is left of it and must
    // not.
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        const Vector3 hit = camera->ScreenPointToRay({130, 80}).GetPoint(7);
        EXPECT_LT(Vector2::Distance(camera->WorldToScreenPoint(hit).XY(), {130, 80}), 0.01f);
        EXPECT_TRUE(camera->GetFrustum().Contains(hit));
        EXPECT_FALSE(camera->GetFrustum().Contains(camera->ScreenToWorldPoint({90, 80, 7})));
    }
}

// Shows the ranking step by step: of equal orders the nearer sprite is on top, a higher order
// beats distance, a group hides its members' orders from those outside, and a sorting layer beats
// even an order of 99.
TEST_F(Drawing, SpritesSortByLayerOrderDistanceAndGroup) {
    AddCamera();
    const auto near = PlaceSquare(Color::Red, {0, 0, -1});
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const auto far = PlaceSquare(Color::Green, {}, holder);
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    far->SetSortingOrder(5);
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Green));
    const auto group = holder->AddComponent<SortingGroup>();
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red)) << "an order counts only inside its group";
    near->SetSortingOrder(99);
    group->SetSortingLayer("Foreground");
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Green));
    // Both squares use the same sprite and material, so they fit in a single draw despite the
    // group.
    EXPECT_EQ(CountDraws(), 1);
}

// Under an overlay without scaling, sizes are in pixels: the card of 16 covers 2 units of the view
// and the square of 32 covers 4. At x = 1.5, which is 12 pixels from the middle, only the square
// can show, as the card ends at 8.
TEST_F(Drawing, SpritesUnderAnOverlaySortWithItAndNoCameraSeesThem) {
    AddCamera();
    const Ref<SceneObject> overlay =
        Spawn("{name: Overlay, rect: fill, components: {Canvas: {scaling: None}}, children: "
              "[{name: Card, rect: {size: [16, 16]}, components: {Image: {color: '#00F'}}}]}");
    const auto square = PlaceSquare(Color::Red, {}, overlay);
    square->SetSize({32, 32});
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    square->SetSortingOrder(-1);
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Blue));
    EXPECT_THAT(ColorAt(1.5f, 0), Resembles(Color::Red));
    // Seen by the camera at the world's origin, a square 32 units wide would fill the view with
    // red. Black at (3, 3) shows that it is drawn with the overlay alone.
    square->GetObject()->SetPosition({});
    EXPECT_THAT(ColorAt(3, 3), Resembles(Color::Black));
}

// The probe at x = 0.8 lies inside the square, which ends at 1, but outside the masking circle, so
// the two modes give opposite answers at both places.
TEST_F(Drawing, MasksShowSpritesInsideOrOutside) {
    AddCamera();
    const auto square = PlaceSquare(Color::Red);
    Place("SpriteMask: {sprite: shapes/circle}");
    square->SetMasking(Masking::Inside);
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(0.8f, 0), Resembles(Color::Black));
    square->SetMasking(Masking::Outside);
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Black));
    EXPECT_THAT(ColorAt(0.8f, 0), Resembles(Color::Red));
}

// At 10 pixels per unit the picture is 3 units wide with borders of 1, and it is drawn 6 wide from
// its bottom left corner at (-3, -3). The red strip keeps its height of 1 and fills y from 2 to 3.
// Had the whole picture been stretched, the strip would be 2 high and y = 1.5 would be red.
TEST_F(Drawing, SlicedSpritesKeepTheirBordersAndStandUpright) {
    AddContent("frame.svg",
               R"(<svg viewBox="0 0 30 30" data-border="10" data-ppu="10" data-pivot="0, 0">
        <rect width="30" height="30" fill="#00f"/><rect width="30" height="10" fill="#f00"/></svg>)");
    AddCamera();
    Place("SpriteRenderer: {sprite: frame, size: [6, 6]}", {-3, -3, 0});
    EXPECT_THAT(ColorAt(0, 2.5f), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(0, 1.5f), Resembles(Color::Blue));
    EXPECT_THAT(ColorAt(0, -3.5f), Resembles(Color::Black));
    // The sprite tells its size in pixels, whatever the size it is drawn at.
    EXPECT_EQ(Assets::Load<Sprite>("frame")->GetSize(), Vector2(30, 30));
}

TEST_F(Drawing, ASplineShapeRepeatsItsTexturesInWorldUnitsHoweverItIsScaled) {
    // Red in the bottom left quarter, blue elsewhere; the picture itself does not ask to repeat.
    AddContent("quarters.svg",
               R"(<svg viewBox="0 0 20 20"><rect width="20" height="20" fill="#00f"/>
        <rect y="10" width="10" height="10" fill="#f00"/></svg>)");
    AddCamera();
    const auto fill = Place(R"(SplineShape: {spline: [[-2, -2], [2, -2], [2, 2], [-2, 2]],
        fillColor: white, fillTexture: quarters, tileSize: 2})");
    // Doubles the shape to -4 to 4, while the tiles stay 2 world units wide. At (2.5, 2.5) a tile
    // is a quarter through both ways, which is red. Had the tiles grown to 4 with the shape, the
    // place would be past the middle, and blue.
    fill->SetLocalScale({2, 2, 1});
    struct Case {
        Vector2 at;
        Color color;
    };
    for (const Case& seen : {Case{{0.5f, 0.5f}, Color::Red}, Case{{1.5f, 0.5f}, Color::Blue},
                             Case{{-2.5f, -3.5f}, Color::Blue}, Case{{2.5f, 2.5f}, Color::Red},
                             Case{{-3.5f, 2.5f}, Color::Red}})
        EXPECT_THAT(ColorAt(seen.at.x, seen.at.y), Resembles(seen.color))
            << "the fill at " << seen.at.x << ", " << seen.at.y;

    DestroyNow(fill);
    // Two units wide along y = 0, its bottom half the picture's; one copy a unit along.
    Place(R"(SplineShape: {spline: [[-4, 0], [4, 0]], closed: false, edgeColor: white,
        edgeWidth: 2, edgeTextures: [quarters], tileSize: 2, edgeTileSize: 1})");
    // The edge follows its own tile size of 1, not the fill's 2: x = -3.75 is a quarter into a
    // copy and red, and -3.25 is three quarters in and blue. Above y = 0 the picture's upper half
    // shows, which is blue all along.
    for (const Case& seen : {Case{{-3.75f, -0.5f}, Color::Red}, Case{{-3.25f, -0.5f}, Color::Blue},
                             Case{{2.25f, -0.5f}, Color::Red}, Case{{2.75f, -0.5f}, Color::Blue},
                             Case{{2.25f, 0.5f}, Color::Blue}})
        EXPECT_THAT(ColorAt(seen.at.x, seen.at.y), Resembles(seen.color))
            << "the edge at " << seen.at.x << ", " << seen.at.y;
}

// The green square lies behind the red box, yet covers it: the top camera clears only the depth
// and so draws over the picture that the bottom one left. Each camera sees just its own layers,
// and the main camera is the one drawn first, though it was made second.
TEST_F(Drawing, LaterCamerasDrawTheirLayersOverEarlierOnes) {
    const Ref<Camera> top = AddCamera(), bottom = AddCamera();
    top->SetDepth(1);
    top->SetClearMode(ClearMode::Depth);
    top->SetLayers(LayerMask::Of(5));
    bottom->SetLayers(~LayerMask::Of(5));
    Place(RedBox, {0, 0, -5});
    PlaceSquare(Color::Green, {1, 0, 0})->GetObject()->SetLayer(5);
    EXPECT_THAT(ColorAt(-0.5f, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(0.5f, 0), Resembles(Color::Green));
    EXPECT_EQ(Camera::Main(), bottom);

    // The effect belongs to the bottom camera, so the red beneath turns into its grey of about
    // 0.3, and the green drawn later keeps its colour. The half render scale and the highest level
    // send the scene through other targets on the way, which must not change that.
    bottom->AddComponent<CameraEffect>()->SetMaterial(Assets::Load<Material>("grayscale"));
    Quality::SetRenderScale({0.5f, 0.5f});
    Quality::SetLevel(3);
    EXPECT_THAT(ColorAt(-0.5f, 0), Resembles(Color(0.3f, 0.3f, 0.3f)));
    EXPECT_THAT(ColorAt(0.5f, 0), Resembles(Color::Green));
}

// Being disabled keeps a camera out of the frame but not from drawing when asked. Asked without a
// target it throws, as there is nowhere to draw.
TEST_F(Drawing, ADisabledCameraDrawsATextureThatOutlivesItsRelease) {
    const Ref<Camera> camera = AddCamera();
    camera->SetEnabled(false);
    camera->SetBackground(Color::Clear);
    const auto square = PlaceSquare(Color::Red.WithAlpha(0.5f), {0, 2, 0});
    EXPECT_THROW(camera->Render(), std::logic_error);
    // The picture is taller than wide. ColorAt scales by the picture's own size, so y = 2 is still
    // a quarter of the way down, and x = 0 is the middle column at any width.
    EXPECT_THAT(ColorAt(0, 2, camera->RenderToPicture(2480, 3508)),
                Resembles(Color::Red.WithAlpha(0.5f)));

    const Ref<RenderTexture> texture = RenderTexture::Create(32, 32);
    camera->SetTarget(texture);
    square->SetAlpha(1);
    camera->Render();
    EXPECT_THAT(ColorAt(0, -2, texture->GetPicture()), Resembles(Color::Clear));
    Place("MeshRenderer: {mesh: {quad: 8}, material: sprite}")
        ->GetComponent<Renderer>()
        ->GetMaterial()
        ->SetTexture(texture);
    // The texture's handle goes while a material still uses it, and the pixels have to last as
    // long as the material does. The square is destroyed as well, so the red seen next can come
    // only from the texture.
    DestroyNow(texture);
    DestroyNow(square);
    AddCamera();
    EXPECT_THAT(ColorAt(0, 2), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(0, -2), Resembles(Color::Black));
}

// Copying pictures into a texture needs no depth, so none is made for it. A camera needs it to
// sort out overlapping meshes, and it is added without losing the texture's use as a picture.
TEST_F(Drawing, ATextureThatPicturesAreCopiedIntoHasDepthWhileACameraDrawsIntoIt) {
    const Ref<RenderTexture> texture = RenderTexture::Create(32, 32);
    texture->Draw(*Texture::Create(Picture(2, 2, Color::Blue)), {0, 0, 1, 1});
    EXPECT_FALSE(texture->GetContent()->GetCopyTarget().HasDepth());
    EXPECT_THAT(ColorAt(0, 0, texture->GetPicture()), Resembles(Color::Blue));

    const Ref<Camera> camera = AddCamera();
    camera->SetTarget(texture);
    Place(RedBox, {0, 0, 0});
    Place(R"(MeshRenderer: {mesh: {box: 4, color: "#0F0"}, material: unlit})", {0, 0, 3});
    const auto expectDrawn = [&] {
        EXPECT_THAT(ColorAt(0, 0, texture->GetPicture()), Resembles(Color::Red));
        // At (1.5, 1.5) the probe is past the red box, which ends at 1, and on the green one
        // behind it, which ends at 2. With the red in the middle, this shows that the nearer box
        // won by depth.
        EXPECT_THAT(ColorAt(1.5f, 1.5f, texture->GetPicture()), Resembles(Color::Green));
    };
    camera->Render();
    EXPECT_TRUE(texture->GetContent()->HasDepth());
    expectDrawn();

    // What was drawn stays without them, and the next scene brings them back.
    texture->FreeDepth();
    EXPECT_FALSE(texture->GetContent()->HasDepth());
    expectDrawn();
    camera->Render();
    EXPECT_TRUE(texture->GetContent()->HasDepth());
    expectDrawn();
}

TEST_F(Drawing, APictureLetGoFromTheDeviceComesBackWhenDrawnAndDrawnPixelsStay) {
    AddCamera();
    const Ref<Texture> red = Texture::Create(Picture(2, 2, Color::Red));
    Place("MeshRenderer: {mesh: {quad: 8}, material: sprite}")
        ->GetComponent<Renderer>()
        ->GetMaterial()
        ->SetTexture(red);
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    EXPECT_TRUE(red->GetContent()->IsOnDevice());
    // The texture was made from a picture, so the device's copy can be let go and made anew at the
    // next draw.
    red->GetContent()->FreeDeviceCopy();
    EXPECT_FALSE(red->GetContent()->IsOnDevice());
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    EXPECT_TRUE(red->GetContent()->IsOnDevice());

    const Ref<RenderTexture> drawn = RenderTexture::Create(4, 4);
    drawn->Draw(*red, {0, 0, 1, 1});
    // These pixels were drawn on the device and exist in no picture given from outside. Letting go
    // of the device's copy must therefore keep them, and they can still be read afterwards.
    drawn->GetContent()->FreeDeviceCopy();
    EXPECT_EQ(drawn->GetPicture().At(1, 1), Color32(255, 0, 0));
}

// White and black columns alternate, so any fair average is mid grey. Shown 1.5 units wide, the 64
// columns fall on 12 pixels, over 5 to a pixel: with mipmaps each pixel is the average, without
// them it takes a few columns and misses the grey.
TEST_F(Drawing, ADrawnTextureWithMipmapsShowsAFinePatternAsItsAverageWhenSmall) {
    AddCamera();
    Picture stripes(64, 64, Color32(0, 0, 0));
    for (int x = 0; x < 64; x += 2)
        for (int y = 0; y < 64; ++y)
            stripes.At(x, y) = Color32(255, 255, 255);
    const Ref<Texture> source = Texture::Create(stripes);
    const auto showSmall = [&](bool hasMipmaps, Vector3 at) {
        const Ref<RenderTexture> drawn = RenderTexture::Create(64, 64, hasMipmaps);
        drawn->Draw(*source, {0, 0, 1, 1});
        drawn->UpdateMipmaps();
        Place("MeshRenderer: {mesh: {quad: 1.5}, material: sprite}", at)
            ->GetComponent<Renderer>()
            ->GetMaterial()
            ->SetTexture(drawn);
    };
    showSmall(true, {-2, 0, 0});
    showSmall(false, {2, 0, 0});
    const Picture seen = Rendering::Capture();
    const Color grey(0.5f, 0.5f, 0.5f);
    for (const float offset : {-0.3f, 0.0f, 0.3f}) {
        EXPECT_THAT(ColorAt(-2 + offset, offset, seen), Resembles(grey)) << offset;
        EXPECT_THAT(ColorAt(2 + offset, offset, seen), testing::Not(Resembles(grey))) << offset;
    }
}

// GetMaterial gives the renderer a material of its own, so the values set here leave the first box
// alone, though both began with the same one.
TEST_F(Drawing, NamedValuesChangeOnlyTheRenderersOwnMaterial) {
    AddCamera();
    Place(RedBox, {-2, 0, 0});
    const Ref<Material> own = Place(RedBox, {2, 0, 0})->GetComponent<Renderer>()->GetMaterial();
    own->SetColor("_ReplaceColor", Color::Blue);
    own->SetFloat("_ReplaceColorAmount", 1);
    own->SetColor("_AddColor", Color::Green);
    own->SetFloat("_AddStrength", 0.5f);
    // Blue replaces the red entirely and half of the green is added on top, which gives (0, 0.5,
    // 1).
    EXPECT_THAT(ColorAt(2, 0), Resembles(Color(0, 0.5f, 1)));
    own->SetFloat("_AlphaFade", 0);
    EXPECT_THAT(ColorAt(2, 0), Resembles(Color::Black));
    EXPECT_THAT(ColorAt(-2, 0), Resembles(Color::Red));
}

// The box at x = 100 is out of view, so three boxes are three draws at first. After standing still
// for a while they are merged into one.
TEST_F(Drawing, StillMeshesMergeAndLeaveAsSoonAsTheyChange) {
    AddCamera();
    const Ref<SceneObject> mover = Place(RedBox, {-3, 0, 0}), hider = Place(RedBox),
                           other = Place(RedBox, {3, 0, 0});
    Place(RedBox, {100, 0, 0});
    EXPECT_EQ(CountDraws(), 3);
    RunFrames(30);
    EXPECT_EQ(CountDraws(), 1);

    // A box that moves, one that is hidden and one that gets its own material must each leave the
    // merged mesh in the very next frame, or their old image would remain where it was.
    mover->SetPosition({-3, 3, 0});
    hider->SetActive(false);
    EXPECT_THAT(ColorAt(-3, 3), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Black));
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Black));
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Red));
    other->GetComponent<Renderer>()->GetMaterial()->SetColor(Color::Black);
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Black));
}

TEST_F(Drawing, ARecordOfTheDrawsNamesWhatDrewEachMeshAndItsTriangles) {
    AddCamera();
    const Ref<SceneObject> shelf = Place(RedBox, {-3, 0, 0});
    Place(RedBox, {-1, 0, 0}, shelf)->SetName("Book");
    Place(RedBox, {3, 0, 0});
    const auto box = static_cast<int64_t>(
        shelf->GetComponent<MeshRenderer>()->GetMesh()->GetData().GetTriangleCount());
    // Takes the record of a single frame. The painter keeps the pointer it is given, so it is set
    // back to null before the list goes out of scope. The rows are sorted, so the test does not
    // depend on the order of the draws.
    const auto record = [] {
        std::vector<SurfacePainter::DrawnMesh> drawn;
        SurfacePainter::RecordDraws(&drawn);
        Rendering::Capture();
        SurfacePainter::RecordDraws(nullptr);
        std::vector<std::tuple<std::string, std::string, int64_t>> told;
        for (const SurfacePainter::DrawnMesh& mesh : drawn)
            told.emplace_back(mesh.what, mesh.material, mesh.triangles);
        std::ranges::sort(told);
        return told;
    };
    using Told = std::tuple<std::string, std::string, int64_t>;
    // The book is named by its path under the shelf. It stands at x = -4 in the world, a metre
    // left of the shelf, so its right half is in view and it is drawn.
    EXPECT_THAT(record(),
                testing::ElementsAre(Told{"Thing", "unlit", box}, Told{"Thing", "unlit", box},
                                     Told{"Thing/Book", "unlit", box}));
    RunFrames(30);
    // The merged draw has no single object behind it, so its name tells how many meshes it holds.
    EXPECT_THAT(record(), testing::ElementsAre(Told{"merged still meshes (3)", "unlit", 3 * box}));
}

TEST_F(Drawing, AMergedMeshDrawsOnlyThePartsInViewAndLooksAsIfDrawnWhole) {
    const Ref<Camera> camera = AddCamera();
    Screen::SetSize(128, 128);
    ShaderGlobals().SetKeyword("WIND_ON", true);
    ShaderGlobals().SetVector("_WindDirection", {1, 0, 0, 0});
    ShaderGlobals().SetFloat("_WindStrength", 5);
    // Merged in the order placed, so that those in view lie in three runs. The swaying box stands
    // just out of view, where the wind may blow its top into it.
    const std::pair<float, const char*> boxes[] = {{-3, "#F00"}, {6, "#0F0"}, {-1, "#00F"},
                                                   {7, "#FF0"},  {1, "#0FF"}, {3, "#F0F"}};
    // In the merged mesh the boxes lie as -3, 6, -1, 7, 1, 3 and then the swaying one at 4.7.
    // Leaving out 6 and 7 splits them into the runs -3, -1 and 1 to 4.7, hence three draws of five
    // boxes.
    for (const auto& [x, color] : boxes)
        Place(fmt::format(R"(MeshRenderer: {{mesh: {{box: 1, color: "{}"}}, material: unlit}})",
                          color),
              {x, 0, 0});
    Place(R"(MeshRenderer: {mesh: {box: 1, sway: 1, color: "#FFF"}, material: unlit})",
          {4.7f, 0, 0});
    const auto drawnTriangles = [] {
        Gpu::GetStatistics() = {};
        Rendering::Capture();
        return Gpu::GetStatistics().triangles;
    };
    const auto box = static_cast<int64_t>(
        FindComponent<MeshRenderer>()->GetMesh()->GetData().GetTriangleCount());
    EXPECT_EQ(drawnTriangles(), 4 * box) << "each by itself, in view or not";
    RunFrames(30);
    EXPECT_EQ(drawnTriangles(), 7 * box) << "the frame that merges them knows no parts yet";
    EXPECT_EQ(drawnTriangles(), 5 * box) << "the four in view and the swaying one";
    EXPECT_EQ(Gpu::GetStatistics().draws, 3);
    // Taken with the culling on, to be compared bit for bit with the whole mesh. Parts left out
    // must not have shown a single pixel.
    const Picture culled = Rendering::Capture();
    camera->SetCulls(false);
    EXPECT_EQ(drawnTriangles(), 7 * box);
    EXPECT_EQ(Gpu::GetStatistics().draws, 1);
    EXPECT_TRUE(std::ranges::equal(culled.GetPixels(), Rendering::Capture().GetPixels()));
    camera->SetCulls(true);

    // The wind dies down, and the swaying box is left out with the others.
    ShaderGlobals().SetKeyword("WIND_ON", false);
    // Without the wind the box at 4.7 reaches only from 4.2 to 5.2, wholly out of view, so just
    // the four in view remain.
    EXPECT_EQ(drawnTriangles(), 4 * box);
}

// One ball of radius 7 reaches past a view that ends at 4, so it cannot be left out as a whole.
// What can be left out are the groups of its triangles that no pixel can show.
TEST_F(Drawing, AMeshReachingOutOfViewDrawsOnlyItsTrianglesThatMayShowAndLooksAsIfDrawnWhole) {
    const Ref<Camera> camera = AddCamera();
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    // Its top sways in the breeze, by a tenth of a metre.
    Place(R"(MeshRenderer: {mesh: {ball: 14, sway: 1, color: grass}})");
    const auto drawnTriangles = [] {
        Gpu::GetStatistics() = {};
        Rendering::Capture();
        return Gpu::GetStatistics().triangles;
    };
    // Counts and captures with culling, then without it, and compares both. Culling is switched on
    // again at the end, so the next scene starts as this one did. Where parts are left out, they
    // must be more than a quarter of all the triangles, and otherwise the counts must be equal.
    const auto compare = [&](std::string_view what, bool leavesOut = true) {
        const int64_t culled = drawnTriangles();
        const Picture picture = Rendering::Capture();
        camera->SetCulls(false);
        const int64_t all = drawnTriangles();
        if (leavesOut)
            EXPECT_LT(culled, all * 3 / 4) << what;
        else
            EXPECT_EQ(culled, all) << what;
        EXPECT_TRUE(std::ranges::equal(picture.GetPixels(), Rendering::Capture().GetPixels()))
            << what;
        camera->SetCulls(true);
    };
    compare("sunlight alone");
    // The light's reach crosses the edge of the view, so that the parts in it and beyond the view
    // lie side by side.
    Place(R"(Light: {kind: Point, range: 3, color: "#F00"})", {3.5f, 0, -6});
    compare("a point light at the edge");
    // A gale sways the tops of two balls in front of it, beyond the view at either side, by most
    // of a metre: one of them into the view, whichever way it blows.
    ShaderGlobals().SetKeyword("WIND_ON", true);
    ShaderGlobals().SetVector("_WindDirection", {1, 0, 0, 0});
    ShaderGlobals().SetFloat("_WindStrength", 5);
    for (const float x : {-5.0f, 5.0f})
        Place(R"(MeshRenderer: {mesh: {ball: 3, sway: 1, color: "#FFF"}, material: unlit})",
              {x, 0, -8});
    compare("a gale");
    // The bend toward the horizon lowers the far side into the view by metres.
    ShaderGlobals().SetKeyword("QO_MINIGAME_CURVE_ON", true);
    ShaderGlobals().SetVector("_HorizonOffset", {0, -2, 0, 0});
    ShaderGlobals().SetFloat("_HorizonDist", 10);
    // With the bend on, nothing is left out, so the two counts are the same and only the pictures
    // are left to compare.
    compare("the horizon's bend", false);
}

// The sun shines down at 45 degrees toward +x, so the box 6 up at x = -6 throws its shadow on the
// ground at x = 0. The box is out of view and its shadow is in the middle of it.
TEST_F(Drawing, AMergedMeshsPartsOutOfViewStillCastTheirShadowsIntoIt) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    Place("MeshRenderer: {mesh: {box: 1}}", {-6, 6, 0});
    Quality::SetLevel(2);
    const Color shade = ColorAt(0, 0);
    const Color grass = ColorAt(0, 3);
    // Stops the test if there is no shadow to begin with, as the comparison after merging would
    // then prove nothing.
    ASSERT_LT(shade.g, grass.g * 0.85f);
    RunFrames(30);
    EXPECT_EQ(CountDraws(), 2) << "merged, in the shadow map and in view";
    EXPECT_THAT(ColorAt(0, 0), Resembles(shade));
}

// The first ball and the three turned copies differ only in where they stand, so one draw can hold
// all four. They have to share the same Mesh object for that, which is why the copies get the mesh
// of the first.
TEST_F(Drawing, CopiesOfAMeshShareADrawWhereTheyAreLitAlikeAndLookAsIfDrawnAlone) {
    // Seen whole, so that the balls at the edges of the view are a draw each, not a few pieces.
    AddCamera()->SetCulls(false);
    Screen::SetSize(256, 256);
    Place("Light: {}")->SetEulerAngles({30, 60, 0});
    Place("Light: {kind: Point, range: 1.5, color: \"#F00\"}", {3, -3, -1});
    const Ref<MeshRenderer> first =
        Place("MeshRenderer: {mesh: {ball: 1.5, color: \"#8CF\"}, material: toon}", {-3, 3, 0})
            ->GetComponent<MeshRenderer>();
    std::vector<Ref<MeshRenderer>> copies{first};
    const std::pair<Vector3, Vector3> places[] = {
        {{0, 3, 0}, {40, 10, 0}}, {{3, 3, 0}, {0, 70, 20}}, {{-3, -3, 0}, {80, 0, 45}}};
    for (const auto& [at, turn] : places) {
        const Ref<SceneObject> copy = Place("MeshRenderer: {material: toon}", at);
        copy->SetEulerAngles(turn);
        copies.push_back(copy->GetComponent<MeshRenderer>());
    }
    // One is mirrored, which turns its triangles round, and one stands in the red light.
    copies.push_back(
        Place("MeshRenderer: {material: toon}", {0, -3, 0})->GetComponent<MeshRenderer>());
    copies.back()->GetObject()->SetLocalScale({-1, 1, 1});
    copies.push_back(
        Place("MeshRenderer: {material: toon}", {3, -3, 0})->GetComponent<MeshRenderer>());
    for (const Ref<MeshRenderer>& copy : copies)
        copy->SetMesh(first->GetMesh());

    const int64_t togetherDraws = CountDraws();
    const Picture together = Rendering::Capture();
    // A material of its own keeps each to a draw of its own.
    for (const Ref<MeshRenderer>& copy : copies)
        copy->GetMaterial();
    // Asking for the material above gave each of the six balls its own, so six draws stand against
    // three. Subtracting leaves out what both frames draw alike.
    EXPECT_EQ(CountDraws() - togetherDraws, 3)
        << "the four alike share a draw; the mirrored one and the one in the light draw apart";
    const Picture alone = Rendering::Capture();
    // Drawn together or alone, each ball must come out the same to the bit, with its own turn and
    // light.
    EXPECT_TRUE(std::ranges::equal(together.GetPixels(), alone.GetPixels()));
}

// The ball is cut into three sub-meshes of one material, which can go to the device as a single
// draw as long as they follow each other in the index list.
TEST_F(Drawing, NeighbouringSubMeshesWithOneMaterialAreOneDrawOfTheSameTriangles) {
    AddCamera();
    Screen::SetSize(128, 128);
    Place("Light: {}")->SetEulerAngles({30, 60, 0});
    const Ref<MeshRenderer> ball =
        Place("MeshRenderer: {mesh: {ball: 6, color: \"#8CF\"}, material: toon}")
            ->GetComponent<MeshRenderer>();
    ball->GetObject()->SetEulerAngles({20, 30, 0});
    MeshData data = ball->GetMesh()->GetData();
    const std::vector<uint32_t> all = data.GetTriangles();
    // Dividing by 9 and multiplying by 3 keeps the cut between whole triangles: 100 triangles are
    // 300 indices, which gives 99 and not 100. The last part takes what is left over.
    const auto third = static_cast<ptrdiff_t>(all.size() / 9 * 3);
    data.subMeshes = {{all.begin(), all.begin() + third},
                      {all.begin() + third, all.begin() + 2 * third},
                      {all.begin() + 2 * third, all.end()}};
    ball->SetMesh(Mesh::Create(std::move(data)));

    const int64_t sharedDraws = CountDraws();
    const Picture shared = Rendering::Capture();
    // A material of its own parts the middle from its neighbours.
    ball->GetMaterial(1);
    // One draw becomes three when the middle part has another material, which is two more. The
    // shadow map is drawn in the same parts and adds two of its own.
    EXPECT_EQ(CountDraws() - sharedDraws, 2 * 2) << "with its shadow";
    const Picture apart = Rendering::Capture();
    EXPECT_TRUE(std::ranges::equal(shared.GetPixels(), apart.GetPixels()));
}

// Drawing strictly by distance would switch the program at every box. The boxes are grouped by
// program, so six need no more switches than two, and the depth test decides what is seen.
TEST_F(Drawing, OpaqueMeshesGoToTheDeviceByProgramAndTheNearerStillCovers) {
    AddCamera();
    // From near to far, a metre apart, each over the one behind it on the screen, of two programs
    // in turn.
    const auto placeBox = [](int i) {
        Place(i % 2 ? RedBox : R"(MeshRenderer: {mesh: {box: 2, color: "#0F0"}, material: toon})",
              {i - 2.5f, 0, 3.0f * i});
    };
    const auto countChanges = [] {
        Gpu::GetStatistics() = {};
        Rendering::Capture();
        return Gpu::GetStatistics().programChanges;
    };
    placeBox(0);
    placeBox(1);
    // Drawn once uncounted, so that the counted frame starts from the program that a frame of this
    // scene ends on.
    Rendering::Capture();
    const int64_t twoChanges = countChanges();
    for (int i = 2; i < 6; ++i)
        placeBox(i);
    EXPECT_EQ(countChanges(), twoChanges);
    const Picture picture = Rendering::Capture();
    for (int i = 0; i < 6; ++i) {
        // Box i covers x from i - 3.5 to i - 1.5, and the one behind it starts at i - 2.5. Both
        // probes, i - 2.3 and i - 1.7, lie where the two overlap, so the nearer must show. The odd
        // boxes are the red ones.
        EXPECT_EQ(ColorAt(i - 2.3f, 0, picture).r > 0.5f, i % 2 == 1) << "box " << i;
        if (i < 5)
            EXPECT_EQ(ColorAt(i - 1.7f, 0, picture).r > 0.5f, i % 2 == 1)
                << "box " << i << " over the next";
    }
}

// Both sub-meshes have the very same triangles and so the same depth at every pixel. Grouping
// draws by program must not turn their order round, as the later one is meant to be seen.
TEST_F(Drawing, WhereTwoSubMeshesOfAThingMeetTheLaterShowsHoweverTheProgramsGo) {
    AddCamera();
    // Each is drawn twice, over itself, the nearer boxes and the lower bar with the lit program
    // first. The bars reach across all, from the first to begin to the last to end.
    const auto placeTwice = [](Vector3 at, Vector3 scale, const char* first, const char* second) {
        const Ref<MeshRenderer> renderer =
            Place(R"(MeshRenderer: {mesh: {box: 2, color: "#FFF"}})", at)
                ->GetComponent<MeshRenderer>();
        renderer->GetObject()->SetLocalScale(scale);
        MeshData data = renderer->GetMesh()->GetData();
        const std::vector<uint32_t> all = data.GetTriangles();
        // The whole mesh twice over, once for each of the two materials set below.
        data.subMeshes = {all, all};
        renderer->SetMesh(Mesh::Create(std::move(data)));
        renderer->SetMaterials({Assets::Load<Material>(first), Assets::Load<Material>(second)});
        return std::pair(renderer, second);
    };
    constexpr Vector3 Box = Vector3::One, Bar(4, 0.5f, 1);
    const std::pair<Ref<MeshRenderer>, const char*> things[] = {
        placeTwice({-2, 0, -1}, Box, "toon", "unlit"), placeTwice({2, 0, 1}, Box, "unlit", "toon"),
        placeTwice({0, -3, 2}, Bar, "toon", "unlit"), placeTwice({0, 3, 0}, Bar, "unlit", "toon")};
    const Picture both = Rendering::Capture();
    // What each looks like with its later material alone.
    for (const auto& [thing, later] : things)
        thing->SetMaterials({Assets::Load<Material>(later), Assets::Load<Material>(later)});
    const Picture alone = Rendering::Capture();
    // The two materials must look different, or a wrong order would go unnoticed in the comparison
    // that follows.
    EXPECT_NE(ColorAt(-2, 0, alone), ColorAt(2, 0, alone));
    for (const Vector2 at : {Vector2(-2, 0), Vector2(2, 0), Vector2(-3, -3), Vector2(0, -3),
                             Vector2(3, -3), Vector2(-3, 3), Vector2(0, 3), Vector2(3, 3)})
        EXPECT_EQ(ColorAt(at.x, at.y, both), ColorAt(at.x, at.y, alone)) << at.x << ", " << at.y;
}

// Neighbours overlap from x = -0.5 to 0.5, so the middle tells which canvas is on top: green at
// first, being a metre nearer.
TEST_F(Drawing, WorldCanvasesInARowShareADrawAndTheNearerStillCovers) {
    AddCamera();
    const auto red = PlaceCanvas("color: '#F00'", {-0.5f, 0, 0});
    const auto green = PlaceCanvas("color: '#0F0'", {0.5f, 0, -1});
    PlaceCanvas("color: '#00F'", {0, 2.5f, 1});
    EXPECT_EQ(CountDraws(), 1);
    EXPECT_THAT(ColorAt(-1, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(0, 2.5f), Resembles(Color::Blue));

    // Moving or recolouring one canvas of the shared draw has to change its part and leave the
    // others where they were.
    red->SetLocalPosition({-0.5f, -2.5f, 0});
    EXPECT_THAT(ColorAt(-0.5f, -2.5f), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(-1, 0), Resembles(Color::Black));
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(0, 2.5f), Resembles(Color::Blue));
    red->SetLocalPosition({-0.5f, 0, -2});
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    green->GetComponent<Image>()->SetColor(Color::Yellow);
    EXPECT_THAT(ColorAt(1, 0), Resembles(Color::Yellow));
    EXPECT_EQ(CountDraws(), 1);

    PlaceSquare(Color::White, {0.5f, 0, -1.5f});
    EXPECT_THAT(ColorAt(1, 0), Resembles(Color::White));
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    // From far to near the order is blue, green, the sprite, red. The first two still share a
    // draw, then come the sprite and the red canvas, which makes three.
    EXPECT_EQ(CountDraws(), 3) << "a sprite between two canvases in the order parts them";
}

// The mask's own white disc is hidden and only cuts its child: the green strip is 6 wide but shows
// within the radius of 1, and at x = 2 the red canvas behind is seen.
TEST_F(Drawing, WorldCanvasesWithMasksOrAnotherShaderDrawApartInOrder) {
    AddCamera();
    const auto back = PlaceCanvas("color: '#F00'", {0, 0, 1});
    back->GetComponent<RectTransform>()->SetSize({6, 2});
    const auto masked = PlaceCanvas("radius: 1, color: '#FFF'", {0, 0, 0});
    masked->AddComponent<Mask>()->SetShowsGraphic(false);
    Spawn("{rect: {size: [6, 2]}, components: {Image: {color: '#0F0'}}}", masked);
    PlaceCanvas("radius: 0.5, color: '#00F'", {0, -2.5f, -1});

    EXPECT_EQ(CountDraws(), 5) << "the back canvas, the mask's opening, what it shows, its closing "
                                  "and the rounded box";
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(2, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(0, -2.5f), Resembles(Color::Blue));
    // This point is 0.05 inside the blue box's corner. The corner is rounded about (-0.5, -3),
    // from which the point is 0.64 away, more than the radius of 0.5, so nothing is drawn there.
    EXPECT_THAT(ColorAt(-0.95f, -3.45f), Resembles(Color::Black));
}

// The stretched box covers the whole width from y = -1 to 1 and stands nearer than the canvases,
// so a canvas that tests the depth disappears behind it.
TEST_F(Drawing, AWorldCanvasThatDrawsOverTheWorldShowsThroughWhatStandsNearer) {
    AddCamera();
    Place(RedBox, {0, 0, -2})->SetLocalScale({4, 1, 1});
    // Two behind the box, drawn one after the other, and one over them that tests the depth.
    const auto over = PlaceCanvas("color: '#0F0'", {-2.5f, 0, 0});
    over->GetComponent<Canvas>()->SetDrawsOverTheWorld(true);
    const auto hidden = PlaceCanvas("color: '#00F'", {2.5f, 0, 1});
    PlaceCanvas("color: '#FFF'", {0, 2.5f, 0.5f})
        ->GetComponent<Canvas>()
        ->SetDrawsOverTheWorld(true);
    EXPECT_THAT(ColorAt(-2.5f, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(2.5f, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(0, 2.5f), Resembles(Color::White));

    // The two swap their settings, which shows that it can be taken back as well as given, and
    // that one canvas does not pass it on to another.
    over->GetComponent<Canvas>()->SetDrawsOverTheWorld(false);
    hidden->GetComponent<Canvas>()->SetDrawsOverTheWorld(true);
    EXPECT_THAT(ColorAt(-2.5f, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(2.5f, 0), Resembles(Color::Blue));
}

// The camera looks straight down, so the probe's y is the world's z. The sun comes at 45 degrees
// toward +x and carries the shadow of the box at (-6, 6) to x = 0.
TEST_F(Drawing, SunlitGroundShowsItsColourAndShadowsNeedAHighLevel) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    Place("MeshRenderer: {mesh: {box: 1}}", {-6, 6, 0});
    const Color grass = Color::FromRgb(0x7BCB5C);
    EXPECT_THAT(ColorAt(0, 3), Resembles(grass));
    const Color shade = ColorAt(0, 0);
    EXPECT_LT(shade.g, grass.g * 0.85f) << "the caster is out of view";

    // This level draws no shadows, so the same place shows the plain grass again.
    Quality::SetLevel(1);
    EXPECT_THAT(ColorAt(0, 0), Resembles(grass));
    Place("Light: {kind: Point, range: 3, color: \"#F00\"}", {2, 1, 2});
    EXPECT_GT(ColorAt(2, 2).r, grass.r + 0.2f);
    // From the lamp at (2, 1, 2) this place is about 5.7 away, far past its range of 3, and must
    // not change.
    EXPECT_THAT(ColorAt(-2, -2), Resembles(grass));
    Place("Environment: {fog: [1, 5], fogColor: \"#00F\"}");
    // The ground is 10 from the camera and the fog is full at 5, so nothing but its colour is
    // left.
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Blue));
}

// Turned by 180 degrees, the sun shines toward the camera and leaves the faces in view unlit by
// it. Red that replaces blue has to come out as dark as a box that was red from the start.
TEST_F(Drawing, AColourReplacedOrAddedOnALitSurfaceTakesItsLightAsAPlainColourDoes) {
    // Lit as at the low level, from the vertices, the sun on the far side of the faces in view.
    AddCamera();
    Quality::SetLevel(0);
    Place("Light: {}")->SetEulerAngles({0, 180, 0});
    Place(R"(MeshRenderer: {mesh: {box: 2, color: "#F00"}})", {-2, 0, 0});
    const Ref<Material> replaced =
        Place(R"(MeshRenderer: {mesh: {box: 2, color: "#00F"}})", {2, 0, 0})
            ->GetComponent<Renderer>()
            ->GetMaterial();
    replaced->SetColor("_ReplaceColor", Color::Red);
    replaced->SetFloat("_ReplaceColorAmount", 1);
    const Color plain = ColorAt(-2, 0);
    EXPECT_LT(plain.r, 0.9f) << "the shade";
    EXPECT_THAT(ColorAt(2, 0), Resembles(plain));
    // What is added comes after the light, and so is added whole.
    replaced->SetColor("_AddColor", Color::Green);
    replaced->SetFloat("_AddStrength", 0.5f);
    // Half of the green is added at its full strength, not dimmed by the shade as the red is.
    EXPECT_THAT(ColorAt(2, 0), Resembles(plain + Color(0, 0.5f, 0, 0)));
}

TEST_F(Drawing, GroundShortOfTheFogLooksAsWithoutItAndWhereItReachesTheFogShowsThere) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    const Ref<SceneObject> ground = Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    // Copies the pixels into a vector, which stays after the picture is gone and can be compared
    // as a whole.
    const auto pixels = [](const Picture& picture) {
        return std::vector<Color32>(picture.GetPixels().begin(), picture.GetPixels().end());
    };
    const std::vector<Color32> clear = pixels(Rendering::Capture());
    // The ground lies 10 metres along the view, and the fog begins a little beyond it: the
    // ground is drawn as it was, by the program that it had, which does no work for fog.
    Place("Environment: {fog: [10.05, 12], fogColor: \"#00F\"}");
    Gpu::GetStatistics() = {};
    EXPECT_EQ(pixels(Rendering::Capture()), clear);
    // No program was linked for the foggy scene, which shows that the ground kept the program
    // without fog.
    EXPECT_EQ(Gpu::GetStatistics().links, 0);
    const Color grass = Color::FromRgb(0x7BCB5C);
    // Tilted, its right half lies further than where the fog begins, and its left half nearer.
    ground->SetEulerAngles({0, 0, -20});
    const Picture tilted = Rendering::Capture();
    // Tilted by 20 degrees, the ground at x = 3 is about 1.1 lower and so 11.1 from the camera,
    // between the fog's 10.05 and 12. At x = -1 and -3 it is nearer than 10, and must look exactly
    // as without fog.
    EXPECT_GT(ColorAt(3, 0, tilted).b, grass.b + 0.2f);
    Place("Environment: {}");
    const Picture unfogged = Rendering::Capture();
    for (const float x : {-3.f, -1.f})
        EXPECT_EQ(ColorAt(x, 0, tilted), ColorAt(x, 0, unfogged)) << "at " << x;
}

// Each lamp hangs 1 above the ground with a range of 2, so it lights a circle of about 1.7 around
// its foot. The feet are 4 apart, so no circle touches another and each colour has one lamp to
// thank.
TEST_F(Drawing, EachPointLightOnAMeshLightsItsOwnPart) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    const Color grass = Color::FromRgb(0x7BCB5C);
    Quality::SetLevel(1);
    Place("Light: {kind: Point, range: 2, color: \"#F00\"}", {2, 1, 2});
    Place("Light: {kind: Point, range: 2, color: \"#00F\"}", {-2, 1, 2});
    Place("Light: {kind: Point, range: 2, color: \"#F0F\"}", {2, 1, -2});
    const Picture three = Rendering::Capture();
    EXPECT_GT(ColorAt(2, 2, three).r, grass.r + 0.2f);
    EXPECT_GT(ColorAt(-2, 2, three).b, grass.b + 0.2f);
    EXPECT_GT(ColorAt(2, -2, three).r, grass.r + 0.2f);
    EXPECT_GT(ColorAt(2, -2, three).b, grass.b + 0.2f);
    EXPECT_THAT(ColorAt(-2, -2, three), Resembles(grass));

    Quality::SetLevel(0);
    const Picture one = Rendering::Capture();
    // Adds up the three conditions to tell how many lamps show. The magenta one is judged by its
    // blue, as are the others by their own colour, and any one of them may be the nearest.
    const int lit = (ColorAt(2, 2, one).r > grass.r + 0.2f) +
                    (ColorAt(-2, 2, one).b > grass.b + 0.2f) +
                    (ColorAt(2, -2, one).b > grass.b + 0.2f);
    EXPECT_EQ(lit, 1) << "the low level takes the nearest light alone";
}

// The disc is drawn in parts, so that only those in the lamp's reach pay for it. Turning and
// moving the disc would expose parts that were found in the mesh's own space and not in the world.
TEST_F(Drawing, APointLightLightsOnlyThePartOfAMeshThatItReachesAndTheRestLooksAsBefore) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    // Turned and moved, so that its parts are found where it stands.
    Place("MeshRenderer: {mesh: {disc: 5, sides: 64, color: grass}}", {-1, 0, 0.5f})
        ->SetEulerAngles({0, 100, 0});
    const Color grass = Color::FromRgb(0x7BCB5C);
    const Picture dark = Rendering::Capture();
    const int64_t wholeDraws = CountDraws();

    const Vector3 place(1.2f, 0.5f, -1.8f);
    constexpr float Range = 1.2f;
    Place(fmt::format("Light: {{kind: Point, range: {}, color: \"#F00\"}}", Range), place);
    EXPECT_GT(CountDraws(), wholeDraws) << "the part in reach apart from the rest";
    const Picture lit = Rendering::Capture();
    EXPECT_GT(ColorAt(place.x, place.z, lit).r, grass.r + 0.2f);
    int changed = 0;
    for (int y = 0; y < lit.GetHeight(); ++y) {
        for (int x = 0; x < lit.GetWidth(); ++x) {
            // Turns a pixel's middle back into the place on the ground, the reverse of ColorAt, so
            // the distance to the lamp can be measured.
            const Vector2 at((x + 0.5f) / lit.GetWidth() * 8 - 4,
                             4 - (y + 0.5f) / lit.GetHeight() * 8);
            // A quarter of a unit, two pixels, is allowed beyond the range. Any other difference
            // from the unlit picture means that a part looks different for being drawn apart.
            const bool isFar = (at - Vector2(place.x, place.z)).Length() > Range + 0.25f;
            if (lit.At(x, y) != dark.At(x, y)) {
                ++changed;
                EXPECT_FALSE(isFar) << "changed at " << x << ", " << y;
            }
        }
    }
    // Some pixels must have changed, or the loop would pass with a lamp that lights nothing.
    EXPECT_GT(changed, 20);
}

// Which parts are drawn with the lamp has to be found anew as it moves. The place it left must
// return to the unlit picture exactly, and the place it reaches must light up in the same frame.
TEST_F(Drawing, ThePartOfAMeshThatAPointLightReachesGoesWithTheLight) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {disc: 5, sides: 64, color: grass}}");
    const Picture dark = Rendering::Capture();
    const Vector3 from(2, 0.5f, -1), to(-2, 0.5f, 1.5f);
    const Ref<SceneObject> lamp = Place(R"(Light: {kind: Point, range: 1.2, color: "#F00"})", from);
    const Picture before = Rendering::Capture();
    EXPECT_GT(ColorAt(from.x, from.z, before).r, ColorAt(from.x, from.z, dark).r + 0.2f);
    EXPECT_EQ(ColorAt(to.x, to.z, before), ColorAt(to.x, to.z, dark));
    lamp->SetPosition(to);
    const Picture after = Rendering::Capture();
    EXPECT_GT(ColorAt(to.x, to.z, after).r, ColorAt(to.x, to.z, dark).r + 0.2f);
    EXPECT_EQ(ColorAt(from.x, from.z, after), ColorAt(from.x, from.z, dark));
}

// Turning the whole world with its camera changes nothing on the screen, so the work must stay the
// same. A size measured along the world's axes would differ, as the disc lies flat at first and
// then stands upright.
TEST_F(Drawing, APartOfAMeshBetweenTwoLitOnesIsJudgedByItsSizeOnScreenHoweverTheCameraTurns) {
    Screen::SetSize(1024, 1024);
    // The camera looks down at a disc with lights at two opposite sides of its rim: the parts of
    // the disc between them are too large on the screen to be drawn with the lights.
    const Ref<SceneObject> world = SceneObject::Create("World");
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    // The world stands unturned at the origin at this point, so taking it as parent leaves the
    // camera where it is.
    eye->SetParent(world);
    Place("Light: {}", {}, world)->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {disc: 4, sides: 64, color: grass}}", {}, world);
    for (const Vector3 at : {Vector3(3, 0.5f, 3), Vector3(-3, 0.5f, -3)})
        Place(R"(Light: {kind: Point, range: 1, color: "#F00"})", at, world);
    const auto countChanges = [] {
        Gpu::GetStatistics() = {};
        Rendering::Capture();
        return Gpu::GetStatistics().programChanges;
    };
    // A count starts from the program that the frame before ended on, as the second one does.
    Rendering::Capture();
    const int64_t down = countChanges();
    // All turned together, so that the camera looks ahead.
    world->SetEulerAngles({-90, 0, 0});
    EXPECT_EQ(countChanges(), down);
}

// Drawing the quarter between the lit ones with the lights as well saves parting the run of
// triangles: two draws, where lit and unlit parts in turn would need more.
TEST_F(Drawing, TheLitPartsOfAMeshAndThoseLitBetweenThemAreOneDraw) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    // A disc's triangles go round it, so each quarter is a box of its own; two lights reach two
    // opposite quarters, and the quarter between them is drawn with the lights.
    Place("MeshRenderer: {mesh: {disc: 5, sides: 64, color: grass}}");
    const Color grass = Color::FromRgb(0x7BCB5C);
    // This level has no shadows, so only draws in view are counted.
    Quality::SetLevel(1);
    for (const Vector3 place : {Vector3(2.1f, 0.5f, 2.1f), Vector3(-2.1f, 0.5f, -2.1f)})
        Place(R"(Light: {kind: Point, range: 1.2, color: "#F00"})", place);
    EXPECT_EQ(CountDraws(), 2) << "the three quarters in a row, and the last one";
    const Picture lit = Rendering::Capture();
    EXPECT_GT(ColorAt(2.1f, 2.1f, lit).r, grass.r + 0.2f);
    EXPECT_GT(ColorAt(-2.1f, -2.1f, lit).r, grass.r + 0.2f);
    // This checks the two quarters out of the lamps' reach. One of them is drawn with the lights,
    // which must not show.
    EXPECT_THAT(ColorAt(2.1f, -2.1f, lit), Resembles(grass));
    EXPECT_THAT(ColorAt(-2.1f, 2.1f, lit), Resembles(grass));
}

// The first lamp makes the ground use a program that knows point lights, and the capture compiles
// it. More lamps are only more values for that same program, so up to four of them link nothing
// new.
TEST_F(Drawing, ALightComingNearAMeshCompilesNothingWhilePlaying) {
    const Ref<SceneObject> eye = AddCamera()->GetObject();
    eye->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    Quality::SetLevel(1);
    Place("Light: {kind: Point, range: 2, color: \"#F00\"}", {2, 1, 2});
    Rendering::Capture();
    // Each light more that reaches the ground draws with the program that it had.
    for (const Vector3 place : {Vector3(-2, 1, 2), Vector3(2, 1, -2), Vector3(-2, 1, -2)}) {
        Place("Light: {kind: Point, range: 2, color: \"#00F\"}", place);
        Gpu::GetStatistics() = {};
        const Picture picture = Rendering::Capture();
        EXPECT_EQ(Gpu::GetStatistics().links, 0) << "a compile would stall the frame";
        EXPECT_GT(ColorAt(place.x, place.z, picture).b, Color::FromRgb(0x7BCB5C).b + 0.2f);
    }
}

// What is compiled lasts for the process, so programs left by earlier tests would let the new
// level show at once. That is why this needs a process of its own.
TEST_F(Drawing, ANewLevelShowsOnceItsProgramsAreCompiledOneAFrame) {
    if (!HasAProcessOfItsOwn())
        return;
    const auto camera = AddCamera();
    camera->GetObject()->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    const Ref<RenderTexture> target = RenderTexture::Create(64, 64);
    camera->SetTarget(target);
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    Place("MeshRenderer: {mesh: {ball: 2}}", {-1, 1, 0});
    Place(R"(MeshRenderer: {mesh: {ball: 1, color: "#F00"}, material: unlit})", {2, 0, 2});
    Place("MeshRenderer: {mesh: {ball: 1, sway: 1}}", {2, 0, -2});
    int64_t links = 0;
    // The window draws the camera's target first, and the test has no window to show the rest.
    const auto draw = [&] {
        // The counter is cleared for each frame, so a test can check that one frame alone, while
        // the sum over the frames is kept in links.
        Gpu::GetStatistics() = {};
        Rendering::DrawToWindow();
        links += Gpu::GetStatistics().links;
        const Picture picture = target->GetPicture();
        return std::vector<Color32>(picture.GetPixels().begin(), picture.GetPixels().end());
    };
    /// Draws until the level in force shows; returns what each frame showed.
    const auto switchTo = [&](int level) {
        // At least one frame is drawn, and at most 30, so a level that never settles ends in a
        // failed check and not in an endless loop. The last entry is the frame in which the new
        // level shows.
        Quality::SetLevel(level);
        std::vector<std::vector<Color32>> frames;
        do {
            frames.push_back(draw());
            EXPECT_LE(Gpu::GetStatistics().links, 1) << "in frame " << frames.size();
        } while (Quality::GetDrawnSettings() != Quality::GetSettings() && frames.size() < 30);
        return frames;
    };
    // The first frame has nothing to keep to.
    Quality::SetLevel(0);
    const std::vector<Color32> low = draw();

    // Shadows on the lit ground and on the swaying ball need two programs that the low level
    // never used. How much else fits in a frame beside a compile depends on the machine, so
    // only the compiles hold it back for certain.
    links = 0;
    const std::vector<std::vector<Color32>> frames = switchTo(2);
    // Two programs at no more than one a frame take two frames at least, so there is a frame
    // before the last in which the old level has to be seen.
    ASSERT_GE(links, 2);
    ASSERT_GE(frames.size(), 2u);
    ASSERT_LT(frames.size(), 30u);
    for (size_t frame = 0; frame + 1 < frames.size(); ++frame)
        EXPECT_EQ(frames[frame], low) << "the low level shows meanwhile, in frame " << frame;
    const std::vector<Color32> high = draw();
    EXPECT_EQ(Gpu::GetStatistics().links, 0) << "it was compiled before it showed";
    EXPECT_NE(high, low) << "the high level has shadows and rounder balls";
    EXPECT_EQ(frames.back(), high) << "the new level shows as it settles";

    // Back at a level whose programs are known, the change shows at once.
    EXPECT_EQ(switchTo(0).size(), 1u);
    EXPECT_EQ(draw(), low);
}

// Things that come into the scene just as the level changes are part of what must be compiled
// before it shows. If they were missed, the first frame at the new level would stop to link their
// programs.
TEST_F(Drawing, SwayingThingsThatAppearAsTheLevelChangesAreReadiedBeforeItShows) {
    const auto camera = AddCamera();
    camera->GetObject()->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    camera->SetTarget(RenderTexture::Create(64, 64));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("Light: {kind: Point, range: 3, color: \"#F00\"}", {2, 1, 2});
    Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    /// Draws until the level shows; returns the programs compiled in each frame.
    const auto switchTo = [&](int level) {
        Quality::SetLevel(level);
        std::vector<int64_t> links;
        do {
            Gpu::GetStatistics() = {};
            Rendering::DrawToWindow();
            links.push_back(Gpu::GetStatistics().links);
        } while (Quality::GetDrawnSettings() != Quality::GetSettings() && links.size() < 30);
        return links;
    };
    // Swaying needs programs of its own, which the low level has and the high one not.
    constexpr const char* Swaying = "MeshRenderer: {mesh: {ball: 1, sway: 1}}";
    constexpr Vector3 InTheLight{2, 0, 2}, OutOfIt{-2, 0, -2};
    Quality::SetLevel(0);
    // Drawn once at the low level, one in the lamp's reach and one out of it, so that the swaying
    // programs of that level are known.
    const Ref<SceneObject> seenAtLow[] = {Place(Swaying, InTheLight), Place(Swaying, OutOfIt)};
    Rendering::DrawToWindow();
    for (const Ref<SceneObject>& thing : seenAtLow)
        thing->SetActive(false);
    // Going up and down again without the swaying balls compiles all that the rest of the scene
    // needs at the high level. What remains for the second change are the swaying programs alone.
    switchTo(2);
    switchTo(0);

    // Two like them appear as the level changes.
    Place(Swaying, InTheLight);
    Place(Swaying, OutOfIt);
    for (const int64_t links : switchTo(2))
        EXPECT_LE(links, 1);
    Gpu::GetStatistics() = {};
    Rendering::DrawToWindow();
    // Everything was readied on the way, so the first frame after the change links nothing.
    EXPECT_EQ(Gpu::GetStatistics().links, 0);
}

// A warm-up has 8 ms here and each draw of the mesh takes at least 30, so the first new kind of
// draw uses up the time. It is still made, or the work would never get done, and the rest waits
// for the next warm-up.
TEST_F(Drawing, AWarmUpDrawsNoNewKindOfDrawOnceThoseBeforeHaveSpentItsTime) {
    if (!HasAProcessOfItsOwn())
        return;
    /// A mesh whose every draw takes longer than a warm-up has, as a software rasteriser's first
    /// draw of a kind does while it compiles it.
    class SlowMesh final : public MeshSource {
    public:
        explicit SlowMesh(Mesh& mesh) : m_Mesh(mesh) {}
        const MeshBuffer& PrepareBuffer() override {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return m_Mesh.PrepareBuffer();
        }
        const MeshBuffer* GetBuffer() const override { return m_Mesh.GetBuffer(); }

    private:
        Mesh& m_Mesh;
    };
    const Ref<Camera> camera = AddCamera();
    const auto box = Place(RedBox)->GetComponent<MeshRenderer>();
    // Links the program, which a warm-up counts as its whole time.
    Rendering::Capture();
    // The camera's own list is to hold nothing. The draws are handed to the painter below, where
    // the test can choose them.
    box->SetEnabled(false);

    // Into a kind of target that the capture never drew into, the box as it is and mirrored,
    // which turns its triangles round: two kinds of draw that were never drawn.
    SlowMesh slow(*box->GetMesh());
    // The draw only points at the slow mesh, so that mesh has to live until the last warm-up.
    const MeshDraw draw{
        .source = &slow, .material = box->GetSharedMaterial().Get(), .bounds = box->GetBounds()};
    MeshDraw mirrored = draw;
    mirrored.transform = Matrix4::Scale({-1, 1, 1});
    const std::vector<MeshDraw> draws{draw, mirrored};
    const Gpu::Target target(64, 64, Gpu::Target::Kind::Multisampled);
    const Gpu::TargetScope scope(target);
    const DrawList list(*camera);
    const Lighting lighting(list.GetView());
    /// The draws that a warm-up of a frame made, and whether it was complete.
    const auto warmUp = [&] {
        Gpu::GetStatistics() = {};
        const SurfacePainter::WarmUp warmUp(std::chrono::milliseconds(8));
        SurfacePainter(list.GetView(), lighting).DrawOpaque(draws);
        // A link would end the warm-up's time by itself and hide what the test measures, so there
        // must be none.
        EXPECT_EQ(Gpu::GetStatistics().links, 0);
        return std::pair(Gpu::GetStatistics().draws, warmUp.IsComplete());
    };
    EXPECT_EQ(warmUp(), std::pair(int64_t(1), false)) << "the first is drawn whatever it takes";
    // The first kind is known by now and is passed over, which leaves the time to the mirrored
    // one. The third round finds both known and draws nothing.
    EXPECT_EQ(warmUp(), std::pair(int64_t(1), true)) << "the second in the next frame";
    EXPECT_EQ(warmUp(), std::pair(int64_t(0), true));
}

// Between asking for a level and the window showing it, a camera drawn by hand must keep to the
// level on the window. Otherwise its picture would differ from the screen and would compile
// programs outside the one-a-frame pace.
TEST_F(Drawing, ACameraDrawnOnDemandShowsTheLevelThatTheWindowShows) {
    if (!HasAProcessOfItsOwn())
        return;
    const auto camera = AddCamera();
    camera->GetObject()->SetPose({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    camera->SetTarget(RenderTexture::Create(64, 64));
    Place("Light: {}")->SetEulerAngles({45, 90, 0});
    Place("MeshRenderer: {mesh: {plane: 8, color: grass}}");
    Place("MeshRenderer: {mesh: {ball: 2}}", {-1, 1, 0});
    const auto render = [&] {
        Gpu::GetStatistics() = {};
        camera->Render();
        const Picture picture = camera->GetTarget()->GetPicture();
        return std::vector<Color32>(picture.GetPixels().begin(), picture.GetPixels().end());
    };
    Quality::SetLevel(0);
    Rendering::DrawToWindow();
    const std::vector<Color32> low = render();

    // A game may ask for a picture in the frame that changes the level, before the window draws.
    Quality::SetLevel(2);
    EXPECT_EQ(render(), low);
    EXPECT_EQ(Gpu::GetStatistics().links, 0) << "nothing of the new level is compiled for it";
    Rendering::DrawToWindow();
    EXPECT_EQ(render(), low) << "while the window readies the new level";
    while (Quality::GetDrawnSettings() != Quality::GetSettings())
        Rendering::DrawToWindow();
    EXPECT_NE(render(), low) << "once the window shows it";
}

// The arm's bone is at x = 1 and the box 2 further on. Turned by 90 degrees about the bone, the
// box goes from (3, 0) to (1, 2).
TEST_F(Drawing, BonesAndBlendShapesMoveASkinnedMesh) {
    AddCamera();
    const Ref<SceneObject> doll = Place(R"(SkinnedMeshRenderer: {material: unlit, mesh: {
        bones: {Hips: [0, 0, 0], Arm: {parent: Hips, at: [1, 0, 0]}},
        shapes: {box: 1, at: [3, 0, 0], bone: Arm, color: "#F00", morph: {Reach: {move: [-4, 0, 0]}}}}})");
    const auto skin = doll->GetComponent<SkinnedMeshRenderer>();
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Red));
    doll->FindChild("Hips/Arm")->SetLocalEulerAngles({0, 0, 90});
    // From x 2.5 to 3.5 along the arm, turned up, and at half the shape's weight 2 less.
    EXPECT_EQ(skin->GetBounds(), (Bounds{{1, 2, 0}, {0.5f, 0.5f, 0.5f}}));
    EXPECT_THAT(ColorAt(1, 2), Resembles(Color::Red));
    // At weight 50 the shape moves the box by half of -4 before the bone turns it, so it sits on
    // the bone itself, at (1, 0). The bounds are compared with a small tolerance, as the blend and
    // the turn may round.
    skin->SetBlendShapeWeight(skin->GetMesh()->FindBlendShape("Reach"), 50);
    const Bounds half = skin->GetBounds();
    EXPECT_LT((half.center - Vector3(1, 0, 0)).Length() +
                  (half.extents - Vector3::One / 2).Length(),
              1e-5f);
    doll->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt(-1, 0), Resembles(Color::Red));
    // The mesh has one shape, so 0 is the only valid index.
    EXPECT_THROW(skin->SetBlendShapeWeight(1, 50), std::out_of_range);

    // A new pose of an edited mesh shows the edit, however often it moved before.
    doll->SetLocalScale({1, 1, 1});
    skin->SetBlendShapeWeight(0, 0);
    EXPECT_THAT(ColorAt(1, 2), Resembles(Color::Red));
    // Editing the colours after several poses checks that the vertices already on the device are
    // refreshed as a whole, not only in their positions.
    std::ranges::fill(skin->GetMesh()->Edit().colors, Color::Blue);
    doll->FindChild("Hips/Arm")->SetLocalEulerAngles({0, 0, 0});
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Blue));
    doll->FindChild("Hips/Arm")->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(ColorAt(1, 2), Resembles(Color::Blue));
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Black));
}

// The box starts at x = 7 and each case moves it by -7 in total: -7 at 100, -3.5 at 200, and 7 at
// -100. Weights above 100 and below 0 are thus carried through and not cut off.
TEST_F(Drawing, ABlendShapeThatBringsAMeshIntoViewShowsIt) {
    AddCamera();
    // Beyond the right of the view, with bones and without, brought into it by a shape at full
    // weight, beyond it or below none; until then its box is where it stands, however far the
    // shape may move it.
    struct Case {
        const char* bones;
        float move, weight;
    };
    for (const auto [bones, move, weight] :
         {Case{"bones: {Hips: [0, 0, 0]}, ", -7, 100}, Case{"", -7, 100},
          Case{"bones: {Hips: [0, 0, 0]}, ", -3.5f, 200}, Case{"", 7, -100}}) {
        const Ref<SceneObject> doll = Place(fmt::format(
            R"(SkinnedMeshRenderer: {{material: unlit, mesh: {{{}shapes: {{box: 1, at: [7, 0, 0],
            {}color: "#F00", morph: {{Back: {{move: [{}, 0, 0]}}}}}}}}}})",
            bones, *bones ? "bone: Hips, " : "", move));
        const auto skin = doll->GetComponent<SkinnedMeshRenderer>();
        const std::string what = fmt::format("{}{} at {}", bones, move, weight);
        // With no weight set, the bounds are those of the box where it stands. Bounds widened by
        // what the shape could do would keep things out of view from being left out.
        EXPECT_EQ(skin->GetBounds(), (Bounds{{7, 0, 0}, Vector3::One / 2})) << what;
        EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Black)) << what;
        skin->SetBlendShapeWeight(0, weight);
        EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red)) << what;
        // Gone before the next case, whose first probe expects an empty view.
        DestroyNow(doll);
    }
}

// Four dolls with the same bones are posed in one frame, every other one turned. Half a turn about
// x = 1 takes the box from 3 to -1, so a doll that got its neighbour's pose would show on the
// wrong side.
TEST_F(Drawing, SkinnedMeshesPosedTogetherEachFollowTheirOwnBones) {
    AddCamera();
    std::vector<Ref<SceneObject>> arms;
    for (const float y : {-3.f, -1.f, 1.f, 3.f})
        arms.push_back(Place(R"(SkinnedMeshRenderer: {material: unlit, mesh: {
            bones: {Hips: [0, 0, 0], Arm: {parent: Hips, at: [1, 0, 0]}},
            shapes: {box: 1, at: [3, 0, 0], bone: Arm, color: "#F00"}}})",
                             {0, y, 0})
                           ->FindChild("Hips/Arm"));
    // The second round turns the other two, so no doll can pass with the pose from the round
    // before.
    for (const int turned : {1, 0}) {
        for (size_t i = 0; i < arms.size(); ++i)
            arms[i]->SetLocalEulerAngles({0, 0, int(i) % 2 == turned ? 180.f : 0.f});
        const Picture picture = Rendering::Capture();
        for (size_t i = 0; i < arms.size(); ++i) {
            const float y = arms[i]->GetPosition().y;
            const bool isTurned = int(i) % 2 == turned;
            EXPECT_THAT(ColorAt(isTurned ? -1 : 3, y, picture), Resembles(Color::Red)) << i;
            EXPECT_THAT(ColorAt(isTurned ? 3 : -1, y, picture), Resembles(Color::Black)) << i;
        }
    }
}

// Running out of memory while posing must not end the frame, and the mesh must not count as posed
// either, or it would stay in its old pose.
TEST_F(Drawing, APoseThatRanOutOfMemoryIsPosedAgainInTheNextView) {
    RUNS_OUT_OF_MEMORY_IN_A_PROCESS_OF_ITS_OWN();
    AddCamera();
    const Ref<SceneObject> doll = Place(R"(SkinnedMeshRenderer: {material: unlit, mesh: {
        bones: {Hips: [0, 0, 0], Arm: {parent: Hips, at: [1, 0, 0]}},
        shapes: {box: 1, at: [3, 0, 0], bone: Arm, color: "#F00"}}})");
    const Ref<SceneObject> arm = doll->FindChild("Hips/Arm");
    // Bind poses that no vertex follows, so many that a pose asks for one block of more than 64 MB,
    // which no thread's heap can hold and which the limit below leaves no room to map.
    doll->GetComponent<SkinnedMeshRenderer>()->GetMesh()->Edit().bindPoses.resize(1'100'000);
    // Posing works while there is room. The last round leaves the arm turned, so the pose that
    // fails below is a real change, and the old one could be told from it.
    for (const float turned : {180.f, 0.f, 180.f}) {
        arm->SetLocalEulerAngles({0, 0, turned});
        EXPECT_THAT(ColorAt(turned ? -1 : 3, 0), Resembles(Color::Red)) << turned;
    }
    arm->SetLocalEulerAngles({});
    {
        // The limit holds until the end of this block, so that the views after it have their
        // memory again.
        const LittleRoom little(32 << 20);
        ASSERT_TRUE(little.IsSet());
        Rendering::Capture();
    }
    // The failure does not leave the capture as an exception but reaches the log as one error.
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("bad_alloc")));
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Red)) << "posed in the view after";
    EXPECT_THAT(ColorAt(-1, 0), Resembles(Color::Black));
}

// The box keeps its place 2 to the right of its bone: given a bone at (1, 2), it stands at (3, 2).
// Both the picture and the bounds have to follow, as stale bounds would hide a mesh that is in
// view.
TEST_F(Drawing, ASkinnedMeshFollowsBonesThatAreSwappedOrGone) {
    AddCamera();
    const Ref<SceneObject> doll = Place(R"(SkinnedMeshRenderer: {material: unlit, mesh: {
        bones: {Hips: [0, 0, 0], Arm: {parent: Hips, at: [1, 0, 0]}},
        shapes: {box: 1, at: [3, 0, 0], bone: Arm, color: "#F00"}}})");
    const auto skin = doll->GetComponent<SkinnedMeshRenderer>();
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Red));
    const Ref<SceneObject> other = SceneObject::Create("Other Arm");
    other->SetPosition({1, 2, 0});
    skin->SetBones({doll->FindChild("Hips"), other});
    EXPECT_THAT(ColorAt(3, 2), Resembles(Color::Red)) << "on the bone that it was given";
    EXPECT_EQ(skin->GetBounds().center, Vector3(3, 2, 0));
    other->SetPosition({1, -2, 0});
    EXPECT_THAT(ColorAt(3, -2), Resembles(Color::Red));
    // With its bone gone, the box stands where the renderer's own object puts it.
    DestroyNow(other);
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Red));
    // Moving the doll takes the box along, which shows that it now hangs on the renderer's object
    // and not on the last place of the bone that is gone.
    doll->SetPosition({0, 2, 0});
    EXPECT_THAT(ColorAt(3, 2), Resembles(Color::Red));
    EXPECT_EQ(skin->GetBounds().center, Vector3(3, 2, 0));
}

TEST_F(Drawing, TheSkyDrawsOnlyWhatIsInViewWhereverTheCameraTurnsAndLooksAsIfDrawnWhole) {
    const Ref<SceneObject> eye = Spawn("{name: Eye, components: {Camera: {clear: Sky}}}");
    // Gives the triangles and the pixels of the same frame, so one comparison can cover both.
    const auto draw = [] {
        Gpu::GetStatistics() = {};
        const Picture picture = Rendering::Capture();
        const std::vector<Color32> pixels(picture.GetPixels().begin(), picture.GetPixels().end());
        return std::pair(Gpu::GetStatistics().triangles, pixels);
    };
    // The dome has 576 triangles and the clouds 6,400, which is 6,976 together. Less than a
    // quarter of that, under 1,744, may be drawn in one direction.
    constexpr int64_t DomeTriangles = 12 * 24 * 2, CloudTriangles = 64 * 5 * 20;
    const auto [ahead, aheadPixels] = draw();
    EXPECT_LT(ahead, (DomeTriangles + CloudTriangles) / 4);
    eye->GetComponent<Camera>()->SetCulls(false);
    EXPECT_EQ(draw(), std::pair(DomeTriangles + CloudTriangles, aheadPixels));
    eye->GetComponent<Camera>()->SetCulls(true);
    // Looking up and behind, at the top of the dome, which lies across the view's corners.
    eye->SetEulerAngles({-80, 150, 0});
    const auto [up, upPixels] = draw();
    EXPECT_NE(upPixels, aheadPixels);
    EXPECT_LT(up, (DomeTriangles + CloudTriangles) / 4);
    eye->GetComponent<Camera>()->SetCulls(false);
    EXPECT_EQ(draw().second, upPixels);
    eye->GetComponent<Camera>()->SetCulls(true);
    eye->SetEulerAngles({});
    // Back at the first heading, the count and the picture must be those of the start, so nothing
    // from the other direction may stay behind.
    EXPECT_EQ(draw(), std::pair(ahead, aheadPixels));
}

TEST_F(Drawing, TheLowLevelDrawsRecipesWithFewerSidesAndKeepsTheirData) {
    AddCamera();
    const Ref<SceneObject> thing =
        Place(R"(MeshRenderer: {mesh: {ball: 3, color: "#F00"}, material: unlit})");
    const Ref<Mesh> ball = thing->GetComponent<MeshRenderer>()->GetMesh();
    const auto drawnTriangles = [] {
        Gpu::GetStatistics() = {};
        Rendering::Capture();
        return Gpu::GetStatistics().triangles;
    };
    const size_t own = ball->GetData().GetTriangleCount();
    const int64_t high = drawnTriangles();
    Quality::SetLevel(0);
    // At least a quarter fewer triangles, yet the ball still covers the middle of the view.
    EXPECT_LT(drawnTriangles(), high * 3 / 4);
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    EXPECT_EQ(ball->GetData().GetTriangleCount(), own);
    RunFrames(30);
    EXPECT_LT(drawnTriangles(), high * 3 / 4) << "merged with the still meshes";
    Quality::SetLevel(2);
    EXPECT_EQ(drawnTriangles(), high);
    Quality::SetLevel(0);
    // What code makes of a mesh is drawn as it stands.
    ball->Edit();
    EXPECT_EQ(drawnTriangles(), high);

    // A flat sheet needs no more than its corners, and still covers its square.
    thing->SetActive(false);
    Place(R"(MeshRenderer: {mesh: {quad: 6, rows: 8, color: "#0F0"}, material: unlit})");
    EXPECT_LE(drawnTriangles(), 8);
    // These are opposite corners, 0.2 inside the sheet's edge at 3. They show that the few
    // triangles left still reach all the way.
    EXPECT_THAT(ColorAt(2.8f, -2.8f), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(-2.8f, 2.8f), Resembles(Color::Green));
    Quality::SetLevel(2);
    // Eight rows of eight squares with two triangles each, 128 in all, are back at the higher
    // level.
    EXPECT_EQ(drawnTriangles(), 8 * 8 * 2);
}

TEST_F(Drawing, CoarseTrianglesStandInForAPosedMeshsOwnAtTheLowLevel) {
    AddCamera();
    const Ref<SceneObject> doll = PlaceRedAndGreenDoll();
    const Ref<Mesh> mesh = doll->GetComponent<SkinnedMeshRenderer>()->GetMesh();
    // A copy, so that it can be compared later with what the mesh holds after the coarse triangles
    // came and went.
    const std::vector<uint32_t> all = mesh->GetData().subMeshes[0];
    ThinToTheRedBox(mesh);
    // The coarse triangles were drawn in one pose already. Two more poses check that their
    // vertices are moved each time and not only when the triangles are set.
    doll->FindChild("Hips")->SetLocalPosition({0, -2, 0});
    EXPECT_THAT(ColorAt(-3, -2), Resembles(Color::Red)) << "it follows its bones";
    doll->FindChild("Hips")->SetLocalPosition({0, 2, 0});
    EXPECT_THAT(ColorAt(-3, 2), Resembles(Color::Red)) << "from pose to pose";
    EXPECT_THAT(ColorAt(-3, -2), Resembles(Color::Black));
    Quality::SetLevel(2);
    EXPECT_THAT(ColorAt(3, 2), Resembles(Color::Green));
    EXPECT_EQ(mesh->GetData().subMeshes[0], all);

    Quality::SetLevel(0);
    mesh->Edit();
    // Edited data may no longer fit the coarse triangles, so they are given up and the mesh's own
    // are drawn, even at the low level.
    EXPECT_THAT(ColorAt(3, 2), Resembles(Color::Green)) << "an edit drops them";
    Quality::SetLevel(2);
    // Coarse triangles are checked when they are set: an index past the vertices, more lists than
    // the mesh has sub-meshes, and a list that is not whole triangles are each refused.
    EXPECT_THROW(mesh->SetCoarseTriangles({{0, 1, 9999}}), std::out_of_range);
    EXPECT_THROW(mesh->SetCoarseTriangles({{0, 1, 2}, {0, 1, 2}}), std::invalid_argument);
    EXPECT_THROW(mesh->SetCoarseTriangles({{0, 1}}), std::invalid_argument);
}

// The 12,800 triangles still count as one draw. The four corners are probed because triangles lost
// at the start or the end of the list would leave a hole there.
TEST_F(Drawing, AMeshOfMoreTrianglesThanTheRasteriserIsHandedAtOnceIsDrawnWhole) {
    AddCamera();
    Quality::SetLevel(2);
    Place(R"(MeshRenderer: {mesh: {quad: 6, rows: 80, color: "#0F0"}, material: unlit})");
    Gpu::GetStatistics() = {};
    const Picture picture = Rendering::Capture();
    EXPECT_EQ(Gpu::GetStatistics().triangles, 80 * 80 * 2);
    EXPECT_EQ(Gpu::GetStatistics().draws, 1);
    for (const auto [x, y] : {std::pair(-2.9f, -2.9f), {2.9f, 2.9f}, {-2.9f, 2.9f}, {2.9f, -2.9f}})
        EXPECT_THAT(ColorAt(x, y, picture), Resembles(Color::Green)) << x << ", " << y;
}

// Here the second half is kept, the green box, so the vertices in use do not begin at the mesh's
// first. The arm's turn takes it to (1, 2), and the shape at half weight to (1, 0), each of which
// fails if bones or offsets are looked up by the wrong vertex.
TEST_F(Drawing, CoarseTrianglesOverAPosedMeshsLaterVerticesFollowTheirBonesAndShapes) {
    AddCamera();
    const Ref<SceneObject> doll = Place(R"(SkinnedMeshRenderer: {material: unlit, mesh: {
        bones: {Hips: [0, 0, 0], Arm: {parent: Hips, at: [1, 0, 0]}},
        shapes: [{box: 1, at: [-3, 0, 0], bone: Hips, color: "#F00"},
                 {box: 1, at: [3, 0, 0], bone: Arm, color: "#0F0", morph: {Reach: {move: [-4, 0, 0]}}}]}})");
    const auto skin = doll->GetComponent<SkinnedMeshRenderer>();
    // Refers into the mesh's own data, which stays as it is while its coarse triangles are
    // replaced several times below.
    const std::vector<uint32_t>& all = skin->GetMesh()->GetData().subMeshes[0];
    skin->GetMesh()->SetCoarseTriangles({{all.begin() + std::ssize(all) / 2, all.end()}});
    Quality::SetLevel(0);
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Black));
    doll->FindChild("Hips/Arm")->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(ColorAt(1, 2), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Black));
    doll->FindChild("Hips/Arm")->SetLocalEulerAngles({});
    skin->SetBlendShapeWeight(0, 50);
    EXPECT_THAT(ColorAt(1, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Black));
    // Other coarse triangles over the posed vertices, as a crowd's member gets who comes nearer.
    skin->SetBlendShapeWeight(0, 0);
    doll->FindChild("Hips/Arm")->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(ColorAt(1, 2), Resembles(Color::Green));
    skin->GetMesh()->SetCoarseTriangles({{all.begin(), all.begin() + std::ssize(all) / 2}});
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(1, 2), Resembles(Color::Black));
    // Both boxes are drawn again. The green one was left out just before, so its vertices need the
    // arm's present turn and not the place they had when the mesh was made.
    skin->GetMesh()->SetCoarseTriangles({all});
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(1, 2), Resembles(Color::Green)) << "where the arm's bone holds it";
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Black));
}

TEST_F(Drawing,
       APosedMeshWhoseCoarseTrianglesChangeAsItMovesIsNotCulledByTheBoundsOfTheOnesBefore) {
    AddCamera();
    const Ref<SceneObject> doll = PlaceRedAndGreenDoll();
    const Ref<Mesh> mesh = doll->GetComponent<SkinnedMeshRenderer>()->GetMesh();
    // Copied, as the halves of it are used after the coarse triangles have been replaced.
    const std::vector<uint32_t> all = mesh->GetData().subMeshes[0];
    const auto half = all.begin() + std::ssize(all) / 2;
    mesh->SetCoarseTriangles({{all.begin(), half}});
    Quality::SetLevel(0);
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Black));
    // In one frame the hips go out of view, the arm stays in it and its triangles come back.
    doll->FindChild("Hips")->SetLocalPosition({-10, 0, 0});
    doll->FindChild("Hips/Arm")->SetLocalPosition({11, 0, 0});
    mesh->SetCoarseTriangles({{half, all.end()}});
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Black));
}

// Upload takes a mesh that stays as it is, and Lay one that will be posed. Only after Lay does
// Pose visit vertices, and without it UploadPose is refused.
TEST_F(Drawing, OnlyTheVerticesOfAPosedUploadTakeANewPose) {
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
    mesh.subMeshes = {{2, 0, 1}};
    MeshData bare = mesh;
    bare.subMeshes = {{}};
    MeshBuffer buffer;
    std::vector<uint32_t> moved;
    const auto move = [&](uint32_t vertex, Vector3&, Vector3&) { moved.push_back(vertex); };
    for (const MeshData& still : {mesh, bare}) {
        buffer.Upload(still);
        buffer.Pose(move);
        EXPECT_THAT(moved, testing::IsEmpty());
        EXPECT_THROW(buffer.UploadPose(), std::logic_error);
    }
    buffer.Lay(mesh, mesh.subMeshes);
    // The vertices come in the order in which the triangles first use them, so 2 is before 0 and
    // 1, and the fourth has no place on the device at all.
    EXPECT_THAT(buffer.GetPosedVertices(), testing::ElementsAre(2u, 0u, 1u))
        << "without the vertex that no triangle uses";
    buffer.Pose(move);
    EXPECT_THAT(moved, testing::ElementsAre(2u, 0u, 1u));
    EXPECT_NO_THROW(buffer.UploadPose());
    // Other triangles over the same vertices are drawn once the device holds them in a pose.
    const std::vector<std::vector<uint32_t>> more = {{2, 0, 1, 3, 1, 0}};
    buffer.Lay(mesh, more);
    EXPECT_THAT(buffer.GetPosedVertices(), testing::ElementsAre(2u, 0u, 1u, 3u));
    // Laying more triangles does not change at once what is drawn: there is still one triangle
    // until the pose with the added vertex has been uploaded, and then there are two.
    EXPECT_EQ(buffer.TrianglesOf(0, 1), (std::pair<size_t, size_t>(0, 1)));
    EXPECT_NO_THROW(buffer.UploadPose());
    EXPECT_EQ(buffer.TrianglesOf(0, 1), (std::pair<size_t, size_t>(0, 2)));
    MeshData broken = mesh;
    broken.subMeshes = {{0, 1, 9}};
    EXPECT_THROW(buffer.Lay(broken, broken.subMeshes), std::out_of_range);
    // An index of 9 among four vertices is refused, and the buffer then has no pose to upload
    // until a mesh is laid again.
    EXPECT_THROW(buffer.UploadPose(), std::logic_error);
}

// A Lay that fails halfway must not leave half of each mesh. The triangles, the posed vertices and
// the upload all have to work as before it.
TEST_F(Drawing, AnUploadThatRunsOutOfMemoryLeavesTheBufferWithTheMeshBefore) {
    RUNS_OUT_OF_MEMORY_IN_A_PROCESS_OF_ITS_OWN();
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
    mesh.subMeshes = {{2, 0, 1}};
    MeshBuffer buffer;
    buffer.Lay(mesh, mesh.subMeshes);
    buffer.UploadPose();
    // So many vertices that the map of their places on the device, of 64 MB, cannot be made.
    MeshData huge = mesh;
    huge.positions.resize(16'000'000);
    // Only four vertices are used, but the last one is near 16 million. The map has a place for
    // every vertex up to it, at 4 bytes each, which makes the 64 MB, twice the room that is left.
    huge.subMeshes = {{2, 0, 1, 0, 1, 15'999'999}};
    {
        const LittleRoom little(32 << 20);
        ASSERT_TRUE(little.IsSet());
        EXPECT_THROW(buffer.Lay(huge, huge.subMeshes), std::bad_alloc);
    }
    // Still the one triangle of the small mesh, where the huge one has two.
    EXPECT_EQ(buffer.TrianglesOf(0, 1), (std::pair<size_t, size_t>(0, 1)));
    EXPECT_THAT(buffer.GetPosedVertices(), testing::ElementsAre(2u, 0u, 1u));
    std::vector<uint32_t> moved;
    buffer.Pose([&](uint32_t vertex, Vector3&, Vector3&) { moved.push_back(vertex); });
    EXPECT_THAT(moved, testing::ElementsAre(2u, 0u, 1u));
    EXPECT_NO_THROW(buffer.UploadPose());
}

// The mesh is edited after a good upload and the next one fails. The buffer then still holds the
// box, which no longer matches the data, and must not be given out as if it did.
TEST_F(Drawing, AStillMeshWhoseUploadRanOutOfMemoryIsUploadedAgainNextTime) {
    RUNS_OUT_OF_MEMORY_IN_A_PROCESS_OF_ITS_OWN();
    AddCamera();
    Quality::SetLevel(2);
    const Ref<Mesh> mesh = Place(R"(MeshRenderer: {material: unlit, mesh: {box: 1}})")
                               ->GetComponent<MeshRenderer>()
                               ->GetMesh();
    const size_t boxTriangles = mesh->GetData().GetTriangleCount();
    EXPECT_EQ(mesh->PrepareBuffer().TrianglesOf(0, 1).second, boxTriangles);
    MeshData& huge = mesh->Edit();
    huge.positions.resize(16'000'000);
    huge.subMeshes = {{2, 0, 1, 0, 1, 15'999'999}};
    {
        const LittleRoom little(32 << 20);
        ASSERT_TRUE(little.IsSet());
        EXPECT_THROW(mesh->PrepareBuffer(), std::bad_alloc);
    }
    // Null tells the caller that nothing on the device matches the mesh now.
    EXPECT_EQ(mesh->GetBuffer(), nullptr) << "the buffer holds the mesh before";
    // With room again, the next call uploads without a new edit. The two triangles are the six
    // indices set above, so this is the edited mesh and not the box.
    EXPECT_EQ(mesh->PrepareBuffer().TrianglesOf(0, 1), (std::pair<size_t, size_t>(0, 2)));
    // A second call gives the same buffer back, and GetBuffer agrees with it.
    EXPECT_EQ(mesh->GetBuffer(), &mesh->PrepareBuffer());
}

// The failure comes later than in the test before, when the device makes its copy. The mesh must
// not count as uploaded then either.
TEST_F(Drawing, AMeshThatTheDeviceHasNoRoomForDrawsNothingAndIsUploadedAgainNextTime) {
    RUNS_OUT_OF_MEMORY_IN_A_PROCESS_OF_ITS_OWN();
    AddCamera();
    Quality::SetLevel(2);
    const Ref<Mesh> mesh =
        Place(R"(MeshRenderer: {material: unlit, mesh: {box: 2, color: "#F00"}})")
            ->GetComponent<MeshRenderer>()
            ->GetMesh();
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red));
    // Triangles of no size over so many vertices that what the upload makes on its way, about
    // 25 MB, fits in what the limit leaves, and the device's own copy, 20 MB more, does not.
    MeshData& grown = mesh->Edit();
    // The new vertices start after the box's own, so its triangles stay as they are. The count of
    // 450,000 is a multiple of 3, so the indices added below are whole triangles, and as all those
    // vertices lie at the origin they cover nothing.
    const auto first = uint32_t(grown.positions.size());
    constexpr uint32_t Added = 450'000;
    grown.positions.resize(first + Added);
    for (uint32_t vertex = first; vertex < first + Added; ++vertex)
        grown.subMeshes[0].push_back(vertex);
    {
        const LittleRoom little(32 << 20);
        ASSERT_TRUE(little.IsSet());
        EXPECT_THROW(mesh->PrepareBuffer(), std::bad_alloc);
        EXPECT_EQ(mesh->GetBuffer(), nullptr);
    }
    EXPECT_THAT(ColorAt(0, 0), Resembles(Color::Red)) << "uploaded again";
    EXPECT_EQ(mesh->GetBuffer(), &mesh->PrepareBuffer());
}

TEST_F(Drawing, CoarseTrianglesStandInForAStillMeshsOwnAtTheLowLevel) {
    AddCamera();
    const Ref<Mesh> mesh = Place(R"(MeshRenderer: {material: unlit, mesh: {shapes: [
        {box: 1, at: [-3, 0, 0], color: "#F00"}, {box: 1, at: [3, 0, 0], color: "#0F0"}]}})")
                               ->GetComponent<MeshRenderer>()
                               ->GetMesh();
    // The helper leaves the low level set, so the test raises it to see the green box return.
    ThinToTheRedBox(mesh);
    Quality::SetLevel(2);
    EXPECT_THAT(ColorAt(3, 0), Resembles(Color::Green));
}

// The coarse triangles need boxes of their own to find the parts that a light reaches. Three of
// the four cubes are kept, so boxes left over from the full mesh could be more than expected.
TEST_F(Drawing, AStillMeshsCoarseTrianglesAreBoxedForTheLightsThatReachThemInPart) {
    AddCamera();
    const Ref<Mesh> mesh = Place(R"(MeshRenderer: {material: unlit, mesh: {shapes: [
        {box: 1, at: [-3, 0, 0]}, {box: 1, at: [-1, 0, 0]}, {box: 1, at: [1, 0, 0]},
        {box: 1, at: [3, 0, 0]}]}})")
                               ->GetComponent<MeshRenderer>()
                               ->GetMesh();
    const std::vector<uint32_t>& all = mesh->GetData().subMeshes[0];
    const std::vector<uint32_t> coarse(all.begin(), all.begin() + 3 * std::ssize(all) / 4);
    mesh->SetCoarseTriangles({coarse});
    Quality::SetLevel(0);
    Rendering::Capture();
    constexpr size_t PerBox = MeshBuffer::TrianglesPerBox;
    // Divides rounding up, as a last box that is only partly filled is still a box: one triangle
    // more than fits in a box makes two.
    EXPECT_EQ(mesh->PrepareBuffer().GetTriangleBoxes().size(),
              (coarse.size() / 3 + PerBox - 1) / PerBox);
}

// The strip runs from x = -3 to 3, with the second bone at its middle. Turned by 90 degrees, that
// bone lifts the right half, so the end at x = 2.5 goes up to y = 2.5 and leaves its old place
// black.
TEST_F(Drawing, BonesBendASprite) {
    AddCamera();
    const Ref<SceneObject> limb = Spawn(R"(
        name: Limb
        components: {SpriteRenderer: {sprite: shapes/square, size: [6, 1]}, SpriteSkin: {bones: [./Upper, ./Upper/Lower]}}
        children: [{name: Upper, position: [-3, 0, 0], children: [{name: Lower, position: [3, 0, 0]}]}])");
    limb->FindChild("Upper/Lower")->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(ColorAt(-2.5f, 0), Resembles(Color::White));
    EXPECT_THAT(ColorAt(0, 2.5f), Resembles(Color::White));
    EXPECT_THAT(ColorAt(2.5f, 0), Resembles(Color::Black));
}

// The whole part of u chooses what a square shows: -2 the hair, 0 the skin, 2 the lower clothes.
// The sun is off and the light from above and below is white, so the colours are seen unchanged.
TEST_F(Drawing, TheWholePartOfUPicksAnAvatarsHairSkinOrClothes) {
    AddCamera();
    Place("Light: {intensity: 0}, Environment: {skyLight: white, groundLight: white}");
    const auto avatar =
        Place(R"(MeshRenderer: {material: {from: avatar, color: "#F00", _HairColor: "#0F0"}, mesh: [
        {quad: 2, at: [-3, 0, 0], uv: [-2, 0, -1, 1]}, {quad: 2, at: [-1, 0, 0], uv: [0, 0, 1, 1]},
        {quad: 2, at: [1, 0, 0], uv: [2, 0, 3, 1]}]})")
            ->GetComponent<Renderer>();
    const Ref<RenderTexture> atlas = RenderTexture::Create(16, 16);
    // Only the lower half of the texture is painted. In the upper half it stays see-through, and
    // there the clothes show white and the skin its own red.
    atlas->Draw(*Texture::Create(Picture(2, 2, Color::Blue)), {0, 0, 1, 0.5f});
    avatar->GetMaterial()->SetTexture("_BottomTex", atlas);
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(-1, 0), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(1, -0.5f), Resembles(Color::Blue));
    EXPECT_THAT(ColorAt(1, 0.5f), Resembles(Color::White));

    // One texture for the head and every piece of clothing, as a crowd has.
    for (const char* name : {"_MainTex", "_TopTex", "_BottomTex", "_ShoeTex"})
        avatar->GetMaterial()->SetTexture(name, atlas);
    EXPECT_THAT(ColorAt(-3, 0), Resembles(Color::Green));
    EXPECT_THAT(ColorAt(-1, -0.5f), Resembles(Color::Blue));
    EXPECT_THAT(ColorAt(-1, 0.5f), Resembles(Color::Red));
    EXPECT_THAT(ColorAt(1, -0.5f), Resembles(Color::Blue));
    EXPECT_THAT(ColorAt(1, 0.5f), Resembles(Color::White));

    Place(R"(MeshRenderer: {mesh: {quad: 8, color: black}})", {0, 0, -2});
    // The second material draws the figure once more, and that draw shows through the black sheet
    // in front.
    avatar->SetMaterials({avatar->GetMaterial(), Assets::Load<Material>("silhouette")});
    ShaderGlobals().SetColor("_SilhouetteColor", Color::Cyan);
    EXPECT_THAT(ColorAt(-1, 0), Resembles(Color::Cyan));
}

TEST_F(Drawing, AGlitchingHologramThrowsItsBandsAsideAndKeepsOnlyItsBrightestLines) {
    // Its scan lines drift with the game's clock, which earlier tests in the process moved on to
    // where one may lie across the middle.
    if (!HasAProcessOfItsOwn())
        return;
    AddCamera();
    const auto figure =
        Place("MeshRenderer: {mesh: {quad: [4, 6], color: white}, material: hologram}")
            ->GetComponent<Renderer>();
    const Ref<Material> look = figure->GetMaterial();
    // Counts the pixels with some blue in them. The hologram shows in blue on a black ground, so
    // this is how much of the figure is seen.
    const auto lit = [] {
        const Picture picture = Rendering::Capture();
        int count = 0;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x)
                count += Color(picture.At(x, y)).b > 0.1f;
        }
        return count;
    };
    const int calm = lit();
    // The figure covers 4 x 6 units, which is 1,536 pixels. More than 1,024 of them, two thirds,
    // have to be lit while it is calm.
    EXPECT_GT(calm, 64 * 64 * 4 / 16);
    // The figure is see-through: no pixel is the whole colour of the mesh.
    EXPECT_LT(ColorAt(0, 0).b, 0.95f);

    look->SetFloat("_CutoutThresh", 1);
    const int cut = lit();
    EXPECT_LT(cut, calm * 2 / 3);
    EXPECT_GT(cut, 0);

    // Some bands across its height drop out while it glitches.
    const auto dark = [](const Picture& picture) {
        int count = 0;
        for (float y = -2.9f; y < 2.9f; y += 0.125f)
            count += ColorAt(0, y, picture).b < 0.1f;
        return count;
    };
    look->SetFloat("_CutoutThresh", 0);
    EXPECT_EQ(dark(Rendering::Capture()), 0);
    look->SetFloat("_Amount", 1);
    look->SetFloat("_Amplitude", 120);
    look->SetFloat("_Speed", 5);
    EXPECT_GT(dark(Rendering::Capture()), 0);
}

TEST_F(Drawing, AHologramIsNearlySolidAndItsScanLinesAreThinBrightLinesAtEveryLevel) {
    // Close up, where a metre is 256 pixels tall, so that each scan line is many pixels apart.
    Screen::SetSize(64, 256);
    Spawn("{position: [0, 0, -10], components: "
          "{Camera: {orthographic: true, size: 0.5, clear: Color, background: black}}}");
    Place("MeshRenderer: {mesh: {quad: [4, 4], color: white}, material: hologram}");
    // Ultra draws the scene multisampled, and High and Ultra with shadows.
    for (int level = 0; level < Quality::LevelCount; ++level) {
        SCOPED_TRACE(fmt::format("at level {}", level));
        Quality::SetLevel(level);
        // A new level may take some frames to be readied, so frames are drawn until it shows.
        // After 30 the check below fails the test rather than let it judge the level before.
        for (int frame = 0; frame < 30 && Quality::GetDrawnSettings() != Quality::GetSettings();
             ++frame)
            Rendering::DrawToWindow();
        ASSERT_EQ(Quality::GetDrawnSettings(), Quality::GetSettings());
        const Picture picture = Rendering::Capture();
        float faintest = 1, darkest = 1, brightest = 0;
        std::vector<float> reds;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            // One column from top to bottom is enough, as the lines run across. The red tells them
            // apart: the hologram itself is mostly blue, and a bright line has more red.
            const Color seen(picture.At(picture.GetWidth() / 2, y));
            faintest = std::min(faintest, seen.b);
            darkest = std::min(darkest, seen.r);
            brightest = std::max(brightest, seen.r);
            reds.push_back(seen.r);
        }
        // Hardly any of the black behind shows through, even between the lines.
        EXPECT_GT(faintest, 0.6f);
        ASSERT_GT(brightest - darkest, 0.15f) << "the lines stand out";
        // A row is on a line when its red is past the middle between the darkest and the
        // brightest. Of the 256 rows, more than 25 and fewer than 102 may be.
        const auto onLines =
            std::ranges::count_if(reds, [&](float red) { return red > (darkest + brightest) / 2; });
        EXPECT_GT(onLines, std::ssize(reds) / 10);
        EXPECT_LT(onLines, std::ssize(reds) * 2 / 5) << "lines, not stripes";
    }
    Quality::SetLevel(0);
}

TEST_F(Drawing, AHologramIsLightOfItsOwnColourAndShowsOnlyItsNearestSide) {
    AddCamera();
    // A red figure and a green one both come out in the hologram's blue, by their lightness.
    Place(R"(MeshRenderer: {mesh: {quad: [3, 6], color: "#F00"}, material: hologram})", {-2, 0, 0});
    Place(R"(MeshRenderer: {mesh: {quad: [3, 6], color: "#0F0"}, material: hologram})", {2, 0, 0});
    const Picture picture = Rendering::Capture();
    for (const float x : {-2.0f, 2.0f}) {
        const Color seen = ColorAt(x, 0.1f, picture);
        EXPECT_GT(seen.b, seen.r) << x;
        EXPECT_GT(seen.g, seen.r) << x;
    }
    // The same shade of blue would come out for both if the mesh's colours were ignored.
    EXPECT_GT(ColorAt(2, 0.1f, picture).b, ColorAt(-2, 0.1f, picture).b) << "green is lighter";
}

// The left figure is one sheet and the right one has a second sheet a metre behind. They are
// compared at equal heights, where their scan lines agree, so any difference comes from the far
// sheet.
TEST_F(Drawing, AHologramsFarSideDoesNotShowThroughItsNearSide) {
    AddCamera();
    Place(R"(MeshRenderer: {mesh: {quad: [3, 6], color: white}, material: hologram})", {-2, 0, 0});
    Place(
        R"(MeshRenderer: {mesh: [{quad: [3, 6], color: white}, {quad: [3, 6], at: [0, 0, 1], color: white}], material: hologram})",
        {2, 0, 0});
    const Picture picture = Rendering::Capture();
    for (float y = -2.5f; y < 2.5f; y += 0.3f)
        EXPECT_THAT(ColorAt(2, y, picture), Resembles(ColorAt(-2, y, picture))) << y;
}

// Puts every material of the folder on a swaying ball and on the camera's effect in turn, with the
// bent horizon on, so that their programs have to compile and draw. More than one draw means that
// the effect did not take the place of the scene.
TEST_F(Drawing, ScreenEffectsPassAndEveryMaterialDraws) {
    const Ref<Camera> camera = AddCamera();
    const auto effects = camera->AddComponent<ScreenEffects>();
    effects->Splash(Color::Green, 1, 1);
    // The splash is probed near the corner of the screen, where it must reach as well. It lasts 1
    // second, so after 1.1 it is over.
    EXPECT_GT(ColorAt(3.9f, 3.9f).g, 0.5f);
    RunFor(1.1);
    EXPECT_FALSE(effects->IsShowing());

    const auto ball = Place("MeshRenderer: {mesh: {ball: 3, sway: 1}}")->GetComponent<Renderer>();
    const auto effect = camera->AddComponent<CameraEffect>();
    ShaderGlobals().SetKeyword("QO_MINIGAME_CURVE_ON", true);
    ShaderGlobals().SetFloat("_HorizonDist", 10);
    for (const Ref<Material>& material : Assets::LoadAll<Material>("materials")) {
        ball->SetMaterial(material);
        effect->SetMaterial(material);
        EXPECT_GT(CountDraws(), 1) << material->GetName();
    }
}

// No picture is taken, so the reports have to come from the frames alone.
TEST_F(Drawing, LeavingTheViewIsReportedWithoutDrawing) {
    AddCamera();
    const Ref<SceneObject> box = Place(RedBox);
    // The callback is added for good and shares the list, so the list lives on even if the
    // callback is called after the test body has ended.
    const auto changes = std::make_shared<std::vector<bool>>();
    box->GetComponent<Renderer>()->OnVisibilityChanged().Add(
        Forever, [changes](bool isVisible) { changes->push_back(isVisible); });
    // The box reaches 1 to each side: at 4.9 its edge is at 3.9 and still in view, and at 5.1 it
    // is at 4.1 and out. Four places thus give two reports, as staying in or out is not told
    // again.
    for (const float x : {0.0f, 4.9f, 5.1f, 9.0f}) {
        box->SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(*changes, testing::ElementsAre(true, false));
}
