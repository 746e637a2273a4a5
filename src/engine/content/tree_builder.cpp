/*
 * Builds a dormant tree of objects from the nodes of a scene or template, in two passes.
 * `AddScene` or `AddTemplate` makes the objects and components, with `Apply` going down through
 * bases, children and settings, and queues component fields in `m_Assignments` unread.
 * `ReadFields`, to be called after that, completes layers and rects and then reads the queue in
 * order, so a later assignment to a field overrides an earlier one. Steps run inside `Reporting`,
 * where a fault is logged and ends only that step. The queue points at nodes and scopes, which
 * have to stay in place until it is read.
 */
#include "engine/content/tree_builder.h"

#include "engine/content/assets.h"
#include "engine/content/template.h"
#include "engine/object/describe.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

// The text of a `ContentError` already begins with a place, so only other exceptions get the
// node's. What the step did before it threw stays done.
template <class F>
void Reporting(const Node& node, F&& step) {
    try {
        step();
    } catch (const ContentError& error) {
        Log::Error(error.what());
    } catch (const std::exception& error) {
        Log::Error("{}: {}", node.Where(), error.what());
    }
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool IsObjectKey(std::string_view key) {
    return IsOneOf(key,
                   {"name", "active", "tag", "layer", "position", "rotation", "scale", "rect"});
}

const Type& FindComponentType(const Node& place, std::string_view name) {
    const Type* type = Type::Find(name);
    if (!type) {
        for (const Type* other : Type::All()) {
            if (other->GetShortName() == name.substr(name.rfind('.') + 1))
                place.Fail(fmt::format("unknown type '{}'; is it {}?", name, other->GetName()));
        }
        place.Fail(fmt::format("unknown type '{}'", name));
    }
    if (!type->IsA(Component::StaticType()))
        place.Fail(fmt::format("{} is not a component", name));
    return *type;
}

/// "Type", or "Type#2" for the second of that type on one object.
std::pair<std::string_view, int> SplitOrdinal(std::string_view key) {
    const size_t mark = key.find('#');
    if (mark == std::string_view::npos)
        return {key, 1};
    return {key.substr(0, mark), atoi(std::string(key.substr(mark + 1)).c_str())};
}

// Counts only the components that match and gives the one at which the count reaches 0. With
// `exactly`, a component of a derived type does not match.
Component* FindComponent(const SceneObject& object, const Type& type, int ordinal, bool exactly) {
    for (Component* component : object.ComponentsInPlace()) {
        const Type& own = component->GetType();
        if ((exactly ? &own == &type : own.IsA(type)) && --ordinal == 0)
            return component;
    }
    return nullptr;
}

Component& RequireComponent(const SceneObject& object, const Node& place, std::string_view key) {
    const auto [name, ordinal] = SplitOrdinal(key);
    Component* component = FindComponent(object, FindComponentType(place, name), ordinal, false);
    if (!component)
        place.Fail(fmt::format("'{}' has no {}", object.GetName(), key));
    return *component;
}

SceneObject& RequireChild(SceneObject& object, const Node& place, std::string_view path) {
    const Ref<SceneObject> child = path.empty() || path == "." ? &object : object.FindChild(path);
    if (!child)
        place.Fail(fmt::format("'{}' has no child '{}'", object.GetName(), path));
    return *child;
}

}

TreeBuilder::TreeBuilder() : m_Holder(&SceneObject::CreateDormant("", nullptr)) {}

void TreeBuilder::AddScene(const Node& file) {
    FileScope& scope = m_Scopes.emplace_back(m_Holder);
    Reporting(file, [&] {
        file.AllowOnly({"name", "address", "labels", "objects"});
        ApplyChildren(file.Require("objects"), *m_Holder, scope);
    });
}

