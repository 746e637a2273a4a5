#include "support/engine_test.h"

#include "engine/base/files.h"
#include "engine/base/outside_work.h"
#include "engine/content/catalogue.h"
#include "engine/content/content_check.h"
#include "engine/content/content_folder.h"
#include "engine/content/holding.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/platform/device_settings.h"
#include "engine/platform/speakers.h"
#include "engine/ui/pointer/pointers.h"
#include "support/test_folder.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A test draws the same chances in every run, whatever ran before it in its process.
class FixedChance : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Random::Seed(1); }
};

const bool Chance = (testing::UnitTest::GetInstance()->listeners().Append(new FixedChance), true);

/// Laid over the game's content, for what the tests write.
const std::filesystem::path& TestContent() {
    static const std::filesystem::path folder = [] {
        auto own =
            std::filesystem::temp_directory_path() / fmt::format("test-{}/content", getpid());
        ContentFolder::Add(own);
        return own;
    }();
    return folder;
}

/// Whether the running test wrote content, which goes when it ends.
bool IsContentAdded = false;
/// The folders that the running test laid over the content, which go when it ends.
std::vector<std::filesystem::path> AddedFolders;

std::set<std::string> Environment() {
    std::set<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        variables.insert(*variable);
    return variables;
}

/// One number for the slot and generation of an object.
uint64_t Whole(ObjectId id) {
    return uint64_t(id.slot) << 32 | id.generation;
}

}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = Time::RealNow() + seconds; !condition(); RunFrames()) {
        if (Time::RealNow() > end)
            return false;
        OutsideWork::WaitUntilDone(std::chrono::seconds(60));
    }
    return true;
}

void EngineTest::TearDown() {
    EmptyTheScenes();
    // Before the test's content goes, which a scene on its way may be read from.
    Scenes::StartAfresh();
    // A key, a button or a finger that the test left down comes up, as when the window loses
    // focus, at the next test's first frame: a frame here would hand the test what it had left
    // under way, as a late answer's error.
    InputFeed::ReleaseAll();
    // Only what the test wrote in text: a template that an asset of the content writes in place of
    // a reference, as a screen's canvas, stays with that asset for the next test.
    for (const Ref<TreeAsset>& tree : std::vector(TreeAsset::GetAll())) {
        if (tree && Detail::IsWrittenInText(*tree) &&
            !m_Found.trees.contains(Whole(tree.GetObjectId())))
            DestroyNow(tree);
    }
    if (std::exchange(IsContentAdded, false)) {
        std::filesystem::remove_all(TestContent());
        std::filesystem::create_directories(TestContent());
        Catalogue::ListAgain();
    }
    if (!AddedFolders.empty()) {
        for (const std::filesystem::path& folder : std::exchange(AddedFolders, {}))
            ContentFolder::Remove(folder);
        Catalogue::ListAgain();
    }
    Time::SetScale(1);
    Time::SetStepLength(m_Found.stepLength);
    Random::SetRunSeed(m_Found.runSeed);
    Time::RestartPhysicsSteps();
    // As though the test had never set it: the wall clock has gone on by the real time it took.
    Time::SetUtcNow(m_Found.wall.AddSeconds(Time::RealNow() - m_Found.real));
    Application::SetServerAddress(m_Found.server);
    Application::SetPlatform(m_Found.platform);
    Screen::SetSize(int(m_Found.screen.x), int(m_Found.screen.y));
    if (Screen::GetSafeArea() != m_Found.safeArea)
        Screen::SetSafeArea(m_Found.safeArea);
    Quality::SetLevel(m_Found.quality);
    Quality::GetSettings() = m_Found.settings;
    // A picture of the next test shows its own settings, not those of the window before.
    Quality::KeepDrawnSettings(std::nullopt);
    Quality::SetRenderScale(m_Found.renderScale);
    Physics2D::Settings() = m_Found.physics2D;
    Physics3D::Settings() = m_Found.physics3D;
    if (!m_Found.speakers)
        Speakers::Close();
    if (!m_Found.quitting)
        Application::ForgetQuitting();
    const std::set<std::string> environment = Environment();
    for (const std::string& variable : environment) {
        if (!m_Found.environment.contains(variable))
            unsetenv(variable.substr(0, variable.find('=')).c_str());
    }
    for (const std::string& variable : m_Found.environment) {
        const size_t equals = variable.find('=');
        if (!environment.contains(variable))
            setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1);
    }
    InputFeed::SetTouchSupported(m_Found.touch);
    Input::SetMultiTouchEnabled(m_Found.multiTouch);
    Input::SetMouseActsAsTouch(m_Found.mouseAsTouch);
    Pointers::SetEnabled(m_Found.pointers);
}

