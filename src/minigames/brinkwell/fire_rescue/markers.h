#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
}

namespace Brinkwell::FireRescue {

/// A bouncing arrow pinned over a thing of the room, which the tutorial puts up and takes down by
/// its id. It goes with its target.
class SceneArrowMarker : public Dudu::DisabledWhilePaused {
public:
    static constexpr char BounceMotionId[] = "arrowBounce";
    static constexpr float BounceHeight = 50;
    static constexpr float BounceSeconds = 0.4f;
    static constexpr float SettleSeconds = 0.2f;

    std::string id;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> arrowTransform;
    Ref<SceneObject> targetTransform;
    Vector3 targetOffset;
    Vector2 anchorLocalOffset;

    void PlayArrowBounce();
    void StopArrowBounce();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Ref<Canvas> m_Canvas;
    Ref<Camera> m_MainCamera;
    Ref<RectTransform> m_Rect;
    Vector2 m_ArrowOriginPosition;

    LUM_TYPE(SceneArrowMarker)
};

}
