// Figures: job_board_frame_ratio

#include "bench/frame_ratio.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/jobs_book.h"

using namespace Lumtree;
using namespace Tullova;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] = "TOLV_BabysitterHeroes";
/// Game seconds into the day: two families' cards on the board and a call ringing.
constexpr double IntoTheDay = 12;

}

int main() {
    const Bench::Start start("job_board", Width, Height, Rounds, FramesInRound);

    // Straight into the first day, as a player comes back: the tutorial done, no title or menu.
    TullovaUtil::SaveTutorialComplete(GameType::BABYSITTER_HEROES);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<BabysitterHeroesGameManager> game = BabysitterHeroesGameManager::Instance();
    game->menuOptions = 0;
    game->LoadGame(Minigames::MinigameInputData(""));
    for (int frame = 0; !game->sessionData.isStarted; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the job board's day never started");
        FrameLoop::RunFrames(1);
    }
    FrameLoop::RunFor(IntoTheDay);
    if (!game->jobsBook || game->jobsBook->JobItems().empty())
        throw std::runtime_error("no family's card came onto the board");
    // The HUD's canvases join the board's in the main camera's picture.
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->GetMode() == CanvasMode::Overlay) {
            canvas->SetMode(CanvasMode::Camera);
            canvas->SetCamera(Camera::Main());
        }
    }
    start.Print("job_board_frame_ratio");
}
