#pragma once

#include "ui/developer/console/vyx_console.h"

namespace Ui {

/// A column of buttons and headers. Those that are not persistent go at a scene change.
class vyxControlWindow final : public vyxConsoleWindow {
public:
    /// A button, or without an action a header.
    struct Control {
        std::string text;
        std::optional<Action<>> action;
        bool isPersistent = false;
        /// A factor on the natural height.
        float sizePercentage = 1;
        bool isEnabled = true;

        bool ContainsAction(const Action<>& other) const {
            return action && action->IsSameAs(other);
        }
        void Draw() const;
    };

    vyxControlWindow(std::string title, ConsolePosition position, int windowIdx);

    /// These give the control's index; one that is there already is not added again.
    int AddButton(const Action<>& action, std::string text, bool isPersistent = false,
                  float sizePercentage = 1);
    int AddHeader(std::string text, bool isPersistent = false, float sizePercentage = 1);
    void RemoveButton(const Action<>& action);
    void SetButtonState(const Action<>& action, bool enabled);
    void RemoveControlAt(int index);
    /// Null for the first control, and outside the list.
    const Control* GetControlAt(int index) const;

    int GetIndex() const { return m_windowIdx; }
    const std::vector<Control>& GetControlList() const { return m_controls; }
    /// Stops following scene changes.
    void Dispose() { Scenes::OnActiveChanged.RemoveAllOf(this); }

private:
    Rect DrawWindow(const Rect& rect) override;
    void DrawControls();
    void OnActiveSceneChanged(Ref<Scene> previous, Ref<Scene> next);
    std::vector<Control>::iterator FindButton(const Action<>& action);

    int m_windowIdx;
    std::string m_controlWindowTitle;
    std::vector<Control> m_controls;
    /// Noted beforehand: by the time of a change the scene itself may be gone.
    std::string m_sceneName;
    int m_sceneIndex;
};

/// The older cheats menu, made of control windows. Its registrations act in developer builds only,
/// and give -1 in others.
namespace vyxCheatsMenu {

constexpr const char* DefaultWindowName = "CHEATS MENU";

/// Made, with a button that closes it, when it is first asked for. Each stands a step below the one
/// made before it, and goes back to that place, open again, whenever it is asked for.
vyxControlWindow& GetCheatsMenu(int windowIdx, const std::string& title);
int AddButton(const Action<>& action, std::string text, bool isPersistent = false,
              float percentSize = 1, int windowIdx = 0,
              const std::string& windowTitle = DefaultWindowName);
int AddHeader(std::string text, bool isPersistent = false, float percentSize = 1, int windowIdx = 0,
              const std::string& windowTitle = DefaultWindowName);
void RemoveButton(const Action<>& action, int windowIdx = 0);
void SetButtonState(const Action<>& action, bool state, int windowIdx = 0);

}

}
