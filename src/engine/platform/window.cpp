/*
 * Opens the SDL window with an OpenGL ES 3 context and turns SDL's events into calls on
 * `InputFeed`. The constructor starts video, creates window and context, and then hands the
 * context to `Gpu`; the destructor undoes this in reverse. `Poll` is the way in for input: it
 * refreshes the size first, then offers each event to the window, pointer and key handlers, which
 * pick out the types they know. Positions are passed on in pixels with y growing upwards, whereas
 * SDL measures from the top. The vertical sync count lives outside the window, so it can be set
 * before one exists.
 */
#include "engine/platform/window.h"

#include "engine/input/input_feed.h"
#include "engine/render/gpu/device.h"

#include <SDL.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMTREE_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define LUMTREE_ADDRESS_SANITIZER 1
#endif

#ifdef LUMTREE_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>
#endif

namespace Engine {

namespace {

constexpr Vector2Int SmallestSize{480, 270};

Window* openWindow = nullptr;
constexpr int MostVerticalSyncs = 4;
int verticalSyncCount = 1;

/// Waits for the display's refresh as often as asked, but at a count of one not when the frame is
/// already late, where the driver can do that.
void ApplyVerticalSync() {
    // SDL takes -1 as adaptive sync and answers non-zero where that is not supported; then the
    // plain interval of 1 is set. Other counts skip the first call.
    if (verticalSyncCount != 1 || SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(verticalSyncCount);
}

// Holds the keys that lie outside the runs in `ToKey`. Several codes may share a key, as Escape
// and the back button do. SDL_Keycode is a plain int, which is why `LookUp` accepts this table
// too.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKQUOTE, Key::Backquote},
};

constexpr std::pair<int, Key> ControllerButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::ControllerA},
    {SDL_CONTROLLER_BUTTON_B, Key::ControllerB},
    {SDL_CONTROLLER_BUTTON_X, Key::ControllerX},
    {SDL_CONTROLLER_BUTTON_Y, Key::ControllerY},
    {SDL_CONTROLLER_BUTTON_START, Key::ControllerStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::ControllerBack},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::ControllerLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::ControllerRightShoulder},
};

constexpr std::pair<int, MouseButton> MouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Primary},
    {SDL_BUTTON_RIGHT, MouseButton::Secondary},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// Gives the first match, or nothing for a code that the table lacks; the callers then ignore the
