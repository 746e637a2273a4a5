#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class AudioPlayer;
}

namespace DragonRacing {

/// A marker sweeps along the bar until the player locks it for the start boost.
class DragonRacingStartBoostBar : public Behaviour {
public:
    /// Half the marker's travel, in local units.
    float barWidth = 300;
    /// The marker's phase.
    float position = 0;
    /// The phase of one pass of the curve.
    float duration = 1;
    /// Phase a second.
    float positionSpeed = 1;
    Ref<Image> flashImage;
    Ref<SceneObject> line;
    Ref<SceneObject> lockedIn;
    Ref<SceneObject> perfectFill;
    Ref<SceneObject> fill;
    float currentValue = 0;
    /// From phase to value; it runs back and forth before and after its keys.
    Curve powerCurve;

    void UpdatePosition(float speedFactor);
    /// The marker where the value puts it: 0 at the left end, 1 at the right.
    void InvalidatePosition();
    void SetLineVisible(bool value);
    void SetLockedIn();
    void SetPerfect();
    void SetCurrentValue(float value);

private:
    void OnCreate() override;

    LUM_TYPE(DragonRacingStartBoostBar)
};

/// Jitters the bar after a perfect lock.
class BoostBarShakeEffect : public Behaviour {
private:
    void OnCreate() override;
    void OnFrame() override;

    Vector3 m_OriginPosition;

    LUM_TYPE(BoostBarShakeEffect)
};

/// A strip that scrolls left for ever.
class DragonRacingPerfectScrollingBar : public Behaviour {
public:
    Ref<SceneObject> contentTransform;
    float scrollSpeed = 100;
    float contentWidth = 200;

private:
    void OnFrame() override;

    LUM_TYPE(DragonRacingPerfectScrollingBar)
};

/// "Get ready!": the player locks the start boost with a tap, a click or any key.
class DragonRacingGetReadyStartMessage : public Behaviour,
                                         public ClickHandler,
                                         public Dudu::IPauseable {
public:
    /// The value from 0 to 1, and whether the lock was perfect (then always 1).
    Action<float, bool> onValueSelected;
    Ref<DragonRacingStartBoostBar> boostBar;
    Ref<SceneObject> container;
    Ref<SceneObject> infoLabel;
    Ref<SceneObject> prefectStartLabel;
    Ref<Dudu::AudioPlayer> audioPlayer;
    float speedFactor = 1;
    /// A locked value above this is perfect.
    float perfectBoostLimit = 0.1f;
    bool isInteractionEnabled = false;
    bool isPowerSelected = false;
    bool isPerfect = false;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void ApplyValue();
    float BoostValue() const { return boostBar->currentValue; }

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void Play(std::string_view name, float volume);
    void PlayLater(std::string name);

    LUM_TYPE(DragonRacingGetReadyStartMessage)
};

/// 3, 2, 1 in one second.
class DragonRacingRaceCountDownMessage : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    Ref<Text> timeTextField;
    Ref<Dudu::AudioPlayer> audioPlayer;
    float passedTime = 0;
    float totalTime = 3;
    bool isActive = false;
    bool isComplete = false;
    /// The number shown.
    int nearestLastTime = 3;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void BounceTime();
    /// One frame of the count; the HUD calls it through the frame hook.
    void Advance(float seconds);

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override { Advance(Time::Delta()); }

    LUM_TYPE(DragonRacingRaceCountDownMessage)
};

/// "Go!", which pops and is gone.
class DragonRacingRaceGoMessage : public Behaviour {
public:
    Event<> onComplete;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void AnimateOut(float startDelay);

    LUM_TYPE(DragonRacingRaceGoMessage)
};

/// Plays through the message's own player, whose channels go under the race's audio object.
void PlayMessageSound(const Ref<Dudu::AudioPlayer>& player, std::string_view name, float volume);
/// The message's player takes the race's audio object as the home of its sounds.
void UseRaceAudio(const Ref<Dudu::AudioPlayer>& player);

}
