#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class AudioPlayer;
}

namespace DragonRacing {

class Player;

/// Keeps a message's panel clear of what stands beside it, such as the touch buttons and the room
/// of their captions, at any screen size: what stands in the screen's left half bounds the panel's
/// left, and the rest its right. The panel moves aside, and narrows where it must, from its place
/// and width as designed, and goes back to them where there is room.
class ClearOfSides {
public:
    /// `panel` as designed, before it moves aside.
    void Design(const Ref<RectTransform>& panel);
    bool HasSides() const { return !m_Sides.empty(); }
    /// Moves and narrows `panel`, laid out over `screen`, to stand between the active sides; the
    /// resting place `origin` follows across.
    void StandClear(const Ref<RectTransform>& panel, const Ref<RectTransform>& screen,
                    Vector2& origin) const;
    /// Takes `sides` and stands `panel` clear of them at once, its `message` laid out first: a
    /// message made this frame has not been laid out in its screen yet.
    void KeepClearOf(std::vector<Ref<RectTransform>> sides, const Ref<SceneObject>& message,
                     const Ref<RectTransform>& panel, Vector2& origin);
    /// Stands `panel` clear again each frame while there are sides, as the screen changes.
    void Follow(const Ref<SceneObject>& message, const Ref<RectTransform>& panel,
                Vector2& origin) const;

private:
    float m_DesignedWidth = 0, m_DesignedX = 0;
    std::vector<Ref<RectTransform>> m_Sides;
};

/// The name of the track, rising in as the race begins.
class DragonRacingTrackNameMessage : public Behaviour {
public:
    Ref<Text> labelTextField;
    Ref<RectTransform> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isAnimateOutStarted = false;

    void SetLabelText(const std::string& text);
    /// The name stands clear of each of these, as a hint does (`DragonRacingHelpMessage`).
    void KeepClearOf(std::vector<Ref<RectTransform>> sides);
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Vector2 m_ContainerOrigin;
    ClearOfSides m_Clearance;

    LUM_TYPE(DragonRacingTrackNameMessage)
};

/// The best lap and race times of the level, before a race of it.
class DragonRacingIntroMessage : public Behaviour, public PressHandler {
public:
    Action<> onAnimateInComplete;
    Action<> onAnimateOutComplete;
    Ref<Text> bestLapTimeTextField;
    Ref<Text> bestRaceTimeTextField;
    Ref<SceneObject> contentContainer;
    Ref<CanvasGroup> canvasGroup;
    bool isAnimatingOut = false;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override { AnimateOut(0); }

    LUM_TYPE(DragonRacingIntroMessage)
};

/// A hint of the tutorial's story.
class DragonRacingHelpMessage : public Behaviour, public ClickHandler {
public:
    Ref<RectTransform> contentTransform;
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    Ref<Dudu::AudioPlayer> audioPlayer;
    bool isAnimatingOut = false;
    bool isInteractionEnabled = true;

    void SetLabelText(const std::string& text);
    /// The hint moves aside, and narrows where it must, to stand clear of each of these, at any
    /// screen size: what stands beside it, such as the touch buttons and the room of their
    /// captions, stays in sight.
    void KeepClearOf(std::vector<Ref<RectTransform>> sides);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    Vector2 m_ContentOrigin;
    ClearOfSides m_Clearance;

    LUM_TYPE(DragonRacingHelpMessage)
};

/// A lap done: how far the player trails the leader, or leads the second racer.
class DragonRacingLapCompleteMessage : public Behaviour {
public:
    Event<> onComplete;
    Ref<SceneObject> container;
    Ref<Text> timeTextField;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Color behindColor{1, 0.84f, 0.2f, 1};
    Color aheadColor{0.48f, 0.8f, 0.36f, 1};
    /// The lap just completed.
    int lapNum = 0;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void OnPlayerLapCompleted(Ref<Player> player);
    void SetTimeVisible(bool value);

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool m_IsListening = false;

    LUM_TYPE(DragonRacingLapCompleteMessage)
};

/// "Final lap!", with its sparkles.
class DragonRacingFinalLapMessage : public Behaviour {
public:
    Event<> onComplete;
    Ref<SceneObject> container;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void AnimateIn(float startDelay);

private:
    void OnCreate() override;

    LUM_TYPE(DragonRacingFinalLapMessage)
};

/// "Race complete!"
class DragonRacingRaceCompleteMessage : public Behaviour {
public:
    void AnimateOut(float startDelay, Action<> onComplete);

    LUM_TYPE(DragonRacingRaceCompleteMessage)
};

/// The end of the demo race, with a button that takes the player on.
class DragonRacingDemoCompleteMessage : public Behaviour,
                                        public ClickHandler,
                                        public Dudu::IPauseable {
public:
    Action<> onClosed;
    Ref<RectTransform> nextButtonObject;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = false;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    /// The next button, or a tap anywhere on the message.
    void Next();

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    Vector2 m_NextOrigin;

    LUM_TYPE(DragonRacingDemoCompleteMessage)
};

}
