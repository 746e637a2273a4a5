#pragma once

#include <string>

namespace Services {

// Each refuses with 422 and the text that the registration screen looks for.

void CheckEmailAddress(const std::string& address);
void CheckPassword(const std::string& password);

constexpr size_t MaxUserNameLength = 64;
/// Bounds what is read of a password or an address before its own rule is applied.
constexpr size_t MaxCredentialLength = 4096;

}
