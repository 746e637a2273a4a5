// A save must survive the game being killed in the middle of writing it, a full disk and a folder
// that cannot be written: whatever happens, the next start finds the last save or the one before.

#include "core/save/vyx_save_parser.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

namespace {

constexpr int Kills = 200;
/// Large enough that writing takes a while, so that most kills land inside a write.
constexpr size_t PageBytes = 256 << 10;
constexpr const char* SaveName = "profileData";

std::string PageOf(int64_t counter) {
    return std::string(PageBytes, char('a' + counter % 26));
}

vyxSaveParser::SavePointer SaveOf(int64_t counter) {
    auto save = std::make_shared<vyxSaveFile>(SaveName);
    save->Set("Counter", Value(counter));
    save->Set("Page", Value(PageOf(counter)));
    return save;
}

/// Saves ever higher counters from `first` on, and reports each save once it has returned.
[[noreturn]] void SaveForever(int64_t first, int reports) {
    for (int64_t counter = first;; ++counter) {
        vyxSaveParser::SaveBinaryToDisk(SaveOf(counter));
        if (write(reports, &counter, sizeof counter) != sizeof counter)
            _exit(1);
    }
}

class SavesUnderFaults : public EngineTest {
protected:
    static std::filesystem::path File() {
        return Application::GetDataFolder() / "Saves" / (std::string(SaveName) + ".vyxsf");
    }

    /// The counter of the save on the disk, checked whole; -1 when there is none.
    int64_t Load() {
        auto save = std::make_shared<vyxSaveFile>(SaveName);
        if (!vyxSaveParser::LoadFileBinaryFromDisk(save))
            return -1;
        const int64_t counter = save->Get("Counter").LongOr(-1);
        EXPECT_EQ(save->Get("Page").AsText(), PageOf(counter)) << "a save of two writes";
        return counter;
    }

    /// How long one save takes on this machine at the moment, so that the kills can be spread
    /// over a few writes however fast or busy the machine is.
    static std::chrono::microseconds TimeOfOneSave() {
        constexpr int Samples = 5;
        const auto start = std::chrono::steady_clock::now();
        for (int sample = 0; sample < Samples; ++sample)
            vyxSaveParser::SaveBinaryToDisk(SaveOf(0));
        const auto taken = std::chrono::steady_clock::now() - start;
        std::filesystem::remove(File());
        return std::chrono::duration_cast<std::chrono::microseconds>(taken / Samples);
    }

    /// Runs `attempt` in a process of its own, as a user who may not write where root could.
    static bool SucceedsAsAnotherUser(const std::function<void()>& attempt) {
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            try {
                attempt();
            } catch (const std::exception&) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

}

TEST_F(SavesUnderFaults, EachStartAfterAKillFindsTheLastOrThePreviousSave) {
    std::mt19937 chance(7);
    // Microseconds, up to the time of a few whole saves.
    std::uniform_int_distribution<int64_t> pause(
        0, 4 * std::max<int64_t>(TimeOfOneSave().count(), 1000));
    int64_t stored = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(reports[0]);
            SaveForever(stored + 1, reports[1]);
        }
        close(reports[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(chance)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int64_t reported = stored;
        for (int64_t counter = 0; read(reports[0], &counter, sizeof counter) == sizeof counter;)
            reported = counter;
        close(reports[0]);

        const int64_t loaded = Load();
        if (loaded < 0 && reported == 0)
            continue;
        ASSERT_TRUE(loaded == reported || loaded == reported + 1)
            << "kill " << kill << ": saved " << reported << ", found " << loaded;
        stored = loaded;
    }
    EXPECT_THAT(m_Log.TakeErrors(), testing::IsEmpty());
    EXPECT_GT(stored, Kills / 10) << "some kills should fall after whole writes";
    EXPECT_GT(Files::RemoveUnfinishedWrites(Application::GetDataFolder()), 0)
        << "some kills should fall inside writes";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(File().parent_path()), {}), 1)
        << "only the save is left";
}

TEST_F(SavesUnderFaults, AFullDiskKeepsTheOldSave) {
    vyxSaveParser::SaveBinaryToDisk(SaveOf(1));
    signal(SIGXFSZ, SIG_IGN);
    const rlimit small{PageBytes / 4, RLIM_INFINITY};
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(vyxSaveParser::SaveBinaryToDisk(SaveOf(2)), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(Files::RemoveUnfinishedWrites(Application::GetDataFolder()), 0)
        << "a failed write cleans up after itself";
}

TEST_F(SavesUnderFaults, AFolderThatCannotBeWrittenKeepsTheOldSave) {
    vyxSaveParser::SaveBinaryToDisk(SaveOf(1));
    for (auto folder = File().parent_path(); folder != folder.root_path();
         folder = folder.parent_path())
        std::filesystem::permissions(folder, std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
    std::filesystem::permissions(File(), std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(File().parent_path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(SucceedsAsAnotherUser([] { vyxSaveParser::SaveBinaryToDisk(SaveOf(2)); }));
    EXPECT_EQ(Load(), 1);
}

TEST(UnfinishedWrites, AreFoundBelowTheFolderAndNothingElseGoes) {
    const auto folder = std::filesystem::temp_directory_path() / "unfinished";
    std::filesystem::create_directories(folder / "Saves");
    Files::WriteAtomically(folder / "Saves/keep.vyxsf", "kept");
    Files::WriteAtomically(folder / "Saves/.writing-AbC123", "cut off");
    Files::WriteAtomically(folder / ".writing-xyz", "cut off");
    EXPECT_EQ(Files::RemoveUnfinishedWrites(folder), 2);
    EXPECT_EQ(Files::ReadAll(folder / "Saves/keep.vyxsf"), "kept");
    EXPECT_EQ(Files::RemoveUnfinishedWrites(folder / "missing"), 0);
}
