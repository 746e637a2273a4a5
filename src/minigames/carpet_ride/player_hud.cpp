/*
 * Draws the rider's own display: the wish bar, the combo message and the switch that shows or
 * hides them. The bar eases its shown value toward a target each frame and redraws its arc, while
 * its colour is run separately by motions. A combo message is made from a template, plays itself
 * in and out, and then destroys its own object. Visibility can be locked, which makes the display
 * ignore requests to change it.
 */
#include "minigames/carpet_ride/player_hud.h"

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerHudComboUpLabel, Engine::Behaviour,
             Fields(labelTextField, containerObject, effectObject))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerHudWishStatusBar, Dudu::DisabledWhilePaused,
             Fields(barShape, canvasGroup, filledBarColorGradient, defaultBarColor),
             Watched(current, target, isFilledEffectVisible))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerHudMovementDirection, Engine::Behaviour)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerHud, Engine::Behaviour,
             Fields(ComboUpMessageTemplate, movementDirection, wishStatusBar, messagesTransform),
             Watched(isVisibleLocked))

namespace Tellmoor::MagicCarpetRide {

namespace {

// Shared by the colour cycle and the fade back, so starting one always ends the other.
constexpr std::string_view FillColorId = "fillColor";

void SetEmitting(Ref<SceneObject> root, bool emitting) {
    if (!root)
        return;
    for (const Ref<Particles>& particles :
         root->GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->SetEmissionEnabled(emitting);
}

}

// The container stays hidden until the motion starts, so a delayed label does not sit on screen at
// its small starting size.
void PlayerHudComboUpLabel::AnimateIn(float startDelay, Action<> onComplete) {
    if (containerObject)
        containerObject->SetActive(false);
    const Ref<SceneObject> label = labelTextField->GetObject();
    label->SetLocalScale({0.3f, 0.3f, 1});
    const auto grow = Dudu::MakeMotion<Dudu::ScaleMotion>({1, Dudu::Elastic::easeOut, startDelay},
                                                          Vector3::One, label);
    grow->onStart = {this, [this] {
                         if (containerObject)
                             containerObject->SetActive(true);
                         if (effectObject)
                             effectObject->SetActive(true);
                     }};
    grow->onComplete = std::move(onComplete);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, grow, "transition");
}

// The label destroys its own object at the end, so nothing may use it after that. Emission stops
// as the fade starts, not when this is called.
void PlayerHudComboUpLabel::AnimateOut(float startDelay) {
    const auto fade =
        Dudu::MakeMotion<Dudu::NumberMotion>({0.2f, Dudu::Quadratic::easeOut, startDelay}, 1, 0);
    fade->onStart = {this, [this] { SetEmitting(effectObject, false); }};
    fade->onApply.Add(this, [this](float alpha) { labelTextField->SetAlpha(alpha); });
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    Dudu::ComponentExtensions::AddMotionBehaviour(this, fade, "alpha");
}

void PlayerHudWishStatusBar::OnFrame() {
    if (current == target)
        return;
    // Closes a share of the gap each frame: at 60 frames a second about 0.13, so a rise from 0 to
    // 1 shows 0.13 and then 0.25. The clamp keeps a frame longer than 0.125 seconds from
    // overshooting.
    current += (target - current) * Math::Clamp01(8 * Time::Delta());
    // Easing by shares only creeps closer, so the last hundredth is jumped. The values are then
    // equal, and the check at the top spares the mesh further rebuilds.
    if (std::abs(target - current) < 0.01f)
        current = target;
    SetProgress(current);
}

void PlayerHudWishStatusBar::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void PlayerHudWishStatusBar::SetProgress(float value) {
    if (!barShape)
        return;
    // A fuller bar starts at a smaller angle: 1 gives 0, 0.25 gives 270 and 0 gives 360. The value
    // is not clamped here, so callers keep it between 0 and 1.
    barShape->startAngle = (1 - value) * 360;
    barShape->MarkMeshDirty();
}

void PlayerHudWishStatusBar::SetFillColor(Color color) {
    // Remembered even without a shape, because the fade back to the default colour starts from it.
    fillColor = color;
    if (barShape)
        barShape->SetColor(color);
}

void PlayerHudWishStatusBar::SetFilledEffectVisible(bool visible) {
    // Repeated calls with the same value must not restart the cycle or the fade.
    if (isFilledEffectVisible == visible)
        return;
    isFilledEffectVisible = visible;
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, FillColorId);
    if (visible) {
        const auto cycle = Dudu::MakeMotion<Dudu::NumberMotion>({2, Dudu::Linear::easeNone}, 0, 1);
        cycle->repeatTotal = -1;
        cycle->onApply.Add(
            this, [this](float value) { SetFillColor(filledBarColorGradient.Evaluate(value)); });
        Dudu::ComponentExtensions::AddMotionBehaviour(this, cycle, std::string(FillColorId));
    } else {
        // Starts from whatever colour the cycle had reached, so the bar does not jump when the
        // effect ends.
        const auto fade = Dudu::MakeMotion<Dudu::ColorMotion>({0.3f, Dudu::Linear::easeNone},
                                                              fillColor, defaultBarColor);
        fade->onApply.Add(this, [this](Color color) { SetFillColor(color); });
        Dudu::ComponentExtensions::AddMotionBehaviour(this, fade, std::string(FillColorId));
    }
}

void PlayerHud::SetVisible(bool value) {
    // The lock works both ways: showing and hiding are both dropped, and not made up for when it
    // is lifted.
    if (isVisibleLocked)
        return;
    for (const Ref<Renderer>& renderer : GetObject()->GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(value);
    if (wishStatusBar)
        wishStatusBar->SetVisible(value);
}

// Combo messages are placed under this transform too, so one still playing is cut short.
void PlayerHud::ClearMessages() {
    if (!messagesTransform)
        return;
    for (const Ref<SceneObject>& child : messagesTransform->GetChildren())
        Destroy(child);
}

void PlayerHud::ShowComboUp(int) {
    // The earlier message goes first, so quick combos replace each other instead of piling up.
    if (comboUpMessageObject)
        Destroy(comboUpMessageObject);
    if (!ComboUpMessageTemplate)
        return;
    comboUpMessageObject = Instantiate(ComboUpMessageTemplate, messagesTransform);
    const auto label = comboUpMessageObject->GetComponent<PlayerHudComboUpLabel>();
    // The label grows for 1 second, waits 0.5 and fades for 0.2, so it is gone about 1.7 seconds
    // after the call.
    if (label)
        label->AnimateIn(0, {label, [label] { label->AnimateOut(0.5f); }});
}

}
