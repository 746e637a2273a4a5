#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The names of the functions that hold each of `addresses`, as the linker wrote them, and empty
/// where none is known. The programs export no names, which keeps what they load small, so the
/// names of their own functions come from the symbol table that stays in the file on disk, read
/// for the call and let go after it.
std::vector<std::string> CodeNamesOf(std::span<void* const> addresses);

}
