// Figures: carpet_ride_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/carpet_ride/game_manager.h"

using namespace Tellmoor;
using namespace Tellmoor::MagicCarpetRide;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
/// Past the mirror and the count, with the nasties awake and firing.
constexpr double WarmUpSeconds = 6;

}

int main() {
    // Has to come before the scene loads, since it starts the application and times the empty
    // frame that Print divides by.
    const Bench::Start start("carpet-ride", Width, Height, Rounds, FramesInRound);

    // A returning rider, straight into the ride of the nastiest room.
    TellmoorUtil::SaveTutorialComplete(GameType::MAGIC_CARPET_RIDE);
    Scenes::LoadNow(Dudu::SceneNames::TELLMOOR_MAGIC_CARPET_RIDE);
    FrameLoop::RunFrames(2);
    const Ref<MagicCarpetRideGameManager> game = MagicCarpetRideGameManager::Instance();
    MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
    player.preferredCharacter = CharacterType::MAELIS;
    // The player was fetched into a local copy, so the chosen character counts only once saved,
    // and before LoadGame.
    MagicCarpetRideUtils::SavePlayer(player);
    game->menuOptions = 0;
    game->SetLevel(0, game->gameData->GetMaxLevel());
    game->LoadGame(Minigames::MinigameInputData());
    for (int frame = 0; !game->sessionData.isActive; ++frame) {
        // Frames 0 to 20,000 still run, so the throw comes after 20,001 frames without a start.
        if (frame > 20'000)
            throw std::runtime_error("the ride never started");
        FrameLoop::RunFrames(1);
    }
    FrameLoop::RunFor(WarmUpSeconds);
    // Also shuts the application down, so nothing may use the game after it.
    start.Print("carpet_ride_frame_ratio");
}
