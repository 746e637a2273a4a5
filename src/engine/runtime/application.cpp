#include "engine/runtime/application.h"

#include "engine/content/assets.h"
#include "engine/object/describe.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

#include <malloc.h>

LUM_DESCRIBE_ENUM(Engine::PlatformKind, Desktop, Android, Browser)

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int DefaultFrameRate = 60;
/// Once the game has started, blocks of this size or more are mapped apart and go back to the
/// system as soon as they are freed. By default the allocator raises the bar to the largest block
/// freed so far, after which a crowd's atlas or a scene's meshes, freed among small blocks that
/// stay, would be held for good. The start, whose large blocks come and go, is quicker without.
constexpr int MappedBlockBytes = 128 * 1024;
/// Free memory at the top of the heap beyond this goes back to the system.
constexpr int KeptHeapTopBytes = 4 * 1024 * 1024;

void GiveLargeBlocksBack() {
    mallopt(M_MMAP_THRESHOLD, MappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTopBytes);
}

struct State {
    bool quitRequested = false;
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    PlatformKind platform = PlatformKind::Desktop;
    fs::path dataFolder;
    std::string serverAddress;
    int frameRate = DefaultFrameRate;
    int width = 1280;
    int height = 720;
    std::optional<Rect> safeArea;
};

State Current;

struct StartUpHook {
    void (*run)();
    bool atEveryStart;
};

std::vector<StartUpHook>& HooksOf(StartUpStage stage) {
    static std::map<StartUpStage, std::vector<StartUpHook>> hooks;
    return hooks[stage];
}

/// Only those that run at every start stay for the next.
void RunHooks(StartUpStage stage) {
    for (const StartUpHook& hook : std::exchange(HooksOf(stage), {})) {
        Guarded(hook.run);
        if (hook.atEveryStart)
            HooksOf(stage).push_back(hook);
    }
}

fs::path DefaultDataFolder() {
    if (const char* data = getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "lumtree";
    const char* home = getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/lumtree";
}

const fs::path& Created(const fs::path& folder) {
    // Whoever writes there reports the failure.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

}

bool Application::Start(std::string_view firstScene) {
    // A run that starts after another one's shut down, as tests in one process do, ends with a
    // shut down of its own, and nobody has asked it to quit yet.
    ForgetQuitting();
    RunHooks(StartUpStage::Setup);
    RunHooks(StartUpStage::BeforeFirstScene);
    if (!firstScene.empty() && !Scenes::LoadNow(firstScene))
        return false;
    RunHooks(StartUpStage::AfterFirstScene);
    GiveLargeBlocksBack();
    return true;
}

bool Application::AddStartUpHook(StartUpStage stage, void (*hook)(), bool atEveryStart) {
    HooksOf(stage).push_back({hook, atEveryStart});
    return true;
}

void Application::RequestQuit() {
    Current.quitRequested = true;
}
bool Application::IsQuitRequested() {
    return Current.quitRequested;
}
bool Application::IsQuitting() {
    return Current.quitting;
}
void Application::ForgetQuitting() {
    Current.quitting = false;
    Current.quitRequested = false;
}

void Application::ShutDown() {
    if (std::exchange(Current.quitting, true))
        return;
    Lifecycle::ReportQuit();
    OnQuit.RaiseGuarded();
    OnFinishWork.RaiseGuarded();
    Scenes::DestroyEverything();
    Assets::DisableAll();
    Graveyard::FinishDoomed();
    Graveyard::FreeMemory();
    OnShutDown.RaiseGuarded();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(Current.paused, paused) == paused)
        return;
    Lifecycle::ReportPause(paused);
    OnPause.RaiseGuarded(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(Current.focused, focused) == focused)
        return;
    Lifecycle::ReportFocus(focused);
    OnFocus.RaiseGuarded(focused);
}

bool Application::IsPaused() {
    return Current.paused;
}
bool Application::IsFocused() {
    return Current.focused;
}
PlatformKind Application::GetPlatform() {
    return Current.platform;
}
void Application::SetPlatform(PlatformKind platform) {
    Current.platform = platform;
}

const fs::path& Application::GetDataFolder() {
    if (Current.dataFolder.empty())
        SetDataFolder(DefaultDataFolder());
    return Current.dataFolder;
}

void Application::SetDataFolder(const fs::path& folder) {
    Current.dataFolder = Created(fs::absolute(folder));
}

fs::path Application::GetTemporaryFolder() {
    return Created(GetDataFolder() / "Temp");
}

const std::string& Application::GetServerAddress() {
    return Current.serverAddress;
}

void Application::SetServerAddress(std::string address) {
    if (!address.empty() && !address.ends_with('/'))
        address += '/';
    Current.serverAddress = std::move(address);
}

int Application::GetTargetFrameRate() {
    return Current.frameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Current.frameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

int Screen::GetWidth() {
    return Current.width;
}
int Screen::GetHeight() {
    return Current.height;
}
Vector2 Screen::GetSize() {
    return {float(Current.width), float(Current.height)};
}
float Screen::GetAspect() {
    return float(Current.width) / float(Current.height);
}

void Screen::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == Current.width && height == Current.height)
        return;
    Current.width = width;
    Current.height = height;
    Current.safeArea.reset();
    OnResized.RaiseGuarded();
}

Rect Screen::GetSafeArea() {
    return Current.safeArea.value_or(Rect{0, 0, float(Current.width), float(Current.height)});
}

void Screen::SetSafeArea(const Rect& area) {
    Current.safeArea = area;
    OnResized.RaiseGuarded();
}

}
