#include "engine/scene/lifecycle.h"

#include "engine/object/action.h"
#include "engine/scene/hook_walk.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/tree_shape.h"

namespace Engine {
namespace {

/// The running components that override one per-frame hook. One that leaves makes a gap, which is
/// closed before the next walk.
struct HookList {
    std::vector<HookEntry> components;
    bool hasGaps = false;
};

HookList Lists[3];
std::vector<Ref<Component>> AwaitingStart;

/// The components whose hooks a change of the tree makes due. Their hooks may change the tree
/// again, so each walk takes a list of its own; lists are handed back for the next walk to use
/// rather than made afresh for every object made or moved.
class AffectedList {
public:
    AffectedList() {
        if (!Spare().empty()) {
            components = std::move(Spare().back());
            Spare().pop_back();
        }
    }
    ~AffectedList() {
        components.clear();
        if (components.capacity() <= 1024)
            Spare().push_back(std::move(components));
    }
    AffectedList(const AffectedList&) = delete;
    AffectedList& operator=(const AffectedList&) = delete;

    std::vector<Component*> components;

private:
    // Never destroyed, as trees may still change while the program ends.
    static std::vector<std::vector<Component*>>& Spare() {
        static auto* spare = new std::vector<std::vector<Component*>>;
        return *spare;
    }
};

std::vector<Component*> Snapshot(std::span<Component* const> components) {
    return {components.begin(), components.end()};
}

}

void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = *component.m_Object;
    if (component.m_Stage == Component::Stage::Dormant && object.m_IsActive &&
        !component.m_IsDoomed) {
        component.m_Stage = Component::Stage::Creating;
        Guarded([&] { component.OnCreate(); });
        if (component.m_Stage == Component::Stage::Creating)
            component.m_Stage = Component::Stage::Created;
    }

    const bool isCreated = component.m_Stage == Component::Stage::Created ||
                           component.m_Stage == Component::Stage::Started;
    const bool shouldRun = isCreated && object.m_IsActive && component.m_Enabled &&
                           !component.m_DestructionBegun && !object.m_DestructionBegun;
    if (shouldRun && !component.m_IsRunning && !component.m_IsDoomed)
        StartRunning(component);
    else if (!shouldRun && component.m_IsRunning)
        StopRunning(component);
}

