/*
 * Saves, reads, lists and deletes whole files by path. Text and bytes share one route each way:
 * SaveString hands its text to SaveBytes, and ReadBytes converts what ReadString has loaded.
 * Nothing is held between calls, and no call adds the data folder by itself, so callers that want
 * it build their path with GetFullPath first.
 */
#include "core/files/local_storage.h"

#include "engine/base/files.h"

namespace Core::LocalStorage {

namespace fs = std::filesystem;

std::string GetFullPath(std::string_view a_FileName) {
    return fmt::format("{}/{}", Application::GetDataFolder().string(), a_FileName);
}

void SaveBytes(const std::string& path, ByteSpan bytes) {
    CreateFolder(path);
    Files::WriteAtomically(path, bytes);
}

void SaveString(const std::string& path, std::string_view text) {
    SaveBytes(path, ViewAsBytes(text));
}

Bytes ReadBytes(const std::string& path) {
    return ToBytes(ReadString(path));
}

std::string ReadString(const std::string& path) {
    const std::optional<std::string> text = Files::ReadAll(path);
    // A missing file gives "", just as an empty one does; only a file that exists but yielded no
    // text throws.
    if (!text && HasFileAtPath(path))
        throw std::runtime_error(fmt::format("{} cannot be read.", path));
    return text.value_or("");
}

bool HasFileAtPath(const std::string& path) {
    return Files::Exists(path);
}

std::vector<std::string> GetAllFilesAtPath(const std::string& path) {
    std::vector<std::string> files;
    std::error_code missing;
    // Given an error code, a folder that cannot be opened yields an empty range, and so an empty
    // list, instead of throwing. The iteration order is unspecified, hence the sort below.
    for (const fs::directory_entry& entry : fs::directory_iterator(path, missing)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void DeleteFileAtPath(const std::string& path) {
    if (HasFileAtPath(path))
        fs::remove(path);
}

void DeleteFolder(const std::string& path) {
    if (fs::is_directory(path))
        fs::remove_all(path);
}

void CreateFolder(const std::string& newFolder) {
    // Both "/data/saves/a.bin" and "/data/saves/" give "/data/saves" here. A folder that already
    // exists is no error.
    const fs::path folder = (fs::path("/") / newFolder).parent_path();
    std::error_code error;
    if (fs::create_directories(folder, error); error)
        Log::Error("Exception caught creating directory [{}] - Exception is: {}", folder.string(),
                   error.message());
}

}
