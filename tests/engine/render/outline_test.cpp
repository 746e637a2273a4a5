#include "engine/render/line_renderer.h"
#include "engine/render/mesh/outline.h"
#include "support/engine_test.h"

namespace {

using OutlineRims = EngineTest;

TEST_F(OutlineRims, KeepsOnlyTheEdgesOfOneTriangleAndLeavesSharedOnesOut) {
    // Two triangles sharing the edge 1-2 make a square whose rim has four corners.
    const std::vector<uint32_t> square = {0, 1, 2, 2, 1, 3};
    const auto rims = Outline::TraceRims(square);
    ASSERT_EQ(rims.size(), 1u);
    EXPECT_EQ(rims[0].size(), 4u);
    EXPECT_EQ(std::ranges::count(rims[0], 5u), 0);
}

TEST_F(OutlineRims, TracesTwoSeparateShapesAndEndsOnBrokenInput) {
    const std::vector<uint32_t> two = {0, 1, 2, 3, 4, 5};
    const auto rims = Outline::TraceRims(two);
    ASSERT_EQ(rims.size(), 2u);
    EXPECT_EQ(rims[1], (std::vector<uint32_t>{3, 4, 5}));
    EXPECT_TRUE(Outline::TraceRims({}).empty());
    // A lone pair of triangles that share every edge leaves no rim at all.
    EXPECT_TRUE(Outline::TraceRims(std::vector<uint32_t>{0, 1, 2, 0, 2, 1}).empty());
}

TEST_F(OutlineRims, ABakedBentLineHasOneRimThroughEveryVertex) {
    const Ref<LineRenderer> line = Spawn<LineRenderer>();
    line->SetWidth(0.2f);
    line->SetPoints({{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}, {3, 1, 0}});
    const MeshData band = line->Bake();
    const auto rims = Outline::TraceRims(band.GetTriangles());
    ASSERT_EQ(rims.size(), 1u);
    EXPECT_EQ(rims[0].size(), band.positions.size());
}

}
