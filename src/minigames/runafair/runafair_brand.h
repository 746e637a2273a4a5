#pragma once

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/steering/steering_behaviour.h"

// The book-fair brand and what every piece of its shop game shares: the brand's record, the
// game's constants and the names by which its pieces find one another. The brand's manager base is
// in runafair_base.h, for the game's manager and what drives it.
namespace RunAFair {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The games of the book-fair brand.
enum class GameType { NONE = -1, RUN_A_FAIR = 0 };

/// The brands of the books that the shop sells; orders, stands and counters are of one each.
enum class BookType { VORNASH = 0, SKARNEL = 1, GORVANE = 2, BRINKWELL = 3 };

inline constexpr std::array BookTypes = {BookType::VORNASH, BookType::SKARNEL, BookType::GORVANE,
                                         BookType::BRINKWELL};

/// The kinds of customer, each with its own look, order and patience.
enum class CustomerType { TYPE_1 = 0, TYPE_2 = 1, TYPE_3 = 2, TYPE_4 = 3, TYPE_5 = 4, TYPE_6 = 5 };

namespace StoryId {
/// Starts the keys of the shop game's played story scenes.
inline constexpr char RUN_A_FAIR[] = "SM_RunAFair";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown. It
/// lives in the player's save under the brand's old key, "VornashPlayer".
using StallmerePlayerGameData = Dudu::BrandPlayerGameData;
using StallmereUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::VORNASH_PLAYER,
                                      Dudu::RecordStore::Save, StoryId::RUN_A_FAIR>;

/// An actor of the shop that the end of the game stops for the rest of the play.
class ISceneObject {
public:
    virtual void SetInActiveState() = 0;

protected:
    ~ISceneObject() = default;
};

/// A brain whose body a shock or a hard bump can fell, and that is spared for a while after.
class ISceneAttackable {
public:
    virtual void SetAttackable(bool value) = 0;

protected:
    ~ISceneAttackable() = default;
};

namespace GameConstants {
/// Seconds left on a customer's order clock at which it counts as running low.
inline constexpr float lowTime = 10;
/// Seconds a customer looks about before its order clock starts.
inline constexpr float interactionDelayTime = 10;
/// How near the robot comes to the points of its way through its door.
inline constexpr float nearGoalDistance = 0.05f;

/// The steering entities of the characters in the shop, by their bodies, so that each can see the
/// others. A character adds itself when it is made and leaves when it is destroyed.
Dudu::Steering::EntityRegistry& SteeringEntities();
}

namespace SceneObjectName {
inline constexpr char ENVIRONMENT[] = "Environment";
inline constexpr char MAIN_CAMERA[] = "Main Camera";
inline constexpr char DIRECTIONAL_LIGHT[] = "Directional Light";
inline constexpr char PLAYER_CHARACTER[] = "PlayerCharacter";
inline constexpr char CUSTOMER_CHARACTER[] = "CustomerCharacter";
inline constexpr char FLOOR[] = "Floor";
inline constexpr char BOOK[] = "Book";
}

namespace LayerName {
inline constexpr char DEFAULT[] = "Default";
inline constexpr char OBSTACLE[] = "Obstacle";
}

namespace SortingLayerName = Dudu::SortingLayerName;

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char FLOOR[] = "Floor";
inline constexpr char WALL[] = "Wall";
inline constexpr char COLLECTABLE[] = "Collectable";
inline constexpr char PROP[] = "Prop";
}

namespace CameraName = Dudu::CameraName;

/// The area tags of the shop's walkable ground, by the names its navigation surface gives them;
/// plain ground has none.
namespace AStarPathNavTag {
inline constexpr char GROUND[] = "";
inline constexpr char DOOR_OPEN[] = "DOOR_OPEN";
inline constexpr char DOOR_CLOSED[] = "DOOR_CLOSED";
inline constexpr char DOOR_AREA[] = "DOOR_AREA";
inline constexpr char AVOID_AREA[] = "AVOID_AREA";
}

/// The entry nodes of the game's story scenes.
namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char EARNED_FIRST_BRONZE_MEDAL[] = "Earned First Bronze Medal Start";
inline constexpr char FIRST_CUSTOMER_FRUSTRATED[] = "First Customer Frustrated Start";
inline constexpr char FIRST_CUSTOMER_ANGRY[] = "First Customer Gets Angry Start";
inline constexpr char EARNED_FIRST_SILVER_MEDAL[] = "Earned First Silver Medal Start";
inline constexpr char EARNED_FIRST_GOLD_MEDAL[] = "Earned First Gold Medal Start";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Serve as many customers as you can at your Marrowby Stallmere within the time limit to earn "
    "a high score and a medal";
}

}
