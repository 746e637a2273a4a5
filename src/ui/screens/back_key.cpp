#include "ui/screens/back_key.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/widgets/button.h"
#include "ui/screens/event_ui_screen.h"

LUM_DESCRIBE(Ui::BackKeyButton, Engine::Behaviour)

namespace Ui {

void BackKeyButton::TakeKey() {
    s_TakenInFrame = Time::FrameCount();
}

bool BackKeyButton::IsKeyFree() {
    return Input::WasPressed(Key::Escape) && s_TakenInFrame != Time::FrameCount();
}

void BackKeyButton::OnEnable() {
    s_Buttons.push_back(this);
}

void BackKeyButton::OnDisable() {
    std::erase(s_Buttons, this);
}

// Late, so that the screen stack and the menus, which answer the key in their frame hooks, go
// first; the first button to run in the frame decides for all.
void BackKeyButton::OnLateFrame() {
    if (!IsKeyFree())
        return;
    TakeKey();
    if (const Ref<BackKeyButton> front = FindFront())
        front->GetComponent<Button>()->Click();
}

Ref<BackKeyButton> BackKeyButton::FindFront() {
    std::erase(s_Buttons, nullptr);
    Ref<BackKeyButton> front;
    std::optional<int> frontOrder;
    for (const Ref<BackKeyButton>& button : s_Buttons) {
        const std::optional<int> order = button->GetReadyOrder();
        if (order && (!frontOrder || *order > *frontOrder)) {
            front = button;
            frontOrder = order;
        }
    }
    return front;
}

std::optional<int> BackKeyButton::GetReadyOrder() const {
    const Ref<Button> button = GetComponent<Button>();
    const Ref<vyxEventUI_ScreenCanvas> window = GetWindow();
    if (!button || !button->IsUsable() || !window || window->IsClosing())
        return std::nullopt;
    const Ref<vyxEventUI_Screen> owner = window->GetScreenOwner();
    if (!owner || !owner->IsOpen())
        return std::nullopt;
    // Covered by a dialog, a blocker or anything else in front, it cannot be pressed.
    const std::vector<PointerHit> hits =
        Pointers::HitTest(ScreenPoints::GetScreenRect(GetRect()).Center());
    if (hits.empty() || Pointers::FindReceivers(hits.front().object).click != GetObject())
        return std::nullopt;
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->GetSortingOrder() : 0;
}

Ref<vyxEventUI_ScreenCanvas> BackKeyButton::GetWindow() const {
    return GetComponentInParent<vyxEventUI_ScreenCanvas>();
}

}
