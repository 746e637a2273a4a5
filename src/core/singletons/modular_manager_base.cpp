/*
 * Gives the engine the names of the platform enum's values, in declaration order.
 */
#include "core/singletons/modular_manager_base.h"

LUM_DESCRIBE_ENUM(Core::SupportedModulePlatforms, Editor, Steam, GOG, XboxOne, PS4, WiiU,
                  GooglePlay, Windows10, Switch, IOS, TVOS, MacOS, Unknown, PS5, GameCoreXbox)
