// Figures: ball_puzzle_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/fennick/game_manager.h"

using namespace Lumtree;
using namespace Fennick;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
/// The level's machines set out and its balls at rest.
constexpr double PlaySeconds = 4;

}

int main() {
    const Bench::Start start("ball-puzzle", Width, Height, Rounds, FramesInRound);

    // A returning player, straight into the last level.
    FennickUtil::SaveTutorialComplete(GameType::SUPER_COLLIDER);
    Scenes::LoadNow("FENK_SuperCollider");
    FrameLoop::RunFrames(2);
    const Ref<SuperColliderGameManager> game = SuperColliderGameManager::Instance();
    game->menuOptions = 0;
    game->isPlayerPrefenceEnabled = false;
    game->SetLevel(0, game->gameData->GetMaxLevelId());
    game->LoadGame(Minigames::MinigameInputData());
    Bench::RunUntil([&] { return game->sessionData.isStarted; }, "the level");
    FrameLoop::RunFor(PlaySeconds);
    start.PrintWithCanvases("ball_puzzle_frame_ratio");
}
