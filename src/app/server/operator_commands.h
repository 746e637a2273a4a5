#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Services {

/// The command line makes no sense.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Runs one command, such as `ban NAME on`, on the database of a data folder.
void RunOperatorCommand(const std::filesystem::path& dataFolder,
                        const std::vector<std::string>& words);

}
