/*
 * Claims a folder for one running program by holding an exclusive flock on a file in it from
 * construction to destruction.
 */
#include "app/launch/data_folder.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace App {

DataFolder::DataFolder(const std::filesystem::path& path)
    : m_Path(std::filesystem::absolute(path)) {
    std::error_code error;
    std::filesystem::create_directories(m_Path, error);
    // The descriptor stays -1 if the folder cannot be made, is not writable or the file cannot be
    // opened, so one check covers all three.
    if (!error && access(m_Path.c_str(), W_OK) == 0)
        m_LockFile = open((m_Path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_LockFile < 0)
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}",
                                             m_Path.string(),
                                             error ? error.message() : strerror(errno)));
    if (flock(m_LockFile, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // by hand.
        close(m_LockFile);
        throw std::runtime_error(
            fmt::format("the data folder {} is in use by another Lumtree; --data picks another",
                        m_Path.string()));
    }
    // Ours alone now, so whatever a killed run was writing can go.
    if (const int removed = Engine::Files::RemoveUnfinishedWrites(m_Path))
        Engine::Log::Info("Removed {} unfinished writes from the data folder", removed);
}

DataFolder::~DataFolder() {
    close(m_LockFile);
}

}
