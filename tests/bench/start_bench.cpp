// Figures: start_to_menu_ms
//
// From the start of the game, with the local services, to a main menu that takes taps. The data
// folder was filled by an earlier start, as it is on every start but the first. Each start runs in
// a process of its own, as the real program does.

#include "app/launch/launch.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"
#include "hub/main_menu/main_menu_screen.h"
#include "support/test_folder.h"
#include "ui/loading/loading_screen.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FrameLimit = 20'000;
constexpr int Starts = 5;

bool IsMenuReady() {
    const Ref<Scene> scene = Scenes::GetActive();
    if (!scene || scene->GetName() != "MainMenu" || Scenes::IsLoading())
        return false;
    const Ref<Hub::MainMenuScreen> menu = FindComponent<Hub::MainMenuScreen>();
    return menu && menu->IsRunning() && !FindComponent<Ui::LoadingScreen>();
}

/// One start in a child process; returns its milliseconds to the menu.
double StartOnce(const std::filesystem::path& data) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        throw std::runtime_error("no pipe for the start's figure");
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        Log::StopPrinting();
        Screen::SetSize(Width, Height);
        App::Launch launch({.dataFolder = data});
        launch.Start();
        int frame = 0;
        while (!IsMenuReady() && ++frame < FrameLimit)
            FrameLoop::Step(1.0 / 60);
        const char answer = frame < FrameLimit ? 'y' : 'n';
        (void)!write(pipe_ends[1], &answer, 1);
        Application::ShutDown();
        _exit(0);
    }
    close(pipe_ends[1]);
    char answer = 'n';
    const bool told = read(pipe_ends[0], &answer, 1) == 1;
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!told || answer != 'y')
        throw std::runtime_error("the game never reached its main menu");
    return milliseconds;
}

}

int main() {
    const std::filesystem::path data = FolderOfTheRun("start-bench");
    StartOnce(data);
    double best = Math::Infinity;
    for (int start = 0; start < Starts; ++start)
        best = std::min(best, StartOnce(data));
    fmt::print("start_to_menu_ms {:.0f} ms\n", best);
}
