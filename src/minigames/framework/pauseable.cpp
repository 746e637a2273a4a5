#include "minigames/framework/pauseable.h"

LUM_DESCRIBE(Dudu::DisabledWhilePaused, Engine::Behaviour, Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::FlaggedWhilePaused, Engine::Behaviour, Fields(isPaused), Methods(Pause, Resume))
