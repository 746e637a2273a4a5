#pragma once

#include "engine/render/camera/frustum.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace Engine {

/// What a camera wipes before it draws. `Depth` keeps the picture of the cameras before it.
enum class ClearMode { Sky, Color, Depth, Nothing };

/// Shows the scene from its object, looking along +z. Screen points are pixels from the bottom left
/// and viewport points run from 0 to 1; the z of both is the distance in front of the camera.
class Camera final : public Behaviour {
public:
    /// The running camera tagged "MainCamera"; without one, the first that draws to the screen.
    static Ref<Camera> Main();
    /// The running cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> GetAll();

    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool isOrthographic) { m_Orthographic = isOrthographic; }
    /// Vertical, in degrees.
    float GetFieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    /// Half the height that an orthographic camera sees.
    float GetSize() const { return m_Size; }
    void SetSize(float halfHeight) { m_Size = halfHeight; }
    float GetNear() const { return m_Near; }
    void SetNear(float distance) { m_Near = distance; }
    float GetFar() const { return m_Far; }
    void SetFar(float distance) { m_Far = distance; }

    ClearMode GetClearMode() const { return m_Clear; }
    void SetClearMode(ClearMode mode) { m_Clear = mode; }
    Color GetBackground() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }
    /// A camera of greater depth draws later.
    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    LayerMask GetLayers() const { return m_Layers; }
    void SetLayers(LayerMask layers) { m_Layers = layers; }
    /// Whether what lies outside its view is skipped.
    bool Culls() const { return m_Culls; }
    void SetCulls(bool culls) { m_Culls = culls; }

    /// None for the screen.
    Ref<RenderTexture> GetTarget() const { return m_Target; }
    void SetTarget(Ref<RenderTexture> target) { m_Target = target; }
    /// The part of the target that it fills, in 0..1.
    const Rect& GetViewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    Rect GetPixelRect() const;
    float GetAspect() const;

    Matrix4 GetWorldToView() const;
    Matrix4 GetProjection() const;
    Frustum GetFrustum() const { return Frustum(GetProjection() * GetWorldToView()); }
    /// The width and height that it sees at a distance.
    Vector2 GetViewSizeAt(float distance) const;

    /// A negative distance gives the point behind the camera, mirrored through it.
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// For many points at once, as a rectangle's corners.
    class Projection;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws into its target inside this call, even while it is disabled. Throws without a target.
    void Render();
    /// Draws once into a picture, whatever its target.
    Picture RenderToPicture(int width, int height);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Seen at any distance when orthographic, else a metre away.
    float GetHalfHeight() const;

    bool m_Orthographic = false;
    float m_FieldOfView = 60;
    float m_Size = 5;
    float m_Near = 0.3f;
    float m_Far = 1000;
    ClearMode m_Clear = ClearMode::Sky;
    Color m_Background = Color::FromRgb(0x8FD6FF);
    float m_Depth = 0;
    LayerMask m_Layers = LayerMask::All;
    bool m_Culls = true;
    Ref<RenderTexture> m_Target;
    Rect m_Viewport{0, 0, 1, 1};

    LUM_TYPE(Camera)
};

/// A camera's way from the world to its viewport and its screen, worked out once for all the points
/// that it is asked for: each comes out as `WorldToViewportPoint` and `WorldToScreenPoint` give it,
/// which take the camera's pose, view and target afresh for every point.
class Camera::Projection {
public:
    explicit Projection(const Camera& camera);

    Vector3 ToViewport(Vector3 world) const;
    Vector3 ToScreen(Vector3 world) const;

private:
    Quaternion m_Back;
    Vector3 m_From;
    Rect m_Pixels;
    float m_Aspect;
    bool m_Orthographic;
    float m_HalfHeight;
};

}
