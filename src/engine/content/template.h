#pragma once

#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/scene/component.h"

namespace Engine {

/// A tree of objects that content describes. It is built when first needed and never runs: only
/// its copies do.
class TreeAsset : public Asset {
public:
    /// The hidden parent of the tree's roots.
    SceneObject& GetHolder();
    /// Every one that has been loaded, for the content check.
    static const std::vector<Ref<TreeAsset>>& GetAll();

private:
    void Read(const Node& node, Reader& reader) final;
    /// Its tree goes with it.
    void FinishDestruction() override;
    virtual bool HasManyRoots() const = 0;

    /// A file's node lasts; one that stood in place of a reference is copied.
    const Node* m_Source = nullptr;
    Node m_OwnSource;
    Ref<SceneObject> m_Holder;

    LUM_TYPE(TreeAsset)
};

/// An object with its components and children, from a `.template.yaml` file.
class Template final : public TreeAsset {
public:
    /// From YAML text, for tests.
    static Ref<Template> Parse(std::string_view yaml);

    /// To look at, or to change what later copies get.
    Ref<SceneObject> GetRoot() { return GetHolder().GetChild(0); }

    template <class T>
    Ref<T> GetComponent() {
        return GetRoot()->GetComponent<T>();
    }

    ~Template() override;

private:
    bool HasManyRoots() const override;

    LUM_TYPE(Template)
};

/// A `.scene.yaml` file. See `Scenes`.
class SceneFile final : public TreeAsset {
public:
    ~SceneFile() override;

private:
    bool HasManyRoots() const override;

    LUM_TYPE(SceneFile)
};

namespace Detail {
ObjectId Instantiate(Ref<SceneObject> original, ObjectId wanted, Ref<SceneObject> parent,
                     const Vector3* position, Quaternion rotation);
[[noreturn]] void ThrowLacksComponent(const SceneObject& root, const std::type_info& type);
}

/// Copies a template or a live tree, with the current values of its declared fields, under `parent`
/// or at the root of the active scene. References into the tree point into the copy. The create and
/// enable hooks run inside the call. Without a position the copy keeps the original's local pose.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<Template> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 worldPosition,
                             Quaternion worldRotation, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<Template> original, Vector3 worldPosition,
                             Quaternion worldRotation, Ref<SceneObject> parent = {});

/// Copies the component's object, and gives the copy of the component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {}) {
    return Ref<T>::FromId(
        Detail::Instantiate(original->GetObject(), original.GetObjectId(), parent, nullptr, {}));
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Vector3 worldPosition, Quaternion worldRotation,
                   Ref<SceneObject> parent = {}) {
    return Ref<T>::FromId(Detail::Instantiate(original->GetObject(), original.GetObjectId(), parent,
                                              &worldPosition, worldRotation));
}

/// `Instantiate<Chest>(template, parent)` gives the `Chest` of the copy's root. Throws if it has
/// none.
template <class T>
Ref<T> Instantiate(Ref<Template> original, Ref<SceneObject> parent = {}) {
    const Ref<T> wanted = original->GetComponent<T>();
    if (!wanted)
        Detail::ThrowLacksComponent(*original->GetRoot(), typeid(T));
    return Ref<T>::FromId(
        Detail::Instantiate(original->GetRoot(), wanted.GetObjectId(), parent, nullptr, {}));
}

}
