// Figures: hidden_objects_frame_ratio

#include "bench/dragon_frame.h"
#include "minigames/dragon/hidden_objects/game_manager.h"

using namespace Camouflage;

int main() {
    Ref<CamouflageGameManager> game;
    Bench::PrintDragonFrameRatio(
        "hidden_objects_frame_ratio",
        [&] {
            // Straight into the search, as a player comes back: the lesson had, and the title seen.
            BrandUtil::SaveTutorialComplete(GameType::CAMOUFLAGE);
            Scenes::LoadNow("MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_CAMO_CamouflageScene");
            FrameLoop::RunFrames(2);
            game = CamouflageGameManager::Instance();
            game->showTitleScreenOnStart = false;
            game->LoadGame(Minigames::MinigameInputData(""));
        },
        [&] { return game->sessionData.isActive; });
}
