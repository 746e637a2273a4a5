/*
 * Registers the hidden-object game's records with the engine and answers questions about them. The
 * lookups search short lists from end to end and throw std::out_of_range when nothing matches, so
 * callers get a real entry or an exception, never a null. The session's counts say what is left to
 * find, and the medal functions turn a level's reward rows into a result or into labels.
 */
#include "minigames/dragon/hidden_objects/game_data.h"

LUM_DESCRIBE_ENUM(Camouflage::SearchingState, NONE, OBJECTS, DRAGON)
LUM_DESCRIBE_ENUM(Camouflage::CamourflageItemType, FRUIT, FLOWER, EGG, SLOTH, MISC, DRAGON)
LUM_DESCRIBE_ENUM(Camouflage::EnvrionmentSceneType, RAINFOREST, CAVE)
LUM_DESCRIBE_ENUM(Camouflage::HiddenObjectSceneInteractionType, OBJECT_MOVABLE, OBJECT_FADE)
LUM_DESCRIBE_RECORD(Camouflage::CamouflageResultRewardData, Fields(completionTime, medals))
LUM_DESCRIBE_RECORD(Camouflage::CamouflageLevelData,
                    Fields(id, name, sceneName, hintWaitTime, difficultyScale, randomStartLocation,
                           hasResultRewards, sceneType, resultRewards))
LUM_DESCRIBE(Camouflage::CamouflageDataAsset, Engine::DataAsset, Fields(sceneFolderPath, levels))
LUM_DESCRIBE_RECORD(Camouflage::CamouflageHiddenItemInfoData, Fields(id, type, name, displayName))
LUM_DESCRIBE(Camouflage::CamouflageSceneItemInfoList, Engine::DataAsset, Fields(items))
LUM_DESCRIBE_RECORD(Camouflage::CamouflageTemplateManager::HiddenObjectUIImageTemplateItem,
                    Fields(id, Template))
LUM_DESCRIBE(Camouflage::CamouflageTemplateManager, Engine::Behaviour,
             Fields(hiddenObjectUIImageTemplates))
LUM_DESCRIBE_RECORD(Camouflage::CamouflageHiddenSceneItemData, Fields(id, qty))
LUM_DESCRIBE_RECORD(Camouflage::CamouflageSessionData,
                    Fields(isStarted, isActive, isComplete, passedTime, medals, searchState,
                           sceneItems))

namespace Camouflage {

const CamouflageLevelData& CamouflageDataAsset::GetLevel(int id) const {
    const auto level = std::ranges::find(levels, id, &CamouflageLevelData::id);
    // The reference returned points into `levels`, so it holds only while that list is left
    // unchanged.
    if (level == levels.end())
        throw std::out_of_range(fmt::format("The hidden-object game has no level {}", id));
    return *level;
}

const CamouflageLevelData& CamouflageDataAsset::GetLastLevel(EnvrionmentSceneType type) const {
    // Walking backwards makes the first match the last in the list: with kinds RAINFOREST, CAVE,
    // RAINFOREST, asking for RAINFOREST gives the third level.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (level->sceneType == type)
            return *level;
    }
    throw std::out_of_range(
        fmt::format("The hidden-object game has no level of the {} kind", EnumName(type)));
}

void CamouflageTemplateManager::OnDestroy() {
    ForgetInstance(this);
}

Ref<Template> CamouflageTemplateManager::GetHiddenObjectImageTemplate(int id) const {
    const auto item =
        std::ranges::find(hiddenObjectUIImageTemplates, id, &HiddenObjectUIImageTemplateItem::id);
    // An entry whose Template is empty counts as missing, so the caller never gets a null template
    // to instantiate.
    if (item == hiddenObjectUIImageTemplates.end() || !item->Template)
        throw std::out_of_range(fmt::format("No hidden object of the id {} has a picture", id));
    return item->Template;
}

const CamouflageHiddenItemInfoData& CamouflageSceneItemInfoList::GetItem(int id) const {
    const auto item = std::ranges::find(items, id, &CamouflageHiddenItemInfoData::id);
    if (item == items.end())
        throw std::out_of_range(fmt::format("No hidden object has the id {}", id));
    return *item;
}

// Dropping the list, rather than zeroing its counts, means that GetItem throws for every id until
// the list is filled again.
void CamouflageSessionData::Reset() {
    isStarted = false;
    isActive = false;
    isComplete = false;
    passedTime = 0;
    medals = 0;
    searchState = SearchingState::NONE;
    sceneItems.clear();
}

// The reference is to the live entry, so changing its qty changes what SceneItemRemainQty returns.
// Adding to or clearing `sceneItems` may leave it dangling.
CamouflageHiddenSceneItemData& CamouflageSessionData::GetItem(int id) {
    const auto item = std::ranges::find(sceneItems, id, &CamouflageHiddenSceneItemData::id);
    if (item == sceneItems.end())
        throw std::out_of_range(fmt::format("No object of id {} takes part", id));
    return *item;
}

// An empty list also gives 0, so the sum alone does not tell a finished search from one that has
// no items yet.
int CamouflageSessionData::SceneItemRemainQty() const {
    int remaining = 0;
    for (const CamouflageHiddenSceneItemData& item : sceneItems)
        remaining += item.qty;
    return remaining;
}

int MedalsFor(const CamouflageLevelData& level, float seconds) {
    if (!level.hasResultRewards)
        return 0;
    // Sorts a copy, because the level is shared data, and the loop needs the shortest time first
    // to stop at the best row. With rows of 60, 90 and 120 seconds for 3, 2 and 1 medals, a finish
    // in 75 fails the first and earns 2; exactly 90 also earns 2, and 130 earns 0. Rows with equal
    // times keep their listed order.
    std::vector<CamouflageResultRewardData> rewards = level.resultRewards;
    std::ranges::stable_sort(rewards, {}, &CamouflageResultRewardData::completionTime);
    for (const CamouflageResultRewardData& reward : rewards) {
        if (seconds <= reward.completionTime)
            return reward.medals;
    }
    return 0;
}

std::vector<std::string> ObjectiveLabels(const CamouflageLevelData& level) {
    // The loop below reads rows 0 to 2 by index, so a shorter list is refused first.
    if (level.resultRewards.size() < 3)
        throw std::out_of_range(
            fmt::format("The hidden-object level {} has fewer than three medals", level.id));
    std::vector<std::string> labels;
    // Rows are taken in listed order, not sorted: times of 60, 89.7 and 120 give "60s", "90s" and
    // "120s".
    for (int i = 0; i < 3; ++i)
        labels.push_back(
            fmt::format("{}s", Math::RoundToInt(level.resultRewards[i].completionTime)));
    return labels;
}

}
