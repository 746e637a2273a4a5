#pragma once

#include <string>

/// What machine the game runs on, for bug reports and statistics.
namespace Engine::DeviceInfo {

std::string GetModel();
std::string GetOperatingSystem();
int GetProcessorCount();
int GetMemoryMegabytes();
/// 32 hexadecimal digits, made at random once for each data folder; it tells nothing of the
/// machine.
std::string GetIdentifier();

}
