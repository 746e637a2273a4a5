#pragma once

#include "engine/base/math/matrix.h"
#include "engine/object/pool.h"
#include "engine/scene/search.h"
#include "engine/scene/tree_watch.h"

#include <span>

namespace Engine {

class RectTransform;
class Scene;

/// A named, placed thing in a scene's tree. What it does comes from its components.
/// Space is left-handed: y is up, +z is forward, and angles are in degrees.
class SceneObject final : public Object, public ComponentSearches<SceneObject> {
public:
    /// An empty, active object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Root/Child/This".
    std::string GetPath() const;
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// 0 to 31; see `Layers`. Running components hear of a change through `OnFieldsChanged`.
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    /// Runs the create, enable or disable hooks of the tree inside the call.
    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// Active itself, under active ancestors, in a loaded scene.
    bool IsActive() const { return m_IsActive; }

    // The tree

    /// None for an object of a template.
    Ref<Scene> GetScene() const;
    /// None for a root.
    Ref<SceneObject> GetParent() const;
    Ref<SceneObject> GetRoot() const;
    /// Becomes the last child of `parent`, and joins its scene. With none it becomes a root.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// True for `ancestor` itself too.
    bool IsUnder(Ref<SceneObject> ancestor) const;
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws for a bad index.
    Ref<SceneObject> GetChild(int index) const { return m_Children.at(index); }
    std::vector<Ref<SceneObject>> GetChildren() const;
    /// By name or slash path, active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// At the end of the frame.
    void DestroyChildren();

    /// For the engine's own walks, during which no game code may run.
    std::span<SceneObject* const> ChildrenInPlace() const { return m_Children; }
    std::span<Component* const> ComponentsInPlace() const { return m_Components; }

    // Components

    /// On an active object the create and enable hooks run inside the call.
    template <class T>
    Ref<T> AddComponent() {
        static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its own LUM_TYPE");
        return Ref<T>::FromId(AddComponent(T::StaticType()).GetObjectId());
    }
    Ref<Component> AddComponent(const Type& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>(Search::SkipDoomed);
        return found ? found : AddComponent<T>();
    }

    /// The first component that is a `type`.
    Ref<Component> GetComponentOfType(const Type& type) const;
    /// None unless this is a UI object.
    Ref<RectTransform> GetRect() const;

    /// Calls the method of that name on every component that declares it, disabled ones too.
    /// Returns whether there was one.
    bool SendMessage(std::string_view method, const Argument& argument = {});
    bool SendMessageUpwards(std::string_view method, const Argument& argument = {});
    bool BroadcastMessage(std::string_view method, const Argument& argument = {});

    // The pose in the parent's space

    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    Quaternion GetLocalRotation() const { return m_LocalRotation; }
    Vector3 GetLocalEulerAngles() const { return m_LocalRotation.ToEuler(); }
    Vector3 GetLocalScale() const { return m_LocalScale; }
    Matrix4 GetLocalMatrix() const;
    void SetLocalPosition(Vector3 position) {
        m_LocalPosition = position;
        if (m_Watcher != 0)
            TreeWatch::Report(*this);
        // A move of a pose that nobody has read since the last one, as most frames make, is done.
        if (m_Rect || !m_WorldPoseIsStale)
            TakeNewLocalPosition();
    }
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    // The pose in the world

    Vector3 GetPosition() const { return GetWorldMatrix().GetPosition(); }
    Quaternion GetRotation() const;
    Vector3 GetEulerAngles() const { return GetRotation().ToEuler(); }
    /// Exact unless a turned child lies under an unevenly scaled parent.
    Vector3 GetWorldScale() const;
    const Matrix4& GetWorldMatrix() const;
    /// Differs after every change of the world pose, for those who cache what follows from it.
    uint32_t GetPoseStamp() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 GetForward() const { return GetRotation() * Vector3::Forward; }
    Vector3 GetRight() const { return GetRotation() * Vector3::Right; }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up; }
    void MoveBy(Vector3 worldOffset) { SetPosition(GetPosition() + worldOffset); }
    /// About its own axes.
    void Rotate(Vector3 eulerAngles);
    void RotateAround(Vector3 worldPoint, Vector3 worldAxis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up);

