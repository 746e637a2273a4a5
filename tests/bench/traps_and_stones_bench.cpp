// Figures: traps_and_stones_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/traps_and_stones/game_manager.h"

using namespace Lumtree;
using namespace TrapsAndStones;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
// Start takes Rounds before FramesInRound, the reverse of their order here. Both are int, so
// swapping the arguments would still compile.
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] =
    "MiniGames/RudoZadaVarod/Scenes/Pellastro/PLST_GAM_TRAP_VavavARevozs Scene";
/// The map opened and the hero at the first stones.
constexpr double PlaySeconds = 6;

}

int main() {
    const Bench::Start start("traps-and-stones", Width, Height, Rounds, FramesInRound);

    // A returning player, straight into the last level of Hard.
    PellastroUtil::SaveTutorialComplete(GameType::TRAPS_N_STONES);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<VavavARevozsGameManager> game = VavavARevozsGameManager::Instance();
    game->menuOptions = 0;
    game->isPlayerPrefenceEnabled = false;
    game->SetDifficulty(DifficultyOption::HARD);
    // The highest level is asked for the same difficulty that was just set. Both choices are made
    // before LoadGame.
    game->SetLevel(0, game->gameData->GetMaxLevel(DifficultyOption::HARD));
    game->LoadGame(Minigames::MinigameInputData());
    Bench::RunUntil([&] { return game->sessionData.isStarted; }, "the level");
    // The seconds count from the moment isStarted is seen, not from the scene's load, so a slow
    // load does not shorten the play before measuring.
    FrameLoop::RunFor(PlaySeconds);
    start.PrintWithCanvases("traps_and_stones_frame_ratio");
}
