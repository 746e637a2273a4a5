/*
 * Builds the slides and sounds that the brand's HUD pieces share, and brings a HUD's three groups
 * in together. Every motion goes to the manager on the owner's object. BrinkwellHudSlideIn needs
 * Record first, while the groups rest in place; AnimateIn then moves them out and slides them back
 * to those origins.
 */
#include "minigames/brinkwell/base/hud_motion.h"

#include "minigames/framework/util/if_present.h"

namespace Brinkwell {
namespace {

constexpr float WhooshVolume = 0.3f;

}

Ref<Dudu::MotionManager> MotionsOf(Component& component) {
    return component.GetOrAddComponent<Dudu::MotionManager>();
}

std::shared_ptr<Dudu::UIPositionMotion> Slide(Ref<RectTransform> rect, Vector2 target,
                                              float duration, float startDelay, Dudu::IEase ease) {
    return Dudu::MakeMotion<Dudu::UIPositionMotion>(
        {.duration = duration, .ease = ease, .startDelay = startDelay}, target, rect);
}

void Whoosh(Component& component, const char* name) {
    Dudu::IfPresent::PlayAudio(component, name, WhooshVolume);
}

Action<> SlideInStart(Component& owner, Ref<CanvasGroup> shown, const Action<>& onStarted) {
    // `onStarted` is held by reference, so a handler assigned after this call is still the one
    // told. A temporary passed here would dangle by the time the slide starts.
    return {&owner, [&owner, shown, &onStarted] {
                Whoosh(owner, "whooshIn");
                shown->SetAlpha(1);
                if (onStarted)
                    onStarted();
            }};
}

Action<> SlideOutStart(Component& owner, const Action<>& onStarted) {
    return {&owner, [&owner, &onStarted] {
                Whoosh(owner, "whooshOut");
                if (onStarted)
                    onStarted();
            }};
}

// Calling this while the groups are slid out would make the displaced places their origins.
void BrinkwellHudSlideIn::Record() {
    topOrigin = top->GetAnchoredPosition();
    rightOrigin = right->GetAnchoredPosition();
    bottomOrigin = bottom->GetAnchoredPosition();
}

void BrinkwellHudSlideIn::AnimateIn(Component& owner, Action<> onComplete) {
    // Puts the groups at their starting offsets and drops an earlier run, so a repeated call
    // begins afresh.
    SetAnimatedOut(owner);
    // The owner is the group's target, by which SetAnimatedOut finds and removes it.
    const auto group = Dudu::MakeGroup({}, Dudu::MotionTarget(Ref<Component>(&owner)));
    // Start delays of 0, 0.2 and 0.4 seconds, each shorter than the 0.5 second slide before it.
    const std::tuple<Ref<RectTransform>, Vector2, float> parts[] = {
        {top, topOrigin, 0},
        {right, rightOrigin, StepDelay},
        {bottom, bottomOrigin, 2 * StepDelay}};
    for (const auto& [rect, origin, delay] : parts) {
        const auto slide = Slide(rect, origin, SlideSeconds, delay, Dudu::Back::easeOut);
        const Ref<SceneObject> object = rect->GetObject();
        slide->onStart = {object, [object] { object->SetActive(true); }};
        group->Add(slide);
    }
    group->onComplete = std::move(onComplete);
    MotionsOf(owner)->Add(group);
}

void BrinkwellHudSlideIn::SetAnimatedOut(Component& owner) {
    // Removed before the groups are placed, or a running slide would pull them back in.
    MotionsOf(owner)->Remove(Dudu::MotionTarget(Ref<Component>(&owner)));
    // Up is positive: a top group resting at y = -50 goes to 350, while the bottom one has its
    // offset subtracted.
    top->SetAnchoredPosition(topOrigin + Vector2(0, TopSlide));
    right->SetAnchoredPosition(rightOrigin + Vector2(RightSlide, 0));
    bottom->SetAnchoredPosition(bottomOrigin - Vector2(0, BottomSlide));
}

}
