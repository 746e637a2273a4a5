#pragma once

#include "core/singletons/component_singleton.h"

namespace Ui {

/// The screen is cut into thirds.
enum class ConsolePosition {
    TOP_LEFT,
    TOP_MIDDLE,
    TOP_RIGHT,
    CENTRE_LEFT,
    CENTRE_MIDDLE,
    CENTRE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_MIDDLE,
    BOTTOM_RIGHT
};

/// A window of the developer console. Its owner keeps it; the console draws it while it is
/// registered. Rectangles are pixels from the top left.
class vyxConsoleWindow : public Tracked {
public:
    static constexpr int NotRegistered = -1;

    ConsolePosition WindowPosition = ConsolePosition::TOP_RIGHT;

    static Vector2 GetConsoleSize() { return Screen::GetSize() / 3; }
    static Vector2 GetConsolePosition(ConsolePosition position);

    /// Registers the window if need be, as again where the console that drew it has gone, and puts
    /// it at its position.
    void InitWindow();
    void ShutDown();
    void DrawConsoleWindow() { m_windowRect = DrawWindow(m_windowRect); }

    Rect CalculateRect() const { return {GetConsolePosition(WindowPosition), GetConsoleSize()}; }
    void SetupCustomRect(const Rect& rect) { m_windowRect = rect; }
    void DisableCustomRect() { m_windowRect = CalculateRect(); }
    Rect GetCurrentRect() const { return m_windowRect; }
    int GetWindowID() const { return m_windowId; }

protected:
    /// Gives the rectangle that the window now takes.
    virtual Rect DrawWindow(const Rect& rect) = 0;

private:
    int m_windowId = NotRegistered;
    Rect m_windowRect;
};

/// Draws the registered windows, in order, in every pass of the immediate-mode GUI.
class vyxConsoleManager : public ComponentSingletonPersistent<vyxConsoleManager> {
public:
    std::vector<Ref<vyxConsoleWindow>> m_consoleWindows;

private:
    void OnCreate() override;
    void DrawWindows();

    LUM_TYPE(vyxConsoleManager)
};

class vyxConsole {
public:
    static void CheckForConsoleManager();
    /// Gives the number of registered windows, which becomes this one's id.
    static int RegisterWindow(Ref<vyxConsoleWindow> window);
    static bool RemoveWindow(Ref<vyxConsoleWindow> window);
    /// Whether the console that is there now draws the window.
    static bool IsRegistered(Ref<vyxConsoleWindow> window);

private:
    static inline Ref<vyxConsoleManager> m_consoleInstance;
};

}
