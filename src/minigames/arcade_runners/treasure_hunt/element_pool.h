#pragma once

#include "minigames/framework/platformer/elements.h"

namespace ArcadeRunners::TreasureHunt {

using namespace Lumtree;

/// The single pieces of a level.
enum class ITEM {
    START,
    EXIT_SPRING,
    EXIT_SUMMER,
    EXIT_AUTUM,
    EXIT_WINTER,
    ENEMY,
    LEVEL_BOUND_LEFT,
    LEVEL_BOUND_RIGHT
};

/// The kinds of piece of which a level has several to choose from.
enum class RANDOMELEMENT {
    PLATFORM_SPRING,
    PLATFORM_SUMMER,
    PLATFORM_AUTUM,
    PLATFORM_WINTER,
    FLOOR_SPRING,
    FLOOR_SUMMER,
    FLOOR_AUTUM,
    FLOOR_WINTER,
    TREASURE_TREE,
    TREASURE_GROUND,
    RATT
};

/// Where every piece of a treasure-hunt level comes from: each request makes a new object from the
/// kind's template, or from one of its list that was not drawn the time before. It keeps nothing
/// that it makes; the rows and the floor own their pieces. One a level scene.
class ElementPool : public Behaviour {
public:
    /// A new object of the item's template under the pool, where the template places it.
    Ref<SceneObject> GetItem(ITEM item);
    /// A new object of the kind, far from play, for the caller to move into place.
    Ref<SceneObject> GetRandomElement(RANDOMELEMENT kind);

private:
    void OnCreate() override;

    Ref<Template> ExitSpring;
    Ref<Template> ExitSummer;
    Ref<Template> ExitAutum;
    Ref<Template> ExitWinter;
    Ref<Template> Start;
    Ref<Template> Enemy;
    Ref<Template> LevelBoundLeft;
    Ref<Template> LevelBoundRight;
    std::vector<Ref<Template>> PlatformSpring;
    std::vector<Ref<Template>> PlatformSummer;
    std::vector<Ref<Template>> PlatformAutum;
    std::vector<Ref<Template>> PlatformWinter;
    std::vector<Ref<Template>> FloorSpring;
    std::vector<Ref<Template>> FloorSummer;
    std::vector<Ref<Template>> FloorAutum;
    std::vector<Ref<Template>> FloorWinter;
    std::vector<Ref<Template>> TreeTreasure;
    std::vector<Ref<Template>> GroundTreasure;
    std::vector<Ref<Template>> Ratt;

    Dudu::Platformer::ElementCatalogue m_Catalogue;

    LUM_TYPE(ElementPool)
};

}
