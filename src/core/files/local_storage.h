#pragma once

#include "engine/engine.h"

/// Whole files under the data folder. Failures throw, but for those of `CreateFolder`.
namespace Core::LocalStorage {

std::string GetFullPath(std::string_view a_FileName);
void SaveBytes(const std::string& path, ByteSpan bytes);
void SaveString(const std::string& path, std::string_view text);
/// Both are empty for a missing file.
Bytes ReadBytes(const std::string& path);
std::string ReadString(const std::string& path);
bool HasFileAtPath(const std::string& path);
/// Those directly in the folder, by name.
std::vector<std::string> GetAllFilesAtPath(const std::string& path);
void DeleteFileAtPath(const std::string& path);
void DeleteFolder(const std::string& path);
/// What follows the last "/" is taken for a file's name.
void CreateFolder(const std::string& newFolder);

}
