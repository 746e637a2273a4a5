/*
 * Describes the shared enums and manager base to the engine and holds the one steering entity
 * registry.
 */
#include "minigames/runafair/runafair_base.h"

LUM_DESCRIBE_ENUM(RunAFair::GameType, NONE, RUN_A_FAIR)
LUM_DESCRIBE_ENUM(RunAFair::BookType, VORNASH, SKARNEL, GORVANE, BRINKWELL)
LUM_DESCRIBE_ENUM(RunAFair::CustomerType, TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6)
LUM_DESCRIBE(RunAFair::StallmereMiniGameBaseManager, Dudu::BrandMiniGameBaseManager)

namespace RunAFair {

Dudu::Steering::EntityRegistry& GameConstants::SteeringEntities() {
    // Built on the first call, so initialisation order between source files doesn't matter.
    static Dudu::Steering::EntityRegistry entities;
    return entities;
}

}
