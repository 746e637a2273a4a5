#pragma once

#include "minigames/carpet_ride/brand/tellmoor_base.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Image;
}

namespace Dudu {
class ColorGraphicPulse;
class ControlsInfoLabel;
class PressButton;
class TouchControlsHelpMessage;
}

namespace Tellmoor::MagicCarpetRide {

/// The pad that shows which way a drag steers: its thumb follows the rider's direction, pushed out
/// by how far the finger went. Steering itself is a drag anywhere on the screen.
class MagicCarpetRideDirectionControl : public Dudu::DisabledWhilePaused {
public:
    /// The farthest the thumb goes from the centre, in anchored units.
    float maxDistance = 60;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> thumbOverlayImage;
    Ref<Dudu::ControlsInfoLabel> infoLabel;
    Ref<Dudu::ColorGraphicPulse> highlightPulse;
    Ref<RectTransform> thumbTransform;
    Vector2 thumbTargetPosition;

    void SetThumbTargetDirection(Vector2 direction, float distance);
    void ResetToStart();
    void SetVisible(bool value);
    void SetAlpha(float value, bool isAnimated, float startDelay, float duration);
    void MoveToCenter(bool isAnimated, float startDelay, float spring, float friction);
    void StopMoveToCenter();
    void PlayThumbPulse(int repeatTotal);
    void StopThumbPulse();
    void PlayHighlightPulse();
    void StopHighlightPulse();
    void AnimateInInfoLabel(float startDelay);
    void AnimateOutInfoLabel(float startDelay);

private:
    void OnFrame() override;

    LUM_TYPE(MagicCarpetRideDirectionControl)
};

/// The rider's on-screen controls for touch play: the wish button, the direction pad and the help
/// on how to steer.
class MagicCarpetRidePlayerControls : public Behaviour {
public:
    Ref<Dudu::PressButton> specialButton;
    Ref<MagicCarpetRideDirectionControl> movementDirectionControl;
    Ref<Dudu::TouchControlsHelpMessage> movementControlnfoMessage;
    Ref<CanvasGroup> canvasGroup;

    /// Hidden, with the button and pad put back and their listeners gone.
    void ResetToStart();
    void SetVisible(bool value);
    /// The captions come in, and go again five seconds later.
    void ShowInfolabels();

private:
    void HideInfoLabels();

    LUM_TYPE(MagicCarpetRidePlayerControls)
};

}
