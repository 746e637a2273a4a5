/*
 * Draws the small parts around a resource: its icon, the status, quantity and reward badges, the
 * required-resource picture and the slot highlight. Plain setters write straight to canvas groups,
 * shapes and text, while animations go to the component's own motion manager, which Pause and
 * Resume halt and restart where a badge has them. Motions that must not run twice carry an id or
 * are cleared before the next is added. Most canvas groups and shapes may be left unset.
 */
#include "minigames/job_board/resource_views.h"
#include "minigames/job_board/board_motions.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(Tullova::ResourceIcon, Engine::Behaviour,
             Fields(canvasGroup, backgroundShape, borderShape, overlayShape, contentsTransform,
                    contentCanvasGroup),
             Watched(contentObject))
LUM_DESCRIBE(Tullova::ResourceStatusInfo, Engine::Behaviour,
             Fields(disabledBackgroundColor, disabledOverlayColor, icon, contentsTransform,
                    canvasGroup))
LUM_DESCRIBE(Tullova::ResourceQuantityInfo, Engine::Behaviour,
             Fields(canvasGroup, contentsTransform, valueTextField), Watched(isVisible))
LUM_DESCRIBE(Tullova::ResourceRewardInfo, Engine::Behaviour,
             Fields(canvasGroup, valueTextField, highlightImage), Watched(isVisible, currentValue))
LUM_DESCRIBE(Tullova::RequiresResourceInfo, Engine::Behaviour,
             Fields(contentsTransform, borderShape, canvasGroup), Watched(iconObject))
LUM_DESCRIBE(Tullova::ResourceSlotHighlight, Engine::Behaviour,
             Fields(canvasGroup, colorGraphicPulse))

