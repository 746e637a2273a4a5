#pragma once

#include "minigames/framework/controls/key_touch_drive.h"
#include "minigames/runafair/local_player.h"

namespace RunAFair {

class RunAFairPlayerControls;
class RunAFairPlayerInteractionHelpMessage;

/// The player walks the shop and acts: besides the keys and swipes of the drive, Shift, F or V
/// dash, and two buttons on the screen act and dash. Only a standing player cuts the shop's ways.
class LocalPlayerActiveState
    : public Dudu::KeyTouchDrive<LocalPlayerActiveState, LocalPlayerState> {
public:
    static constexpr float StandingSpeed = 0.5f;

    Ref<RunAFairPlayerInteractionHelpMessage> movementInputHelpMessage;
    Ref<RunAFairPlayerControls> playerControls;

    void Startup() override;
    void Shutdown() override;

private:
    void OnCreate() override;
    void OnStart() override;

    void MoveStarted() override;
    void Dash() override;
    void AfterDrive() override;

    LUM_TYPE(LocalPlayerActiveState)
};

}
