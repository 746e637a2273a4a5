/*
 * Keeps the list of console windows and draws them from the GUI's pass event. A window enters the
 * list through InitWindow and leaves it through ShutDown, both by way of the static vyxConsole
 * calls. These reach the list through a reference to the manager, and without one they report that
 * nothing is registered.
 */
#include "ui/developer/console/vyx_console.h"

#include "engine/ui/immediate/gui.h"

LUM_DESCRIBE(Ui::vyxConsoleManager, Engine::Behaviour)

namespace Ui {

Vector2 vyxConsoleWindow::GetConsolePosition(ConsolePosition position) {
    if (position < ConsolePosition::TOP_LEFT || position > ConsolePosition::BOTTOM_RIGHT)
        return {};
    // The enum runs row by row: CENTRE_RIGHT is 5, so column 2 and row 1, which is (1280, 360) on
    // a 1920 by 1080 screen.
    return Vector2::Scale(GetConsoleSize(), {float(int(position) % 3), float(int(position) / 3)});
}

void vyxConsoleWindow::InitWindow() {
    // The id alone is not enough, since it keeps its old value when the console goes away.
    if (m_windowId == NotRegistered || !vyxConsole::IsRegistered(this))
        m_windowId = vyxConsole::RegisterWindow(this);
    DisableCustomRect();
}

void vyxConsoleWindow::ShutDown() {
    if (vyxConsole::RemoveWindow(this))
        m_windowId = NotRegistered;
}

void vyxConsoleManager::OnCreate() {
    ComponentSingletonPersistent::OnCreate();
    GetObject()->SetName("Vyx Console");
    Gui::OnPass.Add(this, &vyxConsoleManager::DrawWindows);
}

void vyxConsoleManager::DrawWindows() {
    // A copy, since a window may remove itself while it is drawn.
    for (const Ref<vyxConsoleWindow>& window : std::vector(m_consoleWindows)) {
        // Keeps a skin set by one window, as the subtitles do, from reaching the next.
        Gui::SetSkin({});
        if (window)
            window->DrawConsoleWindow();
    }
}

void vyxConsole::CheckForConsoleManager() {
    if (!m_consoleInstance)
        m_consoleInstance = vyxConsoleManager::Instance();
}

int vyxConsole::RegisterWindow(Ref<vyxConsoleWindow> window) {
    CheckForConsoleManager();
    std::vector<Ref<vyxConsoleWindow>>& windows = m_consoleInstance->m_consoleWindows;
    std::erase(windows, nullptr);
    // Duplicates are not looked for here; InitWindow asks IsRegistered first.
    windows.push_back(window);
    return int(windows.size());
}

bool vyxConsole::RemoveWindow(Ref<vyxConsoleWindow> window) {
    return m_consoleInstance && std::erase(m_consoleInstance->m_consoleWindows, window) > 0;
}

bool vyxConsole::IsRegistered(Ref<vyxConsoleWindow> window) {
    return m_consoleInstance && std::ranges::find(m_consoleInstance->m_consoleWindows, window) !=
                                    m_consoleInstance->m_consoleWindows.end();
}

}
