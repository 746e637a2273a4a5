#include "app/drive/object_queries.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/content/holding.h"
#include "engine/object/census.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/runtime/routine_scheduler.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/pointer/pointers.h"

namespace App {

using namespace Engine;

namespace {

bool IsNamed(const SceneObject& object, const std::vector<std::string>& names) {
    if (names.back() != "*" && object.GetName() != names.back())
        return false;
    auto wanted = names.rbegin() + 1;
    for (auto above = object.GetParent(); above && wanted != names.rend();
         above = above->GetParent())
        wanted += above->GetName() == *wanted;
    return wanted == names.rend();
}

void Collect(SceneObject& object, const std::vector<std::string>& names,
             std::vector<SceneObject*>& found) {
    for (SceneObject* child : object.ChildrenInPlace()) {
        if (IsNamed(*child, names))
            found.push_back(child);
        Collect(*child, names, found);
    }
}

/// Inactive ones too.
std::vector<SceneObject*> FindObjects(std::string_view name) {
    std::vector<SceneObject*> found;
    for (const Ref<Scene>& scene : Scenes::GetLoadedAndKept())
        Collect(scene->GetHolder(), Strings::Split(name, '/'), found);
    return found;
}

/// The types that a component name stands for, by their whole name or by the name without the
/// namespace: a component matches when its type is one of them or derives from one.
const std::vector<const Type*>& TypesNamed(std::string_view name) {
    static std::map<std::string, std::vector<const Type*>, std::less<>> known;
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    std::vector<const Type*> types;
    for (const Type* type : Type::All()) {
        if (type->GetName() == name || type->GetShortName() == name)
            types.push_back(type);
    }
    if (types.empty())
        throw std::runtime_error(fmt::format("there is no component type '{}'", name));
    return known.emplace(name, std::move(types)).first->second;
}

const Component* FindComponentOn(const SceneObject& object, std::span<const Type* const> types) {
    for (const Component* component : object.ComponentsInPlace()) {
        const Type& own = component->GetType();
        if (std::ranges::any_of(types, [&own](const Type* type) { return own.IsA(*type); }))
            return component;
    }
    return nullptr;
}

std::optional<Vector2> Project(Vector3 point, Ref<Camera> camera) {
    if (!camera)
        return std::nullopt;
    const bool isInFront = camera->GetObject()->InverseTransformPoint(point).z > 0;
    return isInFront ? std::optional(ScreenPoints::FromWorld(point, camera)) : std::nullopt;
}

Vector3 GetMiddle(const SceneObject& object) {
    if (const Ref<Collider> solid = object.GetComponent<Collider>(); solid && solid->IsRunning())
        return solid->GetBounds().center;
    if (const Ref<Collider2D> flat = object.GetComponent<Collider2D>(); flat && flat->IsRunning())
        return flat->GetBounds().center.WithZ(object.GetPosition().z);
    return object.GetPosition();
}

/// The graphic in front at a point, unless it belongs to `owner`.
Value FindCover(Vector2 point, Ref<SceneObject> owner) {
    const std::vector<PointerHit> hits = Pointers::HitTest(point);
    if (hits.empty() || hits[0].isCollider || (owner && hits[0].object->IsUnder(owner)))
        return {};
    return hits[0].object->GetPath();
}

ValueMap DescribeScreenPoint(std::optional<Vector2> point, Ref<SceneObject> owner) {
    const bool isOnScreen = point && Rect({}, Screen::GetSize()).Contains(*point);
    return {{"x", point ? Value(point->x) : Value()},
            {"y", point ? Value(point->y) : Value()},
            {"onScreen", isOnScreen},
            {"behind", isOnScreen ? FindCover(*point, owner) : Value()}};
}

/// What a tap at that point would use on an island, and not walk to.
Value FindPropAt(Vector2 point) {
    const std::optional<RayHit> hit = Physics3D::Raycast(
        Camera::Main()->ScreenPointToRay(point), Math::Infinity, LayerMask::Of({"Interactable"}));
    return hit ? Value(hit->collider->GetObject()->GetPath()) : Value();
}

ValueList ToList(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

}

ValueList DescribeObjects(std::string_view name, std::string_view component) {
    const std::span<const Type* const> types =
        component.empty() ? std::span<const Type* const>() : TypesNamed(component);
    const Canvas::StillScreen still;
    ValueList list;
    for (SceneObject* object : FindObjects(name)) {
        if (!object->IsActive() || (!component.empty() && !FindComponentOn(*object, types)))
            continue;
        ValueMap entry = DescribeScreenPoint(FindOnScreen(*object), object);
        entry["name"] = object->GetName();
        entry["path"] = object->GetPath();
        entry["position"] = ToList(object->GetPosition());
        entry["rotation"] = ToList(object->GetEulerAngles());
        entry["scale"] = ToList(object->GetLocalScale());
        // A UI object's box on the screen, as (x, y, width, height).
        if (const Ref<RectTransform> rect = object->GetRect()) {
            const Rect box = ScreenPoints::GetScreenRect(rect);
            entry["rect"] = ValueList{box.x, box.y, box.width, box.height};
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::optional<Vector3> FindPosition(std::string_view name) {
    for (const SceneObject* object : FindObjects(name)) {
        if (object->IsActive())
            return object->GetPosition();
    }
    return std::nullopt;
}

ValueMap DescribeWorldPoint(Vector3 point) {
    const Canvas::StillScreen still;
    const std::optional<Vector2> onScreen = Project(point, Camera::Main());
    ValueMap entry = DescribeScreenPoint(onScreen, {});
    entry["over"] = onScreen ? FindPropAt(*onScreen) : Value();
    return entry;
}

Value ReadField(std::string_view object, std::string_view component, std::string_view field,
                std::optional<int> index) {
    const std::vector<const Type*>& types = TypesNamed(component);
    std::vector<SceneObject*> objects = FindObjects(object);
    std::ranges::stable_partition(objects, &SceneObject::IsActive);
    int skipped = 0;
    for (const SceneObject* candidate : objects) {
        const Component* found = FindComponentOn(*candidate, types);
        if (!found)
            continue;
        if (index && (!candidate->IsActive() || skipped++ < *index))
            continue;
        if (field == "enabled")
            return found->IsEnabled();
        const Field* declared = found->GetType().FindReadableField(field);
        if (!declared)
            throw std::runtime_error(
                fmt::format("{} declares no field '{}'", found->GetType().GetName(), field));
        return declared->type->Write(declared->In(AddressOf(*found)), JsonStyle::General);
    }
    if (index)
        throw std::runtime_error(fmt::format("there are not {} active objects '{}' with a {}",
                                             *index + 1, object, component));
    throw std::runtime_error(fmt::format("no object '{}' has a {}", object, component));
}

std::optional<Vector2> FindOnScreen(const SceneObject& object) {
    if (const Ref<RectTransform> rect = object.GetRect()) {
        const Vector3 middle = object.TransformPoint(rect->GetLocalRect().Center());
        const Ref<Camera> camera = ScreenPoints::GetCameraOf(rect->GetObject());
        return camera ? Project(middle, camera) : middle.XY();
    }
    return Project(GetMiddle(object), Camera::Main());
}

ValueMap DescribeHeld() {
    std::map<std::string, int> all;
    for (uint32_t slot = 1; slot < Detail::SlotsHandedOut(); ++slot) {
        if (const auto* object = dynamic_cast<const Object*>(Detail::Slots[slot].tenant))
            ++all[object->GetType().GetName()];
    }
    std::map<std::string, int> live;
    ValueList playing;
    for (const Ref<Scene>& scene : Scenes::GetLoadedAndKept()) {
        std::vector<const SceneObject*> open = {&scene->GetHolder()};
        while (!open.empty()) {
            const SceneObject& object = *open.back();
            open.pop_back();
            ++live[object.GetType().GetName()];
            for (const Component* component : object.ComponentsInPlace()) {
                ++live[component->GetType().GetName()];
                const auto* source = dynamic_cast<const AudioSource*>(component);
                if (source && source->IsPlaying())
                    playing.push_back(
                        ValueMap{{"clip", source->GetClip() ? source->GetClip()->GetName() : ""},
                                 {"scene", scene->GetName()},
                                 {"loops", source->IsLooping()}});
            }
            open.insert(open.end(), object.ChildrenInPlace().begin(),
                        object.ChildrenInPlace().end());
        }
    }
    std::map<std::string, int> routines;
    for (const Behaviour* host : RoutineScheduler::RunningHosts())
        ++routines[host->GetType().GetName()];
    const auto counts = [](const std::map<std::string, int>& byType) {
        ValueMap counted;
        for (const auto& [type, count] : byType)
            counted[type] = count;
        return counted;
    };
    return {{"all", counts(all)},
            {"assets", counts(Detail::CountContentAssets())},
            {"lasting", counts(Detail::CountContentAssets(true))},
            {"live", counts(live)},
            {"playing", std::move(playing)},
            {"routines", counts(routines)}};
}

}
