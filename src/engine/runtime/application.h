#pragma once

#include "engine/base/math/geometry.h"
#include "engine/object/event.h"
#include "engine/object/registration.h"

#include <filesystem>

namespace Engine {

enum class PlatformKind { Desktop, Android, Browser };

enum class StartUpStage {
    /// For the engine's own systems.
    Setup,
    BeforeFirstScene,
    /// After the first scene's create hooks and before its start hooks.
    AfterFirstScene,
};

/// The running program: where it keeps things, and its start, pauses and end.
class Application {
public:
    /// Runs the start-up hooks around the load of `firstScene`; with no name the scene stays empty.
    /// False when the scene cannot be loaded.
    static bool Start(std::string_view firstScene = {});
    /// The hooks of one stage run in an order that nothing may rely on. A hook runs at the first
    /// start of the process, where it wires what lasts as long; one added `atEveryStart` builds
    /// what the scenes hold, and runs at every start, since the tests of one process start the
    /// game in turn and each test's end destroys the objects of the scenes.
    static bool AddStartUpHook(StartUpStage stage, void (*hook)(), bool atEveryStart = false);

    /// Asks the program to end after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Ends the game: the components' quit hooks, `OnQuit`, `OnFinishWork`, the destruction of
    /// every scene and asset, then `OnShutDown`.
    static void ShutDown();
    static bool IsQuitting();
    /// As a new run of the process begins, as each `Start` does: nobody has asked the game to quit
    /// and it is not quitting. For a test that shut the game down and hands the process on.
    static void ForgetQuitting();

    /// Tell the components and the events below, on a real change.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    static PlatformKind GetPlatform();
    static void SetPlatform(PlatformKind platform);

    /// Created when asked for. By default the XDG data folder.
    static const std::filesystem::path& GetDataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
    /// For files that may be lost.
    static std::filesystem::path GetTemporaryFolder();

    /// The base address of the services, ending in "/"; empty when there are none.
    static const std::string& GetServerAddress();
    static void SetServerAddress(std::string address);

    static int GetTargetFrameRate();
    /// Zero or less restores the default of 60.
    static void SetTargetFrameRate(int framesPerSecond);

    [[clang::no_destroy]] static inline constinit Event<bool> OnPause;
    [[clang::no_destroy]] static inline constinit Event<bool> OnFocus;
    [[clang::no_destroy]] static inline constinit Event<> OnQuit;
    /// Work that quitting started, such as web requests, is waited for here, within a bound.
    [[clang::no_destroy]] static inline constinit Event<> OnFinishWork;
    [[clang::no_destroy]] static inline constinit Event<> OnShutDown;
};

/// The window, in pixels, with the origin at the bottom left.
class Screen {
public:
    static int GetWidth();
    static int GetHeight();
    static Vector2 GetSize();
    static float GetAspect();
    static void SetSize(int width, int height);

    /// The part that no notch or rounded corner covers. A new size resets it to the whole window.
    static Rect GetSafeArea();
    static void SetSafeArea(const Rect& area);

    [[clang::no_destroy]] static inline constinit Event<> OnResized;
};

}

/// At file scope: `LUM_START_UP(BeforeFirstScene, &Hub::Friends::Initialize)`.
#define LUM_START_UP(Stage, ...)                                                                   \
    LUM_AT_LOAD(::Engine::Application::AddStartUpHook(::Engine::StartUpStage::Stage, __VA_ARGS__))

/// At file scope, for a hook that builds an object that the run needs, as a manager in the kept
/// scene: it runs at every start, and builds only what is not there, since a start of a later
/// test in the same process finds gone what an earlier one built.
#define LUM_AT_EVERY_START(Stage, ...)                                                             \
    LUM_AT_LOAD(                                                                                   \
        ::Engine::Application::AddStartUpHook(::Engine::StartUpStage::Stage, __VA_ARGS__, true))
