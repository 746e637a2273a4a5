// Figures: vehicle_chase_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

using namespace Vornash;
using namespace Vornash::ZoboRacers;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] =
    "MiniGames/RudoZadaVarod/Scenes/Vornash/VRNA_GAM_ZOBO_ZoboRacers Scene";
/// Frames between presses of Space, which let the controls' help and the start message go.
constexpr int PressEvery = 30;

}

int main() {
    Bench::Start start("vehicle-chase", Width, Height, Rounds, FramesInRound);

    // Straight into the longest race, past the menus and the tutorial.
    ZoboRacersBrandUtil::SaveTutorialComplete(GameType::ZOBO_RACERS);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<ZoboRacersGameManager> game = ZoboRacersGameManager::Instance();
    game->menuOptions = 0;
    game->CharacterSelectMenuTemplate = {};
    game->SetLevel(0, 5);
    game->LoadGame(Minigames::MinigameInputData());
    Bench::PressUntil(
        Key::Space, PressEvery, [&] { return game->sessionData.isStarted; }, "the race's start");
    FrameLoop::RunFrames(120);
    start.Print("vehicle_chase_frame_ratio");
}
