/*
 * Implements the larger helpers for time spans, scene objects and dropdowns, each independent of
 * the others and without shared state.
 */
#include "core/helpers/value_extensions.h"

#include "engine/ui/widgets/dropdown.h"

namespace Core {

std::string TimeSpanExtensions::ToNiceLongString(TimeSpan timespan) {
    const auto units = [](int count, std::string_view unit) {
        return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
    };
    const auto andThen = [&](int count, std::string_view unit) {
        return count != 0 ? ", " + units(count, unit) : "";
    };

    // The largest unit that is not zero picks the pair, and a second unit of zero is left out: 2
    // days and 30 minutes give "2 days". The -1 case is spelled out because `units` has a singular
    // only for 1.
    if (const int days = timespan.GetDays(); days != 0)
        return (days == -1 ? "-1 day" : units(days, "day")) + andThen(timespan.GetHours(), "hour");
    if (timespan.GetHours() >= 1)
        return units(timespan.GetHours(), "hour") + andThen(timespan.GetMinutes(), "minute");
    if (timespan.GetMinutes() >= 1)
        return units(timespan.GetMinutes(), "minute") + andThen(timespan.GetSeconds(), "second");
    // Negative spans of less than a day fall through to here, and the clamp turns them into "0
    // seconds".
    return units(std::max(timespan.GetSeconds(), 0), "second");
}

Ref<SceneObject> TransformExtensions::FindChildRecursively(Ref<SceneObject> trans,
                                                           std::string_view name) {
    return trans->GetName() == name ? trans : trans->FindDescendant(name);
}

// Sets the flag on every object below as well, so activating a tree also turns on children that
// had been switched off individually.
void TransformExtensions::SetActiveRecursively(Ref<SceneObject> trans, bool newState) {
    trans->SetActive(newState);
    for (const Ref<SceneObject>& child : trans->GetChildren())
        SetActiveRecursively(child, newState);
}

void TransformExtensions::ResetLocalPositionScaleRotation(Ref<SceneObject> trans) {
    // All three are relative to the parent, so the object ends up exactly where its parent is.
    trans->SetLocalScale(Vector3::One);
    trans->SetLocalPosition(Vector3::Zero);
    trans->SetLocalRotation(Quaternion::Identity);
}

int UIExtensions::GetValue(const Dropdown& a_Dropdown, std::string_view a_ValueName) {
    const auto& options = a_Dropdown.GetOptions();
    const auto found = std::ranges::find(options, a_ValueName);
    return found == options.end() ? -1 : int(found - options.begin());
}

}
