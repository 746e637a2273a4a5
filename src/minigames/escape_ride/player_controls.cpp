/*
 * Passes the ride's touch input on to the rest of the game. One component forwards show, reset and
 * release calls to the held buttons it has been given. A second one turns a press into stored
 * positions, an optional mark and an event, in that order. The mark is a child of the press area
 * and ends itself through an animation event, unless the area's reset destroys it first.
 */
#include "minigames/escape_ride/player_controls.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontPlayerControls, Engine::Behaviour,
             Fields(spinLeftButton, spinRightButton, accelerateButton, brakeButton, canvasGroup),
             Methods(SetAvailable, SetVisible, ResetToStart, ShowInfoLabels, ReleasePressed))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontPlayerPressInteractionArea,
             Engine::Behaviour, Fields(onPressed, PressMarkTemplate, isInteractionEnabled),
             Watched(lastPressWorldPosition, lastPressScreenPosition),
             Methods(SetInteractionEnabled, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontPlayerPressMark, Engine::Behaviour,
             Methods(Pause, Resume, OnAnimEventPlayCompleted))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// Seconds that the buttons' captions stay.
constexpr float InfoLabelTime = 5;
// Half the range of a mark's random roll: from -180 to 180 degrees, a full circle.
constexpr float MarkTurn = 180;

}

// Leaves out buttons that are not assigned, so the loops below can call each entry without a null
// check.
std::vector<Ref<PressButton>> EscapeQuelmontPlayerControls::Buttons() const {
    std::vector<Ref<PressButton>> buttons;
    for (const Ref<PressButton>& button :
         {spinLeftButton, spinRightButton, accelerateButton, brakeButton}) {
        if (button)
            buttons.push_back(button);
    }
    return buttons;
}

void EscapeQuelmontPlayerControls::SetAvailable(bool value) {
    GetObject()->SetActive(value);
}

void EscapeQuelmontPlayerControls::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void EscapeQuelmontPlayerControls::ResetToStart() {
    for (const Ref<PressButton>& button : Buttons())
        button->ResetToStart();
    // Drops a pending HideInfoLabels as well, which would otherwise fire after the reset and
    // animate out captions that a new ride may just have shown.
    ComponentExtensions::StopAllDelayCallbacks(Ref(this));
}

void EscapeQuelmontPlayerControls::ShowInfoLabels() {
    for (const Ref<PressButton>& button : Buttons())
        button->AnimateInInfoLabel(0);
    ComponentExtensions::DelayCallback(Ref(this), InfoLabelTime,
                                       {this, &EscapeQuelmontPlayerControls::HideInfoLabels});
}

void EscapeQuelmontPlayerControls::HideInfoLabels() {
    for (const Ref<PressButton>& button : Buttons())
        button->AnimateOutInfoLabel(0);
}

void EscapeQuelmontPlayerControls::ReleasePressed() {
    for (const Ref<PressButton>& button : Buttons())
        button->ReleasePressed();
}

void EscapeQuelmontPlayerPressInteractionArea::OnPointerDown(const PointerEvent& pointer) {
    // A press while interaction is off leaves the last positions as they were.
    if (!isInteractionEnabled)
        return;
    lastPressScreenPosition = {pointer.position.x, pointer.position.y, 0};
    // The world point lies on the camera's ray at the distance of the hit. Without a hit camera
    // the screen position stands in, so the value is then in screen units.
    lastPressWorldPosition =
        pointer.hit.camera
            ? pointer.hit.camera->ScreenPointToRay(pointer.position).GetPoint(pointer.hit.distance)
            : lastPressScreenPosition;
    if (PressMarkTemplate) {
        // Parenting the mark to this object is what lets ResetToStart find it.
        const Ref<SceneObject> mark = Instantiate(PressMarkTemplate, GetObject());
        const Ref<RectTransform> area = GetObject()->GetRect();
        // If the pointer cannot be placed within the area, the mark keeps the position its
        // template gives it.
        const std::optional<Vector2> local = area ? pointer.PositionIn(*area) : std::nullopt;
        if (const Ref<RectTransform> rect = mark->GetRect(); rect && local)
            rect->SetAnchoredPosition(*local);
        mark->SetLocalRotation(Quaternion::Euler(0, 0, RandomUtil::GetRange(-MarkTurn, MarkTurn)));
    }
    // Raised last, so that listeners already read the positions of this press.
    onPressed();
}

void EscapeQuelmontPlayerPressInteractionArea::ResetToStart() {
    // Destroys all children, not just marks, so nothing that must last may be parented here.
    GetObject()->DestroyChildren();
}

void EscapeQuelmontPlayerPressMark::Pause() {
    // At speed 0 the animation does not advance to its completion event, so a paused mark stays
    // until Resume.
    if (const auto animator = GetComponent<Animator>())
        animator->SetSpeed(0);
}

void EscapeQuelmontPlayerPressMark::Resume() {
    if (const auto animator = GetComponent<Animator>())
        animator->SetSpeed(1);
}

void EscapeQuelmontPlayerPressMark::OnAnimEventPlayCompleted() {
    Destroy(GetObject());
}

}
