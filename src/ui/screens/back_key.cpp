#include "ui/screens/back_key.h"

#include "engine/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/widget.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/toast.h"

#include <tuple>

namespace Ui::BackKey {

namespace {

int s_TakenInFrame = -1;
/// The window that was opening when Escape went down in front of it.
Ref<vyxEventUI_ScreenCanvas> s_OwedTo;

int SortingOrderOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->GetSortingOrder() : 0;
}

int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (Ref<SceneObject> parent = object.GetParent(); parent; parent = parent->GetParent())
        ++depth;
    return depth;
}

/// Whether the button stands on a window that is open, opening or closing.
bool IsOnShownWindow(const SceneObject& object) {
    const Ref<vyxEventUI_ScreenCanvas> window =
        object.GetComponentInParent<vyxEventUI_ScreenCanvas>();
    if (!object.IsActive() || !window || !window->GetCanvas()->IsEnabled())
        return false;
    const Ref<vyxEventUI_Screen> owner = window->GetScreenOwner();
    return window->IsClosing() || (owner && owner->IsOpen());
}

/// The sorting order of the canvas on which the button can be pressed now, or none.
std::optional<int> GetReadyOrder(const SceneObject& object) {
    const Ref<Button> button = object.GetComponent<Button>();
    const Ref<vyxEventUI_ScreenCanvas> window =
        object.GetComponentInParent<vyxEventUI_ScreenCanvas>();
    if (!button || !button->IsUsable() || !window || window->IsClosing())
        return std::nullopt;
    const Ref<vyxEventUI_Screen> owner = window->GetScreenOwner();
    if (!owner || !owner->IsOpen())
        return std::nullopt;
    if (!IsTappable(object))
        return std::nullopt;
    return SortingOrderOf(object);
}

/// The window on which the button stands, while it is opening and the button could be pressed
/// once it has opened; a tap cannot tell yet whether it will be covered, as it may still be
/// sliding in or growing from nothing.
Ref<vyxEventUI_ScreenCanvas> GetOpeningWindow(const SceneObject& object) {
    const Ref<Button> button = object.GetComponent<Button>();
    const Ref<vyxEventUI_ScreenCanvas> window =
        object.GetComponentInParent<vyxEventUI_ScreenCanvas>();
    if (!button || !button->IsUsable() || !window || !window->IsOpening() ||
        !window->GetCanvas()->IsEnabled())
        return nullptr;
    return window;
}

/// Whether a button with the tag that stands on no window, such as a game's own dialog, can be
/// pressed now from a canvas sorted above `order`: the windows under it leave the key to it.
bool IsWindowCoveredByOtherBack(int order) {
    for (const Ref<SceneObject>& object : FindObjectsWithTag(ButtonTag)) {
        const Ref<Widget> widget = object->GetComponent<Widget>();
        if (widget && widget->IsUsable() &&
            !object->GetComponentInParent<vyxEventUI_ScreenCanvas>() &&
            SortingOrderOf(*object) > order && IsTappable(*object))
            return true;
    }
    return false;
}

}

bool IsTappable(const SceneObject& object) {
    // Covered by a dialog, a blocker or anything else in front, it cannot be pressed.
    const std::vector<PointerHit> hits =
        Pointers::HitTest(ScreenPoints::GetScreenRect(object.GetRect()).Center());
    return !hits.empty() && Pointers::FindReceivers(hits.front().object).click == &object;
}

void TakeKey() {
    s_TakenInFrame = Time::FrameCount();
}

bool IsKeyFree() {
    return Input::WasPressed(Key::Escape) && s_TakenInFrame != Time::FrameCount();
}

bool TakeForSheet(const Ref<SceneObject>& sheet) {
    if (!IsKeyFree() || !sheet || !sheet->IsActive())
        return false;
    // The backdrop reaches across the screen, so only what came up over the sheet stands in front
    // of it there; the list itself may stand over the middle, as the chat's do. What comes over
    // the screen for a few seconds, as a join notice, is no window and answers no key.
    const std::vector<PointerHit> hits = Pointers::HitTest(Screen::GetSize() / 2);
    const auto front = std::ranges::find_if(hits, [](const PointerHit& hit) {
        const Ref<Canvas> canvas = hit.object->GetComponentInParent<Canvas>();
        return !canvas || !Toast::IsOn(*canvas);
    });
    if (front == hits.end() || !front->object->IsUnder(sheet))
        return false;
    // A window over it that leaves the middle clear, as a notice at the top, answers first by its
    // own back button.
    for (const Ref<SceneObject>& object : FindObjectsWithTag(ButtonTag)) {
        if (GetReadyOrder(*object) > SortingOrderOf(*sheet))
            return false;
    }
    TakeKey();
    return true;
}

