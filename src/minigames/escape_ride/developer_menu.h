#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// The developer's list of every level of the ride, each starting at once without the menus, and
/// a reset of the saved records.
class EscapeQuelmontConfigMenu : public Dudu::MinigameConfigMenu {
public:
    /// Loads the level and rides it as soon as its track stands.
    void Choose(int levelId);
    void OnEventResetPlayerDataPress();
    /// Puts the test camera, which follows the bike over the ground below it, in the place of the
    /// ride's own camera, or takes it away again.
    void OnEventToggleTestCameraPress();
    /// In a developer's run, the thrown rider's limb limits as lines.
    void OnEventToggleLimbLinesPress();
    /// The menus' music on the manager's own channel, to listen to, or stopped again.
    void OnEventToggleMenuMusicPress();
    /// The ride's record, as this device keeps it, written into the hub's saved values for the
    /// game, where the brand's base reads it.
    void OnEventKeepHubRecordPress();
    /// What the hub's saved values hold for the game, read by the brand's base and shown.
    void OnEventReadHubRecordPress();
    /// From the bike, behind and above it.
    static constexpr Vector3 TestCameraOffset{0, 2, -18};

    Ref<Text> hubRecordTextField;

protected:
    void OnCreate() override;

private:
    void ShowHubRecord();

    LUM_TYPE(EscapeQuelmontConfigMenu)
};

/// The ride's developer controls: a button that opens the config menu.
class EscapeQuelmontTestHud : public MinigameTestHud {
    LUM_TYPE(EscapeQuelmontTestHud)
};

}
