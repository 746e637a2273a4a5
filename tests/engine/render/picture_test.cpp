#include "engine/platform/sdl_allocations.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"
#include "engine/render/picture/picture.h"
#include "support/own_process.h"

#include <fstream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace {

const Color32 Red(255, 0, 0), HalfBlue(0, 0, 255, 128);

Picture RedOverHalfBlue() {
    Picture picture(8, 8, HalfBlue);
    picture.Paste(Picture(8, 4, Red), 0, 0);
    return picture;
}

/// Draws `image` over the whole viewport.
Gpu::Program CopyProgram() {
    return {"layout(location = 0) in vec2 p; out vec2 uv;"
            "void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }",
            "in vec2 uv; uniform sampler2D image; out vec4 color;"
            "void main() { color = texture(image, uv); }"};
}

}

TEST(Picture, SurvivesPngExactlyAndJpegOverWhite) {
    const Picture original = RedOverHalfBlue();
    for (const bool quickly : {false, true})
        EXPECT_TRUE(std::ranges::equal(
            Picture::Decode(original.EncodePng(quickly)).value().GetPixels(), original.GetPixels()))
            << quickly;

    const Color32 pixel = Picture::Decode(original.EncodeJpeg(100)).value().At(4, 7);
    EXPECT_NEAR(pixel.r, 127, 4);
    EXPECT_NEAR(pixel.b, 255, 4);
}

TEST(Picture, RefusesDamagedAndOversizedFiles) {
    std::vector<uint8_t> cut = RedOverHalfBlue().EncodePng();
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(Picture::Decode(cut));
    EXPECT_FALSE(Picture::Decode({}));
    EXPECT_FALSE(Picture::Decode(Picture(Picture::MaxSize + 1, 1).EncodePng()));
    EXPECT_FALSE(Picture::FromSvg("no drawing"));
    EXPECT_THROW(Picture::Load("missing.png"), std::runtime_error);
}

TEST(Picture, RefusesADrawingThatDrawsNothingAndDrawsAnEmptyOneThatHasASize) {
    // The rasteriser keeps every drawing that it finds no size for until the process ends, which
    // a sanitized run reports as a leak: those are refused, saying why, before it sees them. Its
    // root gives a drawing its size, which shapes do not.
    const std::pair<const char*, const char*> refused[] = {
        {"<svg/>", "its root gives it no width"},
        {"<svg></svg>", "no width"},
        {R"(<svg width="0" height="0"/>)", "no width"},
        {R"(<svg width="100%" height="4"><!-- <rect/> --> </svg>)", "no width"},
        {R"(<svg viewBox="0 0 0 4">words</svg>)", "no width"},
        {R"(<svg width="4" viewBox="0,0,4,0"></svg>)", "no height"},
        {R"(<svg width="inf" height="4"/>)", "no width"},
        {R"(<svg><rect width="0" height="5"/></svg>)", "no width"},
        {R"(<svg><path d="M0 0 L0 5"/></svg>)", "no width"},
        {R"(<svg><defs/><g><rect x="1" width="4" height="3"/></g></svg>)", "no width"},
        {R"(<svg height="4"><g></g><g/><g><g/></g></svg>)", "no width"},
        {R"(<svg height="4"><defs><rect width="4" height="4"/></defs></svg>)", "no width"},
        {R"(<svg height="4"><![CDATA[<rect width="4" height="4"/>]]></svg>)", "no width"},
        // The rasteriser takes an attribute written twice, or an svg inside, as the size.
        {R"(<svg width="4" height="4" width="0"/>)", "no width"},
        {R"(<svg width=4 height="4"/>)", "no height"},
        {R"(<svg width="4" height="4"><svg width="0" height="0"/></svg>)", "<svg> other than"},
        {R"(<svg width="4" height="4"><svg width="-1"/><rect width="3" height="3"/></svg>)",
         "<svg> other than"},
        {R"(<svg width="4" height="4"><g>< svg/></g></svg>)", "<svg> other than"},
        {R"(<svg width="4" height="4"/><svg width="0"/>)", "<svg> other than"},
        {R"(<svg width="4" height="4"><!-- a > b <svg/> --></svg>)", "<svg> other than"},
        // A size below nothing is none, though shapes would give one.
        {R"(<svg width="-4" height="3"><rect width="5" height="5"/></svg>)", "width below 0"},
        {R"(<svg viewBox="0 0 4 -3"><rect width="5" height="5"/></svg>)", "height below 0"},
        // Only an svg root is a drawing, whatever it holds.
        {R"(<g><rect width="5" height="5"/></g>)", "its root is <g>"},
        {R"(<?xml version="1.0"?><html/>)", "its root is <html>"},
        {R"(<svgs width="4" height="3"/>)", "its root is <svgs>"},
        {"no drawing", "no element"},
    };
    // Neither what is refused nor what is drawn leaves a block of the rasteriser's behind.
    for (const auto& [drawing, fault] : refused) {
        const int allocations = CountSdlAllocations();
        EXPECT_FALSE(Picture::FromSvg(drawing)) << drawing;
        EXPECT_FALSE(Picture::FromSvg(drawing, 2)) << drawing;
        EXPECT_THAT(Picture::FindSvgFault(drawing), testing::HasSubstr(fault)) << drawing;
        EXPECT_EQ(CountSdlAllocations(), allocations) << drawing;
    }
    // One that holds nothing and has a size of its own is a clear picture of that size, and so is
    // one whose only other svg is in a comment.
    for (const char* drawing : {
             R"(<svg width="4" height="3"/>)",
             R"(<svg viewBox="0 0 4 3"></svg>)",
             R"(<svg width="0" height="3px" viewBox="0 0 4 9"/>)",
             R"(<svg width="4" height="3"><g></g><defs><rect width="9" height="9"/></defs></svg>)",
             R"(<svg width="4" height="3"><!-- <svg width="0"/> --></svg>)",
         }) {
        EXPECT_EQ(Picture::FindSvgFault(drawing), "") << drawing;
        const int allocations = CountSdlAllocations();
        const std::optional<Picture> picture = Picture::FromSvg(drawing);
        EXPECT_EQ(CountSdlAllocations(), allocations) << drawing;
        ASSERT_TRUE(picture) << drawing;
        EXPECT_EQ(std::pair(picture->GetWidth(), picture->GetHeight()), std::pair(4, 3)) << drawing;
        EXPECT_EQ(picture->At(2, 1).a, 0) << drawing;
    }

    // A file that is no drawing is refused in words that say why.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("not-a-drawing-{}.svg", getpid());
    std::ofstream(file) << R"(<html><svg width="4" height="3"/></html>)";
    try {
        Picture::Load(file);
        ADD_FAILURE() << "an html page is drawn";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("cannot be drawn: its root is <html>"));
    }
    std::filesystem::remove(file);
}

