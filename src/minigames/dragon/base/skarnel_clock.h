#pragma once

#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace Skarnel {

using namespace Lumtree;

/// A label of seconds added to a clock, "+5s", that plays once when it first shows: it lands,
/// counts up, waits, then rises and fades, and takes itself away.
class SkarnelClockAddTime : public Behaviour {
public:
    Action<> onStart;
    Action<> onComplete;
    Ref<Text> valueTextField;
    float targetValue = 0;
    float fadeInTime = 0.2f;
    float countTime = 0.5f;
    /// Degrees about the view axis, and the size, from which it lands; 0 and 1 for none.
    float startTilt = 0;
    float startScale = 1;

private:
    void OnStart() override;

    LUM_TYPE(SkarnelClockAddTime)
};

/// The seconds of play in a game's HUD, with the red pulse that goes with added time.
class SkarnelClock : public Behaviour {
public:
    enum class Format {
        /// The whole seconds and "s": 125s.
        SECONDS,
        /// The whole seconds in two digits at least: 07.
        TWO_DIGITS,
    };

    Ref<Template> AddTimeLabelTemplate;
    Ref<Text> timeTextField;
    /// Where the added-time labels show.
    Ref<SceneObject> timeInfoContainer;
    Format format = Format::SECONDS;
    /// Whether a new added-time label takes the place of those still showing.
    bool replacesAddedTime = true;

    /// The label for so many seconds, rounded down.
    static std::string Label(float seconds, Format format);
    void SetCurrentValue(float seconds);
    void SetVisible(bool value);
    /// Slides down into place from 100 units above.
    void AnimateIn();
    /// White to red and back, for good.
    void PlayPulse();
    void StopPulse();
    void SetLabelColor(Color color);
    /// No pulse, and 0.
    void ClearContents();
    /// A label of the added seconds; the clock pulses until it has gone.
    void ShowAddedTime(float seconds);

private:
    void OnCreate() override;
    void OnAddedTimeGone();

    Vector2 m_OriginPosition;

    LUM_TYPE(SkarnelClock)
};

}
