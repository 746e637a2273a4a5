#pragma once

#include "minigames/brinkwell/fire_rescue/game_manager.h"

namespace Dudu {
class BlackFader;
}

namespace Brinkwell::FireRescue {

/// Covers the screen, clears the last room and loads the level's; the tutorial comes first until
/// it is done. The game starts once the room is in.
class FireRescueLoadGameState : public FireRescueGameState {
public:
    Ref<FireRescueGameManager> gameManager;
    Ref<FireRescueHud> hud;

    void Startup() override;
    void Shutdown() override {}

    /// Takes away the last room, its player, overlays, story scenes and HUD contents, and puts the
    /// camera and the HUD's container back as they started.
    static void ClearLevel(FireRescueGameManager& manager);

protected:
    void OnCreate() override;

private:
    void OnLoaded();

    Ref<Dudu::BlackFader> m_Fader;

    LUM_TYPE(FireRescueLoadGameState)
};

}
