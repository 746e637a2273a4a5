#pragma once

#include "engine/engine.h"

/// Reads a setting from the encrypted store or else the plain one, and writes it to the encrypted.
namespace Core::CombinedPlayerPrefs {

void SetFloat(const std::string& key, float value);
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
float GetFloat(const std::string& key, float fallback = 0);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool HasKey(const std::string& key);
void Save();
void DeleteKey(const std::string& key);
void DeleteAll();

/// These copy a plain setting into the encrypted store; the plain one stays.
void SynchroniseFloat(const std::string& key);
void SynchroniseInt(const std::string& key);
void SynchroniseString(const std::string& key);

}
