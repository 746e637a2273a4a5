// Figures: laser_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/missions/hub/vantrix_minigame.h"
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
    Dudu::Vantrix::VantrixPlayerUtil::GetPlayer().SetTrainingComplete(
        Dudu::Vantrix::GameType::MISSION_LASER);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<MissionLaserGameManager> game = MissionLaserGameManager::Instance();
    game->SetLevel(1, 2);
    game->DoLoadGame();
    for (int frame = 0; !FindComponent<PlayerActiveState>(); ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the laser-room game never started");
        // The objectives are put away as a press of their button would.
        if (const Ref<Dudu::ObjectivesRangeMessage> objectives =
                FindComponent<Dudu::ObjectivesRangeMessage>()) {
            Destroy(objectives->GetObject());
            game->Resume();
            game->sessionData.isStarted = true;
        }
        FrameLoop::RunFrames(1);
    }
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("laser_frame_ratio {:.1f} x\n",
               Bench::BestFrameMilliseconds(Rounds, FramesInRound) / start.emptyFrame);
    start.Finish();
}
