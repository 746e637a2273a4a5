#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
}

namespace Brinkwell::FireRescue {

class FireTarget;

/// An arrow at the edge of the screen that points at a fire out of view.
class FireRescueTargetLocationMarker : public Behaviour {
public:
    Ref<FireTarget> target;
    Ref<CanvasGroup> canvasGroup;
    /// Turns to point; the icon on it stays upright.
    Ref<RectTransform> arrowTransform;
    Ref<RectTransform> iconTransform;
    bool isVisible = true;

    void SetVisible(bool value);

    LUM_TYPE(FireRescueTargetLocationMarker)
};

/// The HUD's layer of edge arrows: one for every fire of the room, shown while the whole fire is
/// off screen.
class FireRescueTargetLocationMarkerManager : public Dudu::DisabledWhilePaused {
public:
    Ref<Template> MarkerTemplate;
    std::vector<Ref<FireRescueTargetLocationMarker>> currentLocationMarkers;
    /// Only its z counts: the depth at which the screen's box is taken.
    Vector3 localPosition;
    /// Pixels in from each edge.
    Vector3 screenEdgeOffset{0.6f, 0.6f, 0};

    void AddMarker(Ref<FireTarget> target);
    void RemoveMarker(Ref<FireTarget> target);
    void RemoveMarker(Ref<FireRescueTargetLocationMarker> marker);
    void SetAsLastSibling() { GetObject()->SetAsLastSibling(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    /// Where the line from the centre of `box` towards `point` leaves it.
    static Vector2 EdgePoint(const Rect& box, Vector2 point);
    void Place(FireRescueTargetLocationMarker& marker, const Rect& padded, Vector3 screen);

    Ref<Canvas> m_Canvas;
    Ref<Camera> m_MainCamera;

    LUM_TYPE(FireRescueTargetLocationMarkerManager)
};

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
