#pragma once

#include "minigames/framework/platformer/elements.h"

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

/// The single pieces of a level.
enum class ITEM { CHEKPOINT, NO_OBSTACLE, EXIT, AX_THROWER, ANTIDOTE };

/// The kinds of piece of which a level has several to choose from.
enum class RANDOMELEMENT {
    OBSTACLE,
    EASY_ENEMY,
    MEDIUM_ENEMY,
    HARD_ENEMY,
    BOSS,
    BACKGROUND_WALL,
    BACKGROUND_COLONS,
    PICKABLE_ITEM
};

/// Where every piece of the level comes from: each request makes a new object from the kind's
/// template, or from one of its list that was not drawn the time before. It keeps nothing that it
/// makes; the blocks own their pieces. One lasts through the game, beside its coordinator.
class ElementPool : public Behaviour {
public:
    static Ref<ElementPool> Instance();
    static void ForgetInstance() { s_Instance = nullptr; }

    /// A new object of the item's template under the pool, where the template places it.
    Ref<SceneObject> GetItem(ITEM item);
    /// A new object of the kind, far from play, for the caller to move into place.
    Ref<SceneObject> GetRandomElement(RANDOMELEMENT kind);
    /// Starts the draws afresh from the game's chance, as each new game does, so that a test's
    /// seed builds the same level whatever was drawn since the pool was made.
    void MakeDrawers();

private:
    void OnCreate() override;

    static inline Ref<ElementPool> s_Instance;

    Ref<Template> Exit;
    Ref<Template> NoObstacle;
    Ref<Template> CheckPoint;
    Ref<Template> AxThrower;
    Ref<Template> antidote;
    std::vector<Ref<Template>> BackgrundWall;
    std::vector<Ref<Template>> Colons;
    std::vector<Ref<Template>> ObstacleElements;
    std::vector<Ref<Template>> Enemy_Easy;
    std::vector<Ref<Template>> PickableItem;

    Dudu::Platformer::ElementCatalogue m_Catalogue;

    LUM_TYPE(ElementPool)
};

}
