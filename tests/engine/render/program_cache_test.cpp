/*
 * Checks that linked shader programs are kept on disk, loaded again, and rebuilt from their
 * sources when the kept file is unusable. Each draw creates a fresh program, so what one draw
 * passes to the next goes through the cache folder. The link counters tell a real link from a
 * loaded one, and the pixel drawn shows that both give the same result.
 */
#include "engine/base/files.h"
#include "engine/base/packed_bytes.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/program_cache.h"
#include "support/engine_test.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Corners = "layout(location = 0) in vec2 p;"
                                "void main() { gl_Position = vec4(p, 0.0, 1.0); }";
constexpr const char* Tinted = "uniform vec4 tint; out vec4 color; void main() { color = tint; }";
constexpr const char* Doubled =
    "uniform vec4 tint; out vec4 color; void main() { color = min(tint * 2.0, 1.0); }";

/// Each test keeps its programs in a folder of its own, which does not exist yet, and counts the
/// links from its start; it hands on the folder that the cache kept before it.
class ProgramCaching : public EngineTest {
protected:
    ProgramCaching() {
        Gpu::ProgramCache::SetFolder(m_Folder);
        Gpu::GetStatistics() = {};
    }

    ~ProgramCaching() override {
        Gpu::ProgramCache::SetFolder(m_FolderBefore);
        // Passing an error code keeps a failed removal from throwing out of the destructor. The
        // parent goes too, since the cache folder is nested in the test's own.
        std::error_code ignored;
        fs::remove_all(m_Folder.parent_path(), ignored);
    }

    /// What a new program of `fragment` draws for a tint of dark red.
    static Color32 DrawnBy(const char* fragment) {
        // The program lives for this call alone, so a second call with the same sources has to
        // link or load again. A tint of 0.4 reads back as 0.4 × 255 = 102, or 204 when the shader
        // doubles it.
        Gpu::Program program(Corners, fragment);
        const Gpu::Target target(2, 2);
        const Gpu::TargetScope scope(target);
        program.Use();
        program.Set("tint", Color(0.4f, 0, 0, 1));
        Gpu::SetState({.blend = Gpu::Blend::Opaque});
        Gpu::DrawFullViewport();
        return target.Read().At(0, 0);
    }

    std::vector<fs::path> KeptFiles() const {
        std::vector<fs::path> files;
        // Iterating throws if the folder does not exist, so something must have been kept before.
        // The order of the files is unspecified.
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder))
            files.push_back(entry.path());
        return files;
    }

    /// The file of the one program kept so far, and the key written in it.
    std::pair<fs::path, std::string> TheKept() const {
        const std::vector<fs::path> files = KeptFiles();
        EXPECT_EQ(files.size(), 1u);
        const std::string bytes = Files::ReadAll(files.at(0)).value();
        PackedReader reader(bytes);
        // Texts are read in sequence, so the first must be consumed to reach the key behind it.
        reader.GetText();
        return {files.at(0), reader.GetText()};
    }

    // Member initialisers run before the constructor's body, so this reads the earlier folder
    // before SetFolder replaces it.
    const fs::path m_FolderBefore = Gpu::ProgramCache::GetFolder();
    const fs::path m_Folder = NewTestFolder("programs") / "shaders";
};

const Color32 DarkRed(102, 0, 0);

using Damage = void (*)(const fs::path& file, const std::string& key);

void CutShort(const fs::path& file, const std::string&) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

void Emptied(const fs::path& file, const std::string&) {
    fs::resize_file(file, 0);
}

void OneByteChanged(const fs::path& file, const std::string&) {
    std::string bytes = Files::ReadAll(file).value();
    // One flipped bit leaves the length as it was, so the file's size cannot give the damage away.
    bytes[bytes.size() - 3] ^= 0x40;
    Files::WriteAtomically(file, bytes);
}

void AnotherProgramsFile(const fs::path& file, const std::string&) {
    const fs::path own = file.parent_path() / "own";
    // Moving the first file aside leaves the second program's file as the only other one in the
    // folder. It then takes the first one's name while still holding its own key and binary.
    fs::rename(file, own);
    // Another program's binary, whose file takes the place of the first one's.
    Gpu::Program other(Corners, Doubled);
    other.Use();
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path() != own)
            fs::rename(entry.path(), file);
    fs::remove(own);
}

