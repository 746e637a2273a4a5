/*
 * Builds the motion groups that open and close a panel. Both kinds start from one helper, which
 * sets the target, delay and start callback, and then add their own ending. The caller has to run
 * the group that it gets back.
 */
#include "minigames/framework/menus/panel_groups.h"

namespace Dudu {
namespace {

// The part that entrance and exit share; it leaves onComplete for the caller to set.
std::shared_ptr<GroupMotion> PanelGroup(Behaviour& panel, const std::vector<MotionPtr>& motions,
                                        float startDelay, Action<> onStart) {
    const auto group = MakeGroup(motions, MotionTarget(Ref<Behaviour>(&panel)));
    group->startDelay = startDelay;
    // Wrapped so that an empty onStart is skipped when the group begins.
    group->onStart = {&panel, [onStart] {
                          if (onStart)
                              onStart();
                      }};
    return group;
}

}

std::shared_ptr<GroupMotion> PanelEntranceGroup(Behaviour& panel,
                                                const std::vector<MotionPtr>& motions,
                                                float startDelay, Action<> onStart,
                                                Action<> onComplete) {
    const auto group = PanelGroup(panel, motions, startDelay, std::move(onStart));
    group->onComplete = {&panel, [onComplete] {
                             if (onComplete)
                                 onComplete();
                         }};
    return group;
}

std::shared_ptr<GroupMotion> PanelExitGroup(Behaviour& panel, const std::vector<MotionPtr>& motions,
                                            float startDelay, Action<> onStart, Action<> onComplete,
                                            Action<> onClosed) {
    const auto group = PanelGroup(panel, motions, startDelay, std::move(onStart));
    const Ref<SceneObject> object = panel.GetObject();
    // Holds its own reference to the object and destroys it last, after both callbacks, so that
    // they can still use the panel. An empty callback is skipped, but the object is destroyed
    // regardless.
    group->onComplete = {&panel, [onComplete, onClosed, object] {
                             if (onComplete)
                                 onComplete();
                             if (onClosed)
                                 onClosed();
                             Destroy(object);
                         }};
    return group;
}

}
