/*
 * Asks for debug lines, runs a frame, and looks at the LineRenderer bands made for them under one
 * root object. Lines last a single frame, while the bands stay and are lent again.
 */
#include "engine/render/debug_lines.h"
#include "engine/render/line_renderer.h"
#include "support/engine_test.h"

namespace {

using DebugLinesTest = EngineTest;

TEST_F(DebugLinesTest, ALineAskedForIsDrawnForOneFrameOnABandThatTheNextFrameLendsAgain) {
    DebugLines::Draw({0, 0, 0}, {0, 1, 0}, Color::Yellow);
    DebugLines::Draw({1, 0, 0}, {1, 2, 0}, Color::Red);
    EXPECT_EQ(DebugLines::GetCount(), 2u);
    RunFrames(1);
    EXPECT_EQ(DebugLines::GetCount(), 0u) << "gone after its frame";
    const Ref<SceneObject> root = FindObject("Debug Lines");
    ASSERT_TRUE(root);
    const auto bands = root->GetComponentsInChildren<LineRenderer>(Search::WithInactive);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_TRUE(bands[1]->IsEnabled());
    EXPECT_EQ(bands[1]->GetPoints(), (std::vector<Vector3>{{1, 0, 0}, {1, 2, 0}}));
    EXPECT_TRUE(bands[1]->IsInWorldSpace());

    // One line after two: the first band takes the new points, no third band is made, and the
    // second is switched off but kept.
    DebugLines::Draw({0, 0, 0}, {0, 0, 3}, Color::Green);
    RunFrames(1);
    EXPECT_EQ(root->GetComponentsInChildren<LineRenderer>(Search::WithInactive).size(), 2u);
    EXPECT_EQ(bands[0]->GetPoints(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 3}}));
    EXPECT_FALSE(bands[1]->IsEnabled()) << "a band without a line this frame draws nothing";
}

}
