// Figures: darts_frame_ratio

#include "bench/dragon_frame.h"
#include "minigames/dragon/darts/game_manager.h"

using namespace VenomTargets;

int main() {
    Ref<VenomTargetsGameManager> game;
    Bench::PrintDragonFrameRatio(
        "darts_frame_ratio",
        [&] {
            // Straight into play, as a player comes back: the lesson had, and the title seen.
            BrandUtil::SaveTutorialComplete(GameType::VENOM_TARGETS);
            Scenes::LoadNow(
                "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_VENO_VenomTargetsScene");
            FrameLoop::RunFrames(2);
            game = VenomTargetsGameManager::Instance();
            game->showTitleScreenOnStart = false;
            game->LoadGame();
        },
        [&] { return game->sessionData.isStarted; });
}
