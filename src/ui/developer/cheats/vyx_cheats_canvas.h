#pragma once

#include "ui/developer/cheats/cheat_controls.h"

namespace Engine {
class Canvas;
}

namespace Ui {

enum class vyxUIState { OPEN, CLOSED, TRANSITION };

/// A panel that takes single input actions, at a limited rate, while it is open.
class vyxBaseUI : public Behaviour {
public:
    void SendInputAction(UIInputAction action);
    virtual void OpenCloseUI(bool open) = 0;

protected:
    virtual void OnInputActionReceived(UIInputAction action) = 0;

    vyxUIState m_UIState = vyxUIState::OPEN;

private:
    float m_InputDelayRate = 0.2f;
    std::optional<double> m_LastInputReceivedTime;

    LUM_TYPE(vyxBaseUI)
};

/// The cheats panel: a column of controls for each tab. It can be moved and resized.
class vyxCheatsCanvas : public vyxBaseUI {
public:
    /// The handles, as a grid of three by three without its centre.
    enum class ResizeType {
        TOPLEFT,
        TOP,
        TOPRIGHT,
        LEFT,
        RIGHT = 5,
        BOTTOMLEFT,
        BOTTOM,
        BOTTOMRIGHT
    };

    // Each makes its tab when there is none of that name.
    void AddLabel(const std::string& text, const std::string& tab);
    void AddButton(const std::string& text, Action<> callback, const std::string& tab);
    void AddField(const std::string& text, CheatVariable variable, const std::string& tab);
    void AddSlider(const std::string& text, CheatVariable variable, float min, float max,
                   const std::string& tab);
    void AddToggle(const std::string& text, CheatVariable variable, const std::string& tab);
    void AddSpace(const std::string& tab);
    void AddTab(const std::string& name);
    void Clear();
    /// Shows the active tab, or the first when that is gone.
    void UpdateTab();

    void OpenCloseUI(bool open) override;
    bool IsCanvasShowing() const;

    void OnStartDrag() { BeginGesture(std::nullopt); }
    void OnEndDrag() { EndGesture(); }
    void OnStartResize(ResizeType type) { BeginGesture(type); }
    void OnEndResize() { EndGesture(); }

private:
    struct TabContent {
        Ref<vyxCheatsButton> Tab;
        Ref<vyxCheatsContent> Content;
        std::vector<Ref<SceneObject>> GUIElements;
        /// Where the next control goes, downwards.
        float YOffset = 0;
    };

    /// A drag, or with a handle a resize.
    struct Gesture {
        std::optional<ResizeType> handle;
        Vector2 startMouse;
        Vector2 startPosition;
        Vector2 startSize;
    };

    void OnFrame() override;
    void OnInputActionReceived(UIInputAction action) override;

    TabContent& GetTab(const std::string& name);
    template <class T>
    Ref<T> AddControl(Ref<T> original, const std::string& tab);
    void ShowTab(const std::string& name);
    void SetupUIControls();
    std::vector<Ref<vyxUIControl>> GetControls() const;
    void MoveSelection(int step);
    void MoveTab(int step);
    void BeginGesture(std::optional<ResizeType> handle);
    void EndGesture();

    Ref<RectTransform> m_Panel;
    Ref<SceneObject> m_DragBackgroundBlocker;
    Ref<SceneObject> m_TabParent;
    Ref<SceneObject> m_TabContentParent;
    Ref<Text> m_Text;
    Ref<vyxCheatsButton> m_Button;
    Ref<vyxCheatsInputField> m_InputField;
    Ref<vyxCheatsToggle> m_Toggle;
    Ref<vyxCheatsSlider> m_Slider;
    Ref<vyxCheatsContent> m_TabContent;
    Ref<Canvas> m_CheatCanvas;

    std::optional<Gesture> m_Gesture;
    std::string m_ActiveTab;
    OrderedMap<std::string, TabContent> m_TabContents;
    std::vector<Ref<vyxUIControl>> m_CheatControls;
    int m_ControlIndex = 0;

    LUM_TYPE(vyxCheatsCanvas)
};

}
