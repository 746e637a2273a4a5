#pragma once

#include <string>

/// The desktop's clipboard. With no window it is one of the game's own.
namespace Engine::Clipboard {

void SetText(const std::string& text);
std::string GetText();

}
