/*
 * Frames a story with two bars that slide in and out and a fill that fades, and shows a hint while
 * the story waits for the player. The resting positions read in OnCreate are the base for the
 * slides, for the resting rectangles and for the test whether the bars are in. The bar animations
 * are built as lists of motions and started together by Play. The hint asks the story and the
 * frame anew each frame, so neither has to notify it.
 */
#include "minigames/host/story/views/story_background_frame.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_messages_list.h"
#include "minigames/host/story/views/story_motions.h"

LUM_DESCRIBE(Decisions::Story::StoryBackgroundFrame, Engine::Behaviour,
             Fields(topBarTransform, bottomBarTransform, fillCanvasGroup, canvasGroup))
LUM_DESCRIBE(Decisions::Story::StoryGoOnHint, Engine::Behaviour, Fields(label))

namespace Decisions::Story {
namespace {

/// From where the top bar rests to where it hides.
constexpr Vector2 BarTravel{0, 200};
constexpr Dudu::MotionTiming BarsIn{.duration = 0.4f, .startDelay = 0.2f};
constexpr Dudu::MotionTiming BarsOut{.duration = 0.3f};
constexpr float FadeSeconds = 0.4f;
constexpr float FillInSeconds = 2;
constexpr float FillOutDelay = 0.2f;

constexpr char GoOnByTouch[] = "Tap to go on";
constexpr char GoOnByKeys[] = "Click, or press Space, to go on";

Dudu::MotionPtr SlideBar(Ref<RectTransform> bar, Vector2 to, const Dudu::MotionTiming& timing) {
    return Dudu::MakeMotion<Dudu::AnchoredPositionMotion>(timing, to, bar);
}

}

void StoryBackgroundFrame::OnCreate() {
    // Must be read before anything moves the bars, since these values count as their resting
    // places from then on.
    topBarOriginPosition = topBarTransform->GetAnchoredPosition();
    bottomBarOriginPosition = bottomBarTransform->GetAnchoredPosition();
}

void StoryBackgroundFrame::SetBarsVisible(bool visible) {
    topBarTransform->GetObject()->SetActive(visible);
    bottomBarTransform->GetObject()->SetActive(visible);
}

std::vector<Rect> StoryBackgroundFrame::GetRestingBarRects() const {
    std::vector<Rect> rects;
    const auto addResting = [&rects](const Ref<RectTransform>& bar, Vector2 origin) {
        // A missing or hidden bar is left out, so the result holds from none to two rectangles.
        if (!bar || !bar->GetObject()->IsActive())
            return;
        // Undoes the slide so far: a top bar resting at y = 0 and now at 200 gets a shift of -200,
        // which puts its rectangle back at rest without moving the bar.
        const Vector2 shift = origin - bar->GetAnchoredPosition();
        const Rect local = bar->GetLocalRect();
        rects.push_back(
            ScreenPoints::GetScreenRect(bar->GetObject(), {local.Min() + shift, local.Size()}));
    };
    addResting(topBarTransform, topBarOriginPosition);
    addResting(bottomBarTransform, bottomBarOriginPosition);
    return rects;
}

bool StoryBackgroundFrame::AreBarsIn() const {
    const auto isIn = [](const Ref<RectTransform>& bar, Vector2 origin) {
        if (!bar || !bar->GetObject()->IsActive())
            return false;
        const Vector2 off = bar->GetAnchoredPosition() - origin;
        // Half a unit of tolerance on each axis, so that a small rounding difference at the end of
        // a slide still counts as in place.
        return std::abs(off.x) < 0.5f && std::abs(off.y) < 0.5f;
    };
    return isIn(topBarTransform, topBarOriginPosition) &&
           isIn(bottomBarTransform, bottomBarOriginPosition);
}

void StoryBackgroundFrame::SetInteractionEnabled(bool enabled) {
    canvasGroup->SetInteractable(enabled);
    canvasGroup->SetTakesPointer(enabled);
}

void StoryBackgroundFrame::SetAlpha(float value, bool isAnimated, float startDelay,
                                    Action<> onComplete) {
    // Done for an immediate change too, because a fade still running would overwrite the new value
    // on its next step.
    MotionsOf(*this)->Remove(Dudu::MotionTarget(canvasGroup));
    if (!isAnimated)
        return canvasGroup->SetAlpha(value);
    const auto fade = MotionUtil::Fade(canvasGroup, value, FadeSeconds, startDelay);
    fade->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(fade);
}

StoryBackgroundFrame::Motions StoryBackgroundFrame::BringBarsIn() const {
    // The bars jump to their hidden places at once, although the slides wait 0.2 seconds, so they
    // do not show at rest in between. The motions are only returned here; nothing moves back until
    // the caller plays them.
    topBarTransform->SetAnchoredPosition(topBarOriginPosition + BarTravel);
    bottomBarTransform->SetAnchoredPosition(bottomBarOriginPosition - BarTravel);
    return {SlideBar(topBarTransform, topBarOriginPosition, BarsIn),
            SlideBar(bottomBarTransform, bottomBarOriginPosition, BarsIn)};
}

void StoryBackgroundFrame::AnimateInBars(Action<> onComplete) {
    Play(BringBarsIn(), std::move(onComplete));
}

void StoryBackgroundFrame::AnimateIn(Action<> onComplete) {
    Motions motions = BringBarsIn();
    // Cleared together with the jump of the bars. The fill then takes 2 seconds, while the bars
    // are at rest after 0.2 + 0.4 = 0.6.
    fillCanvasGroup->SetAlpha(0);
    motions.push_back(MotionUtil::Fade(fillCanvasGroup, 1, FillInSeconds));
    Play(motions, std::move(onComplete));
}

void StoryBackgroundFrame::AnimateOut(Action<> onComplete) {
    // The slides and the fade overlap: the bars are gone after 0.3 seconds, and the fill fades
    // from 0.2 to 0.6. The bars start from where they are now, so this can interrupt an entrance.
    Play({SlideBar(topBarTransform, topBarOriginPosition + BarTravel, BarsOut),
          SlideBar(bottomBarTransform, bottomBarOriginPosition - BarTravel, BarsOut),
          MotionUtil::Fade(fillCanvasGroup, 0, FadeSeconds, FillOutDelay)},
         std::move(onComplete));
}

void StoryBackgroundFrame::Play(const Motions& motions, Action<> onComplete) {
    // The three animations all name the frame itself as the target of their group, which lets a
    // new one replace the one still running. SetAlpha's fade has canvasGroup as its target
    // instead.
    const auto group = Dudu::MakeGroup(motions, this);
    group->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(group);
}

void StoryGoOnHint::OnCreate() {
    // Either search may find nothing; OnFrame checks both and then keeps the label off.
    m_Story = GetComponentInParent<StoryManager>();
    m_Frame = GetComponentInParent<StoryBackgroundFrame>();
    label->SetText(Input::IsTouchSupported() ? GoOnByTouch : GoOnByKeys);
}

void StoryGoOnHint::OnFrame() {
    // The order matters: the story is checked before its members are read, and its list of
    // messages before that is asked for the current one.
    const bool waits = m_Story && m_Story->isRunning && m_Story->isInteractionEnabled &&
                       !m_Story->IsLocked() && m_Story->messagesList &&
                       m_Story->messagesList->GetCurrentMessage() &&
                       m_Story->messagesList->IsAnimatedInCompleted();
    // Only the label is switched, not the whole object, so this check keeps running and can turn
    // it on again.
    label->SetEnabled(waits && m_Frame && m_Frame->AreBarsIn());
}

}
