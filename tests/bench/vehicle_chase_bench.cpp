// Figures: vehicle_chase_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/vornash/vehicle_chase/game_camera.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

using namespace Vornash;
using namespace Vornash::ZoboRacers;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;

/// The race as its scene will stand: the camera, the canvas, the racers' templates and the
/// manager on the longest level.
constexpr char Race[] = R"(
name: Game
components:
  Dudu.Physics2DManualSimulation: {}
  Vornash.ZoboRacers.ZoboRacersGameManager:
    gameData: minigames/vornash/vehicle_chase/game_data
    BlackFaderTemplate: minigames/framework/black_fader
    SceneBackgroundTemplate: minigames/vornash/vehicle_chase/background/background
    menuOptions: 0
children:
  - {name: Start}
  - {name: Environment, components: {Vornash.ZoboRacers.SceneEnvironment: {}}}
)";

}

int main() {
    Bench::Start start("vehicle-chase", Width, Height, Rounds, FramesInRound);
    Destroy(Camera::Main()->GetObject());
    FrameLoop::RunFrames(1);

    Instantiate(Template::Parse("{name: Main Camera, tag: MainCamera, position: [0, 0, -10], "
                                "components: {Camera: {fieldOfView: 40}, "
                                "Vornash.ZoboRacers.GameCamera: {}}}"));
    const Ref<SceneObject> canvas =
        Instantiate(Template::Parse("{name: Canvas, from: minigames/framework/canvas}"));
    Instantiate(Template::Parse("{from: minigames/vornash/vehicle_chase/templates}"));
    const Ref<ZoboRacersGameManager> game =
        Instantiate(Template::Parse(Race))->GetComponent<ZoboRacersGameManager>();
    game->gameCamera = FindComponent<GameCamera>();
    game->canvasTransform = canvas;
    game->startLocation = FindObject("Start");
    game->environmentTransform = FindObject("Environment");
    // Past the tutorial, which a first visit would have.
    ZoboRacersBrandUtil::SaveTutorialComplete(GameType::ZOBO_RACERS);
    FrameLoop::RunFrames(1);
    game->SetLevel(0, 5);
    game->LoadGame(Minigames::MinigameInputData());
    for (int frame = 0; !game->sessionData.isStarted; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the race never started");
        FrameLoop::RunFrames(1);
    }
    FrameLoop::RunFrames(120);
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("vehicle_chase_frame_ratio {:.1f} x\n",
               Bench::BestFrameMilliseconds(Rounds, FramesInRound) / start.emptyFrame);
    start.Finish();
}