void RefusedByTheDriver(const fs::path&, const std::string& key) {
    // Whole and of the driver's format, but no program that the driver made.
    const Gpu::ProgramCache::Binary kept = Gpu::ProgramCache::Find(key).value();
    // Storing through the cache itself yields a well-formed file with the right key, format and
    // length, so the fault shows only when the driver is given the bytes.
    Gpu::ProgramCache::Keep(key, {kept.format, std::vector<uint8_t>(kept.bytes.size(), 0x5A)});
}

void OfAFormatTheDriverLacks(const fs::path&, const std::string& key) {
    Gpu::ProgramCache::Binary kept = Gpu::ProgramCache::Find(key).value();
    kept.format ^= 0x7F00;
    Gpu::ProgramCache::Keep(key, kept);
}

}

TEST_F(ProgramCaching, AProgramLinkedOnceIsLoadedAfterwardsAndDrawsTheSame) {
    EXPECT_EQ(DrawnBy(Tinted), DarkRed);
    EXPECT_EQ(Gpu::GetStatistics().links, 1);
    const auto [file, key] = TheKept();
    // With the device's name in the key, a binary kept for one device is not found under another's
    // name.
    EXPECT_NE(key.find(Gpu::DeviceName()), std::string::npos);

    EXPECT_EQ(DrawnBy(Tinted), DarkRed);
    EXPECT_EQ(Gpu::GetStatistics().links, 1);
    EXPECT_EQ(Gpu::GetStatistics().loadedLinks, 1);
    // Other sources are another program.
    EXPECT_EQ(DrawnBy(Doubled), Color32(204, 0, 0));
    EXPECT_EQ(Gpu::GetStatistics().links, 2);
    EXPECT_EQ(KeptFiles().size(), 2u);
}

TEST_F(ProgramCaching, ADamagedStaleOrRefusedBinaryIsMadeAgainFromTheSources) {
    const std::pair<const char*, Damage> damages[] = {
        {"cut short", CutShort},
        {"emptied", Emptied},
        {"one byte changed", OneByteChanged},
        {"another program's", AnotherProgramsFile},
        {"refused by the driver", RefusedByTheDriver},
        {"of a format the driver lacks", OfAFormatTheDriverLacks},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each case starts without the files of the one before, as TheKept expects exactly one.
        fs::remove_all(m_Folder);
        DrawnBy(Tinted);
        // The key is read before the damage, because afterwards the file may no longer hold it.
        const auto [file, key] = TheKept();
        damage(file, key);

        // Clearing the counters leaves out the link that filled the cache, so the 1 below is the
        // rebuild.
        Gpu::GetStatistics() = {};
        EXPECT_EQ(DrawnBy(Tinted), DarkRed);
        EXPECT_EQ(Gpu::GetStatistics().links, 1);
        EXPECT_EQ(Gpu::GetStatistics().loadedLinks, 0);
        // What was made again is kept in its place, and taken the next time.
        EXPECT_EQ(TheKept().first, file);
        EXPECT_EQ(DrawnBy(Tinted), DarkRed);
        EXPECT_EQ(Gpu::GetStatistics().loadedLinks, 1);
    }
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(ProgramCaching, WithoutAFolderOrWithOneThatCannotBeWrittenTheGameStillDraws) {
    Gpu::ProgramCache::SetFolder({});
    EXPECT_EQ(DrawnBy(Tinted), DarkRed);
    EXPECT_FALSE(fs::exists(m_Folder));

    // A plain file at this path makes it impossible to create a folder beneath it, so keeping the
    // program fails while linking and drawing go on.
    Files::WriteAtomically(m_Folder, "a file where the folder should be");
    Gpu::ProgramCache::SetFolder(m_Folder / "shaders");
    EXPECT_EQ(DrawnBy(Tinted), DarkRed);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("cannot be kept")));
}
