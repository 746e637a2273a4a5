#pragma once

#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
class Canvas;
class Graphic;
class SplineShape;
class SpriteRenderer;
}

namespace Vornash::How2Make {

/// The score panel's little screen: a wave that scrolls and a needle that swings, both livelier as
/// the count-up passes each star.
class How2MakeComputer : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SplineShape> spriteShapeController;
    Ref<SceneObject> arrowTransform;
    float lineScrollSpeed = 0;
    float linePosition = 0;
    float lineHeight = 2;
    /// Radians of the wave from one point of the line to the next.
    float lineLength = 3;
    float arrowSpeedFactor = 1;
    float scrollSpeedFactor = 1;
    float lineHeightFactor = 1;
    float lineLengthFactor = 1;
    float arrowRangeFactor = 1;
    float arrowPosition = 0;
    float arrowMoveSpeed = 3;
    /// Degrees either way.
    float arrowRange = 25;

    void ResetToStart();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(How2MakeComputer)
};

/// The glow over the character where parts may be dropped, pulsing while a part is carried.
class DadidazozMachineDropAreaHighlight : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SpriteRenderer> fillRenderer;
    bool isHiding = false;
    Dudu::MotionPtr animationMotion;

    /// Fades out and goes; only the first call counts.
    void Hide();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    // Stepped here rather than by a motion driver, so the pause freezes it.
    void OnFrame() override;

    LUM_TYPE(DadidazozMachineDropAreaHighlight)
};

/// A cog of the machine that turns by itself and spins faster for a while when tapped.
class How2MakeCog : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    Ref<SceneObject> shadowTransform;
    Ref<SceneObject> foregroundTransform;
    /// Degrees a second.
    float spinSpeed = 30;
    float spinFactor = 1;
    float velocitySpeed = 0;
    /// Of the tapped spin kept each frame.
    float drag = 0.95f;
    bool isInteractionEnabled = true;
    bool isPauseable = true;
    float maxVelocity = 2000;

    /// A tap.
    void OnPointerClick(const PointerEvent& event) override;
    void Pause() override;
    void Resume() override;

private:
    void OnFrame() override;

    LUM_TYPE(How2MakeCog)
};

/// The machine's lamp, which flickers now and then. Two taps shake it and the third smashes it,
/// its shards flying off.
class How2MakeLightBulb : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    Ref<Template> SmashGlassEffectTemplate;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> containerObject;
    Ref<SceneObject> brokenCaseObject;
    Ref<SceneObject> brokenHighlightObject;
    /// Seconds until the next flicker, and since the last.
    float waitTime = 0;
    float passedTime = 0;
    bool isPlaying = false;
    int hitCount = 0;
    bool isSmashed = false;
    bool isInteractionEnabled = true;
    bool isPauseable = true;
    Vector3 containerOriginRotation;

    void PlayShake();
    void PlaySmash();
    /// The end of a flicker.
    void OnAnimEventPlayComplete();
    void OnPointerClick(const PointerEvent& event) override;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ThrowShards();

    LUM_TYPE(How2MakeLightBulb)
};

/// A firework that shoots off along its own right, turning as it goes, and is gone when its time
/// is up.
class How2MakeFirework : public Dudu::DisabledWhilePaused {
public:
    /// World units a second.
    float moveSpeed = 100;
    /// Seconds.
    float lifeTime = 3;
    /// One of them, by chance, colours it.
    std::vector<Color> baseColors;
    Ref<Graphic> baseSpriteRenderer;
    /// Radians a second.
    float spinSpeed = 4;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(How2MakeFirework)
};

/// A burst of rays that turns for as long as it shows.
class How2MakeStarburstSpinner : public Behaviour, public Dudu::IPauseable {
public:
    /// Degrees a second.
    float spinSpeed = 30;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(How2MakeStarburstSpinner)
};

/// Moves a canvas to another sorting layer and order while an animation asks, and back: the
/// animation's events name the switcher by its id, so several can answer one animator.
class How2MakeUpdateCanvasSortingLayer : public Behaviour {
public:
    std::string id;
    Ref<Canvas> target;
    std::string swapLayerName;
    int swapSortingOrder = 0;
    /// The target's own, recorded when the switcher is created.
    std::string defaultLayerName;
    int defaultSortingOrder = 0;

    void OnAnimEventSwapCanvasLayer(const std::string& eventId);
    void OnAnimEventDefaultCanvasLayer(const std::string& eventId);

private:
    void OnCreate() override;
    void Apply(std::string_view layerName, int order);

    LUM_TYPE(How2MakeUpdateCanvasSortingLayer)
};

}
