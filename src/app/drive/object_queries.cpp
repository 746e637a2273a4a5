#include "app/drive/object_queries.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/content/holding.h"
#include "engine/object/census.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/material/surface_look.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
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

/// How far a surface that hides what lies behind it must be opaque: a faint veil, as glass, a
/// glow or a light shadow's blot, lets it show.
constexpr float HidingAlpha = 0.5f;
/// A surface no nearer than this to the point, in metres, is the one that it stands on.
constexpr float SurfaceSlack = 0.05f;

/// How a slot's material draws over what lies behind it.
struct Veil {
    /// The material's colour; its alpha is the share of the pixels that a fade keeps.
    Color tint;
    /// Whether it darkens what lies behind by its colour, in place of covering it.
    bool darkens = false;
    bool twoSided = false;
    /// The picture that it is painted with, if any, and how its coordinates are tiled and moved.
    const Picture* picture = nullptr;
    Vector4 uvTransform{1, 1, 0, 0};
    bool repeats = false;

    /// The colour of the picture at texture coordinates, white without one.
    Color PictureAt(Vector2 uv) const {
        if (!picture)
            return Color::White;
        uv = Vector2::Scale(uv, uvTransform.XY()) + Vector2{uvTransform.z, uvTransform.w};
        if (repeats)
            uv -= Vector2{std::floor(uv.x), std::floor(uv.y)};
        // Pictures run from the top down; textures are read from the bottom up.
        const int width = picture->GetWidth(), height = picture->GetHeight();
        return picture->At(std::clamp(int(uv.x * float(width)), 0, width - 1),
                           std::clamp(int((1 - uv.y) * float(height)), 0, height - 1));
    }

    /// How far a surface of this colour, with the tint, hides what lies behind it.
    float HidingOf(Color own) const {
        const Color drawn = own * tint;
        return darkens ? drawn.a * (1 - std::max({drawn.r, drawn.g, drawn.b})) : drawn.a;
    }
};

/// The pixels of a texture, read once for as long as the texture lives, so that the many points
/// that a journey asks about do not each read a picture again; one that code changes in place is
/// seen as it was first read.
const Picture* PixelsOf(const Texture& texture) {
    using Kept = std::pair<std::weak_ptr<TextureContent>, Picture>;
    static std::map<const TextureContent*, Kept> kept;
    const std::shared_ptr<TextureContent>& content = texture.GetContent();
    if (!content)
        return nullptr;
    auto found = kept.find(content.get());
    if (found == kept.end() || found->second.first.lock() != content) {
        std::erase_if(kept, [](const auto& entry) { return entry.second.first.expired(); });
        found = kept.insert_or_assign(content.get(), Kept(content, texture.GetPicture())).first;
    }
    return found->second.second.IsEmpty() ? nullptr : &found->second.second;
}

/// None for a material that only adds light, or that is drawn only where something else stands in
/// front.
std::optional<Veil> VeilOf(const Material& material) {
    const Shader shader = material.GetShader();
    if (material.GetBlend() == Gpu::Blend::Add || shader == Shader::Silhouette)
        return std::nullopt;
    const SurfaceLook& look = material.GetLook();
    Veil veil{look.color.WithAlpha(look.color.a * look.fade),
              material.GetBlend() == Gpu::Blend::Multiply, material.IsTwoSided()};
    // An avatar's and a face's layers and the water's waves are not read.
    const bool isPainted = shader != Shader::Water && shader != Shader::Avatar &&
                           shader != Shader::BakedAvatar && shader != Shader::Face;
    if (const Ref<Texture> texture = material.GetTexture(); texture && isPainted) {
        veil.picture = PixelsOf(*texture);
        veil.uvTransform = look.uvTransform;
        veil.repeats = texture->GetContent() && texture->GetContent()->GetSampling().repeats;
    }
    return veil;
}

