// Figures: darts_frame_ratio

#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"
#include "minigames/dragon/darts/game_manager.h"

using namespace VenomTargets;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Frames = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] =
    "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_VENO_VenomTargetsScene";

constexpr const char* OneQuad = R"(
tag: MainCamera
components: {Camera: {orthographic: true, clear: Color, near: -1}, SpriteRenderer: {sprite: shapes/glow, size: [18, 10]}})";

/// The best round's frame, drawn by the main camera, which leaves out what else the machine does.
double FrameMilliseconds() {
    double best = Math::Infinity;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            FrameLoop::RunFrames(1);
            Camera::Main()->Render();
            Gpu::Finish();
        }
        best = std::min(best, std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                      .count() /
                                  Frames);
    }
    return best;
}

}

int main() {
    Log::StopPrinting();
    Random::Seed(1);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("darts-bench-{}", getpid());
    Application::SetDataFolder(data);
    Screen::SetSize(Width, Height);
    Application::Start();
    Quality::SetLevel(0);

    Instantiate(Template::Parse(OneQuad));
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    const double empty = FrameMilliseconds();

    // Straight into play, as a player comes back: the lesson has been had, and the title seen.
    BrandUtil::SaveTutorialComplete(GameType::VENOM_TARGETS);
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<VenomTargetsGameManager> game = VenomTargetsGameManager::Instance();
    game->showTitleScreenOnStart = false;
    game->LoadGame();
    for (int frame = 0; !game->sessionData.isStarted; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the dart game never started");
        FrameLoop::RunFrames(1);
    }
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("darts_frame_ratio {:.1f} x\n", FrameMilliseconds() / empty);

    Application::ShutDown();
    std::filesystem::remove_all(data);
}
