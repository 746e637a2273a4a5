/*
 * Turns held keys and screen directions into headings in degrees, and tests whether a screen point
 * falls on given rectangles. `KeyTouchDrive` steers by the headings and uses the rectangle test to
 * leave out touches on its buttons. Nothing is kept between calls: the key tests ask the input
 * anew.
 */
#include "minigames/framework/controls/key_touch_drive.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"

namespace Dudu {

const std::vector<Key> DriveKeys::movementKeyCodes = {Key::Up,   Key::W, Key::Down,  Key::S,
                                                      Key::Left, Key::A, Key::Right, Key::D};
const std::vector<Key> DriveKeys::upKeyCodes = {Key::Up, Key::W};
const std::vector<Key> DriveKeys::downKeyCodes = {Key::Down, Key::S};
const std::vector<Key> DriveKeys::leftKeyCodes = {Key::Left, Key::A};
const std::vector<Key> DriveKeys::rightKeyCodes = {Key::Right, Key::D};
const std::vector<Key> DriveKeys::actionKeyCodes = {Key::Space, Key::Return};
const std::vector<Key> DriveKeys::dashKeyCodes = {Key::LeftShift, Key::RightShift, Key::F, Key::V};

bool DriveKeys::IsAnyKeyPressed(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key); });
}

bool DriveKeys::IsAnyKeyDown(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::WasPressed(key); });
}

bool DriveKeys::IsAnyKeyUp(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::WasReleased(key); });
}

// Opposite keys do not cancel out. Left, Right and Down held together give 225, as Left is asked
// before Right, and Down counts because Up is not held.
std::optional<float> DriveKeys::HeldKeysHeading() {
    const bool up = IsAnyKeyPressed(upKeyCodes);
    const bool down = IsAnyKeyPressed(downKeyCodes);
    if (IsAnyKeyPressed(leftKeyCodes))
        return up ? 315.f : down ? 225.f : 270.f;
    if (IsAnyKeyPressed(rightKeyCodes))
        return up ? 45.f : down ? 135.f : 90.f;
    if (up)
        return 0.f;
    if (down)
        return 180.f;
    // Heading 0 means up, so no keys needs an answer of its own.
    return std::nullopt;
}

// Screen y grows upwards, so a travel up the screen is 0 and one to the right 90.
float DriveKeys::ScreenAngleOf(Vector2 direction) {
    // Right (1, 0) gives 0 + 90 = 90 and down (0, -1) gives 90 + 90 = 180, but up-left (-1, 1)
    // gives -135 + 90 = -45, not 315. Compare the result through `Math::DeltaAngle`, as
    // `GetMovementInfo` does.
    return std::atan2(-direction.y, direction.x) * Math::RadToDeg + 90;
}

bool DriveKeys::IsWithinRects(Vector2 point, const std::vector<Ref<SceneObject>>& rects,
                              const Ref<Camera>& camera) {
    return std::ranges::any_of(rects, [&](const Ref<SceneObject>& object) {
        // A missing object, or one without a rectangle, counts as not hit, and the rest are still
        // tested.
        if (!object || !object->GetRect())
            return false;
        const auto local = camera ? ScreenPoints::ToLocal(object, point, camera)
                                  : ScreenPoints::ToLocal(object, point);
        return local && object->GetRect()->GetLocalRect().Contains(*local);
    });
}

}
