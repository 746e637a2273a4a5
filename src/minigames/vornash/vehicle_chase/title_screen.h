#pragma once

#include "minigames/vornash/base/title_screen.h"

namespace Vornash::ZoboRacers {

/// The race's title screen. Its sign hangs under a gravity of its own, and the race's comes back
/// once the doors are open, or when the screen goes before they open.
class ZoboRacersTitleScreen : public VornashTitleScreen {
public:
    Vector2 sceneGravity{0, -9.81f};

    void OnAnimEventDoorsOpenComplete() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RestoreGravity();

    bool m_HasRestoredGravity = false;

    LUM_TYPE(ZoboRacersTitleScreen)
};

}
