#pragma once

#include "engine/engine.h"

namespace Engine {
class Dropdown;
}

namespace Core {

namespace TimeSpanExtensions {
/// The two largest units: "2 days, 1 hour", "5 seconds".
std::string ToNiceLongString(TimeSpan timespan);
}

namespace DateTimeExtensions {
inline DateTime StartOfDay(DateTime dt) {
    return dt.GetDate();
}
}

namespace FloatExtensions {
/// Does not clamp.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
}

namespace ColorExtensions {
/// 0xRRGGBB.
inline int ToHex(Color32 color) {
    return color.r << 16 | color.g << 8 | color.b;
}
inline Color32 FromHex(int hex) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex)};
}
}

namespace Vector3Extensions {
/// The reciprocal of each component.
inline Vector3 Inverse(Vector3 a_Vec) {
    return {1 / a_Vec.x, 1 / a_Vec.y, 1 / a_Vec.z};
}
inline void Invert(Vector3& a_Vec) {
    a_Vec = Inverse(a_Vec);
}
inline Vector3 Divide(Vector3 a, Vector3 b) {
    return Vector3::Scale(a, Inverse(b));
}
}

namespace TransformExtensions {
/// The object itself counts.
Ref<SceneObject> FindChildRecursively(Ref<SceneObject> trans, std::string_view name);
inline void SetLayerRecursively(Ref<SceneObject> trans, int layer) {
    trans->SetLayerWithChildren(layer);
}
void SetActiveRecursively(Ref<SceneObject> trans, bool newState);
void ResetLocalPositionScaleRotation(Ref<SceneObject> trans);
}

namespace UIExtensions {
/// The index of the first option with that text, or -1.
int GetValue(const Dropdown& a_Dropdown, std::string_view a_ValueName);
}

}
