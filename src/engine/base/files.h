#pragma once

#include "engine/base/bytes.h"

#include <filesystem>

/// Whole-file reading and crash-safe writing.
namespace Engine::Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
std::optional<Bytes> ReadBytes(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it over `path`, making missing folders first.
/// Throws std::system_error on failure, and the old file is then untouched.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);
void WriteAtomically(const std::filesystem::path& path, ByteSpan content);

/// Removes the temporary files that writes cut off by a crash left in `folder` and below it, and
/// tells how many there were. Only for a folder that no other write is using. Never throws.
int RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// Whether a regular file is there. Never throws.
bool Exists(const std::filesystem::path& path);
/// Whether there was a file to remove. Never throws.
bool Remove(const std::filesystem::path& path);

/// Renames an unreadable file to "<name>.damaged" (numbered when that is taken), so that no later
/// write destroys it. Returns the new path; throws on failure.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// Whether `name` names a file inside a folder and nothing else: no separator, not "." or "..".
bool IsPlainName(std::string_view name);
/// Whether `path` lies within `folder` once links and ".." are resolved.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

}
