/*
 * Hands the scene's templates to a catalogue once, on creation, and then answers every request
 * from it. The enum values serve as the catalogue's integer keys, so a piece is registered and
 * requested by the same enum. Single items and kinds with several choices are held apart, since
 * the numbers of the two enums overlap.
 */
#include "minigames/arcade_runners/treasure_hunt/element_pool.h"

LUM_DESCRIBE_ENUM(ArcadeRunners::TreasureHunt::ITEM, START, EXIT_SPRING, EXIT_SUMMER, EXIT_AUTUM,
                  EXIT_WINTER, ENEMY, LEVEL_BOUND_LEFT, LEVEL_BOUND_RIGHT)
LUM_DESCRIBE_ENUM(ArcadeRunners::TreasureHunt::RANDOMELEMENT, PLATFORM_SPRING, PLATFORM_SUMMER,
                  PLATFORM_AUTUM, PLATFORM_WINTER, FLOOR_SPRING, FLOOR_SUMMER, FLOOR_AUTUM,
                  FLOOR_WINTER, TREASURE_TREE, TREASURE_GROUND, RATT)
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::ElementPool, Engine::Behaviour,
             Fields(ExitSpring, ExitSummer, ExitAutum, ExitWinter, Start, Enemy, LevelBoundLeft,
                    LevelBoundRight, PlatformSpring, PlatformSummer, PlatformAutum, PlatformWinter,
                    FloorSpring, FloorSummer, FloorAutum, FloorWinter, TreeTreasure, GroundTreasure,
                    Ratt))

namespace ArcadeRunners::TreasureHunt {

// A new enum value needs its entry here, as well as its field and its name in the descriptions
// above. The order of the entries follows no rule that the lookups need, because each one names
// its key.
void ElementPool::OnCreate() {
    m_Catalogue.SetItems<ITEM>({{ITEM::START, Start},
                                {ITEM::EXIT_SPRING, ExitSpring},
                                {ITEM::EXIT_SUMMER, ExitSummer},
                                {ITEM::EXIT_AUTUM, ExitAutum},
                                {ITEM::EXIT_WINTER, ExitWinter},
                                {ITEM::ENEMY, Enemy},
                                {ITEM::LEVEL_BOUND_LEFT, LevelBoundLeft},
                                {ITEM::LEVEL_BOUND_RIGHT, LevelBoundRight}});
    // Kinds are passed as pointers to this pool's own lists, which are members just as the
    // catalogue is. The pool's object goes in once here, while GetItem passes it with each
    // request.
    m_Catalogue.SetKinds<RANDOMELEMENT>({{RANDOMELEMENT::PLATFORM_SPRING, &PlatformSpring},
                                         {RANDOMELEMENT::PLATFORM_SUMMER, &PlatformSummer},
                                         {RANDOMELEMENT::PLATFORM_AUTUM, &PlatformAutum},
                                         {RANDOMELEMENT::PLATFORM_WINTER, &PlatformWinter},
                                         {RANDOMELEMENT::FLOOR_SPRING, &FloorSpring},
                                         {RANDOMELEMENT::FLOOR_SUMMER, &FloorSummer},
                                         {RANDOMELEMENT::FLOOR_AUTUM, &FloorAutum},
                                         {RANDOMELEMENT::FLOOR_WINTER, &FloorWinter},
                                         {RANDOMELEMENT::TREASURE_TREE, &TreeTreasure},
                                         {RANDOMELEMENT::TREASURE_GROUND, &GroundTreasure},
                                         {RANDOMELEMENT::RATT, &Ratt}},
                                        GetObject());
}

Ref<SceneObject> ElementPool::GetItem(ITEM which) {
    return m_Catalogue.GetItem(int(which), GetObject());
}

// The result comes without a position, so callers place it themselves.
Ref<SceneObject> ElementPool::GetRandomElement(RANDOMELEMENT kind) {
    return m_Catalogue.GetRandomElement(int(kind));
}

}