bool PressFrontmost() {
    if (!IsKeyFree())
        return false;
    Ref<Button> front;
    std::optional<std::pair<int, int>> frontRank;
    for (const Ref<SceneObject>& object : FindObjectsWithTag(ButtonTag)) {
        const Ref<Button> button = object->GetComponent<Button>();
        if (!button || !button->IsUsable() || !IsTappable(*object))
            continue;
        const std::pair rank{SortingOrderOf(*object), DepthOf(*object)};
        if (!frontRank || rank >= *frontRank) {
            front = button;
            frontRank = rank;
        }
    }
    if (!front)
        return false;
    TakeKey();
    front->Click();
    return true;
}

namespace {

/// Presses the back or fallback button in front, or keeps the press for the window in front
/// while it opens. For a press kept for a window, only that window's button.
void Respond(const Ref<vyxEventUI_ScreenCanvas>& owedTo) {
    Ref<SceneObject> front;
    Ref<vyxEventUI_ScreenCanvas> frontOpening;
    std::optional<std::tuple<bool, int, int>> frontRank;
    std::optional<int> shownOrder;
    // A back before a fallback, even on a canvas below it; of two on one canvas, the one on the
    // innermost panel, such as a post's page over its screen's; of two as deep, the later one. A
    // window still opening ranks as it will once open.
    for (const std::string_view tag : {ButtonTag, FallbackTag}) {
        for (const Ref<SceneObject>& object : FindObjectsWithTag(tag)) {
            if (IsOnShownWindow(*object) && (!shownOrder || SortingOrderOf(*object) > *shownOrder))
                shownOrder = SortingOrderOf(*object);
            const Ref<vyxEventUI_ScreenCanvas> opening = GetOpeningWindow(*object);
            const std::optional<int> order =
                opening ? std::optional(SortingOrderOf(*object)) : GetReadyOrder(*object);
            if (!order)
                continue;
            const std::tuple rank{tag == ButtonTag, *order, DepthOf(*object)};
            if (!frontRank || rank >= *frontRank) {
                front = object;
                frontOpening = opening;
                frontRank = rank;
            }
        }
    }
    if (owedTo && (!front || front->GetComponentInParent<vyxEventUI_ScreenCanvas>() != owedTo))
        return;
    if (frontOpening) {
        // A game's own dialog over it answers for itself, as it would over an open window.
        if (IsWindowCoveredByOtherBack(std::get<1>(*frontRank)))
            return;
        TakeKey();
        s_OwedTo = frontOpening;
        return;
    }
    // With no window up, or with each one under another's dialog that has a back of its own, the
    // key is left to whoever else answers it, such as a game.
    const bool hasBack = front && std::get<0>(*frontRank);
    if (!shownOrder || (!hasBack && IsWindowCoveredByOtherBack(*shownOrder)))
        return;
    TakeKey();
    if (front)
        front->GetComponent<Button>()->Click();
}

}

void Answer() {
    // An open dropdown's list folds away first, as a tap beside it does.
    for (const Ref<Dropdown>& dropdown : FindComponents<Dropdown>()) {
        if (dropdown->IsOpen()) {
            TakeKey();
            dropdown->Close();
            return;
        }
    }
    Respond(nullptr);
}

void AnswerOwed() {
    if (!s_OwedTo || s_OwedTo->IsOpening())
        return;
    const Ref<vyxEventUI_ScreenCanvas> window = std::exchange(s_OwedTo, nullptr);
    const Ref<vyxEventUI_Screen> owner = window ? window->GetScreenOwner() : nullptr;
    if (owner && owner->IsOpen() && s_TakenInFrame != Time::FrameCount())
        Respond(window);
}

}
