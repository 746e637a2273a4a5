// lumtree: the game in a window.

#include "app/launch/launch.h"
#include "engine/platform/speakers.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

namespace {

using namespace App;
using namespace Engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Vector2Int FirstWindowSize{1280, 720};

void FollowWindow(const Window::Status& status) {
    Screen::SetSize(status.size.x, status.size.y);
    Application::SetFocused(status.hasFocus);
    Application::SetPaused(status.isMinimised);
    if (status.closeRequested)
        Application::RequestQuit();
}

void DrawFrame() {
    if (Application::IsPaused())
        return;
    Rendering::DrawToWindow();
    Window::GetOpen()->Present();
}

/// Runs frames at the target rate. They go on, undrawn, while the window is minimised, so that
/// saves finish and the room stays joined.
void Play(Window& window) {
    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    while (!Application::IsQuitRequested()) {
        FollowWindow(window.Poll());
        const Clock::time_point start = Clock::now();
        FrameLoop::Step(Seconds(start - std::exchange(lastStart, start)).count());

        const Seconds frameLength(1.0 / Application::GetTargetFrameRate());
        due = std::max(due + std::chrono::round<Clock::duration>(frameLength), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Run(std::span<char* const> arguments) {
    LaunchSettings settings;
    bool fullscreen = false;
    std::vector<Option> options = settings.GetOptions();
    options.push_back({"--fullscreen", "", "fill the screen", [&](auto&) { fullscreen = true; }});
    if (!ReadOptions("Usage: lumtree [OPTION...]\nPlays Lumtree.", options, arguments))
        return;

    // Declared first, so that the window outlives the game that draws into it.
    std::optional<Window> window;
    Launch launch(settings);
    window.emplace("Lumtree", FirstWindowSize, fullscreen);
    FollowWindow(window->Poll());
    Speakers::Open();
    Time::FollowSystemClock();
    FrameLoop::AddSystem(FramePhase::Draw, DrawFrame);
    launch.Start();
    Play(*window);
}

}

int main(int argc, char** argv) {
    return RunProgram("lumtree", [&] { Run({argv + 1, argv + argc}); });
}
