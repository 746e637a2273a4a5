// Figures: race_frame_ratio

#include "bench/dragon_frame.h"
#include "minigames/dragon/race/game_states.h"

using namespace DragonRacing;

int main() {
    // Both lambdas capture this by reference: the first fills it in, and the second reads it, so
    // the setup must have run before the condition is asked.
    Ref<DragonRacingGameManager> game;
    bool isCounting = false;
    Bench::PrintDragonFrameRatio(
        "race_frame_ratio",
        [&] {
            // Straight into the first real race, as a player comes back, without the menus.
            BrandUtil::SaveTutorialComplete(GameType::RACING);
            // The record is saved before the scene loads, so the choice of level 1 on easy is
            // already stored when the game starts up.
            DragonRacingPlayerData record;
            record.selectedDifficulty = DifficultyOption::EASY;
            record.selectedLevelId = 1;
            DragonRacingUtils::SavePlayer(record);
            Scenes::LoadNow("MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_RACE_RacingScene");
            FrameLoop::RunFrames(2);
            game = DragonRacingGameManager::Instance();
            game->settingOptions = 0;
            game->LoadGame(Minigames::MinigameInputData());
        },
        [&] {
            // The cast gives null until the race state is the current one. isCounting then lets
            // GameStarted through once, however often the condition is asked before isStarted
            // turns true.
            if (const auto race = game->GetCurrentState().As<RaceActiveGameState>();
                race && !isCounting) {
                isCounting = true;
                race->GameStarted();
            }
            return game->sessionData.isStarted;
        });
}