/// Where a line from `origin` along `direction` first meets triangles of a sub-mesh that hide what
/// lies behind them, in lengths of `direction`; none where it meets none before `reach`. Only the
/// sides that the veil draws count: both, or those that face the line, which `mirrored` turns
/// about. A vertex's colour and the veil's picture tint the surface.
std::optional<float> MeetTriangles(const MeshData& data, const std::vector<uint32_t>& triangles,
                                   const Veil& veil, bool mirrored, Vector3 origin,
                                   Vector3 direction, float reach) {
    const bool hasColors = data.colors.size() == data.positions.size();
    const bool hasUvs = veil.picture && data.uvs[0].size() == data.positions.size();
    std::optional<float> nearest;
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const uint32_t corners[] = {triangles[first], triangles[first + 1], triangles[first + 2]};
        const Vector3 a = data.positions[corners[0]];
        const Vector3 ab = data.positions[corners[1]] - a;
        const Vector3 ac = data.positions[corners[2]] - a;
        const Vector3 across = Vector3::Cross(direction, ac);
        const float determinant = Vector3::Dot(ab, across);
        // The sign tells the side that faces the line: the front is clockwise on the screen.
        if (std::abs(determinant) < 1e-12f || (!veil.twoSided && (determinant > 0) == mirrored))
            continue;
        const Vector3 fromA = origin - a;
        const float u = Vector3::Dot(fromA, across) / determinant;
        const Vector3 up = Vector3::Cross(fromA, ab);
        const float v = Vector3::Dot(direction, up) / determinant;
        const float distance = Vector3::Dot(ac, up) / determinant;
        if (u < 0 || v < 0 || u + v > 1 || distance <= 0 || distance >= nearest.value_or(reach))
            continue;
        const auto at = [&](const auto& values) {
            return values[corners[0]] * (1 - u - v) + values[corners[1]] * u +
                   values[corners[2]] * v;
        };
        const Color painted = hasUvs ? veil.PictureAt(at(data.uvs[0])) : Color::White;
        if (veil.HidingOf((hasColors ? at(data.colors) : Color::White) * painted) >= HidingAlpha)
            nearest = distance;
    }
    return nearest;
}

/// How far along the ray a mesh that the renderer draws, and that hides what lies behind it,
/// stands, if before `reach`: what a player sees there, not the shapes that take taps or collide.
/// The slots are drawn as the renderer draws them, those beyond the last sub-mesh over it again.
std::optional<float> MeetDrawnMesh(const MeshRenderer& renderer, const Ray& ray, float reach) {
    const Ref<Mesh> mesh = renderer.GetMesh();
    const std::optional<float> box = renderer.GetBounds().Raycast(ray);
    if (!mesh || !box || *box >= reach || mesh->GetSubMeshCount() == 0)
        return std::nullopt;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const MeshData posed = skinned ? skinned->Bake() : MeshData();
    const MeshData& data = skinned ? posed : mesh->GetDrawnData();
    // A skinned mesh is posed in the world, and a mirrored one shows the sides that its mesh
    // faces; another is drawn at its object, and is met in its own space.
    const Matrix4& place = renderer.GetObject()->GetWorldMatrix();
    const Matrix4 toMesh = skinned ? Matrix4::Identity : place.Inverse();
    const bool mirrored = skinned && place.Determinant() < 0;
    const Vector3 origin = toMesh.MultiplyPoint(ray.origin);
    const Vector3 direction = toMesh.MultiplyVector(ray.direction);
    // A posed mesh is drawn with the coarse triangles where the quality asks for them.
    const std::vector<std::vector<uint32_t>>& triangles =
        skinned ? mesh->GetPosedTriangles() : data.subMeshes;
    const int lastSubMesh = std::min(mesh->GetSubMeshCount(), int(triangles.size())) - 1;
    std::optional<float> nearest;
    for (int slot = 0; lastSubMesh >= 0 && slot < renderer.GetSlotCount(); ++slot) {
        const Ref<Material> material = renderer.GetSharedMaterial(slot);
        const std::optional<Veil> veil = material ? VeilOf(*material) : std::nullopt;
        // A vertex's colour can only make a surface fainter than its material.
        if (!veil || veil->tint.a < HidingAlpha)
            continue;
        if (const std::optional<float> met =
                MeetTriangles(data, triangles[size_t(std::min(slot, lastSubMesh))], *veil, mirrored,
                              origin, direction, nearest.value_or(reach)))
            nearest = met;
    }
    return nearest;
}