void TreeBuilder::AddTemplate(const Node& file, const std::string& name) {
    SceneObject& root = SceneObject::CreateDormant(name, m_Holder);
    // The file counts as one of its own bases, so that a `from` leading back to it is caught.
    m_BasesBeingApplied.push_back(&file);
    Reporting(file, [&] { Apply(file, root, m_Scopes.emplace_back(&root), true); });
    // Set once more because a `name` in the file or its base may have replaced it; a template
    // without a name of its own keeps what the file gave.
    if (!name.empty())
        root.m_Name = name;
}

void TreeBuilder::ReadFields() {
    // Rects have to be attached before the fields are read, as a field may refer to one.
    Finish(*m_Holder);
    for (const Assignment& assignment : m_Assignments) {
        Component& component = *assignment.component;
        // A component that `remove` took away may still have fields in the queue from its base.
        if (!component.GetObjectId().Find())
            continue;
        Reader reader(*assignment.scope, assignment.object);
        Reporting(*assignment.value, [&] {
            reader.ReadField(*assignment.value, assignment.field, component.GetType(),
                             AddressOf(component));
        });
    }
    for (const Ref<RectTransform>& rect :
         m_Holder->GetComponentsInChildren<RectTransform>(Search::WithInactive))
        rect->Refresh();
}

// The base comes first and the settings last, in whatever order the file lists them.
void TreeBuilder::Apply(const Node& node, SceneObject& object, FileScope& scope, bool isFileRoot) {
    if (const Node* base = node.Find("from"))
        ApplyBase(*base, object);
    // Removal follows the base at once, so it takes away only what was there before and leaves
    // alone what this node adds.
    if (const Node* removed = node.Find("remove"))
        Reporting(*removed, [&] { Remove(*removed, object); });

    // Settings wait for the other keys because they may reach into children, components and inputs
    // that those bring in. Unknown keys land here as well, and `ApplyKey` refuses them.
    std::vector<const Node*> settings;
    for (const Node& entry : node) {
        const std::string& key = entry.GetKey();
        if (IsOneOf(key, {"from", "remove", "copies"}) ||
            (isFileRoot && IsOneOf(key, {"address", "labels"})))
            continue;
        if (IsObjectKey(key) || IsOneOf(key, {"components", "children", "inputs"}))
            Reporting(entry, [&] { ApplyKey(entry, key, object, scope); });
        else
            settings.push_back(&entry);
    }
    for (const Node* entry : settings)
        Reporting(*entry, [&] { ApplyKey(*entry, entry->GetKey(), object, scope); });
}

void TreeBuilder::ApplyKey(const Node& entry, std::string_view key, SceneObject& object,
                           FileScope& scope) {
    Reader reader;
    if (key == "name") {
        object.m_Name = entry.AsText();
        if (std::ranges::find(scope.named, &object) == scope.named.end())
            scope.named.push_back(&object);
    } else if (key == "active") {
        object.m_ActiveSelf = entry.AsBool();
    } else if (key == "tag") {
        object.m_Tag = entry.AsText();
    } else if (key == "layer") {
        object.m_Layer = Layers::Read(entry);
        m_WithLayer.insert(&object);
    } else if (key == "position") {
        reader.Read(entry, object.m_LocalPosition);
        m_WithPosition.insert(&object);
    } else if (key == "rotation") {
        reader.Read(entry, object.m_LocalRotation);
    } else if (key == "scale") {
        reader.Read(entry, object.m_LocalScale);
    } else if (key == "rect") {
        ApplyRect(entry, object);
    } else if (key == "components") {
        ApplyComponents(entry, object, scope);
    } else if (key == "children") {
        ApplyChildren(entry, object, scope);
    } else if (key == "set") {
        for (const Node& setting : entry)
            Reporting(setting, [&] { ApplySetting(setting.GetKey(), setting, object, scope); });
    } else if (key == "inputs") {
        for (const Node& input : entry) {
            // An input declared again replaces the targets that a base gave it. Inputs are kept by
            // object, so a file that builds on this one can use them as keys.
            std::vector<std::string>& targets = m_Inputs[&object][input.GetKey()] = {};
            for (const Node* target : input.OneOrMany())
                targets.push_back(target->AsText());
        }
    } else if (const Inputs& inputs = m_Inputs[&object]; inputs.contains(std::string(key))) {
        // With `inputs: {title: Label/Text.text}`, the key `title: Shop` is applied as the setting
        // `Label/Text.text: Shop`, and likewise for further targets.
        for (const std::string& target : inputs.at(std::string(key)))
            ApplySetting(target, entry, object, scope);
    } else {
        std::string known;
        for (const auto& [name, targets] : inputs)
            known += ", " + name;
        entry.Fail(fmt::format(
            "unknown key '{}'; known are name, from, active, tag, layer, position, "
            "rotation, scale, rect, components, children, set, remove, copies, inputs{}",
            key, known));
    }
}

