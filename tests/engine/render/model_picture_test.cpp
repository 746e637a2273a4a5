/*
 * Renders a texture from a model described in YAML and checks that the surrounding scene stays out
 * of it.
 */
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using ModelPicture = EngineTest;

TEST_F(ModelPicture, ShowsOnlyItsModelOnAClearGroundAndLeavesNothingBehind) {
    AddContent("ball.texture.yaml", R"(
model: {ball: 3, at: [40, 0, 0], color: "#FF0000", glow: 1}
size: 32)");
    // This larger blue box encloses the ball's position, so a picture that included the scene
    // would be blue in the middle.
    Spawn(R"(components: {MeshRenderer: {mesh: {box: 9, at: [40, 0, 0], color: "#0000FF"}}})");
    const Ref<Texture> texture = Assets::Load<Texture>("ball");
    Rendering::Capture();

    Picture picture = texture->GetPicture();
    const Color32 middle = picture.GetPixels()[16 * 32 + 16];
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.b, 50);
    EXPECT_EQ(picture.GetPixels()[0].a, 0);
    EXPECT_FALSE(FindObject("Model Picture"));
}

}
