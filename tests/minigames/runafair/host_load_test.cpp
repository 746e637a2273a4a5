#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/game_states.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/shop_scene.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace RunAFair {
namespace {

/// The game's scene, loaded as the host loads it, with the title and the difficulty menu off.
class FairHostLoadTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    FairHostLoadTest() {
        Scenes::LoadNow("minigames/runafair/runafair");
        m_Game = RunAFairGameManager::Instance();
        m_Game->menuOptions = 0;
        m_Game->OnGameStart.Add(Forever, [this] { ++m_Starts; });
    }

    /// Play began on the loaded shop, its player standing in it, and began once.
    void ExpectPlayOnTheShop() {
        ASSERT_TRUE(RunUntil(
            [&] { return bool(m_Game->GetCurrentState().As<RunAFairActiveGameState>()); }, 10));
        ASSERT_TRUE(m_Game->sceneEnvironment) << "the shop is in before play begins";
        ASSERT_TRUE(m_Game->localPlayer);
        EXPECT_EQ(m_Game->localPlayer->GetObject()->GetParent(),
                  m_Game->sceneEnvironment->GetObject());
        RunFor(0.5);
        EXPECT_EQ(m_Starts, 1);
    }

    Ref<RunAFairGameManager> m_Game;
    int m_Starts = 0;
};

// The host loads the game either before the game's first frame or after it; an empty load
// before the game has armed its start does nothing by itself.
TEST_F(FairHostLoadTest, PlayBeginsOnceTheShopIsInWhenTheHostLoadsBeforeTheFirstFrame) {
    m_Game->Minigames::MiniGameBase::LoadGame({});
    ExpectPlayOnTheShop();
}

TEST_F(FairHostLoadTest, PlayBeginsOnceTheShopIsInWhenTheHostLoadsAfterTheFirstFrame) {
    RunFrames();
    EXPECT_FALSE(m_Game->GetCurrentState()) << "nothing starts before the host loads";
    m_Game->Minigames::MiniGameBase::LoadGame({});
    ExpectPlayOnTheShop();
}

}
}
