#pragma once

#include "minigames/dragon/base/skarnel_brand.h"
#include "minigames/framework/util/scene_lookup.h"

/// The hidden-object game: pan and zoom a painted forest or cave, find every listed object, then
/// the dragon's eye, against the clock.
namespace Camouflage {

using namespace Lumtree;
using Skarnel::GameType;

/// The brand record with the hidden-object game's story keys.
using BrandUtil = Skarnel::SkarnelUtil<Skarnel::StoryId::CAMOUFLAGE>;

enum class SearchingState { NONE = 0, OBJECTS = 1, DRAGON = 2 };
enum class CamourflageItemType { FRUIT = 0, FLOWER = 1, EGG = 2, SLOTH = 3, MISC = 4, DRAGON = 5 };
enum class EnvrionmentSceneType { RAINFOREST = 0, CAVE = 1 };
enum class HiddenObjectSceneInteractionType { OBJECT_MOVABLE = 0, OBJECT_FADE = 1 };

/// The input freeze against tapping at random, and the hint's cost.
namespace GameConstants {
inline constexpr int freezeMaxClickNum = 10;
inline constexpr float freezeClearWaitTime = 2;
inline constexpr float freezePenaltyTime = 10;
inline constexpr float freezeDuration = 3.5f;
inline constexpr float hintPenaltyTime = 10;
}

namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char FIND_DRAGON[] = "Find The Dragon Start";
inline constexpr char FOUND_DRAGON[] = "Found The Dragon Start";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Find the hidden objects within the limited <color=#F55121>time</color> to win a gold medal "
    "and earn a high score.";
}

namespace SceneObjectName {
inline constexpr char ENVIRONMENT[] = "Environment";
}

namespace TrophyIds {
inline constexpr char ALL_HIDDEN_OBJECTS[] = "SKRL_ALL_HIDDEN_OBJECTS";
}

struct CamouflageResultRewardData {
    /// A finish at or under this earns the row.
    float completionTime = 0;
    int medals = 0;

    LUM_RECORD(CamouflageResultRewardData)
};

struct CamouflageLevelData {
    int id = 0;
    std::string name;
    /// The environment scene's address and name.
    std::string sceneName;
    float hintWaitTime = 0;
    /// The share of the scene's objects and dragon eyes that take part.
    float difficultyScale = 1;
    bool randomStartLocation = true;
    bool hasResultRewards = false;
    EnvrionmentSceneType sceneType = EnvrionmentSceneType::RAINFOREST;
    /// Gold, silver and bronze first.
    std::vector<CamouflageResultRewardData> resultRewards;

    LUM_RECORD(CamouflageLevelData)
};

/// The game's levels, in the designers' order.
class CamouflageDataAsset : public DataAsset {
public:
    std::string sceneFolderPath;
    std::vector<CamouflageLevelData> levels;

    /// The first with that id; none throws.
    const CamouflageLevelData& GetLevel(int id) const;
    /// The last level of that kind of scene; none throws.
    const CamouflageLevelData& GetLastLevel(EnvrionmentSceneType type) const;

    LUM_TYPE(CamouflageDataAsset)
};

struct CamouflageHiddenItemInfoData {
    int id = 0;
    CamourflageItemType type = CamourflageItemType::MISC;
    std::string name;
    std::string displayName;

    LUM_RECORD(CamouflageHiddenItemInfoData)
};

/// What each kind of hidden object is called.
class CamouflageSceneItemInfoList : public DataAsset {
public:
    std::vector<CamouflageHiddenItemInfoData> items;

    /// None throws.
    const CamouflageHiddenItemInfoData& GetItem(int id) const;

    LUM_TYPE(CamouflageSceneItemInfoList)
};

/// The picture that the HUD's list shows for each kind of hidden object.
class CamouflageTemplateManager : public Behaviour,
                                  public Dudu::SceneLookup<CamouflageTemplateManager> {
public:
    struct HiddenObjectUIImageTemplateItem {
        int id = 0;
        Ref<Template> Template;

        LUM_RECORD(HiddenObjectUIImageTemplateItem)
    };

    std::vector<HiddenObjectUIImageTemplateItem> hiddenObjectUIImageTemplates;
    /// A kind without a picture is a fault of the data, and throws.
    Ref<Template> GetHiddenObjectImageTemplate(int id) const;

private:
    void OnDestroy() override;

    LUM_TYPE(CamouflageTemplateManager)
};

/// How many objects of one kind are still to find.
struct CamouflageHiddenSceneItemData {
    int id = 0;
    int qty = 0;

    LUM_RECORD(CamouflageHiddenSceneItemData)
};

/// The game being played.
struct CamouflageSessionData {
    bool isStarted = false;
    bool isActive = false;
    /// The dragon is found and its message has closed.
    bool isComplete = false;
    /// The clock: play and penalties both add to it.
    float passedTime = 0;
    int medals = 0;
    SearchingState searchState = SearchingState::NONE;
    std::vector<CamouflageHiddenSceneItemData> sceneItems;

    void Reset();
    /// None throws.
    CamouflageHiddenSceneItemData& GetItem(int id);
    int SceneItemRemainQty() const;

    LUM_RECORD(CamouflageSessionData)
};

/// The medal of a finish in `seconds`: the quickest row that it is within, or 0.
int MedalsFor(const CamouflageLevelData& level, float seconds);

/// The objectives' three labels, the medal times in whole seconds.
std::vector<std::string> ObjectiveLabels(const CamouflageLevelData& level);

}
