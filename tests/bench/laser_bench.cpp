// Figures: laser_frame_ratio

#include "bench/frame_ratio.h"
#include "bench/mission_frame.h"
#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/missions/laser/laser_player.h"

using namespace Lumtree;
using namespace Dudu::MissionLaser;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] = "QVRX_GAM_CHUN_MissionLaserScene";

}

int main() {
    const Bench::Start start("laser", Width, Height, Rounds, FramesInRound);

    // Straight into play on the busiest challenge: the training has been had, and the frame is
    // taken once the droid has stepped off the lift among the first two rooms.
    Bench::PlayChallenge<MissionLaserGameManager>(
        SceneName, Dudu::Vantrix::GameType::MISSION_LASER, 2, "laser-room game",
        [](MissionLaserGameManager&) { return bool(FindComponent<PlayerActiveState>()); });
    start.Print("laser_frame_ratio");
}
