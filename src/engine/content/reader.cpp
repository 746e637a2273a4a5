/*
 * Fills the declared fields of an instance from a map of nodes and turns references into objects,
 * components or assets. `ReadFields` passes entries to `ReadField`, where the field's type reads
 * the value and is given this reader for what is nested in it. `Resolve` settles assets itself and
 * leaves the rest to `Pick`, as `ResolveReceiver` does with a filter of its own. `Pick` finds an
 * object by path through `FindObject`, or loads an asset by address, and then chooses the object
 * or one of its components.
 */
#include "engine/content/reader.h"

#include "engine/content/assets.h"
#include "engine/content/template.h"
#include "engine/object/describe.h"

#include <strings.h>

namespace Engine {
namespace {

bool IsPath(std::string_view reference) {
    return reference.starts_with('.') || reference.starts_with('/') || reference.starts_with('$');
}

const Field* FindIgnoringCase(const Type& type, const std::string& name) {
    for (const Field& field : type.GetFields()) {
        if (strcasecmp(field.name.c_str(), name.c_str()) == 0)
            return &field;
    }
    return nullptr;
}

// Goes depth first through everything below `parent`, but not `parent` itself, and keeps
// duplicates so that the caller can tell when a name is ambiguous.
void CollectNamed(const SceneObject& parent, std::string_view name,
                  std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* child : parent.ChildrenInPlace()) {
        if (child->GetName() == name)
            found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

}

void Reader::ReadFields(const Node& map, const Type& type, void* instance,
                        std::initializer_list<std::string_view> skipped) {
    if (!map.IsMap() && !map.IsNull())
        map.Fail(fmt::format("expected the fields of {}, like {{key: value}}", type.GetName()));
    for (const Node& entry : map) {
        if (std::ranges::find(skipped, entry.GetKey()) == skipped.end())
            ReadField(entry, entry.GetKey(), type, instance);
    }
}

void Reader::ReadField(const Node& value, std::string_view name, const Type& type, void* instance) {
    // An exact match comes first even for JSON, so of two fields that differ only in case each can
    // still be reached.
    const Field* field = type.FindField(name);
    if (!field && IsJson())
        field = FindIgnoringCase(type, std::string(name));
    if (field) {
        field->type->Read(field->In(instance), value, *this);
    } else if (!IsJson()) {
        std::vector<std::string_view> known;
        for (const Field& other : type.GetFields())
            known.push_back(other.name);
        value.Fail(fmt::format("{} has no field '{}'; it has {}", type.GetName(), name,
                               fmt::join(known, ", ")));
    }
}

Ref<Object> Reader::Resolve(const Node& reference, const RefFieldType& wanted) {
    if (reference.IsNull())
        return {};
    const Filter accepts = [&](const Object& object) { return wanted.Accepts(object); };
    const Type* assetType = wanted.GetAssetType();
    if (!assetType)
        return Pick(reference, accepts, NameOfType(wanted.GetTargetType()));

    if (!reference.IsScalar())
        return Assets::ReadInPlace(*assetType, reference);
    const Ref<Asset> asset = Assets::Refer(*assetType, reference.AsText());
    if (!asset || !accepts(*asset))
        reference.Fail(
            fmt::format("there is no {} '{}'", assetType->GetName(), reference.AsText()));
    return asset;
}

Ref<Object> Reader::ResolveReceiver(const Node& reference, std::string_view method) {
    return Pick(
        reference, [&](const Object& object) { return object.GetType().FindMethod(method); },
        fmt::format("component with the method '{}'", method));
}

// With `./Lamp:Light#2`, `path` becomes `./Lamp`, `only` the type `Light` and `ordinal` 2. Without
// a type the object itself is tried first, then its components in order.
Ref<Object> Reader::Pick(const Node& reference, const Filter& filter, std::string_view wanted) {
    Ref<SceneObject> object;
    const Type* only = nullptr;
    int ordinal = 1;
    if (reference.IsMap()) {
        object = Assets::ReadInPlace(Template::StaticType(), reference).As<Template>()->GetRoot();
    } else {
        std::string_view path = reference.AsText();
        if (const size_t colon = path.rfind(':'); colon != std::string_view::npos) {
            const std::string_view suffix = path.substr(colon + 1);
            const size_t mark = suffix.find('#');
            if (!(only = Type::Find(suffix.substr(0, mark))))
                reference.Fail(fmt::format("unknown type '{}'", suffix));
            if (mark != std::string_view::npos)
                ordinal = reference.ScalarHere(std::string(suffix.substr(mark + 1))).AsInt();
            path = path.substr(0, colon);
        }
        if (IsPath(path)) {
            object = FindObject(reference, path);
        } else {
            // A text that is no path is an address. A data asset wins over a template, but one
            // that the filter turns away leaves the template its chance.
            const Ref<DataAsset> data = Assets::TryLoad<DataAsset>(path);
            if (data && filter(*data))
                return data;
            const Ref<Template> source = Assets::TryLoad<Template>(path);
            if (!source)
                reference.Fail(
                    fmt::format("'{}' is no template or asset with a {}; a reference to an "
                                "object begins with ., / or $",
                                path, wanted));
            object = source->GetRoot();
        }
    }

    // A named type means a component, so the object itself is then passed over.
    if (!only && filter(*object))
        return object;
    for (Component* component : object->ComponentsInPlace()) {
        // The count goes down only for components that pass both the type and the filter, because
        // `&&` stops before it otherwise; `#2` is thus the second suitable one.
        if ((!only || component->GetType().IsA(*only)) && filter(*component) && --ordinal == 0)
            return component;
    }
    reference.Fail(fmt::format("'{}' has no {}", object->GetName(), wanted));
}

Ref<SceneObject> Reader::FindObject(const Node& reference, std::string_view path) const {
    if (!m_Scope)
        reference.Fail("an asset cannot refer to an object of a scene");
    const std::string_view whole = path;
    // In `/Door/Lid` the text before the first slash is an empty step, which is skipped, so the
    // walk starts at the root and goes to `Door`, then `Lid`. Other paths start at the object
    // whose field is being read.
    Ref<SceneObject> object = path.starts_with('/') ? m_Scope->root : m_Object;
    while (!path.empty()) {
        const size_t slash = std::min(path.find('/'), path.size());
        const std::string_view step = path.substr(0, slash);
        path.remove_prefix(std::min(slash + 1, path.size()));
        if (step.starts_with('$'))
            object = FindNamed(reference, step.substr(1));
        else if (step == "..")
            object = object->GetParent() ? object->GetParent() : m_Scope->root;
        else if (step != "." && !step.empty())
            object = object->FindChild(step);
        if (!object)
            reference.Fail(fmt::format("there is no '{}' in '{}'", step, whole));
    }
    return object;
}

Ref<SceneObject> Reader::FindNamed(const Node& reference, std::string_view name) const {
    std::vector<Ref<SceneObject>> found;
    // An object in the list may have been destroyed since it was named, which leaves a null
    // reference.
    for (const Ref<SceneObject>& object : m_Scope->named) {
        if (object && object->GetName() == name)
            found.push_back(object);
    }
    // The whole tree, with what came from a base, is searched only when the file itself names no
    // such object.
    if (found.empty())
        CollectNamed(*m_Scope->root, name, found);

    // Of several, the only one under the nearest ancestor is meant.
    for (Ref<SceneObject> around = m_Object; around && found.size() > 1;
         around = around->GetParent()) {
        // With two objects called `Handle`, each below its own door, a reference from inside one
        // door climbs until just one of the two is below the ancestor, and takes that one.
        const auto isNear = [&](const Ref<SceneObject>& object) { return object->IsUnder(around); };
        if (std::ranges::count_if(found, isNear) == 1)
            return *std::ranges::find_if(found, isNear);
    }
    if (found.size() > 1)
        reference.Fail(fmt::format("{} objects are named '{}'; give a path", found.size(), name));
    return found.empty() ? nullptr : found[0];
}

}
