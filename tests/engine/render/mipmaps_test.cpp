#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"
#include "engine/render/picture/picture.h"

using namespace Engine;

namespace {

/// Draws `image` over the whole viewport.
Gpu::Program ImageProgram() {
    return {"layout(location = 0) in vec2 p; out vec2 uv;"
            "void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }",
            "in vec2 uv; uniform sampler2D image; out vec4 color;"
            "void main() { color = texture(image, uv); }"};
}

/// The picture of `image` drawn into `width` x `height` pixels.
Picture DrawnAt(const Gpu::Image& image, int width, int height) {
    Gpu::Program copy = ImageProgram();
    const Gpu::Target target(width, height);
    const Gpu::TargetScope scope(target);
    copy.Use();
    copy.Set("image", image, 0);
    Gpu::SetState({.blend = Gpu::Blend::Opaque});
    Gpu::DrawFullViewport();
    return target.Read();
}

uint8_t Channel(int value) {
    return static_cast<uint8_t>(value);
}

/// Six by two: three squares of two by two, whose four pixels are a square's base and 0, 40, 80 and
/// 120 more in red. Every sum halves evenly, so each smaller copy is exact.
Picture ThreeSquares() {
    Picture picture(6, 2);
    constexpr int Steps[2][2] = {{0, 40}, {80, 120}};
    for (int square = 0; square < 3; ++square)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                picture.At(square * 2 + x, y) =
                    Color32(Channel(square * 20 + Steps[y][x]), Channel(square * 100),
                            Channel(200 - y * 100));
    return picture;
}

}

TEST(Mipmaps, AnImageDrawnSmallShowsTheAverageOfWhatItCovers) {
    Gpu::Image image;
    image.Upload(ThreeSquares(), {.hasMipmaps = true});

    // Half the size: each square's average, the top row's blue and the bottom row's met halfway.
    const Picture half = DrawnAt(image, 3, 1);
    for (int square = 0; square < 3; ++square)
        EXPECT_EQ(half.At(square, 0),
                  Color32(Channel(square * 20 + 60), Channel(square * 100), 150))
            << square;
    // The smallest copy of a row of three is its middle.
    EXPECT_EQ(DrawnAt(image, 1, 1).At(0, 0), Color32(80, 100, 150));
    // At full size the picture itself.
    EXPECT_EQ(DrawnAt(image, 6, 2).At(5, 1), ThreeSquares().At(5, 1));
}

TEST(Mipmaps, ACopyMadeAgainFollowsTheNewPictureAndTheSizeThatChanged) {
    Gpu::Image image;
    image.Upload(ThreeSquares(), {.hasMipmaps = true});
    EXPECT_EQ(DrawnAt(image, 1, 1).At(0, 0), Color32(80, 100, 150));

    image.Upload(Picture(8, 8, Color32(10, 20, 30)), {.hasMipmaps = true});
    EXPECT_EQ(DrawnAt(image, 2, 2).At(1, 1), Color32(10, 20, 30));
    EXPECT_EQ(DrawnAt(image, 1, 1).At(0, 0), Color32(10, 20, 30));
}

TEST(Mipmaps, MakingThemInTheMiddleOfADrawLeavesItsProgramTargetAndStateAlone) {
    Gpu::Image red;
    red.Upload(Picture(2, 2, Color32(255, 0, 0)));
    Gpu::Program copy = ImageProgram();
    const Gpu::Target target(4, 4);
    const Gpu::TargetScope scope(&target, {0, 0, 2, 4});
    copy.Use();
    copy.Set("image", red, 0);
    const Gpu::State state{.blend = Gpu::Blend::Opaque, .scissor = Gpu::PixelRect{0, 0, 2, 2}};
    Gpu::SetState(state);

    // A draw that uploads its textures as it goes makes their smaller copies on the way.
    Gpu::Image other;
    other.Upload(ThreeSquares(), {.hasMipmaps = true});
    EXPECT_EQ(Gpu::Program::GetInUse(), &copy);
    EXPECT_EQ(Gpu::Target::GetSelected(), &target);
    EXPECT_EQ(Gpu::GetState(), state);
    Gpu::DrawFullViewport();

    // Red only within the viewport and the scissor, as set before the upload.
    const Picture drawn = target.Read();
    EXPECT_EQ(drawn.At(1, 3), Color32(255, 0, 0));
    EXPECT_EQ(drawn.At(3, 3), Color32(0, 0, 0, 0));
    EXPECT_EQ(drawn.At(1, 0), Color32(0, 0, 0, 0));
}

TEST(Mipmaps, ATargetShowsWhatWasDrawnIntoItOnceItsCopiesAreUpdated) {
    Gpu::Image green;
    green.Upload(Picture(2, 2, Color32(0, 255, 0)));
    const Gpu::Target target(8, 8, Gpu::Target::Kind::Plain, {.hasMipmaps = true});
    {
        Gpu::Program copy = ImageProgram();
        const Gpu::TargetScope scope(target);
        copy.Use();
        copy.Set("image", green, 0);
        Gpu::SetState({.blend = Gpu::Blend::Opaque});
        Gpu::DrawFullViewport();
    }
    target.UpdateMipmaps();
    EXPECT_EQ(DrawnAt(target.GetImage(), 2, 2).At(0, 0), Color32(0, 255, 0));
}