namespace Tullova {

using namespace Dudu;
using namespace Dudu::ComponentExtensions;

namespace {

// These ids let a new count or bounce find and replace the one still running on the same
// component.
constexpr char ViewValueUpdateId[] = "valueUpdate";
constexpr char ViewBounceId[] = "bounce";
constexpr float BadgeBounceScale = 0.4f;
constexpr float BadgeBounceTime = 0.6f;
constexpr float ShakeDegrees = 5;
constexpr float ShakeTime = 0.2f;
constexpr int ShakeCount = 4;

void SetShapeColor(const Ref<Graphic>& shape, Color color) {
    if (shape)
        shape->SetColor(color);
}

/// Squeezed small, then springs back to its size.
void PlayBadgeBounce(Component& badge) {
    // The old bounce goes before the scale is set, or it could write over the squeezed start. The
    // spring always ends at scale 1 and not at the scale found, so bounces that interrupt each
    // other cannot shrink the badge for good.
    const Ref<MotionManager> motions = MotionsOf(badge);
    motions->RemoveById(ViewBounceId);
    badge.GetObject()->SetLocalScale({BadgeBounceScale, BadgeBounceScale, 1});
    const auto bounce = MakeMotion<ScaleMotion>({BadgeBounceTime, Elastic::easeOut}, Vector3::One,
                                                badge.GetObject());
    bounce->id = ViewBounceId;
    motions->Add(bounce, false);
}

}

// Border and overlay stay hidden until they are asked for.
void ResourceIcon::OnCreate() {
    if (borderShape)
        borderShape->GetObject()->SetActive(false);
    if (overlayShape)
        overlayShape->GetObject()->SetActive(false);
}

void ResourceIcon::SetAlpha(float value) {
    IfPresent::SetAlpha(canvasGroup, value);
}

void ResourceIcon::SetContentsAlpha(float value) {
    IfPresent::SetAlpha(contentCanvasGroup, value);
}

void ResourceIcon::SetBorderVisible(bool value) {
    if (borderShape)
        borderShape->GetObject()->SetActive(value);
}

void ResourceIcon::SetOverlayVisible(bool value) {
    if (overlayShape)
        overlayShape->GetObject()->SetActive(value);
}

void ResourceIcon::SetBackgroundColor(Color color) {
    SetShapeColor(backgroundShape, color);
}

void ResourceIcon::SetOverlayColor(Color color) {
    SetShapeColor(overlayShape, color);
}

void ResourceIcon::SetBorderColor(Color color) {
    SetShapeColor(borderShape, color);
}

// Holds one content at a time: whatever lies beneath contentsTransform goes first. Both
// contentsTransform and the template must be set.
void ResourceIcon::CreateContent(Ref<Template> contentTemplate) {
    contentsTransform->DestroyChildren();
    contentObject = Instantiate(contentTemplate, contentsTransform);
}

void ResourceStatusInfo::OnCreate() {
    MotionsOf(*this);
    if (icon)
        icon->SetBorderVisible(false);
}

void ResourceStatusInfo::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// Needs icon to be set, unlike OnCreate, which can do without it.
void ResourceStatusInfo::SetDisabledLook() {
    icon->SetBorderVisible(false);
    icon->SetOverlayVisible(true);
    icon->SetBackgroundColor(disabledBackgroundColor);
    icon->SetOverlayColor(disabledOverlayColor);
}

// The rotation is levelled first, so that a shake that interrupts another does not start from a
// tilt and keep it. The amount scales 5 degrees: 1 shakes by 5, 2 by 10.
void ResourceStatusInfo::PlayShake(float amount) {
    contentsTransform->SetLocalEulerAngles({});
    MotionsOf(*this)->Add(
        MotionUtil::Shake(amount * ShakeDegrees, ShakeTime, ShakeCount, contentsTransform));
}

void ResourceStatusInfo::Pause() {
    MotionsOf(*this)->Pause();
}

void ResourceStatusInfo::Resume() {
    MotionsOf(*this)->Resume();
}

// Shows the badge at full alpha whatever its value, so SetCurrentValue has to follow for a zero to
// be dimmed.
void ResourceQuantityInfo::SetVisible(bool value) {
    isVisible = value;
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

void ResourceQuantityInfo::SetCurrentValue(int value) {
    valueTextField->SetText(std::to_string(value));
    // A hidden badge keeps its alpha, so a new value does not reveal it. When shown, a value of 0
    // is dimmed to half.
    if (isVisible)
        IfPresent::SetAlpha(canvasGroup, value != 0 ? 1 : 0.5f);
}

void ResourceQuantityInfo::PlayBounce(float amount) {
    constexpr float Factor = 0.2f;
    MotionsOf(*this)->Add(MotionUtil::ScaleBounce(amount * Factor, 0.1f, 0.05f, contentsTransform));
}

void ResourceQuantityInfo::Pause() {
    MotionsOf(*this)->Pause();
}

void ResourceQuantityInfo::Resume() {
    MotionsOf(*this)->Resume();
}

void ResourceRewardInfo::SetVisible(bool value) {
    isVisible = value;
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// Remembers the number as well as showing it, because AnimateValueTo counts on from it; 25 is
// shown as $25.
void ResourceRewardInfo::SetCurrentValue(int value) {
    currentValue = value;
    valueTextField->SetText(fmt::format("${}", value));
}

// Replaces a running count and starts from the number now shown, so an interrupted count goes on
// without a jump.
void ResourceRewardInfo::AnimateValueTo(int target, float duration, Action<> onComplete) {
    StopAnimateValueTo();
    const auto count =
        MakeMotion<NumberMotion>({duration, Linear::easeNone}, float(currentValue), float(target));
    // The callback is stored in the motion itself, so it takes a plain pointer; an owning one
    // would make the motion keep itself alive.
    NumberMotion* counting = count.get();
    count->id = ViewValueUpdateId;
    // Rounded down, so counting from 10 to 20 shows 14 at 14.9 and reaches 20 only at the end.
    count->onUpdate = {
        this, [this, counting] { SetCurrentValue(int(std::floor(counting->currentValue))); }};
    count->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(count, false);
}

void ResourceRewardInfo::StopAnimateValueTo() {
    MotionsOf(*this)->RemoveById(ViewValueUpdateId);
}

void ResourceRewardInfo::PlayBounce() {
    PlayBadgeBounce(*this);
}

// Fades the highlight to nothing after the delay, from whatever alpha it has then.
void ResourceRewardInfo::AnimateOutHighlight(float startDelay, float duration) {
    if (!highlightImage)
        return;
    MotionsOf(*this)->Add(MakeMotion<AlphaGraphicMotion>(
        {.duration = duration, .startDelay = startDelay}, 0.0f, highlightImage));
}

// Keeps the present icon when it came from a template of the same name, and returns false so that
// the caller can tell that nothing was built.
bool RequiresResourceInfo::CreateContent(Ref<Template> contentTemplate) {
    if (iconObject && iconObject->GetName() == contentTemplate->GetName())
        return false;
    ClearContents();
    iconObject = Instantiate(contentTemplate, contentsTransform);
    // The next call compares this name with its template's, so the copy must carry exactly that
    // name.
    iconObject->SetName(contentTemplate->GetName());
    return true;
}

void RequiresResourceInfo::ClearContents() {
    // Until an icon has been made here, children placed beneath contentsTransform stay untouched;
    // after that all of them go.
    if (!iconObject)
        return;
    for (const Ref<SceneObject>& child : contentsTransform->GetChildren())
        DestroyNow(child);
    iconObject = {};
}

void RequiresResourceInfo::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

void RequiresResourceInfo::SetAlpha(float value) {
    IfPresent::SetAlpha(canvasGroup, value);
}

void RequiresResourceInfo::SetBorderVisible(bool value) {
    if (borderShape)
        borderShape->GetObject()->SetActive(value);
}

void RequiresResourceInfo::PlayBounce() {
    PlayBadgeBounce(*this);
}

// Fades to the target or sets it at once. Without animation the delay, the duration and both
// callbacks are left unused, so a caller must not wait for onComplete then.
void ResourceSlotHighlight::SetAlpha(float target, bool isAnimated, float startDelay,
                                     float duration, Action<> onStart, Action<> onComplete) {
    const Ref<MotionManager> motions = MotionsOf(*this);
    // Clears every motion of this component, so that an earlier fade, even one still in its delay,
    // cannot overwrite the new alpha.
    motions->Clear();
    if (!isAnimated) {
        IfPresent::SetAlpha(canvasGroup, target);
        return;
    }
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = duration, .startDelay = startDelay}, target, canvasGroup);
    fade->onStart = std::move(onStart);
    fade->onComplete = std::move(onComplete);
    motions->Add(fade, false);
}

// Switches only the colour pulse; the alpha is left to SetAlpha.
void ResourceSlotHighlight::SetPulseEnabled(bool value) {
    if (colorGraphicPulse)
        colorGraphicPulse->SetEnabled(value);
}

}