EngineTest::~EngineTest() {
    DeviceSettings::Reload();
    Application::SetDataFolder(m_Found.dataFolder);
    std::error_code ignored;
    std::filesystem::remove_all(m_DataFolder, ignored);
}

EngineTest::Conditions EngineTest::Current() {
    Conditions found{Time::UtcNow(),
                     Time::RealNow(),
                     Application::GetServerAddress(),
                     Application::GetPlatform(),
                     Screen::GetSize(),
                     Screen::GetSafeArea(),
                     Quality::GetLevel(),
                     Quality::GetSettings(),
                     Quality::GetRenderScale(),
                     Time::GetStepLength(),
                     Random::GetRunSeed(),
                     Physics2D::Settings(),
                     Physics3D::Settings(),
                     Speakers::GetBoard() != nullptr,
                     Application::IsQuitting() || Application::IsQuitRequested(),
                     Input::IsTouchSupported(),
                     Input::IsMultiTouchEnabled(),
                     Input::IsMouseActingAsTouch(),
                     Pointers::IsEnabled()};
    found.dataFolder = Application::GetDataFolder();
    found.environment = Environment();
    for (const Ref<TreeAsset>& tree : TreeAsset::GetAll())
        found.trees.insert(Whole(tree.GetObjectId()));
    return found;
}

std::filesystem::path EngineTest::MoveIntoNewDataFolder() {
    DeviceSettings::Flush();
    const std::filesystem::path folder = NewTestFolder("data");
    Application::SetDataFolder(folder);
    DeviceSettings::Reload();
    return folder;
}

void EngineTest::EmptyTheScenes() {
    for (const Ref<Scene>& scene : Scenes::GetLoadedAndKept())
        for (const Ref<SceneObject>& root : scene->GetRoots())
            DestroyNow(root);
}

void EngineTest::AddContent(const std::string& path, std::string_view text) {
    const std::filesystem::path file = TestContent() / path;
    std::filesystem::create_directories(file.parent_path());
    Files::WriteAtomically(file, text);
    Catalogue::ListAgain();
    IsContentAdded = true;
}

void EngineTest::ListContentAfresh() {
    Catalogue::ListAgain();
}

void EngineTest::AddContentFolder(const std::filesystem::path& folder) {
    ContentFolder::Add(folder);
    AddedFolders.push_back(folder);
    Catalogue::ListAgain();
}

std::vector<std::string> EngineTest::ContentFaultsNaming(std::string_view part) {
    const int kept = memfd_create("content faults", 0);
    if (kept < 0) {
        ADD_FAILURE() << "cannot keep the content check's faults: " << strerror(errno);
        return {};
    }
    fflush(stdout);
    fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        std::string text;
        for (const std::string& fault : ContentCheck::Run())
            text.append(fault).push_back('\0');
        for (size_t done = 0; done < text.size();) {
            const ssize_t wrote = write(kept, text.data() + done, text.size() - done);
            if (wrote < 0 && errno != EINTR)
                _exit(1);
            done += size_t(std::max<ssize_t>(wrote, 0));
        }
        _exit(0);
    }
    int status = 0;
    if (child < 0)
        ADD_FAILURE() << "cannot start the content check: " << strerror(errno);
    else if (waitpid(child, &status, 0) != child)
        ADD_FAILURE() << "lost the content check: " << strerror(errno);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the content check ended "
                      << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "before its end");
    std::vector<std::string> faults;
    std::string text(lseek(kept, 0, SEEK_END), '\0');
    if (pread(kept, text.data(), text.size(), 0) != ssize_t(text.size()))
        ADD_FAILURE() << "cannot read the content check's faults: " << strerror(errno);
    close(kept);
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\0', start);
        const std::string_view fault = std::string_view(text).substr(start, end - start);
        if (fault.find(part) != fault.npos)
            faults.emplace_back(fault);
    }
    return faults;
}
