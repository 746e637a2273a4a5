#include "engine/scene/cloner.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

/// No hook runs while a tree is being copied, so one set of tables serves every clone.
Cloner Shared;

}

ObjectId Cloner::Clone(const SceneObject& original, SceneObject& parent, const Pose* worldPose,
                       ObjectId wanted) {
    Shared.Clear();
    SceneObject& copy = Shared.CopyTree(original, parent);
    Shared.CopyFields();
    const ObjectId result = Shared.m_Clones.Remap(wanted);
    if (worldPose)
        copy.SetPose(worldPose->position, worldPose->rotation);
    Lifecycle::RefreshTree(copy);
    Lifecycle::ReportChildrenChanged(parent);
    return result;
}

void Cloner::CloneChildren(const SceneObject& original, SceneObject& parent) {
    Shared.Clear();
    for (const SceneObject* child : original.m_Children)
        Shared.CopyTree(*child, parent);
    Shared.CopyFields();
    Lifecycle::RefreshChildren(parent);
}

SceneObject& Cloner::CopyTree(const SceneObject& original, SceneObject& parent) {
    // The name and tag are copied in place, where a name handed over would be copied twice.
    SceneObject& copy = SceneObject::CreateDormant({}, &parent);
    if (!m_Root)
        m_Root = &copy;
    copy.m_Name = original.m_Name;
    if (!original.m_Tag.empty())
        copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_LocalPosition = original.m_LocalPosition;
    copy.m_LocalRotation = original.m_LocalRotation;
    copy.m_LocalScale = original.m_LocalScale;
    m_Clones.Add(original.GetObjectId(), copy.GetObjectId());
    copy.m_Components.reserve(original.m_Components.size());
    copy.m_Children.reserve(original.m_Children.size());

    // What was destroyed on its own is left out, unless the whole original is on its way.
    const auto isKept = [&](const Object& part) { return !part.IsDoomed() || original.IsDoomed(); };
    for (const Component* component : original.m_Components) {
        if (!isKept(*component))
            continue;
        Component& added = copy.Attach(component->GetType());
        m_Clones.Add(component->GetObjectId(), added.GetObjectId());
        m_Components.emplace_back(component, &added);
    }
    // By index, and past the copy: an object may be cloned under itself.
    for (size_t i = 0; i < original.m_Children.size(); ++i) {
        const SceneObject* child = original.m_Children[i];
        if (child != m_Root && isKept(*child))
            CopyTree(*child, copy);
    }
    return copy;
}

void Cloner::CopyFields() {
    for (const auto& [original, copy] : m_Components) {
        copy->GetType().CopyFields(AddressOf(*copy), AddressOf(*original), m_Clones);
        if (&copy->GetType() == &RectTransform::StaticType())
            static_cast<RectTransform*>(copy)->Refresh();
    }
}

void Cloner::Clear() {
    m_Clones.Clear();
    m_Components.clear();
    m_Root = nullptr;
}

}
