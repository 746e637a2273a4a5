#pragma once

#include "minigames/framework/pauseable.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}

namespace Dudu {

/// A pulsing mark on the ground that a tutorial shows where the player is to go. It has a border
/// and a fill, whose opacities swing about their own base values.
class TutorialHighlightArea : public DisabledWhilePaused {
public:
    /// By which a tutorial finds it; may be empty.
    std::string id;
    /// The phase, in radians, and what it gains in a second.
    float pulsePosition = 0;
    float pulseSpeed = 4;
    float borderAlpha = 0.8f;
    float fillAlpha = 0.35f;
    float borderPulseOffset = 0.2f;
    float fillPulseOffset = 0.15f;
    Ref<SpriteRenderer> borderRenderer;
    Ref<SpriteRenderer> fillRenderer;
    /// Taken from the two sprites when the area is created.
    Color borderColor;
    Color fillColor;

    /// Shows or hides the area's object.
    void SetIsActive(bool value) { GetObject()->SetActive(value); }

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(TutorialHighlightArea)
};

/// An arrow standing in the world that bobs over what a tutorial points out, always turned to
/// look the way the camera looks.
class TutorialPointerArrow : public DisabledWhilePaused {
public:
    /// The phase of the bob, in radians, and what it gains in a second.
    float bouncePosition = 0;
    float bounceSpeed = 4;
    /// How high the arrow rises at the top of a bob, in world units.
    float bounceHeight = 0.3f;
    /// The part that bobs.
    Ref<SceneObject> contentTransform;
    /// Where that part stands, taken when the arrow is created.
    Vector3 originLocalPosition;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Camera> m_MainCamera;

    LUM_TYPE(TutorialPointerArrow)
};

}
