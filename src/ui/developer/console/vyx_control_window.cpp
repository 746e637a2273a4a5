/*
 * Runs the cheats menus: windows of buttons and headers that other code registers by action or by
 * text. A request goes through GetCheatsMenu, which finds or makes the window for an index, opens
 * it and puts it in its place, and then adds the control. Closing a window only takes it out of
 * the console; it keeps its controls and still follows scene changes, so the next request brings
 * it back as it was.
 */
#include "ui/developer/console/vyx_control_window.h"

#include "core/developer_build.h"
#include "engine/ui/immediate/gui.h"

namespace Ui {
namespace {

/// Scene changes this early belong to start-up.
constexpr double StartUpSeconds = 2;
constexpr float CloseButtonSize = 1.5f;
/// How far each further cheats window stands below the last, as a share of the screen.
constexpr float CascadeStep = 0.1f;

// A deque, because adding at the end leaves references to the other elements valid. Callers, the
// close button's action and the scene event all hold on to these windows by address.
std::deque<vyxControlWindow> CheatsWindows;

vyxControlWindow* FindCheatsWindow(int index) {
    const auto found = std::ranges::find(CheatsWindows, index, &vyxControlWindow::GetIndex);
    return found == CheatsWindows.end() ? nullptr : &*found;
}

/// Puts the window at its position, lower by a step for each cheats window made before it, so
/// that a menu asked for again goes back to its own place rather than over the first.
void PlaceInCascade(vyxControlWindow& window) {
    // The window is found by its address, so it must already be in the deque. The third one made
    // has two before it and drops by 2 * 1080 * 0.1 = 216 pixels on a screen 1080 high.
    const auto earlier =
        std::ranges::find(CheatsWindows, &window, [](vyxControlWindow& other) { return &other; }) -
        CheatsWindows.begin();
    // Starts from the calculated position and not the current rectangle, so that repeated requests
    // do not add up.
    const Rect home = window.CalculateRect();
    const float drop = float(earlier) * float(Screen::GetHeight()) * CascadeStep;
    window.SetupCustomRect({home.Min() + Vector2(0, drop), home.Size()});
}

}

void vyxControlWindow::Control::Draw() const {
    Gui::SetEnabled(isEnabled);
    if (!action)
        Gui::Label(text, Gui::MeasureLabelHeight(text, float(Screen::GetWidth())) * sizePercentage);
    else if (Gui::Button(text, Gui::MeasureButtonHeight(text) * sizePercentage))
        Guarded(*action);
    // The enabled state is shared by the whole GUI, so it is put back for whatever is drawn next.
    Gui::SetEnabled(true);
}

vyxControlWindow::vyxControlWindow(std::string title, ConsolePosition position, int windowIdx)
    : m_windowIdx(windowIdx), m_controlWindowTitle(std::move(title)),
      m_sceneName(Scenes::GetActive()->GetName()),
      m_sceneIndex(Scenes::GetActive()->GetBuildIndex()) {
    // Must come before InitWindow, which derives the rectangle from it.
    WindowPosition = position;
    InitWindow();
    Scenes::OnActiveChanged.Add(this, &vyxControlWindow::OnActiveSceneChanged);
}

// Headers never match, since they have no action. Gives the end of the list when nothing does.
std::vector<vyxControlWindow::Control>::iterator
vyxControlWindow::FindButton(const Action<>& action) {
    return std::ranges::find_if(
        m_controls, [&](const Control& control) { return control.ContainsAction(action); });
}

int vyxControlWindow::AddButton(const Action<>& action, std::string text, bool isPersistent,
                                float sizePercentage) {
    // The action is the key, not the text: adding it again gives the old index and leaves the
    // text, persistence and size as they were. A new control goes to the end, so the index found,
    // equal to the old count, is already its own.
    const auto index = FindButton(action) - m_controls.begin();
    if (index == std::ssize(m_controls))
        m_controls.push_back({std::move(text), action, isPersistent, sizePercentage});
    return int(index);
}

int vyxControlWindow::AddHeader(std::string text, bool isPersistent, float sizePercentage) {
    const auto isSame = [&](const Control& control) {
        return !control.action && control.text == text;
    };
    // The search has to finish before the text is moved into the new control. A button with the
    // same text does not count as a match.
    const auto index = std::ranges::find_if(m_controls, isSame) - m_controls.begin();
    if (index == std::ssize(m_controls))
        m_controls.push_back({std::move(text), std::nullopt, isPersistent, sizePercentage});
    return int(index);
}

void vyxControlWindow::RemoveButton(const Action<>& action) {
    if (const auto button = FindButton(action); button != m_controls.end())
        m_controls.erase(button);
}

void vyxControlWindow::SetButtonState(const Action<>& action, bool enabled) {
    if (const auto button = FindButton(action); button != m_controls.end())
        button->isEnabled = enabled;
}

void vyxControlWindow::RemoveControlAt(int index) {
    if (index < 0 || index >= std::ssize(m_controls))
        throw std::out_of_range("There is no such control.");
    // Later controls move down by one, so indexes given out earlier for them no longer fit.
    m_controls.erase(m_controls.begin() + index);
}

const vyxControlWindow::Control* vyxControlWindow::GetControlAt(int index) const {
    return index > 0 && index < std::ssize(m_controls) ? &m_controls[index] : nullptr;
}

Rect vyxControlWindow::DrawWindow(const Rect& rect) {
    return Gui::LayoutWindow(GetWindowID(), rect, m_controlWindowTitle, [this] { DrawControls(); });
}

void vyxControlWindow::DrawControls() {
    // A window with nothing left but its own close button closes itself. That is also the state of
    // a new cheats menu, which opens again when a control is added through vyxCheatsMenu, but not
    // when one is added to the window directly.
    if (m_controls.empty() || (m_controls.size() == 1 &&
                               m_controls[0].ContainsAction({this, &vyxControlWindow::ShutDown})))
        ShutDown();
    // A copy, since a button may add and remove controls.
    for (const Control& control : std::vector(m_controls))
        control.Draw();
    Gui::DragWindow();
}

void vyxControlWindow::OnActiveSceneChanged(Ref<Scene>, Ref<Scene> next) {
    Log::Warning(
        "[vyxControlWindow] Active Scene Changed: [{} Index: {}] is current and [{} Index: {}] is next",
        m_sceneName, m_sceneIndex, next->GetName(), next->GetBuildIndex());
    // m_sceneIndex is still that of the scene being left. Going from scene 0 to 3 keeps every
    // control; going from 3 to 5 a minute into the run removes those that are not persistent.
    if (Time::Now() > StartUpSeconds && m_sceneIndex != 0) {
        Log::Warning("[vyxControlWindow] Removing non persistent cheats...");
        std::erase_if(m_controls, [](const Control& control) { return !control.isPersistent; });
    }
    m_sceneName = next->GetName();
    m_sceneIndex = next->GetBuildIndex();
}

vyxControlWindow& vyxCheatsMenu::GetCheatsMenu(int windowIdx, const std::string& title) {
    if (vyxControlWindow* known = FindCheatsWindow(windowIdx)) {
        // InitWindow also resets the rectangle, so the cascade has to be applied after it. The
        // title is ignored for a window that exists.
        known->InitWindow();
        PlaceInCascade(*known);
        return *known;
    }
    vyxControlWindow& window =
        CheatsWindows.emplace_back(title, ConsolePosition::TOP_LEFT, windowIdx);
    PlaceInCascade(window);
    // Persistent, so that a scene change leaves the close button, and DrawControls then shuts a
    // menu that has nothing else.
    window.AddButton({&window, &vyxControlWindow::ShutDown}, "Close Menu", true, CloseButtonSize);
    return window;
}

int vyxCheatsMenu::AddButton(const Action<>& action, std::string text, bool isPersistent,
                             float percentSize, int windowIdx, const std::string& windowTitle) {
    // The build is checked first, so that no window is made outside developer builds.
    return IsDeveloperBuild() ? GetCheatsMenu(windowIdx, windowTitle)
                                    .AddButton(action, std::move(text), isPersistent, percentSize)
                              : -1;
}

int vyxCheatsMenu::AddHeader(std::string text, bool isPersistent, float percentSize, int windowIdx,
                             const std::string& windowTitle) {
    return IsDeveloperBuild() ? GetCheatsMenu(windowIdx, windowTitle)
                                    .AddHeader(std::move(text), isPersistent, percentSize)
                              : -1;
}

void vyxCheatsMenu::RemoveButton(const Action<>& action, int windowIdx) {
    // Looks the window up without GetCheatsMenu, so that removing a button neither makes a window
    // nor reopens or moves one.
    if (vyxControlWindow* window = FindCheatsWindow(windowIdx))
        window->RemoveButton(action);
}

void vyxCheatsMenu::SetButtonState(const Action<>& action, bool state, int windowIdx) {
    if (vyxControlWindow* window = FindCheatsWindow(windowIdx))
        window->SetButtonState(action, state);
}

}
