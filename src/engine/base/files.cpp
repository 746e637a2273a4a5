/*
 * Reads whole files and replaces them so that a crash leaves either the old content or the new. A
 * write goes to a temporary file in the target's folder, is synced, then renamed over the target.
 * Writes cut off midway leave files with a known prefix, by which RemoveUnfinishedWrites finds
 * them.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine::Files {

namespace {

namespace fs = std::filesystem;

/// What the temporary files of `WriteAtomically` are called, before their random part.
constexpr std::string_view UnfinishedPrefix = ".writing-";

/// Closes its file descriptor on the way out.
struct OpenFile {
    // Negative when opening failed, and then there is nothing to close.
    int descriptor;

    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }
};

bool WriteAndSync(int descriptor, std::string_view content) {
    // One write may take only part of the content, so the loop goes on with the rest. An
    // interrupted call removes nothing and is tried again.
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(size_t(std::max<ssize_t>(written, 0)));
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    return fsync(descriptor) == 0;
}

}

std::optional<std::string> ReadAll(const fs::path& path) {
    const OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.descriptor < 0)
        return std::nullopt;
    std::string content;
    char block[65536];
    // 0 marks the end of the file; -1 counts as true and is sorted out inside.
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count > 0)
            content.append(block, size_t(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

std::optional<Bytes> ReadBytes(const fs::path& path) {
    if (const auto content = ReadAll(path))
        return ToBytes(*content);
    return std::nullopt;
}

void WriteAtomically(const fs::path& path, std::string_view content) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    // In the same folder, because rename cannot cross file systems. mkostemp overwrites the X's in
    // place.
    std::string temporary = folder / (std::string(UnfinishedPrefix) + "XXXXXX");
    const OpenFile file{mkostemp(temporary.data(), O_CLOEXEC)};
    if (file.descriptor < 0 || !WriteAndSync(file.descriptor, content) ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may change errno.
        const int error = errno;
        if (file.descriptor >= 0)
            unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    }

    // The new name is only safe from a power cut once its folder is synced too.
    const OpenFile listing{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (listing.descriptor >= 0)
        fsync(listing.descriptor);
}

void WriteAtomically(const fs::path& path, ByteSpan content) {
    WriteAtomically(path, ViewAsText(content));
}

int RemoveUnfinishedWrites(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(UnfinishedPrefix) &&
            entry->is_regular_file(error) && Remove(entry->path()))
            ++removed;
    }
    return removed;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Remove(const fs::path& path) {
    return unlink(path.c_str()) == 0;
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    // A rename would replace an existing file, so a free name is sought: ".damaged", then
    // ".damaged2".
    for (int number = 2; fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path.string(), number);
    fs::rename(path, aside);
    return aside;
}

bool IsPlainName(std::string_view name) {
    // The explicit length keeps the null character in the set.
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(Forbidden) == std::string_view::npos;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code pathError;
    std::error_code folderError;
    // Works for paths that do not exist yet. "/data/x" seen from "/data/saves" is "../x" and so
    // outside; the folder itself gives "." and counts as inside.
    const fs::path relative = fs::weakly_canonical(path, pathError)
                                  .lexically_relative(fs::weakly_canonical(folder, folderError));
    return !pathError && !folderError && !relative.empty() && *relative.begin() != "..";
}

}
