/*
 * Registers the scene root's references to the menu, the machine, its panels and the transition
 * manager as described fields.
 */
#include "minigames/vornash/character_builder/scene_environment.h"

#include "minigames/vornash/character_builder/character_menu.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/scene_transition.h"

LUM_DESCRIBE(Vornash::How2Make::SceneEnvironment, Engine::Behaviour,
             Fields(characterMenu, machine, machinePanels, transitionManager))