    Vector3 TransformPoint(Vector3 local) const { return GetWorldMatrix().MultiplyPoint(local); }
    Vector3 TransformVector(Vector3 local) const { return GetWorldMatrix().MultiplyVector(local); }
    Vector3 TransformDirection(Vector3 local) const { return GetRotation() * local; }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

private:
    SceneObject() = default;

    const SceneObject* GetSearchStart() const { return this; }
    void BeginDestruction() override;
    void FinishDestruction() override;

    /// Joins the tree without running any hook.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent);
    Component& Attach(const Type& type);
    void Link(SceneObject& parent);
    void Unlink();
    void MoveUnder(SceneObject& parent, bool keepWorldPose);

    void TakeNewLocalPosition();
    void InvalidatePose();
    void UpdateWorldPose() const;

    // What moving an object touches comes first, to share a cache line.
    mutable bool m_WorldPoseIsStale = true;
    bool m_IsWatched = false;
    bool m_ActiveSelf = true;
    bool m_IsActive = false;
    /// Set as references to it turn false, so that its own components need not ask the table.
    bool m_IsBuried = false;
    /// Whose cache was last built from it; see `TreeWatch`.
    mutable TreeWatch::Watcher m_Watcher = 0;
    Vector3 m_LocalPosition;
    RectTransform* m_Rect = nullptr;
    PoolVector<SceneObject*> m_Children;

    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One;
    int m_Layer = 0;
    mutable uint32_t m_PoseStamp = 0;
    mutable Quaternion m_WorldRotation;
    mutable Matrix4 m_WorldMatrix;

    /// A root's parent is its scene's or template's holder, which game code never sees.
    SceneObject* m_Parent = nullptr;
    bool m_IsHolder = false;
    /// Set on a scene's holder only.
    Scene* m_Scene = nullptr;
    PoolVector<Component*> m_Components;
    std::string m_Name;
    std::string m_Tag;

    friend class Cloner;
    friend class Component;
    friend class ComponentSearches<SceneObject>;
    friend class Lifecycle;
    friend class OwnObject;
    friend class RectTransform;
    friend class Scene;
    friend class Scenes;
    friend class TreeBuilder;
    friend class TreeWatch;

    LUM_TYPE(SceneObject)
    LUM_POOLED
};

/// What `Component::GetObject` gives: a reference to the component's own object that also knows
/// where the object lies, as a component keeps one object all its life. Used where it is made,
/// `->` and `*` ask the object itself whether it is gone, with no look-up in the table of living
/// things; its memory lasts until the frame ends. Kept in a variable, copied or stored, it is
/// checked as every reference is, since a variable may outlive the frame and the memory with it.
class OwnObject : public Ref<SceneObject> {
public:
    /// For `found ? found->GetObject() : nullptr`.
    OwnObject(std::nullptr_t) {}
    /// A copy is a plain reference.
    OwnObject(const OwnObject& other) : Ref<SceneObject>(other) {}
    OwnObject& operator=(const OwnObject& other) {
        Ref<SceneObject>::operator=(other);
        m_Object = nullptr;
        return *this;
    }

    SceneObject* operator->() const&& {
        if (!m_Object)
            return Ref<SceneObject>::operator->();
        if (m_Object->m_IsBuried) [[unlikely]]
            Detail::ThrowGone(typeid(SceneObject), true);
        return m_Object;
    }
    SceneObject& operator*() const&& { return *std::move(*this).operator->(); }
    SceneObject* operator->() const& { return Ref<SceneObject>::operator->(); }
    SceneObject& operator*() const& { return Ref<SceneObject>::operator*(); }

private:
    explicit OwnObject(SceneObject& object)
        : Ref<SceneObject>(FromId(object.GetObjectId())), m_Object(&object) {}

    SceneObject* m_Object = nullptr;

    friend class Component;
};

}
