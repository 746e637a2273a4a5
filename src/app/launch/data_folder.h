#pragma once

#include <filesystem>

namespace App {

/// The folder of one player's saves and settings, kept from other copies of the game while this
/// object lives. The system frees it however the program ends.
class DataFolder {
public:
    /// Makes the folder when it is missing. Throws when it is unwritable or in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& GetPath() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    int m_LockFile = -1;
};

}
