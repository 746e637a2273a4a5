// Figures: codebreak_frame_ratio

#include "bench/frame_ratio.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"

using namespace Lumtree;
using namespace Dudu::Codebreak;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] = "QVRX_GAM_CHUN_CodebreakScene";

}

int main() {
    const Bench::Start start("codebreak", Width, Height, Rounds, FramesInRound);

    // Straight into play: the training has been had, so the lesson starts without its story.
    Dudu::Vantrix::VantrixPlayerUtil::GetPlayer().SetTrainingComplete(
        Dudu::Vantrix::GameType::CODE_BREAK);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<CodebreakGameManager> game = CodebreakGameManager::Instance();
    game->SetTutorialLevel();
    game->DoLoadGame();
    for (int frame = 0; !game->sessionData.isStarted; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the code-breaking game never started");
        FrameLoop::RunFrames(1);
    }
    FrameLoop::RunFrames(120);
    // The game is all on its canvases, which the main camera draws once they face it.
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        if (canvas->IsRootCanvas()) {
            canvas->SetMode(CanvasMode::Camera);
            canvas->SetCamera(Camera::Main());
        }
    }
    start.Print("codebreak_frame_ratio");
}
