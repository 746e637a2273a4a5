#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Linked programs as the driver hands them out, kept in a folder between runs, so that a later
/// start loads each in a fraction of a millisecond where it would compile it. A file holds its
/// whole key and a digest of the binary: one that was cut short, damaged or written for another
/// key or driver is thrown away, never handed to the driver.
namespace Engine::Gpu::ProgramCache {

/// Nothing is kept while it is empty, as it is at first. Tests leave it so, or give their own.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& GetFolder();

struct Binary {
    /// One of the driver's program binary formats.
    uint32_t format = 0;
    std::vector<uint8_t> bytes;

    bool operator==(const Binary&) const = default;
};

/// The device's vendor, renderer and version, and a digest of both sources: what a binary is
/// good for.
std::string KeyOf(std::string_view vertexSource, std::string_view fragmentSource);

/// The binary kept for `key`, if there is one that is whole. A file that is not is removed.
std::optional<Binary> Find(const std::string& key);
/// Keeps `binary` for `key`, in place of what was kept. A folder that cannot be written to gets a
/// warning in the log; the game goes on without it.
void Keep(const std::string& key, const Binary& binary);
/// For a binary that the driver refused.
void Forget(const std::string& key);

/// Where the binary for `key` is kept; empty without a folder.
std::filesystem::path FileOf(const std::string& key);

}
