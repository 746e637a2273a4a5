#pragma once

#include "engine/base/math/vector.h"

#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The game's resizable window and its drawing context. It passes what the player does on to
/// `InputFeed`.
class Window {
public:
    /// What the desktop says about the window at one moment.
    struct Status {
        /// In pixels.
        Vector2Int size;
        bool hasFocus = true;
        bool isMinimised = false;
        /// The player asked to close it since the last poll.
        bool closeRequested = false;
    };

    /// Throws std::runtime_error when there is no display or it cannot draw.
    Window(const std::string& title, Vector2Int size, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null in a program that has no window.
    static Window* GetOpen();

    /// How many of the display's refreshes a frame waits for before it shows: 0 for none, 1 for
    /// each (the default, which gives way when a frame is already late), 2 for every other, up to
    /// 4. Kept for a window opened later.
    static void SetVerticalSyncCount(int count);
    static int GetVerticalSyncCount();

    Status Poll();
    /// Shows what was drawn.
    void Present();
    void SetFullscreen(bool fullscreen);
    void SetSize(Vector2Int size);

    /// Of the display that the window is on: its resolutions, the smallest first, and its pixels to
    /// the inch, or 0 when it does not tell.
    std::vector<Vector2Int> GetResolutions() const;
    float GetDpi() const;

private:
    void Close();
    void HandleWindowEvent(const SDL_Event& event);
    void HandlePointerEvent(const SDL_Event& event) const;
    Vector2 ToScreen(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    Status m_Status;
};

}
