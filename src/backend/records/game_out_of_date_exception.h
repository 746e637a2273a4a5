#pragma once

#include <stdexcept>

namespace Backend {

/// Saved data was written by a newer version of the game.
struct GameOutOfDateException : std::runtime_error {
    using runtime_error::runtime_error;
    GameOutOfDateException() : runtime_error("The game is out of date") {}
};

}
