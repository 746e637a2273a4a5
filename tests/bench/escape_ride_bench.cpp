// Figures: escape_ride_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/escape_ride/game_manager.h"

using namespace Dudu::Gorvane;
using namespace Dudu::Gorvane::EscapeQuelmont;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
/// Frames between presses of Space, which let the how-to-play card go.
constexpr int PressEvery = 30;
/// Up the first bumps, with the factory town scrolling behind.
constexpr double RideSeconds = 4;

}

int main() {
    const Bench::Start start("escape-ride", Width, Height, Rounds, FramesInRound);

    // A returning rider, straight into the first level on the throttle.
    GorvaneUtil::SaveTutorialComplete(GameType::ESCAPE_QUELMONT);
    Scenes::LoadNow(Dudu::SceneNames::GORVANE_ESCAPE_QUELMONT);
    FrameLoop::RunFrames(2);
    const Ref<EscapeQuelmontGameManager> game = EscapeQuelmontGameManager::Instance();
    game->menuOptions = 0;
    game->SetLevel(0, 0);
    // The ride starts once its track is in, as a restart starts it.
    game->OnGameLoad.RemoveAll();
    game->LoadGame(Minigames::MinigameInputData());
    for (int frame = 0; game->IsLoadingTrack(); ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the track never loaded");
        FrameLoop::RunFrames(1);
    }
    game->StartGame();
    Bench::PressUntil(
        Key::Space, PressEvery, [&] { return game->sessionData.isStarted; }, "the ride's start");
    InputFeed::PressKey(Key::Up);
    FrameLoop::RunFor(RideSeconds);
    start.Print("escape_ride_frame_ratio");
}
