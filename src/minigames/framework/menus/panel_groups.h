#pragma once

#include "minigames/framework/motion/container_motions.h"

namespace Dudu {

/// The group that opens a panel: `motions` side by side after `startDelay`, `onStart` as they
/// begin and `onComplete` at their end. Not yet added to a manager.
std::shared_ptr<GroupMotion> PanelEntranceGroup(Behaviour& panel,
                                                const std::vector<MotionPtr>& motions,
                                                float startDelay, Action<> onStart,
                                                Action<> onComplete);
/// The group that closes a panel likewise, and at its end calls `onComplete`, then `onClosed`, and
/// destroys the panel's object.
std::shared_ptr<GroupMotion> PanelExitGroup(Behaviour& panel, const std::vector<MotionPtr>& motions,
                                            float startDelay, Action<> onStart, Action<> onComplete,
                                            Action<> onClosed);

}