TEST(Picture, RasterisesSvgAtAScale) {
    const Picture picture =
        Picture::FromSvg(
            R"(<svg viewBox="0 0 20 10"><rect width="10" height="10" fill="red"/></svg>)", 2)
            .value();
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_EQ(picture.At(18, 18), Red);
    EXPECT_EQ(picture.At(22, 2).a, 0);
}

TEST(Picture, AScaledSvgIsAsWideAsItsOwnSizeScaled) {
    // However its root gives its size, a drawing is as wide as its own width, in whole pixels,
    // scaled and rounded; the rasteriser then rounds up what it makes of that width.
    const std::pair<const char*, float> roots[] = {
        {R"(<svg viewBox="0 0 21 10">)", 21},
        {R"(<svg viewBox="0,0,21,10">)", 21},
        {R"(<svg width="21" height="10">)", 21},
        {R"(<svg width='21px' height='10px' viewBox="0 0 42 20">)", 21},
        {R"(<svg width="20.4" height="10" viewBox="0 0 20.4 10">)", 20.4f},
        {R"(<svg width="100%" height="100%" viewBox="0 0 21 10">)", 21},
        {R"(<svg stroke-width="3" data-width="7" viewBox="0 0 21 10">)", 21},
        {R"(<svg width="8mm" height="4mm">)", 8 * 96 / 25.4f},
        {R"(<svg width = "21" height="10" viewBox="0 0 30 10">)", 21},
        {R"(<svg viewBox="0 0 21 10" width="13">)", 13},
        // A comment ahead of the root is no part of it.
        {R"(<?xml version="1.0"?><!-- <svg width="5"> --><svg width="21" height="10">)", 21},
    };
    for (const auto& [root, own] : roots) {
        const std::string drawing =
            std::string(root) + R"(<rect width="5" height="5" fill="red"/></svg>)";
        EXPECT_EQ(Picture::FromSvg(drawing).value().GetWidth(), static_cast<int>(std::ceil(own)));
        for (const float scale : {2.0f, 1.5f, 0.5f, 0.01f}) {
            const int asked = std::max(1, static_cast<int>(std::ceil(own) * scale + 0.5f));
            EXPECT_EQ(Picture::FromSvg(drawing, scale).value().GetWidth(),
                      static_cast<int>(std::ceil(own * (static_cast<float>(asked) / own))))
                << root << " at " << scale;
        }
    }
    // One too wide to draw is refused at every scale, as it is at its own size.
    for (const char* root : {R"(<svg width="1e30" height="1">)", R"(<svg viewBox="0 0 3e9 1">)"}) {
        const std::string drawing = std::string(root) + R"(<rect width="5" height="5"/></svg>)";
        for (const float scale : {1.0f, 2.0f, 0.5f})
            EXPECT_FALSE(Picture::FromSvg(drawing, scale)) << root << " at " << scale;
    }
}

