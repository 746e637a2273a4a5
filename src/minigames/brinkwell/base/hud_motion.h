#pragma once

#include "minigames/brinkwell/base/brinkwell_brand.h"
#include "minigames/framework/motion/motions.h"

namespace Brinkwell {

/// The motion manager on a component's object, added on first use.
Ref<Dudu::MotionManager> MotionsOf(Component& component);
/// A rectangle's move to `target` in its anchored space.
std::shared_ptr<Dudu::UIPositionMotion> Slide(Ref<RectTransform> rect, Vector2 target,
                                              float duration, float startDelay,
                                              Dudu::IEase ease = Dudu::Quadratic::easeOut);
/// A sound of the object's own audio player, at the brand's volume for slides.
void Whoosh(Component& component, const char* name);
/// What a panel does as its slide in starts: it whooshes, shows `shown`, and tells `onStarted`,
/// as that stands then. `onStarted` is a field of `owner`'s, which the action does not outlive.
Action<> SlideInStart(Component& owner, Ref<CanvasGroup> shown, const Action<>& onStarted);
/// What a panel does as its slide out starts: it whooshes and tells `onStarted`, as that
/// stands then.
Action<> SlideOutStart(Component& owner, const Action<>& onStarted);

/// The three groups of a brand game's HUD that slide in when play starts: the top one from above,
/// the right one from the side, the bottom one from below, one after the other.
struct BrinkwellHudSlideIn {
    static constexpr float TopSlide = 400;
    static constexpr float RightSlide = 400;
    static constexpr float BottomSlide = 300;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float StepDelay = 0.2f;

    Ref<RectTransform> top;
    Ref<RectTransform> right;
    Ref<RectTransform> bottom;
    Vector2 topOrigin;
    Vector2 rightOrigin;
    Vector2 bottomOrigin;

    /// Takes the groups' places as their origins.
    void Record();
    /// Each group is shown as its slide starts; `owner`'s motions carry them.
    void AnimateIn(Component& owner, Action<> onComplete);
    void SetAnimatedOut(Component& owner);
};

}
