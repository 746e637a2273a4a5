/*
 * Turns a camera's settings and its object's pose into matrices, pixel rectangles, points and
 * rays, and keeps the list of enabled cameras behind lookup and draw order. Conversions between
 * screen and world pass through viewport space: the pixel rectangle scales screen points, and the
 * view size at a distance scales viewport points. That size comes from one half height, which lets
 * both kinds of projection share the same arithmetic. Drawing on demand needs a target texture,
 * and taking a picture lends the camera a temporary one.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/rendering.h"

LUM_DESCRIBE_ENUM(Engine::ClearMode, Sky, Color, Depth, Nothing)
LUM_DESCRIBE(Engine::Camera, Engine::Behaviour,
             Fields(m_Orthographic, m_FieldOfView, m_Size, m_Near, m_Far, m_Clear, m_Background,
                    m_Depth, m_Layers, m_Culls, m_Target, m_Viewport))

namespace Engine {

namespace {

constexpr std::string_view MainTag = "MainCamera";
constexpr Vector2 Middle(0.5f, 0.5f);

// In the order of enabling, not of drawing; `GetAll` sorts a copy.
std::vector<Ref<Camera>> runningCameras;

float AspectOf(const Rect& pixels) {
    // A rectangle without height counts as square, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

/// The width and height seen at a distance, from what `GetHalfHeight` gives.
Vector2 ViewSizeAt(bool isOrthographic, float halfHeight, float aspect, float distance) {
    // With a field of view of 60 the half height is tan(30°), about 0.577, so at distance 10 the
    // view is about 11.5 high. An orthographic size of 5 gives 10 at any distance.
    return Vector2(aspect, 1) * (2 * (isOrthographic ? halfHeight : distance * halfHeight));
}

Vector3 ViewportToPixels(const Rect& pixels, Vector3 point) {
    return (pixels.Min() + Vector2::Scale(point.XY(), pixels.Size())).WithZ(point.z);
}

}

Ref<Camera> Camera::Main() {
    // Among several tagged cameras the one enabled earliest wins, whatever its depth.
    for (const Ref<Camera>& camera : runningCameras) {
        if (camera->GetObject()->GetTag() == MainTag)
            return camera;
    }
    // Here depth decides, as `GetAll` is sorted. With no camera that draws to the screen the
    // result is an empty reference.
    for (const Ref<Camera>& camera : GetAll()) {
        if (!camera->m_Target)
            return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::GetAll() {
    std::vector<Ref<Camera>> cameras = runningCameras;
    // The sort must be stable: cameras of equal depth then draw in the order in which they were
    // enabled.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return camera->m_Depth; });
    return cameras;
}

void Camera::OnEnable() {
    runningCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, this);
}

Rect Camera::GetPixelRect() const {
    const Vector2 size =
        m_Target ? Vector2(m_Target->GetWidth(), m_Target->GetHeight()) : Screen::GetSize();
    // A viewport of x 0.5 and width 0.5 on a target 800 wide gives x 400 and width 400. Nothing is
    // rounded here.
    return {Vector2::Scale(m_Viewport.Min(), size), Vector2::Scale(m_Viewport.Size(), size)};
}

float Camera::GetAspect() const {
    return AspectOf(GetPixelRect());
}

Matrix4 Camera::GetWorldToView() const {
    // The inverse of the object's pose: the right factor acts first, moving the camera to the
    // origin, and then its rotation is undone. The object's scale plays no part.
    return Matrix4::Rotate(GetObject()->GetRotation().Inverse()) *
           Matrix4::Translate(-GetObject()->GetPosition());
}

Matrix4 Camera::GetProjection() const {
    if (!m_Orthographic)
        return Matrix4::Perspective(m_FieldOfView, GetAspect(), m_Near, m_Far);
    // The size fixes the height and the aspect follows: size 5 at aspect 1.6 sees 8 to either
    // side.
    const float halfWidth = m_Size * GetAspect();
    return Matrix4::Orthographic(-halfWidth, halfWidth, -m_Size, m_Size, m_Near, m_Far);
}

float Camera::GetHalfHeight() const {
    return m_Orthographic ? m_Size : std::tan(m_FieldOfView / 2 * Math::DegToRad);
}

Vector2 Camera::GetViewSizeAt(float distance) const {
    return ViewSizeAt(m_Orthographic, GetHalfHeight(), GetAspect(), distance);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Offsets are measured from the middle of the view, where the camera looks. At distance 0 a
    // perspective view has no size, so every viewport point lands on the camera itself.
    const Vector2 across = Vector2::Scale(point.XY() - Middle, GetViewSizeAt(point.z));
    return GetObject()->GetPosition() + GetObject()->GetRotation() * across.WithZ(point.z);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    return Projection(*this).ToViewport(point);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return ViewportToPixels(GetPixelRect(), point);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return Projection(*this).ToScreen(point);
}

// Members are initialised in the order of their declaration, so `m_Pixels` must stay declared
// before `m_Aspect`, which is computed from it. Later changes to the camera don't reach this copy.
Camera::Projection::Projection(const Camera& camera)
    : m_Back(camera.GetObject()->GetRotation().Inverse()),
      m_From(camera.GetObject()->GetPosition()), m_Pixels(camera.GetPixelRect()),
      m_Aspect(AspectOf(m_Pixels)), m_Orthographic(camera.m_Orthographic),
      m_HalfHeight(camera.GetHalfHeight()) {}

Vector3 Camera::Projection::ToViewport(Vector3 world) const {
    // In the camera's own axes, so z is the distance in front. In perspective a negative z also
    // makes the size negative, which mirrors the point as `ViewportToWorldPoint` does, so the two
    // undo each other.
    const Vector3 seen = m_Back * (world - m_From);
    const Vector2 size = ViewSizeAt(m_Orthographic, m_HalfHeight, m_Aspect, seen.z);
    // In perspective a point level with the camera has no view size; the middle is returned in
    // place of a division by zero.
    if (size.x == 0 || size.y == 0)
        return Middle.WithZ(seen.z);
    return {seen.x / size.x + Middle.x, seen.y / size.y + Middle.y, seen.z};
}

Vector3 Camera::Projection::ToScreen(Vector3 world) const {
    return ViewportToPixels(m_Pixels, ToViewport(world));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // How far the ray moves sideways for each unit forward. It is zero for an orthographic camera,
    // whose rays all run parallel.
    const Vector2 slope =
        m_Orthographic ? Vector2() : Vector2::Scale(point - Middle, GetViewSizeAt(1));
    return {ViewportToWorldPoint(point.WithZ(m_Near)), GetObject()->GetRotation() * slope.WithZ(1)};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint(point).XY());
}

void Camera::Render() {
    if (!m_Target)
        throw std::logic_error(
            fmt::format("The camera '{}' has no texture to draw into", GetName()));
    Rendering::DrawToTarget(*this);
}

Picture Camera::RenderToPicture(int width, int height) {
    const Ref<RenderTexture> texture = RenderTexture::Create(width, height);
    // `GetPixelRect` reads the target, so while it is swapped the aspect follows the picture's
    // width and height.
    const Ref<RenderTexture> usualTarget = std::exchange(m_Target, texture);
    Guarded([this] { Render(); });
    m_Target = usualTarget;
    // The pixels must be read before the texture is destroyed.
    Picture picture = texture->GetPicture();
    Destroy(texture);
    return picture;
}

}
