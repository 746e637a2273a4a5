#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Calls the components' hooks at the right moments. Only the engine's own core uses it.
///
/// Any hook may activate, move or destroy anything. So the walks below first collect whom to call,
/// and then bring each component in line with how things stand when its turn comes. Raw pointers
/// stay good meanwhile, as memory is freed only between frames.
class Lifecycle {
public:
    /// Runs whichever of the create, enable and disable hooks are due.
    static void Refresh(Component& component);
    /// After the active flag or the parent of `object` changed.
    static void RefreshTree(SceneObject& object);
    /// The same for all children at once, so that the first one's hooks find the last one active.
    static void RefreshChildren(SceneObject& parent);

    static void RunStartHooks();
    static void RunHooks(Hook hook);

    static void Doom(SceneObject& object);
    static void TearDown(SceneObject& object);
    static void TearDown(Component& component);

    static void ReportTransformChanged(SceneObject& object);
    static void ReportParentChanged(SceneObject& object);
    static void ReportChildrenChanged(SceneObject& object);
    static void ReportRectChanged(SceneObject& object);
    static void ReportLayerChanged(SceneObject& object);
    static void ReportPause(bool paused);
    static void ReportFocus(bool focused);
    static void ReportQuit();

private:
    static void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected);
    static void UpdateDoomedFlags(SceneObject& object);
    static void StartRunning(Component& component);
    static void StopRunning(Component& component);
    static void JoinLists(Component& component);
    static void RunLastHooks(Component& component);
    static void RunLastHooks(SceneObject& object);
    static void BuryTree(SceneObject& object);
    static void TellRunning(SceneObject& object, void (Component::*hook)());
    static void TellCreated(const std::function<void(Component&)>& call);
};

}
