#include "minigames/fennick/story_resolver.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

using BallStoryTest = EngineTest;

TEST_F(BallStoryTest, EveryEventOfTheChapterHasAHandler) {
    const Ref<SuperColliderEventResolver> resolver = Spawn<SuperColliderEventResolver>();
    resolver->Startup();
    ASSERT_EQ(resolver->eventItems.size(), 23u);
    for (int id = 0; id <= SuperColliderEventResolver::SHOW_DRAW_PATH_AGAIN; ++id)
        EXPECT_TRUE(resolver->eventItems.contains(id)) << id;
}

TEST_F(BallStoryTest, HelpLabelsGiveTheirTextsAndOthersNothing) {
    EXPECT_EQ(SuperColliderEventResolver::HelpText(HelpMessages::MAKE_BALLS_COLLIDE),
              "Make the red and blue ball collide to pass the level");
    EXPECT_NE(SuperColliderEventResolver::HelpText(HelpMessages::DRAW_CLAY).find("red ball"),
              std::string::npos);
    EXPECT_EQ(SuperColliderEventResolver::HelpText(""), "");
    EXPECT_EQ(SuperColliderEventResolver::HelpText("Draw Clay"), "") << "labels are exact";
}

}
}
