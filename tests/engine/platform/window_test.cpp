/*
 * Asks for vertical sync counts in and out of range and reads back what is kept: 9 becomes 4, -3
 * becomes 0.
 */
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace {

TEST(WindowSync, ACountOfVerticalSyncsIsKeptForTheWindowToComeWithinItsBounds) {
    EXPECT_EQ(Window::GetVerticalSyncCount(), 1) << "each refresh, by default";
    for (const auto [asked, kept] : {std::pair{0, 0}, {2, 2}, {9, 4}, {-3, 0}, {1, 1}}) {
        Window::SetVerticalSyncCount(asked);
        EXPECT_EQ(Window::GetVerticalSyncCount(), kept) << asked;
    }
}

}
