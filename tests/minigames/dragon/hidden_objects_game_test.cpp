#include "core/save/vyx_prefs.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/dragon/hidden_objects/game_hud.h"
#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/dragon/hidden_objects/game_states.h"
#include "minigames/dragon/hidden_objects/input_freeze.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/host/minigame_data.h"
#include "support/engine_test.h"

namespace Camouflage {
namespace {

constexpr char GameScene[] = "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_CAMO_CamouflageScene";

/// The game's own scene, loaded as the hub loads it, with the lesson and stories already had.
class HiddenObjectGameTest : public EngineTest {
protected:
    void SetUp() override {
        Application::Start();
        BrandUtil::SaveTutorialComplete(GameType::CAMOUFLAGE);
        for (const char* story :
             {StoryNames::TUTORIAL, StoryNames::FIND_DRAGON, StoryNames::FOUND_DRAGON})
            BrandUtil::SetStoryPlayed(story);
        Scenes::LoadNow(GameScene);
        RunFrames(2);
        game = CamouflageGameManager::Instance();
        ASSERT_TRUE(game);
        game->showTitleScreenOnStart = false;
        game->LoadGame(Minigames::MinigameInputData(""));
    }

    template <class T>
    bool IsState() const {
        return bool(game->GetCurrentState().As<T>());
    }

    /// Until the search runs, the items message gone.
    void RunUntilSearching() {
        ASSERT_TRUE(RunUntil([this] { return game->sessionData.isActive; }, 20));
        ASSERT_TRUE(RunUntil([this] { return game->scrollView->isInteractionEnabled; }, 10));
    }

    /// Finds every object as a tap would, doors and leaves first.
    void FindEverything() {
        for (const auto& cover : game->sceneContainer->GetObject()
                                     ->GetComponentsInChildren<HiddenObjectSceneInteractable>())
            cover->OnClicked();
        RunFor(1);
        for (const auto& object : std::vector(game->sceneContainer->activeSceneObjects))
            object->Click();
        ASSERT_TRUE(RunUntil(
            [this] { return game->sessionData.searchState == SearchingState::DRAGON; }, 10));
    }

    void FindTheDragon() {
        const auto dragon =
            game->sceneContainer->GetObject()->GetComponentInChildren<HiddenDragonObject>();
        ASSERT_TRUE(RunUntil([&] { return dragon->currentEye && dragon->currentEye->isReady; }));
        dragon->currentEye->onClicked();
    }

    Ref<CamouflageGameManager> game;
};

TEST_F(HiddenObjectGameTest, TheCoverSlidesOpenForTheSearchAndShutForTheDragon) {
    CamouflageHud& hud = *game->hud;
    const Ref<RectTransform> cover = hud.bottomCover->GetRect();
    const float height = hud.bottomHudTransform->GetRect()->GetLocalRect().YMax();
    EXPECT_FLOAT_EQ(hud.CoverClosedY(), height / 2);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, height / 2) << "shut while loading";
    RunUntilSearching();
    RunFor(1);
    EXPECT_TRUE(hud.isHudOpened);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, -height / 2);
    hud.PlayHudOpen();
    RunFrames(1);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, -height / 2) << "an open cover stays";
    FindEverything();
    RunFor(2.5);
    EXPECT_FALSE(hud.isHudOpened);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, height / 2);
}

}
}