// event.
template <class Meaning, size_t Count>
std::optional<Meaning> LookUp(const std::pair<int, Meaning> (&table)[Count], int code) {
    const auto found = std::ranges::find(table, code, &std::pair<int, Meaning>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

std::optional<Key> ToKey(SDL_Keycode code) {
    // Within a run the distance from its first code is added to its first key: SDLK_c is 2 past
    // SDLK_a and gives `Key::A` + 2. `Key` must therefore list the letters, the digits from 0 and
    // F1 to F12 without gaps and in this order.
    constexpr std::tuple<SDL_Keycode, SDL_Keycode, Key> Runs[] = {
        {SDLK_a, SDLK_z, Key::A}, {SDLK_0, SDLK_9, Key::Digit0}, {SDLK_F1, SDLK_F12, Key::F1}};
    for (const auto& [first, last, key] : Runs) {
        if (code >= first && code <= last)
            return static_cast<Key>(static_cast<int>(key) + code - first);
    }
    return LookUp(NamedKeys, code);
}

void FeedKey(std::optional<Key> key, bool down) {
    if (key)
        down ? InputFeed::PressKey(*key) : InputFeed::ReleaseKey(*key);
}

void HandleKeyEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // `sym` follows the keyboard's layout, so a letter key means the letter it types and not
        // its position.
        return FeedKey(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
        return InputFeed::Type(event.text.text);
    case SDL_CONTROLLERDEVICEADDED:
        // SDL sends a controller's buttons and sticks only once it is opened. Those already
        // plugged in at the start are announced by this event too.
        SDL_GameControllerOpen(event.cdevice.which);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return FeedKey(LookUp(ControllerButtons, event.cbutton.button), event.cbutton.state);
    case SDL_CONTROLLERAXISMOTION:
        // The axis runs from -32768 to 32767, so a stick pushed fully left gives very slightly
        // less than -1. SDL counts down as positive, hence the changed sign for the vertical axis.
        const float tilt = float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            InputFeed::MoveStick(Axis::Horizontal, tilt);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            InputFeed::MoveStick(Axis::Vertical, -tilt);
    }
}

// Touchpads are touch devices to SDL as well, but not direct ones; their fingers are ignored, as
// they already move the mouse.
bool IsTouchScreen(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

void HandleFingerEvent(const SDL_TouchFingerEvent& finger, Vector2Int screen) {
    if (!IsTouchScreen(finger.touchId))
        return;
    // SDL gives fingers as fractions of the window from its top left. On a screen of 1920 by 1080,
    // (0.25, 0.25) becomes (480, 810).
    const Vector2 position(finger.x * screen.x, (1 - finger.y) * screen.y);
    if (finger.type == SDL_FINGERDOWN)
        return InputFeed::PressFinger(finger.fingerId, position);
    // A lifted finger is moved first too, so that it is released where it left the screen.
    InputFeed::MoveFinger(finger.fingerId, position);
    if (finger.type == SDL_FINGERUP)
        InputFeed::ReleaseFinger(finger.fingerId);
}

void StartVideo() {
    // `Input` makes the mouse and the fingers stand in for each other by its own rules.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, the library falls back to a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    // SDL_VIDEODRIVER counts as well, since it may name a driver such as kmsdrm that needs no
    // desktop.
    const bool hasDisplay =
        getenv("DISPLAY") || getenv("WAYLAND_DISPLAY") || getenv("SDL_VIDEODRIVER");
    if (!hasDisplay)
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    // The result is not checked: without controller support the game still runs.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    // These attributes must be set before the window is created, because they decide its pixel
    // format and the kind of context it gets.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

/// The graphics driver is unloaded when the window closes, and a leak inside it could then not be
/// told from one of the game's own. In a sanitized build every library loaded so far stays until
/// the process ends, so that the leak report names it.
void KeepLibrariesForLeakReports() {
#ifdef LUMTREE_ADDRESS_SANITIZER
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // The main program is listed with an empty name and is passed over. RTLD_NOLOAD loads
            // nothing new; it just lets RTLD_NODELETE be added to a library that is already there.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}

Window::Window(const std::string& title, Vector2Int size, bool fullscreen) {
    StartVideo();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.x, size.y, flags);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        // The reason is copied before `Close`, whose SDL calls may replace it. `Close` has to be
        // called here because no destructor runs for an object whose constructor throws.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open a window with OpenGL ES 3: " + reason);
    }
    KeepLibrariesForLeakReports();
    SDL_SetWindowMinimumSize(m_Window, SmallestSize.x, SmallestSize.y);
    // The swap interval belongs to the current context, so this has to follow its creation.
    ApplyVerticalSync();
    Gpu::AdoptWindowContext();
    openWindow = this;

    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
        if (IsTouchScreen(SDL_GetTouchDevice(device)))
            InputFeed::SetTouchSupported(true);
    }
}

Window::~Window() {
    // From here on `GetOpen` gives null. `Gpu` lets go of the context while it still exists, and
    // then it is deleted.
    openWindow = nullptr;
    Gpu::ForgetContext();
    Close();
}

Window* Window::GetOpen() {
    return openWindow;
}

void Window::SetVerticalSyncCount(int count) {
    // A count of 7 becomes 4 and -1 becomes 0, so a caller cannot pass SDL's value for adaptive
    // sync by accident.
    verticalSyncCount = std::clamp(count, 0, MostVerticalSyncs);
    if (openWindow)
        ApplyVerticalSync();
}

int Window::GetVerticalSyncCount() {
    return verticalSyncCount;
}

// Also clears up after a constructor that got only part of the way, hence the null checks. The
// context goes before its window. SDL_Quit ends all of SDL's subsystems, sound included.
void Window::Close() {
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

Window::Status Window::Poll() {
    // SDL is told only of a change, as starting text input may bring up an on-screen keyboard.
    if (Input::IsTextEntryActive() != bool(SDL_IsTextInputActive()))
        Input::IsTextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();

    // This flag lasts for one poll; focus and the minimised state stay until an event changes
    // them.
    m_Status.closeRequested = false;
    SDL_PumpEvents();
    // Read after pumping, so that a resize is already known, and before the events, whose
    // positions are scaled by this size.
    SDL_GL_GetDrawableSize(m_Window, &m_Status.size.x, &m_Status.size.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleWindowEvent(event);
        HandlePointerEvent(event);
        HandleKeyEvent(event);
    }
    return m_Status;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetSize(Vector2Int size) {
    SDL_SetWindowSize(m_Window, size.x, size.y);
}

std::vector<Vector2Int> Window::GetResolutions() const {
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    std::vector<Vector2Int> sizes;
    // SDL lists the largest modes first, so walking backwards gives the smallest first. Modes that
    // differ just in refresh rate or format are neighbours: 1920 by 1080 at 60 and at 144 Hz
    // yields one entry. On an error the count is negative and the list stays empty.
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        SDL_GetDisplayMode(display, index, &mode);
        if (sizes.empty() || sizes.back() != Vector2Int(mode.w, mode.h))
            sizes.emplace_back(mode.w, mode.h);
    }
    return sizes;
}

float Window::GetDpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr);
    return dpi;
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        m_Status.closeRequested = true;
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_Status.hasFocus = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_Status.hasFocus = false;
        // What is let go while another window has the focus may not be reported here, and would
        // otherwise seem held down.
        InputFeed::ReleaseAll();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        m_Status.isMinimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_Status.isMinimised = false;
        break;
    case SDL_WINDOWEVENT_LEAVE:
        InputFeed::LoseMouse();
        break;
    }
}

void Window::HandlePointerEvent(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return InputFeed::MoveMouse(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The mouse is moved first, so that the button acts where it was clicked.
        InputFeed::MoveMouse(ToScreen(event.button.x, event.button.y));
        if (const auto button = LookUp(MouseButtons, event.button.button))
            event.button.state ? InputFeed::PressMouse(*button) : InputFeed::ReleaseMouse(*button);
        return;
    case SDL_MOUSEWHEEL:
        return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFingerEvent(event.tfinger, m_Status.size);
    }
}

Vector2 Window::ToScreen(int x, int y) const {
    // A dense display has several pixels to each unit in which the desktop measures the window.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window, &width, &height);
    // The half aims at the middle of a unit. With a window of 960 by 540 units and 1920 by 1080
    // pixels, the top left unit (0, 0) becomes (1, 1079).
    return {(x + 0.5f) / width * m_Status.size.x, (1 - (y + 0.5f) / height) * m_Status.size.y};
}

}
