#pragma once

#include "core/singletons/component_singleton.h"

namespace Ui {

/// Shows the screen of a banned account and freezes the controls for the rest of the run. One that
/// is made on demand has no screen, and only freezes them.
class PlayerBannedScreenManager : public ComponentSingletonPersistent<PlayerBannedScreenManager> {
public:
    void ShowPlayerBannedUI();

private:
    void OnCreate() override;

    Ref<SceneObject> m_UIScreenParent;
    bool m_HasSetBannedUI = false;

    LUM_TYPE(PlayerBannedScreenManager)
};

}
