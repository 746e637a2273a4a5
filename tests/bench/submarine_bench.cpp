// Figures: submarine_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/missions/hub/vantrix_minigame.h"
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
    Dudu::Vantrix::VantrixPlayerUtil::GetPlayer().SetTrainingComplete(
        Dudu::Vantrix::GameType::MINE_DIVE);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<MinediveGameManager> game = MinediveGameManager::Instance();
    game->SetLevel(1, 2);
    game->DoLoadGame();
    Ref<MinediveGameActiveState> play;
    for (int frame = 0;
         !(play = FindComponent<MinediveGameActiveState>()) || !game->sessionData.isStarted;
         ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the submarine game never started");
        // The objectives are put away as a press of their button would.
        if (const Ref<Dudu::ObjectivesRangeMessage> objectives =
                FindComponent<Dudu::ObjectivesRangeMessage>()) {
            Destroy(objectives->GetObject());
            game->Resume();
            game->sessionData.isStarted = true;
        }
        FrameLoop::RunFrames(1);
    }
    for (int each = 0; each < 3; ++each)
        game->hud->commandInputPanel->OnEventCommandPress(MinediveCommandType::RIGHT);
    play->OnExecutePressed();
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("submarine_frame_ratio {:.1f} x\n",
               Bench::BestFrameMilliseconds(Rounds, FramesInRound) / start.emptyFrame);
    start.Finish();
}
