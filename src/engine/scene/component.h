#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// The hooks that a component pays for only when its class overrides them.
enum class Hook { Frame, LateFrame, PhysicsStep, Start, TransformChanged };

constexpr uint32_t BitOf(Hook hook) {
    return 1u << int(hook);
}

/// One ability of a scene object. Game code derives from `Behaviour`.
///
/// An exception in a hook is logged and ends only that call. An override need not call the hook of
/// `Component` or `Behaviour`: they are empty.
class Component : public Object, public ComponentSearches<Component> {
public:
    /// A component never lives without its object, which is set before any hook runs.
    OwnObject GetObject() const { return OwnObject(*m_Object); }
    const std::string& GetName() const { return m_Object->GetName(); }
    /// None unless the object is a UI object.
    Ref<RectTransform> GetRect() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Between its enable and disable hooks.
    bool IsRunning() const { return m_IsRunning; }

    template <class T>
    Ref<T> AddComponent() {
        return m_Object->AddComponent<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        return m_Object->GetOrAddComponent<T>();
    }

    void NotifyFieldsChanged() final;

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate();
    virtual void OnEnable();
    /// Once, before the first frame in which it runs; whoever made it has filled it in by then.
    virtual void OnStart();
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    /// Also on destruction and when the scene is unloaded.
    virtual void OnDisable();
    /// Only if `OnCreate` has run. The object, its children and its other components still exist.
    virtual void OnDestroy();

    // These reach every created component of an active object.
    virtual void OnAppPause(bool paused);
    virtual void OnAppFocus(bool focused);
    virtual void OnAppQuit();

    // These reach running components.

    /// Declared fields were written by name (by a clip, say), or the object's layer changed.
    virtual void OnFieldsChanged();
    /// The world pose changed, here or above. It is not reported again until the world pose has
    /// been read. Only take note here: change nothing.
    virtual void OnTransformChanged();
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged();
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged();
    /// The size or pivot of the object's rectangle changed.
    virtual void OnRectChanged();

private:
    enum class Stage : uint8_t { Dormant, Creating, Created, Started, Ended };
    static constexpr int ListedHooks = 3;

    const SceneObject* GetSearchStart() const { return m_Object; }
    bool Overrides(Hook hook) const { return (m_Hooks & BitOf(hook)) != 0; }
    void BeginDestruction() final;
    void FinishDestruction() final;
    /// The object was deactivated.
    virtual void EndRoutines();

    bool m_Enabled = true;
    bool m_IsRunning = false;
    bool m_AwaitsStart = false;
    Stage m_Stage = Stage::Dormant;
    uint8_t m_Hooks = 0;
    SceneObject* m_Object = nullptr;
    /// Where it stands in the lists of the per-frame hooks; -1 when it is not there.
    int m_ListIndex[ListedHooks] = {-1, -1, -1};

    friend class ComponentSearches<Component>;
    friend class Lifecycle;
    friend class RectTransform;
    friend class SceneObject;

    LUM_TYPE(Component)
    LUM_POOLED
};

}
