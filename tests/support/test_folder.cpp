#include "support/test_folder.h"

#include <unistd.h>

std::filesystem::path NewTestFolder(std::string_view name) {
    std::string folder = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", name);
    if (!mkdtemp(folder.data()))
        throw std::runtime_error(fmt::format("Cannot make {}: {}", folder, strerror(errno)));
    return folder;
}
