// Figures: fire_rescue_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/brinkwell/fire_rescue/active_game_state.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/messages/instruction_panels.h"

using namespace Brinkwell;
using namespace Brinkwell::FireRescue;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
/// Past the count, and on through the first alarm, so that the room burns and smokes.
constexpr double WarmUpSeconds = 40;

}

int main() {
    const Bench::Start start("fire-rescue", Width, Height, Rounds, FramesInRound);

    // A returning rescuer, straight into the largest room at Hard.
    FireRescueBrinkwellUtil::SaveTutorialComplete(GameType::FIRE_RESCUE);
    Scenes::LoadNow(Dudu::SceneNames::BRINKWELL_FIRE_RESCUE);
    FrameLoop::RunFrames(2);
    const Ref<FireRescueGameManager> game = FireRescueGameManager::Instance();
    game->menuOptions = 0;
    game->SetDifficulty(DifficultyOption::HARD);
    game->SetLevel(0, game->gameData->GetMaxLevel());
    game->LoadGame(Minigames::MinigameInputData());
    for (int frame = 0; !game->sessionData.isStarted; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the room never started");
        FrameLoop::RunFrames(1);
    }
    // The card before the level goes as a key press would send it.
    FrameLoop::RunFrames(30);
    for (const Ref<Dudu::HowToPlayInfoMessage>& card :
         FindComponents<Dudu::HowToPlayInfoMessage>(Search::WithInactive))
        card->AnimateOut();
    FrameLoop::RunFor(WarmUpSeconds);
    start.Print("fire_rescue_frame_ratio");
}