void TreeBuilder::ApplyBase(const Node& address, SceneObject& object) {
    const Node& base = Assets::GetSource(Template::StaticType(), address);
    // Bases are compared by the address of their node. The fault is thrown outside the `Reporting`
    // below, so it ends the whole `Apply` of the object instead of recursing without end.
    if (std::ranges::find(m_BasesBeingApplied, &base) != m_BasesBeingApplied.end())
        address.Fail(fmt::format("'{}' would contain itself", address.AsText()));
    if (object.m_Name.empty())
        object.m_Name = address.AsText().substr(address.AsText().rfind('/') + 1);
    m_BasesBeingApplied.push_back(&base);
    // The base gets its own scope with this object as root, so `/` and `$Name` in its fields look
    // inside this object and not in the file that uses it. `Reporting` takes the fault, so the
    // base is still removed from the list afterwards.
    Reporting(address, [&] { Apply(base, object, m_Scopes.emplace_back(&object), true); });
    m_BasesBeingApplied.pop_back();
}

void TreeBuilder::ApplyRect(const Node& node, SceneObject& object) {
    Reader reader;
    if (!object.m_Rect)
        object.Attach(RectTransform::StaticType());
    object.m_Rect->Read(node, reader);
}

void TreeBuilder::ApplyComponents(const Node& components, SceneObject& object, FileScope& scope) {
    if (components.IsList())
        components.Fail("components are a map from type to fields");
    for (const Node& entry : components) {
        Reporting(entry, [&] {
            const auto [name, ordinal] = SplitOrdinal(entry.GetKey());
            const Type& type = FindComponentType(entry, name);
            // Matches the exact type, so a component from the base is extended, while one of a
            // derived type does not stand in for it.
            Component* component = FindComponent(object, type, ordinal, true);
            if (!component)
                component = &object.Attach(type);
            if (entry.IsList())
                entry.Fail("a component's fields are a map");
            for (const Node& field : entry)
                m_Assignments.push_back({component, field.GetKey(), &field, &scope, &object});
        });
    }
}

void TreeBuilder::ApplyChildren(const Node& children, SceneObject& parent, FileScope& scope) {
    if (children.IsMap())
        children.Fail("children are a list");
    // Taken before anything is added, so that new children of one list do not merge with each
    // other. If the base gave `Lid` and `Body`, the limit is 2: a listed `Lid` adds to the first,
    // and two listed `Gem` entries become separate children.
    const size_t inherited = parent.m_Children.size();
    for (const Node& child : children)
        Reporting(child, [&] { ApplyChild(child, parent, scope, inherited); });
}

// A child that has the name of one from the base adds to it instead of standing beside it.
void TreeBuilder::ApplyChild(const Node& node, SceneObject& parent, FileScope& scope,
                             size_t inherited) {
    if (!node.IsMap())
        node.Fail("a child is a map of its keys");
    if (const Node* copies = node.Find("copies")) {
        for (const Node& copy : *copies) {
            SceneObject& object = SceneObject::CreateDormant("", &parent);
            // The shared keys go first and the copy's own on top; a copy that is no map is its
            // position.
            Apply(node, object, scope);
            if (copy.IsMap())
                Apply(copy, object, scope);
            else
                ApplyKey(copy, "position", object, scope);
        }
        return;
    }
    const Node* name = node.Find("name");
    for (size_t i = 0; name && !node.Find("from") && i < inherited; ++i) {
        if (parent.m_Children[i]->m_Name == name->AsText())
            return Apply(node, *parent.m_Children[i], scope);
    }
    Apply(node, SceneObject::CreateDormant("", &parent), scope);
}