void Lifecycle::StartRunning(Component& component) {
    component.m_IsRunning = true;
    TreeWatch::Report(*component.m_Object);
    if (component.m_Stage == Component::Stage::Started || !component.Overrides(Hook::Start))
        JoinLists(component);
    else if (!std::exchange(component.m_AwaitsStart, true))
        AwaitingStart.push_back(&component);
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::StopRunning(Component& component) {
    component.m_IsRunning = false;
    TreeWatch::Report(*component.m_Object);
    for (int hook = 0; hook < Component::ListedHooks; ++hook) {
        const int index = std::exchange(component.m_ListIndex[hook], -1);
        if (index >= 0) {
            Lists[hook].components[index] = {};
            Lists[hook].hasGaps = true;
        }
    }
    Guarded([&] { component.OnDisable(); });
}

void Lifecycle::JoinLists(Component& component) {
    for (int hook = 0; hook < Component::ListedHooks; ++hook) {
        if (component.Overrides(Hook(hook))) {
            component.m_ListIndex[hook] = int(Lists[hook].components.size());
            Lists[hook].components.push_back(
                {&component, component.m_Object, component.GetType().GetHookWalk(hook)});
        }
    }
}

void Lifecycle::RefreshTree(SceneObject& object) {
    AffectedList affected;
    UpdateDoomedFlags(object);
    UpdateActiveFlags(object, affected.components);
    for (Component* component : affected.components)
        Refresh(*component);
}

void Lifecycle::RefreshChildren(SceneObject& parent) {
    AffectedList affected;
    for (SceneObject* child : parent.m_Children)
        UpdateActiveFlags(*child, affected.components);
    for (Component* component : affected.components)
        Refresh(*component);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected) {
    const bool isActive = object.m_ActiveSelf && object.m_Parent && object.m_Parent->m_IsActive;
    if (std::exchange(object.m_IsActive, isActive) == isActive)
        return;
    TreeWatch::Report(object);
    for (Component* component : object.m_Components) {
        affected.push_back(component);
        if (!isActive)
            component->EndRoutines();
    }
    for (SceneObject* child : object.m_Children)
        UpdateActiveFlags(*child, affected);
}

// An object is doomed with its ancestors, and saved again when it is moved out from under them.
void Lifecycle::UpdateDoomedFlags(SceneObject& object) {
    const bool isDoomed =
        object.m_DestructionBegun || (object.m_Parent && object.m_Parent->m_IsDoomed);
    if (std::exchange(object.m_IsDoomed, isDoomed) == isDoomed)
        return;
    TreeWatch::Report(object);
    for (Component* component : object.m_Components)
        component->m_IsDoomed = isDoomed || component->m_DestructionBegun;
    for (SceneObject* child : object.m_Children)
        UpdateDoomedFlags(*child);
}

void Lifecycle::RunStartHooks() {
    // Start hooks make further components, so the list grows while it is walked.
    for (size_t i = 0; i < AwaitingStart.size(); ++i) {
        Component* component = AwaitingStart[i].Get();
        if (!component)
            continue;
        component->m_AwaitsStart = false;
        if (!component->m_IsRunning || component->m_IsDoomed)
            continue;
        component->m_Stage = Component::Stage::Started;
        JoinLists(*component);
        Guarded([&] { component->OnStart(); });
    }
    AwaitingStart.clear();
}

void Lifecycle::RunHooks(Hook hook) {
    HookList& list = Lists[int(hook)];
    if (std::exchange(list.hasGaps, false)) {
        std::erase_if(list.components, [](const HookEntry& entry) { return !entry.component; });
        for (size_t i = 0; i < list.components.size(); ++i)
            list.components[i].component->m_ListIndex[int(hook)] = int(i);
    }
    // Those that join during the walk wait for the next one. Each class walks the run of its
    // components that stand together, in the order in which they joined.
    const size_t count = list.components.size();
    for (size_t i = 0; i < count;) {
        const HookEntry& entry = list.components[i];
        i = entry.component ? entry.walk(list.components, i, count) : i + 1;
    }
}

void Lifecycle::Doom(SceneObject& object) {
    UpdateDoomedFlags(object);
    for (Component* component : Snapshot(object.m_Components))
        Refresh(*component);
}

void Lifecycle::TearDown(SceneObject& object) {
    RunLastHooks(object);
    SceneObject* parent = object.m_Parent;
    object.Unlink();
    BuryTree(object);
    if (parent)
        ReportChildrenChanged(*parent);
}

void Lifecycle::TearDown(Component& component) {
    RunLastHooks(component);
    SceneObject& object = *component.m_Object;
    std::erase(object.m_Components, &component);
    TreeWatch::Report(object);
    TreeShape::Change();
    if (object.m_Rect == &component)
        object.m_Rect = nullptr;
    component.Bury();
}

void Lifecycle::RunLastHooks(Component& component) {
    const Component::Stage stage = std::exchange(component.m_Stage, Component::Stage::Ended);
    if (component.m_IsRunning)
        StopRunning(component);
    if (stage != Component::Stage::Dormant && stage != Component::Stage::Ended)
        Guarded([&] { component.OnDestroy(); });
}

// Parents first, so that a destroy hook can still detach a child and save it.
void Lifecycle::RunLastHooks(SceneObject& object) {
    for (Component* component : Snapshot(object.m_Components))
        RunLastHooks(*component);
    const std::vector<SceneObject*> children(object.m_Children.begin(), object.m_Children.end());
    for (SceneObject* child : children) {
        if (child->m_Parent != &object)
            continue;
        RunLastHooks(*child);
        // Moving away in its own last hooks is too late: its components have ended.
        if (child->m_Parent != &object)
            DestroyNow(child);
    }
}

void Lifecycle::BuryTree(SceneObject& object) {
    // A hook may have moved a living object under the dying one after its turn had passed.
    for (Component* component : Snapshot(object.m_Components))
        RunLastHooks(*component);
    while (!object.m_Children.empty()) {
        SceneObject& child = *object.m_Children.back();
        object.m_Children.pop_back();
        child.m_Parent = nullptr;
        BuryTree(child);
    }
    for (Component* component : object.m_Components)
        component->Bury();
    object.m_IsActive = false;
    object.m_IsBuried = true;
    object.Bury();
}

void Lifecycle::TellRunning(SceneObject& object, void (Component::*hook)()) {
    for (size_t i = 0; i < object.m_Components.size(); ++i) {
        Component* component = object.m_Components[i];
        if (component->m_IsRunning)
            Guarded([&] { (component->*hook)(); });
    }
}

void Lifecycle::ReportTransformChanged(SceneObject& object) {
    TellRunning(object, &Component::OnTransformChanged);
}

void Lifecycle::ReportChildrenChanged(SceneObject& object) {
    TellRunning(object, &Component::OnChildrenChanged);
}

void Lifecycle::ReportRectChanged(SceneObject& object) {
    TreeWatch::Report(object);
    TellRunning(object, &Component::OnRectChanged);
    // A layout group must hear of a resized child, which may have no component to pass it on.
    if (object.m_Parent && object.m_IsActive)
        ReportChildrenChanged(*object.m_Parent);
}

void Lifecycle::ReportLayerChanged(SceneObject& object) {
    TellRunning(object, &Component::OnFieldsChanged);
}

void Lifecycle::ReportParentChanged(SceneObject& object) {
    const bool wasDoomed = object.m_IsDoomed;
    RefreshTree(object);
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
        // One that was saved from a doomed parent may have missed its create or start hook.
        if (component && wasDoomed) {
            Refresh(*component);
            if (component && component->m_IsRunning &&
                component->m_Stage == Component::Stage::Created &&
                component->Overrides(Hook::Start) && !std::exchange(component->m_AwaitsStart, true))
                AwaitingStart.push_back(component);
        }
        if (component && component->m_IsRunning)
            Guarded([&] { component->OnParentChanged(); });
    }
}

void Lifecycle::TellCreated(const std::function<void(Component&)>& call) {
    for (const Ref<Component>& component : FindComponents<Component>(Search::SkipDoomed)) {
        if (component && component->m_Stage != Component::Stage::Dormant)
            Guarded([&] { call(*component); });
    }
}

void Lifecycle::ReportPause(bool paused) {
    TellCreated([paused](Component& component) { component.OnAppPause(paused); });
}

void Lifecycle::ReportFocus(bool focused) {
    TellCreated([focused](Component& component) { component.OnAppFocus(focused); });
}

void Lifecycle::ReportQuit() {
    TellCreated([](Component& component) { component.OnAppQuit(); });
}

}
