#pragma once

#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CircleCollider2D;
class Particles;
class SpriteRenderer;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Brinkwell::ConstellationNavigation {

class ConstellationNavigationConstellation;
class ConstellationNavigationPulse;
class ConstellationNavigationTwinkle;

/// A star's rings and sparkles while it is the end of a line being drawn. Once stopped it waits
/// for its last particles and goes.
class ConstellationNavigationPulse : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Particles> rings;
    Ref<Particles> stars;
    bool isStopped = false;

    void Startup();
    void Shutdown();
    /// Both systems skip ahead to `time`, so that two pulses beat together.
    void SetTime(float time);
    float GetTime() const;
    void Pause() override;
    void Resume() override;

protected:
    void OnFrame() override;

    LUM_TYPE(ConstellationNavigationPulse)
};

/// A star that now and then dims for a moment.
class ConstellationNavigationTwinkle : public Behaviour, public Dudu::IPauseable {
public:
    Color twinkleColor{1, 1, 1, 0.4f};
    Color defaultColor = Color::White;
    /// The star's own colour, which the twinkle tints.
    Color baseColor = Color::White;
    float minTime = 1;
    float maxTime = 40;
    float passedTime = 0;
    bool isWaiting = true;
    Ref<Dudu::MotionManager> motionManager;
    Ref<SpriteRenderer> spriteRenderer;
    float waitTime = 0;

    void PlayAnimation();
    void StopAnimation();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Restart();
    void Tint(Color color);

    LUM_TYPE(ConstellationNavigationTwinkle)
};

/// One star of a sky. Stars of a constellation must be joined to exactly their required stars.
class ConstellationNavigationStarObject : public Behaviour {
public:
    enum class SizeType { SMALL = 0, MEDIUM = 1, LARGE = 2 };
    static constexpr float ColliderRadius = 0.2f;

    /// The star's number within its copy of the sky.
    int id = 0;
    SizeType sizeType = SizeType::MEDIUM;
    Ref<SpriteRenderer> currentRenderer;
    Ref<ConstellationNavigationPulse> pulseSystem;
    /// Set in the sky's scene, both ways.
    std::vector<Ref<ConstellationNavigationStarObject>> requiredConnections;
    std::vector<Ref<ConstellationNavigationStarObject>> currentConnections;
    /// None for a background star.
    Ref<ConstellationNavigationConstellation> constellation;
    bool isComplete = false;
    /// Off once its constellation is complete.
    bool isInteractionEnabled = true;

    void AddConnection(const Ref<ConstellationNavigationStarObject>& star);
    void RemoveConnection(const Ref<ConstellationNavigationStarObject>& star);
    bool HasConnection(const Ref<ConstellationNavigationStarObject>& star) const;
    int ConnectionCount() const { return int(currentConnections.size()); }
    bool HasConstellation() const { return bool(constellation); }
    bool HasRequiredConnections() const { return !requiredConnections.empty(); }
    /// Complete with exactly the required stars joined; then the constellation checks itself.
    void Validate();
    void SetColor(Color color);
    void SetVisible(bool value);
    void SetScale(float value);
    /// The picture centred, at the size of its size type.
    void RefreshScale();
    /// An aid for building skies: the last required star is dropped, both ways.
    void RemoveLastConnection();
    void PlayPulsingEffect(float offsetTime);
    void StopPulsingEffect();
    void StopTwinkleAnimation();
    void PauseTwinkleAnimation();
    void ResumeTwinkleAnimation();
    Ref<ConstellationNavigationTwinkle> GetTwinkle() const;

protected:
    void OnCreate() override;

    LUM_TYPE(ConstellationNavigationStarObject)
};

/// A constellation's drawing and name, shown once it is complete.
class ConstellationNavigationConstellationFigure : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Text> labelTextField;
    Ref<SpriteRenderer> labelBackgroundRenderer;
    Ref<SpriteRenderer> figureRenderer;
    bool isAnimatedIn = false;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    /// Once: the figure fades in, then its name.
    void AnimateIn();
    void Pause() override;
    void Resume() override;

private:
    void ShowLabel();

    LUM_TYPE(ConstellationNavigationConstellationFigure)
};

/// A figure of stars to join. When it is not asked for its own stars give way to plain ones.
class ConstellationNavigationConstellation : public Behaviour {
public:
    int id = 0;
    Ref<ConstellationNavigationConstellationFigure> figure;
    std::vector<Ref<ConstellationNavigationStarObject>> stars;
    Ref<SceneObject> constellationStarsContainerObject;
    Ref<SceneObject> otherStarsContainerObject;
    bool isComplete = false;

    bool IsComplete() const { return isComplete; }
    void Validate();
    /// Shows the background stars instead, `showFactor` of them, some smaller.
    void ShowOtherStars(float showFactor);

protected:
    void OnCreate() override;

    LUM_TYPE(ConstellationNavigationConstellation)
};

/// Holds plain stars that thin out with the difficulty.
class ConstellationNavigatonExtraStarContainer : public Behaviour {
public:
    void RandomiseStars(float showFactor);

    LUM_TYPE(ConstellationNavigatonExtraStarContainer)
};

namespace SkyMath {
/// How many of `count` stars a share of `showFactor` hides: halves go to the even count.
int HiddenCount(float showFactor, int count);
/// Shuffles the active stars under `parent` and hides `1 - showFactor` of them, from the front;
/// gives the ones still shown.
std::vector<Ref<ConstellationNavigationStarObject>> ThinOut(const Ref<SceneObject>& parent,
                                                            float showFactor);
}

}