/// How far along the ray a sprite stands where its picture hides what lies behind it, if before
/// `reach`. Both its sides are drawn; a sprite whose borders keep their size is read as if
/// stretched whole.
std::optional<float> MeetSprite(const SpriteRenderer& renderer, const Ray& ray, float reach,
                                const Quaternion& view) {
    const Ref<Sprite> sprite = renderer.GetSprite();
    const Ref<Material> material = renderer.GetSharedMaterial();
    const std::optional<Veil> own = material ? VeilOf(*material) : std::nullopt;
    if (!sprite || !sprite->GetTexture() || !own)
        return std::nullopt;
    Veil veil{own->tint * renderer.GetColor(), own->darkens, true};
    const Matrix4 place = renderer.GetDrawnMatrix(view);
    const Rect area = renderer.GetLocalRect();
    const std::optional<float> box =
        Bounds::FromSize(area.Center(), area.Size()).Transformed(place).Raycast(ray);
    if (veil.tint.a < HidingAlpha || !box || *box >= reach)
        return std::nullopt;
    const Matrix4 toSprite = place.Inverse();
    const Vector3 origin = toSprite.MultiplyPoint(ray.origin);
    const Vector3 direction = toSprite.MultiplyVector(ray.direction);
    if (std::abs(direction.z) < 1e-6f)
        return std::nullopt;
    const float distance = -origin.z / direction.z;
    const Vector2 at = (origin + direction * distance).XY();
    if (distance <= 0 || distance >= reach || !area.Contains(at))
        return std::nullopt;
    veil.picture = PixelsOf(*sprite->GetTexture());
    const Rect& uvs = sprite->GetUvRect();
    const Vector2 uv{uvs.x + (at.x - area.x) / area.width * uvs.width,
                     uvs.y + (at.y - area.y) / area.height * uvs.height};
    if (!veil.picture || veil.HidingOf(veil.PictureAt(uv)) < HidingAlpha)
        return std::nullopt;
    return distance;
}

/// The object whose drawn mesh or sprite stands in front of a world point, seen from the main
/// camera through its place on the screen: the nearest to the camera.
Value FindDrawnCover(Vector2 onScreen, Vector3 point) {
    const Ref<Camera> camera = Camera::Main();
    const Ray ray = camera->ScreenPointToRay(onScreen);
    const float reach = Vector3::Dot(point - ray.origin, ray.direction) - SurfaceSlack;
    Ref<SceneObject> cover;
    float nearest = reach;
    const auto meet = [&](const Renderer& renderer, std::optional<float> met) {
        if (met) {
            nearest = *met;
            cover = renderer.GetObject();
        }
    };
    const auto isSeen = [&](const Renderer& renderer) {
        return renderer.IsRunning() &&
               camera->GetLayers().Contains(renderer.GetObject()->GetLayer());
    };
    for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
        if (isSeen(*renderer))
            meet(*renderer, MeetDrawnMesh(*renderer, ray, nearest));
    }
    const Quaternion view = camera->GetObject()->GetRotation();
    for (const Ref<SpriteRenderer>& renderer : FindComponents<SpriteRenderer>()) {
        if (!isSeen(*renderer))
            continue;
        // An overlay draws its own over the screen, wherever their objects stand in the world.
        const Ref<Canvas> canvas = renderer->GetComponentInParent<Canvas>();
        if (!canvas || !canvas->IsOverlay())
            meet(*renderer, MeetSprite(*renderer, ray, nearest, view));
    }
    return cover ? Value(cover->GetPath()) : Value();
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
    entry["hiddenBy"] = onScreen ? FindDrawnCover(*onScreen, point) : Value();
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
