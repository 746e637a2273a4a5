#pragma once

#include "engine/engine.h"
#include "minigames/host/story/data/story_types.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dudu {
class Motion;
}

namespace Decisions::Story {

/// The letterbox behind a story: a dimming fill and two bars. Each of the three animations takes
/// the place of one that is still running.
class StoryBackgroundFrame : public Behaviour {
public:
    void SetVisible(bool visible) { GetObject()->SetActive(visible); }
    void SetBarsVisible(bool visible);
    /// Where the shown bars lie on the screen once they are in, wherever they are sliding now.
    std::vector<Rect> GetRestingBarRects() const;
    /// Whether both bars rest where they stand once in, not sliding in or out or hidden away.
    bool AreBarsIn() const;
    void SetInteractionEnabled(bool enabled);
    /// `onComplete` runs only after an animation.
    void SetAlpha(float value, bool isAnimated = true, float startDelay = 0,
                  Action<> onComplete = {});

    void AnimateInBars(Action<> onComplete = {});
    void AnimateIn(Action<> onComplete = {});
    void AnimateOut(Action<> onComplete = {});

private:
    using Motions = std::vector<std::shared_ptr<Dudu::Motion>>;

    void OnCreate() override;
    Motions BringBarsIn() const;
    void Play(const Motions& motions, Action<> onComplete);

    Ref<RectTransform> topBarTransform;
    Ref<RectTransform> bottomBarTransform;
    Ref<CanvasGroup> fillCanvasGroup;
    Ref<CanvasGroup> canvasGroup;

    Vector2 topBarOriginPosition;
    Vector2 bottomBarOriginPosition;

    LUM_TYPE(StoryBackgroundFrame)
};

class StoryManager;

/// A line in the frame's bottom bar that says how to go on, shown while a line of the story waits
/// for the player's tap or key, and hidden while the player chooses an answer or plays. It shows
/// only once its bar is in place, so it never counts as shown while the bar slides in below the
/// screen.
class StoryGoOnHint : public Behaviour {
private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> label;
    Ref<StoryManager> m_Story;
    Ref<StoryBackgroundFrame> m_Frame;

    LUM_TYPE(StoryGoOnHint)
};

}
