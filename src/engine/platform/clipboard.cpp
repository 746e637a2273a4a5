/*
 * Text is kept in memory as well as handed to SDL, so it can still be read back while there is no
 * video subsystem.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace Engine::Clipboard {

namespace {

std::string OwnText;

}

void SetText(const std::string& text) {
    OwnText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
}

std::string GetText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return OwnText;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}
