#pragma once

#include "engine/base/math/vector.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

/// The command line is wrong.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One option of a program. `take` throws a UsageError that says what the value should be.
struct Option {
    std::string name;
    /// What the help calls the value; empty for a switch.
    std::string valueName;
    std::string help;
    std::function<void(const std::string& value)> take;
};

/// Reads "--name value" and "--name=value". False when `--help` was asked for and has been printed.
bool ReadOptions(std::string_view summary, const std::vector<Option>& options,
                 std::span<char* const> arguments);

/// These throw a UsageError for anything else.
int ParseInteger(std::string_view text);
/// "1280x720".
Engine::Vector2Int ParseSize(std::string_view text);

/// Runs a program's body. What it throws becomes one line on standard error and the exit code: 2
/// for a wrong command line, else 1.
int RunProgram(std::string_view name, const std::function<void()>& body);

}
