#pragma once

#include <filesystem>
#include <string_view>

/// A new empty folder among the test's temporary files, named after `name`, so that no two tests
/// of one process share one.
std::filesystem::path NewTestFolder(std::string_view name);

/// A new empty folder, as `NewTestFolder` makes, for the rest of the program: the program goes on
/// in a child process, and the one that called this waits for it, passing on the signals that end
/// a program, takes the folder away however the child ended, and ends as it did. As the test
/// runner keeps each test's folder, so that no run that fails, throws or is stopped leaves one
/// behind. Call it before any thread starts: the child has only the thread that called it.
std::filesystem::path FolderOfTheRun(std::string_view name);
