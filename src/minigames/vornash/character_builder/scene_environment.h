#pragma once

#include "minigames/vornash/character_builder/game_data.h"

namespace Vornash::How2Make {

class DadidazozMachine;
class DadidazozMachinePanels;
class How2MakeCharacterMenu;
class SceneTransitionManager;

/// The root of the built scene: the character menu, the machine and the way between them. A new
/// one comes with every rebuild.
class SceneEnvironment : public Behaviour {
public:
    Ref<How2MakeCharacterMenu> characterMenu;
    Ref<DadidazozMachine> machine;
    Ref<DadidazozMachinePanels> machinePanels;
    Ref<SceneTransitionManager> transitionManager;

    LUM_TYPE(SceneEnvironment)
};

}
