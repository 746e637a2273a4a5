#pragma once

#include "core/singletons/component_singleton.h"
#include "floors.h"

namespace Engine {
class Camera;
}

namespace Hub {

/// Marks the camera that draws the interface.
class UICamera : public ComponentSingleton<UICamera> {
public:
    /// Cameras that start while this is set stay off.
    static inline bool m_HideUI = false;

    /// None in a scene without one.
    static Ref<Camera> GetCamera();

private:
    void OnCreate() override;
    void OnStart() override;

    /// By default the one on this object.
    Ref<Camera> m_Camera;

    LUM_TYPE(UICamera)
};

/// Keeps its object, which the interface's camera draws, over another object on the screen.
class FollowTransform2D : public Behaviour {
public:
    /// By default the main camera and the `UICamera`.
    Ref<Camera> m_3DCamera;
    Ref<Camera> m_2DCamera;

    Ref<SceneObject> GetTargetTransform() const { return m_TargetTransform; }
    void SetTargetTransform(Ref<SceneObject> target) { m_TargetTransform = target; }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> m_TargetTransform;

    LUM_TYPE(FollowTransform2D)
};

}

namespace Core::HelperFunctions {

/// Whether the pointer is over a collider on the layer "UI", as the `UICamera` sees it. For the
/// graphics of canvases there is `Pointers::IsOverUi`.
bool IsMouseOverUI();

}
