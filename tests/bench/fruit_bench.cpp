// Figures: fruit_frame_ratio

#include "bench/dragon_frame.h"
#include "minigames/dragon/fruit/game_manager.h"

using namespace FindingFruit;

int main() {
    Ref<FindingFruitGameManager> game;
    Bench::PrintDragonFrameRatio(
        "fruit_frame_ratio",
        [&] {
            // Straight into play, as a player comes back: the lesson had, and the title seen.
            BrandUtil::SaveTutorialComplete(GameType::FINDING_FRUIT);
            SlowMatchStoryUtil::SetStoryPlayed(StoryNames::SLOW_MATCH_MAKING);
            Scenes::LoadNow(
                "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_FFRU_FindingFruitScene");
            FrameLoop::RunFrames(2);
            game = FindingFruitGameManager::Instance();
            game->showTitleScreenOnStart = false;
            game->LoadGame(Minigames::MinigameInputData(""));
        },
        [&] { return game->sessionData.isStarted; });
}
