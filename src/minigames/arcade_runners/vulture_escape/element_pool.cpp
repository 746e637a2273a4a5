/*
 * Fills a catalogue with the level's piece templates and passes each request for a piece on to it.
 * Single items are set once as the pool is created, while the drawers for random kinds are made
 * then and again at each new game. The pool is found on first use and kept across scene loads.
 */
#include "minigames/arcade_runners/vulture_escape/element_pool.h"

LUM_DESCRIBE_ENUM(ArcadeRunners::Vulture::ITEM, CHEKPOINT, NO_OBSTACLE, EXIT, AX_THROWER, ANTIDOTE)
LUM_DESCRIBE_ENUM(ArcadeRunners::Vulture::RANDOMELEMENT, OBSTACLE, EASY_ENEMY, MEDIUM_ENEMY,
                  HARD_ENEMY, BOSS, BACKGROUND_WALL, BACKGROUND_COLONS, PICKABLE_ITEM)
LUM_DESCRIBE(ArcadeRunners::Vulture::ElementPool, Engine::Behaviour,
             Fields(Exit, NoObstacle, CheckPoint, AxThrower, antidote, BackgrundWall, Colons,
                    ObstacleElements, Enemy_Easy, PickableItem))

namespace ArcadeRunners::Vulture {

Ref<ElementPool> ElementPool::Instance() {
    if (!s_Instance) {
        s_Instance = FindComponent<ElementPool>();
        if (s_Instance)
            Scenes::Keep(s_Instance->GetObject());
    }
    return s_Instance;
}

void ElementPool::OnCreate() {
    // A second pool takes away only its own component, not the object it sits on.
    if (Instance() != Ref<ElementPool>(this))
        Destroy(Ref<ElementPool>(this));
    m_Catalogue.SetItems<ITEM>({{ITEM::CHEKPOINT, CheckPoint},
                                {ITEM::NO_OBSTACLE, NoObstacle},
                                {ITEM::EXIT, Exit},
                                {ITEM::AX_THROWER, AxThrower},
                                {ITEM::ANTIDOTE, antidote}});
    MakeDrawers();
}

// The coordinator calls this right after it reseeds the game's chance; made before the reseeding,
// the drawers would not start from the seed. The lists are passed by address, so they have to stay
// members of the pool.
void ElementPool::MakeDrawers() {
    m_Catalogue.SetKinds<RANDOMELEMENT>({{RANDOMELEMENT::BACKGROUND_WALL, &BackgrundWall},
                                         {RANDOMELEMENT::BACKGROUND_COLONS, &Colons},
                                         {RANDOMELEMENT::OBSTACLE, &ObstacleElements},
                                         {RANDOMELEMENT::EASY_ENEMY, &Enemy_Easy},
                                         {RANDOMELEMENT::PICKABLE_ITEM, &PickableItem}},
                                        GetObject());
}

// The enum's number is the key in the catalogue.
Ref<SceneObject> ElementPool::GetItem(ITEM which) {
    return m_Catalogue.GetItem(int(which), GetObject());
}

Ref<SceneObject> ElementPool::GetRandomElement(RANDOMELEMENT kind) {
    return m_Catalogue.GetRandomElement(int(kind));
}

}
