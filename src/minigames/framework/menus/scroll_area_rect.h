#pragma once

#include "minigames/framework/util/input_handler.h"

namespace Dudu {

/// An area whose content, such as a large map, is dragged about and pinched to zoom.
class ScrollAreaRect : public Behaviour {
public:
    Ref<RectTransform> containerTransform;
    Ref<RectTransform> contentTransform;
    float scrollDamping = 5;
    /// How fast the content follows its target while it is held, and after that.
    float panSpeed = 10;
    float snapPanSpeed = 20;
    float panFactor = 10;
    Vector3 scrollVelocity;
    Vector3 targetPosition;
    bool isZoomEnabled = false;
    float scaleSpeed = 10;
    float scaleSnapSpeed = 20;
    float minScale = 0.7f;
    float maxScale = 2;
    float currentScale = 1;
    float targetScale = 1;
    bool isInteractionEnabled = true;
    InputHandler inputHandler;

    void SetContent(Ref<RectTransform> value);
    bool HasContent() const { return bool(contentTransform); }

private:
    void OnFrame() override;
    void Zoom();
    void Pan();

    LUM_TYPE(ScrollAreaRect)
};

}
