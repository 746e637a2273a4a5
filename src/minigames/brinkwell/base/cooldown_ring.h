#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/brinkwell/base/brinkwell_brand.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class UICircleShape;
}

namespace Brinkwell {

/// Draws the part of a wait that is left as the ring's start angle; a wait of no length is over.
void DrawRingWait(float passedTime, float waitTime, const Ref<Dudu::UICircleShape>& ring);
/// Runs a ring's wait on by the frame's time, up to its end, and draws it; true once it has ended.
bool AdvanceRingWait(float& passedTime, float waitTime, const Ref<Dudu::UICircleShape>& ring);

/// The HUD's ring that empties while a map cannot be opened again: it slides in and waits, then
/// bounces and slides away, after which its game brings the map's button back. A tap shakes it.
class BrinkwellCooldownRing : public Behaviour, public Dudu::IPauseable, public ClickHandler {
public:
    Action<> onAnimateOutStarted;
    Ref<Dudu::UICircleShape> circleShape;
    Ref<RectTransform> contentTransform;
    float passedTime = 0;
    /// Seconds.
    float waitTime = 10;
    /// How far down it slides away, enough to take it off the screen from where it stands.
    float slideDistance = 300;
    bool isWaiting = false;
    bool isInteractionEnabled = true;

    /// The wait starts at once, the slide after `startDelay`.
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void SetAnimatedIn();
    void SetAnimatedOut();
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    bool IsVisible() const { return GetObject()->IsActive(); }
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    virtual void ResetToStart();
    /// Draws the part of the wait that is left.
    void Invalidate();
    void PlayBounce();
    void PlayShake();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    /// Whether a slide in (or out) may start now, which the ring then takes as begun; a game can
    /// refuse one that would repeat.
    virtual bool BeginSlide(bool in) { return true; }
    /// A slide was placed at once, in (or out).
    virtual void OnPlaced(bool in) {}

    Vector2 m_Origin;

    LUM_TYPE(BrinkwellCooldownRing)
};

}
