#pragma once

#include "engine/engine.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"
#include "support/log_watch.h"

using namespace Lumtree;

/// The base of tests that run on the engine. An error line that the test does not take fails it.
/// Start-up hooks run only if the test calls `Application::Start`.
class EngineTest : public testing::Test {
protected:
    /// An active object in the scene, written as in a template file.
    static Ref<SceneObject> Spawn(std::string_view yaml, Ref<SceneObject> parent = {}) {
        return Instantiate(Template::Parse(yaml), parent);
    }

    /// A new object with one component.
    template <class T>
    static Ref<T> Spawn() {
        return SceneObject::Create("Test")->AddComponent<T>();
    }

    static void RunFrames(int count = 1) { FrameLoop::RunFrames(count); }
    static void RunFor(double seconds) { FrameLoop::RunFor(seconds); }

    /// Runs frames until `condition` holds; false if it does not within `seconds` of game clock.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Adds a file to this test's content, such as "props/chest.template.yaml", which goes when the
    /// test ends.
    static void AddContent(const std::string& path, std::string_view text);
    /// Lists the content afresh, so that the test finds none of it read, as a game's first start
    /// does, whatever the tests before it read.
    static void ListContentAfresh();
    /// Lays a folder over the game's content, as a journey's own content is, which goes when the
    /// test ends; what the test loaded from the content is read afresh after it.
    static void AddContentFolder(const std::filesystem::path& folder);

    /// The content check's faults that hold `part`, as a file's or an object's name. The check runs
    /// in a child of the test's process, which takes away with it what the check logs and all that
    /// it loads, as the pictures of models that would wait to be drawn in the next frame.
    std::vector<std::string> ContentFaultsNaming(std::string_view part);

    /// Destroys the objects of every loaded and kept scene at once.
    static void EmptyTheScenes();

    /// A test hands on to the next one in its process one empty scene, no scene load waiting, no
    /// template that it spawned from text, no key, button or finger held, a game that quits only
    /// if it was quitting before, the physics steps laid out afresh from its last frame, as a new
    /// process lays them out from its first, and the game clock's pace, the length of a physics
    /// step, the run's seed, the wall clock, the server's address, the platform, the screen, how it
    /// reads touches, whether the pointers work the interface, the drawing quality, the physics,
    /// the speakers and the environment's variables as it found them.
    void TearDown() override;
    /// What the test wrote in its data folder, which is a new one, goes, and the device's settings
    /// are read from the folder before it again.
    ~EngineTest() override;

    LogWatch m_Log;

private:
    struct Conditions {
        /// The wall time, and the real time at which it was read.
        DateTime wall;
        double real;
        std::string server;
        PlatformKind platform;
        Vector2 screen;
        Rect safeArea;
        int quality;
        Quality::Settings settings;
        Vector2 renderScale;
        float stepLength;
        std::optional<int32_t> runSeed;
        PhysicsSettings physics2D;
        PhysicsSettings physics3D;
        bool speakers;
        bool quitting;
        bool touch;
        bool multiTouch;
        bool mouseAsTouch;
        bool pointers;
        std::filesystem::path dataFolder;
        /// Each variable of the environment, as NAME=value.
        std::set<std::string> environment;
        /// The trees that were read, by slot and generation.
        std::unordered_set<uint64_t> trees;
    };
    static Conditions Current();
    /// A new data folder, whose settings the device reads afresh, as a test's process of its own
    /// has.
    static std::filesystem::path MoveIntoNewDataFolder();

    const Conditions m_Found = Current();
    const std::filesystem::path m_DataFolder = MoveIntoNewDataFolder();
};