// "Path/Type.field", "Path.active" (or another key or input of that object), or "Path" with a map.
void TreeBuilder::ApplySetting(std::string_view target, const Node& value, SceneObject& object,
                               FileScope& scope) {
    // For `Lid/Hinge.angle` the dot at 9 lies after the slash at 3, so the key is `angle`, the
    // last part `Hinge` and the path `Lid`. In `v1.2/Lid` the dot comes before the slash and
    // belongs to a name, so the target is a child.
    const size_t dot = target.rfind('.');
    const size_t slash = target.rfind('/');
    const bool hasKey = dot != std::string_view::npos && target != "." &&
                        (slash == std::string_view::npos || dot > slash);
    if (!hasKey) {
        SceneObject& child = RequireChild(object, value, target);
        return value.IsList() ? ApplyChildren(value, child, scope) : Apply(value, child, scope);
    }

    const std::string_view key = target.substr(dot + 1);
    const std::string_view owner = target.substr(0, dot);
    const std::string_view last = owner.substr(slash + 1);
    const std::string_view path = slash == std::string_view::npos ? "" : owner.substr(0, slash);
    // A child may be named like a type ("Text"); the type wins where the object has that component.
    const Type* type = Type::Find(SplitOrdinal(last).first);
    const bool namesComponent = type && RequireChild(object, value, path).GetComponentOfType(*type);
    // `.active` has an empty owner and sets a key of this object; `Lid.active` goes to the child.
    if (!namesComponent && (owner.empty() || object.FindChild(owner)))
        return ApplyKey(value, key, RequireChild(object, value, owner), scope);

    Component& component = RequireComponent(RequireChild(object, value, path), value, last);
    // Queued after the fields that the component already has, so the setting wins. Relative
    // references in the value start at `object`, where the setting stands, not at the component's
    // own object.
    m_Assignments.push_back({&component, std::string(key), &value, &scope, &object});
}

void TreeBuilder::Remove(const Node& what, SceneObject& object) {
    for (const Node* item : what.OneOrMany()) {
        const std::string_view path = item->AsText();
        const size_t slash = path.rfind('/');
        // A child at that path is preferred to a component. An item that fits neither throws and
        // ends the list, with the earlier ones already gone.
        if (const Ref<SceneObject> child = object.FindChild(path)) {
            DestroyNow(child);
            continue;
        }
        const std::string_view owner = slash == std::string_view::npos ? "" : path.substr(0, slash);
        DestroyNow(
            &RequireComponent(RequireChild(object, *item, owner), *item, path.substr(slash + 1)));
    }
}

// Children take their parent's layer unless they name one, and those of a UI object fill it unless
// they are placed.
void TreeBuilder::Finish(SceneObject& object) {
    // A child is settled before its own children, so a layer or a rect given here passes on down
    // the tree.
    for (SceneObject* child : object.m_Children) {
        if (!m_WithLayer.contains(child))
            child->m_Layer = object.m_Layer;
        // A placed child without a rect gets none here. One that has a rect takes its position as
        // an offset, so an anchored 0, 20 with position 10, 5 ends at 10, 25.
        if (object.m_Rect && !child->m_Rect && !m_WithPosition.contains(child))
            static_cast<RectTransform&>(child->Attach(RectTransform::StaticType())).Fill();
        else if (child->m_Rect && m_WithPosition.contains(child))
            child->m_Rect->m_AnchoredPosition += child->m_LocalPosition.XY();
        Finish(*child);
    }
}

}
