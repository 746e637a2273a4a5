#pragma once

#include <filesystem>
#include <string>

/// Small values that stay on this device between runs, in "settings.json" in the data folder. A
/// change is written within a second, and at pause and quit. A key that holds another kind of value
/// than the one asked for reads as the fallback. Main thread only.
namespace Engine::DeviceSettings {

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetText(const std::string& key, std::string value);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetText(const std::string& key, std::string_view fallback = {});

bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

/// Writes the changes now. A failure is logged, and they are tried again later.
bool Flush();
/// Drops what is in memory, changes included; the next use reads the file.
void Reload();
std::filesystem::path GetFile();

}
