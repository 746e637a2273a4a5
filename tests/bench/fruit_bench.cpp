// Figures: fruit_frame_ratio

#include "bench/frame_ratio.h"
#include "engine/render/quality.h"
#include "minigames/dragon/fruit/game_manager.h"

using namespace FindingFruit;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] =
    "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_FFRU_FindingFruitScene";

}

int main() {
    Log::StopPrinting();
    Random::Seed(1);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("fruit-bench-{}", getpid());
    Application::SetDataFolder(data);
    Screen::SetSize(Width, Height);
    Application::Start();
    Quality::SetLevel(0);

    Instantiate(Template::Parse(Bench::OneQuad));
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    const double empty = Bench::BestFrameMilliseconds(Rounds, FramesInRound);

    // Straight into play, as a player comes back: the lesson has been had, and the title seen.
    BrandUtil::SaveTutorialComplete(GameType::FINDING_FRUIT);
    SlowMatchStoryUtil::SetStoryPlayed(StoryNames::SLOW_MATCH_MAKING);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<FindingFruitGameManager> game = FindingFruitGameManager::Instance();
    game->showTitleScreenOnStart = false;
    game->LoadGame(Minigames::MinigameInputData(""));
    for (int frame = 0; !game->sessionData.isStarted; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the fruit game never started");
        FrameLoop::RunFrames(1);
    }
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("fruit_frame_ratio {:.1f} x\n",
               Bench::BestFrameMilliseconds(Rounds, FramesInRound) / empty);

    Application::ShutDown();
    std::filesystem::remove_all(data);
}
