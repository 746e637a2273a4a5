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
    if (Instance() != Ref<ElementPool>(this))
        Destroy(Ref<ElementPool>(this));
    item = {{ITEM::CHEKPOINT, CheckPoint},
            {ITEM::NO_OBSTACLE, NoObstacle},
            {ITEM::EXIT, Exit},
            {ITEM::AX_THROWER, AxThrower},
            {ITEM::ANTIDOTE, antidote}};
    MakeDrawers();
}

void ElementPool::MakeDrawers() {
    randomElemnts.clear();
    randomElemnts.emplace(RANDOMELEMENT::BACKGROUND_WALL, GetRandomElements(BackgrundWall));
    randomElemnts.emplace(RANDOMELEMENT::BACKGROUND_COLONS, GetRandomElements(Colons));
    randomElemnts.emplace(RANDOMELEMENT::OBSTACLE, GetRandomElements(ObstacleElements));
    randomElemnts.emplace(RANDOMELEMENT::EASY_ENEMY, GetRandomElements(Enemy_Easy));
    randomElemnts.emplace(RANDOMELEMENT::PICKABLE_ITEM, GetRandomElements(PickableItem));
}

Ref<SceneObject> ElementPool::GetItem(ITEM which) {
    const auto found = item.find(which);
    if (found == item.end() || !found->second) {
        Log::Error("ElementPool:GetItem   No Item");
        return nullptr;
    }
    return Instantiate(found->second, GetObject());
}

Ref<SceneObject> ElementPool::GetRandomElement(RANDOMELEMENT kind) {
    const auto found = randomElemnts.find(kind);
    if (found == randomElemnts.end()) {
        Log::Error("ElementPool:GetRandomElement   No Element");
        return nullptr;
    }
    return found->second.Draw();
}

ElementPool::RandomElemnts ElementPool::GetRandomElements(std::vector<Ref<Template>> list) {
    return RandomElemnts(std::move(list), GetObject());
}

}
