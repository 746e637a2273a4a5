// Figures: submarine_frame_ratio

#include "bench/frame_ratio.h"
#include "bench/mission_frame.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_hud.h"
#include "minigames/missions/submarine/submarine_states.h"

using namespace Lumtree;
using namespace Dudu::Minedive;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] = "QVRX_GAM_CHUN_MinediveScene";

}

int main() {
    const Bench::Start start("submarine", Width, Height, Rounds, FramesInRound);

    // Straight into play on the last challenge, its first section of currents and mines, and the
    // frame is taken while the submarine runs a program of three moves.
    const Ref<MinediveGameManager> game = Bench::PlayChallenge<MinediveGameManager>(
        SceneName, Dudu::Vantrix::GameType::MINE_DIVE, 2, "submarine game",
        [](MinediveGameManager& game) {
            return FindComponent<MinediveGameActiveState>() && game.sessionData.isStarted;
        });
    const Ref<MinediveGameActiveState> play = FindComponent<MinediveGameActiveState>();
    for (int each = 0; each < 3; ++each)
        game->hud->commandInputPanel->OnEventCommandPress(MinediveCommandType::RIGHT);
    play->OnExecutePressed();
    start.Print("submarine_frame_ratio");
}
