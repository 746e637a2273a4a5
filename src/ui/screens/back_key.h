#pragma once

#include "engine/engine.h"

namespace Ui {

class vyxEventUI_ScreenCanvas;

/// On a window's close or back button: Escape, which a phone's back key also arrives as, presses
/// the button of the window in front, once. It does nothing while that window is still opening or
/// closing, or while something above the button, such as a dialog or a loading screen, covers it;
/// nor when the screen stack or a menu has answered the key in that frame.
class BackKeyButton : public Behaviour {
public:
    /// For whoever answers Escape in its own way: the press is spent for the rest of the frame.
    static void TakeKey();
    /// Whether Escape went down in this frame and nothing has answered it yet.
    static bool IsKeyFree();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// The frontmost of the buttons that can answer now; none when none can.
    static Ref<BackKeyButton> FindFront();
    /// The sorting order of the canvas on which it can be pressed now, or none.
    std::optional<int> GetReadyOrder() const;
    Ref<vyxEventUI_ScreenCanvas> GetWindow() const;

    static inline std::vector<Ref<BackKeyButton>> s_Buttons;
    static inline int s_TakenInFrame = -1;

    LUM_TYPE(BackKeyButton)
};

}
