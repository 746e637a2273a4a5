#pragma once

#include "engine/base/value.h"

#include <filesystem>
#include <mutex>

namespace Services {

using namespace Engine;

/// The files in the data folder that take what would otherwise leave the machine: analytics, bug
/// reports and e-mails. Any thread may write.
class Sinks {
public:
    explicit Sinks(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// Adds one line of JSON to a log. A full log replaces "<name>.old" and starts afresh.
    void Append(std::string_view logName, const Value& entry);
    /// Writes a file; `path` is relative to the data folder and never comes from a request.
    void Write(const std::filesystem::path& path, std::string_view content) const;

private:
    std::filesystem::path m_Folder;
    std::mutex m_Mutex;
};

}
