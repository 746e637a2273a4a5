// Figures: character_builder_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud_messages.h"

using namespace Vornash;
using namespace Vornash::How2Make;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] = "MiniGames/RudoZadaVarod/Scenes/Vornash/VRNA_GAM_MAKE_How2Make_Scene";
/// The character with the most parts in its slots.
constexpr int Level = 9;

}

int main() {
    Bench::Start start("character-builder", Width, Height, Rounds, FramesInRound);

    // Straight to the machine, past the title and the carousel, and the look at the character.
    How2MakeBrandUtil::SetStoryPlayed(StoryNames::REMEMBER_CHARACTER_APPEARANCE);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<How2MakeGameManager> game = How2MakeGameManager::Instance();
    game->SetLevel(0, Level);
    game->settingOptions = 0;
    game->LoadGame(Minigames::MinigameInputData());
    for (int frame = 0; !game->isPlayingLevel; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the making never started");
        if (frame % 30 == 0)
            if (const auto review = FindComponent<How2MakeReviewCharacterMessage>())
                review->AnimateOut();
        FrameLoop::RunFrames(1);
    }
    FrameLoop::RunFrames(120);
    start.Print("character_builder_frame_ratio");
}