TEST(Picture, FindsPlainAndJoinedEmoji) {
    const Color32 apple = Picture::FromEmoji("🍎").value().At(64, 80);
    EXPECT_GT(apple.r, apple.b + 100);
    for (const char* emoji : {"❤️", "👩‍🚀", "👍🏽", "🇬🇧", "1️⃣"}) {
        EXPECT_TRUE(Picture::HasEmoji(emoji)) << emoji;
        const std::optional<Picture> picture = Picture::FromEmoji(emoji);
        ASSERT_TRUE(picture) << emoji;
        EXPECT_EQ(picture->GetWidth(), Picture::EmojiSize);
        EXPECT_EQ(picture->GetHeight(), Picture::EmojiSize);
    }
    for (const char* text : {"", "a", "🍎🍎", "\xF0\x9F"}) {
        EXPECT_FALSE(Picture::HasEmoji(text)) << text;
        EXPECT_FALSE(Picture::FromEmoji(text)) << text;
    }
}

TEST(Picture, CropsAndLaysOverAcrossItsEdges) {
    Picture numbered(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            numbered.At(x, y) = Color32(uint8_t(x), uint8_t(y), 0, 255);
    }
    const Color32 none(0, 0, 0, 0);
    const Picture leftTop = numbered.Cropped(-1, -1, 3, 3);
    EXPECT_EQ(leftTop.At(0, 0), none);
    EXPECT_EQ(leftTop.At(2, 0), none);
    EXPECT_EQ(leftTop.At(1, 1), numbered.At(0, 0));
    EXPECT_EQ(leftTop.At(2, 2), numbered.At(1, 1));
    const Picture rightBottom = numbered.Cropped(2, 3, 3, 3);
    EXPECT_EQ(rightBottom.At(0, 0), numbered.At(2, 3));
    EXPECT_EQ(rightBottom.At(1, 0), numbered.At(3, 3));
    EXPECT_EQ(rightBottom.At(2, 0), none);
    EXPECT_EQ(rightBottom.At(0, 1), none);
    EXPECT_EQ(numbered.Cropped(4, 0, 2, 2).At(0, 0), none);

    Picture under(3, 3, HalfBlue);
    under.Overlay(numbered, -2, 1);
    EXPECT_EQ(under.At(0, 0), HalfBlue);
    EXPECT_EQ(under.At(0, 1), numbered.At(2, 0));
    EXPECT_EQ(under.At(1, 2), numbered.At(3, 1));
    EXPECT_EQ(under.At(2, 2), HalfBlue);
}

TEST(Gpu, AForkedChildHasNoneOfTheDeviceThatStaysWithItsParent) {
    std::optional<Gpu::Image> image(std::in_place);
    image->Upload(RedOverHalfBlue());
    const pid_t child = fork();
    if (child == 0) {
        // What the child lets go of, as a process's end does its statics, names the parent's
        // device, which is not current in the child: the driver would end it for the call.
        image.reset();
        _exit(Gpu::HasContext() ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(Gpu::HasContext());
}

TEST(Gpu, APictureComesBackUprightWithItsTransparency) {
    if (!HasAProcessOfItsOwn())
        return;
    EXPECT_FALSE(Gpu::HasContext());
    Gpu::Image image;
    image.Upload(RedOverHalfBlue());
    Gpu::Program copy = CopyProgram();

    const Gpu::Target target(8, 8);
    const Gpu::TargetScope scope(target);
    copy.Use();
    copy.Set("image", image, 0);
    Gpu::SetState({.cull = Gpu::Cull::Back});
    Gpu::DrawFullViewport();

    const Picture drawn = target.Read();
    EXPECT_EQ(drawn.At(3, 0), Red);
    EXPECT_EQ(drawn.At(3, 7), HalfBlue);
}

TEST(Gpu, ACopyTargetGainsDepthOnlyWhenAskedAndKeepsItsPixels) {
    Gpu::Image image;
    image.Upload(RedOverHalfBlue());
    Gpu::Program copy = CopyProgram();
    Gpu::Program flat("layout(location = 0) in vec2 p; uniform float z;"
                      "void main() { gl_Position = vec4(p, z, 1.0); }",
                      "uniform vec4 tint; out vec4 color; void main() { color = tint; }");

    Gpu::Target target(8, 8, Gpu::Target::Kind::ColorOnly);
    EXPECT_FALSE(target.HasDepth());
    const Gpu::TargetScope scope(target);
    copy.Use();
    copy.Set("image", image, 0);
    Gpu::SetState({.blend = Gpu::Blend::Opaque});
    Gpu::DrawFullViewport();

    target.AddDepth();
    EXPECT_TRUE(target.HasDepth());
    EXPECT_EQ(target.Read().At(3, 7), HalfBlue);
    // What is drawn behind the nearer square is hidden, which needs depth to tell.
    flat.Use();
    Gpu::SetState(
        {.blend = Gpu::Blend::Opaque, .depthTest = Gpu::DepthTest::Nearer, .writeDepth = true});
    for (const auto& [z, tint] : {std::pair(0.2f, Color::Green), {0.6f, Color::Red}}) {
        flat.Set("z", z);
        flat.Set("tint", tint);
        Gpu::DrawFullViewport();
    }
    EXPECT_EQ(target.Read().At(3, 3), Color32(0, 255, 0));
}
