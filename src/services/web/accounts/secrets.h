#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Services {

/// Argon2id with a fresh salt. It takes tens of milliseconds: hold no transaction meanwhile.
std::string HashPassword(std::string_view password);
bool IsPassword(const std::string& hash, std::string_view password);

/// Unguessable; two digits a byte.
std::string RandomHex(size_t byteCount);
uint32_t RandomBelow(uint32_t limit);

}
