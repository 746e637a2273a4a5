/*
 * Measures the meshes of UI shapes instead of comparing pictures. Each shape is drawn into a
 * rectangle of 200 by 100, its triangles are added up and the sum is held against an area worked
 * out beforehand. A last test draws a band with a bordered sprite straight into a mesh and checks
 * its end caps.
 */
#include "minigames/framework/shapes/plain_shapes.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

class ShapesTest : public EngineTest {
protected:
    // The pivot at the lower left makes vertex positions run from (0, 0) to (200, 100). Triangle
    // areas are summed without their sign, so winding does not matter and overlapping triangles
    // make the sum too large.
    static float CoveredArea(std::string_view shape) {
        const Ref<SceneObject> object = Spawn(fmt::format(
            "{{rect: {{size: [200, 100], pivot: [0, 0]}}, components: {{{}}}}}", shape));
        const UiMesh& mesh = object->GetComponent<Graphic>()->GetMesh();
        std::vector<Vector2> corners;
        for (const uint32_t index : mesh.GetIndices()) {
            corners.push_back(mesh.GetVertices()[index].position.XY());
            EXPECT_TRUE(Rect(-0.1f, -0.1f, 200.2f, 100.2f).Contains(corners.back())) << shape;
        }
        float area = 0;
        for (size_t i = 0; i < corners.size(); i += 3) {
            area += std::abs(Polygon::Area(std::span(corners).subspan(i, 3)));
        }
        return area;
    }
};

TEST_F(ShapesTest, ShapesCoverTheirAreaOnceAndStayInTheirRectangle) {
    // With four steps the circle is a diamond, half of 20000. Twelve steps give 3 * 100 * 50 =
    // 15000. The notched polygon loses a quarter, and corners cut at 20 lose 4 * 200.
    const std::pair<const char*, float> cases[] = {
        {"Dudu.UIPolygonShape: {}", 20000},
        {"Dudu.UIPolygonShape: {points: [[-1, -1], [1, -1], [1, 1], [0, 0], [-1, 1]]}", 15000},
        {"Dudu.UICircleShape: {steps: 4}", 10000},
        {"Dudu.UICircleShape: {steps: 12, angleOffset: 90}", 15000},
        {"Dudu.UICircleShape: {steps: 3, startAngle: 270, endAngle: 0}", 7500},
        {"Dudu.UICircleShape: {startAngle: 360}", 0},
        {"Dudu.UICircleBorder: {sides: 4}", 2800},
        {"Dudu.UISegmentLine: {}", 1000},
        {"Dudu.UIRoundRect: {steps: 1, isMatched: true, radius: 20}", 19200},
        {"Dudu.UIRoundRectBorder: {steps: 1}", 5400},
        {"Dudu.UIShapes.UIArc: {Sides: 1}", 2500},
        {"Dudu.UIShapes.UICircleBorder: {Sides: 4}", 2800},
        {"Dudu.UIShapes.UIRoundRect: {Steps: 1, RadiusUpLeft: 30}", 19400},
    };
    for (const auto& [shape, area] : cases) {
        EXPECT_NEAR(CoveredArea(shape), area, 1) << shape;
    }
}

TEST_F(ShapesTest, ABorderedSpriteCapsBothEndsOfABandUnlessItIsEmpty) {
    const Ref<Sprite> sprite =
        Sprite::Create(Texture::Create(Picture(40, 10)), {0, 0, 40, 10}, {}, 100, {10, 0, 10, 0});
    UiMesh mesh;
    DrawUtils::DrawCone(mesh, {{}, {100, 100}, 0, 1, 2}, 10, Color::White, {sprite, 1, 2});
    ASSERT_EQ(mesh.GetVertices().size(), 10);
    const auto angleOf = [](const UiVertex& vertex) {
        return std::atan2(vertex.position.y, vertex.position.x);
    };
    // A cap is 10 long at radius 100, or 0.1 radians, scaled by 1 at the start and 2 at the end: 0
    // - 0.1 and 1 + 0.2.
    EXPECT_NEAR(angleOf(mesh.GetVertices().front()), -0.1f, 0.001f);
    EXPECT_NEAR(angleOf(mesh.GetVertices().back()), 1.2f, 0.001f);
    EXPECT_EQ(mesh.GetVertices()[4].uv, Vector2(0.75f, 0));
    // Six vertices, not sixteen: the mesh is filled anew, and an empty span gets no caps.
    DrawUtils::DrawCone(mesh, {{}, {100, 100}, 1, 1, 2}, 10, Color::White, {sprite, 1, 2});
    EXPECT_EQ(mesh.GetVertices().size(), 6);
}

}
}
