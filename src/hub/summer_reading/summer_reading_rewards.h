#pragma once

#include "hub/profile/summer_reading_manager.h"

namespace Avatar {
class ClothingMeshComponent;
class FurnitureAsset;
}

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace Hub {

/// What a reading streak of `Streak` days earns.
struct SummerReadingReward {
    int Streak = 0;
    int Tokens = 0;
    int XP = 0;
    std::string DisplayName;
    Ref<Sprite> DisplayIcon;
    Ref<Avatar::ClothingMeshComponent> ClothingItem;
    /// Given only when there is no clothing item.
    Ref<Avatar::FurnitureAsset> FurnitureItem;

    bool HasItem() const { return ClothingItem || FurnitureItem; }
    /// The owned-items key of the item: the clothing's asset name, or the furniture's id.
    std::string ItemKey() const;

    LUM_RECORD(SummerReadingReward)
};

/// The programme's streak rewards, in the order in which they are shown and paid.
class SummerReadingRewardList : public DataAsset {
public:
    const std::vector<SummerReadingReward>& SummerReadingRewards() const {
        return m_SummerReadingRewards;
    }

private:
    std::vector<SummerReadingReward> m_SummerReadingRewards;

    LUM_TYPE(SummerReadingRewardList)
};

/// One row of the rewards tab.
class SummerReading_RewardObject : public Behaviour {
public:
    void Initialise(const SummerReadingReward& reward);

private:
    void ShowPicture(Ref<Sprite> picture);

    Ref<Text> m_RewardTitle;
    Ref<Text> m_RewardBonus;
    Ref<Text> m_RewardStreak;
    Ref<Image> m_RewardImage;
    Ref<SceneObject> m_LoadingObject;

    LUM_TYPE(SummerReading_RewardObject)
};

/// The rows of the rewards tab, a page of `REWARDS_PER_PAGE` at a time.
struct RewardPaging {
    static constexpr int REWARDS_PER_PAGE = 20;

    int page = 0;
    int pageCount = 0;

    static int PageCountFor(int rewards) {
        return (rewards + REWARDS_PER_PAGE - 1) / REWARDS_PER_PAGE;
    }
    bool IsRowShown(int row) const {
        return row >= page * REWARDS_PER_PAGE && row < (page + 1) * REWARDS_PER_PAGE;
    }
    bool HasPrevious() const { return page > 0; }
    bool HasNext() const { return page < pageCount - 1; }
};

/// The main menu's summary of the player's reading: streak, check-ins and books donated.
class MainMenuSummerReadingPanel : public Behaviour {
public:
    void OnSRCProfileUpdated(const SummerReadingManager::Profile& profile);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Text> m_StreakText, m_TotalText, m_BooksCollectedText;
    Ref<SceneObject> m_StreakLoadingIcon, m_TotalLoadingIcon, m_BooksCollectedLoadingIcon;
    Ref<SceneObject> m_ActivePanel, m_InactivePanel;

    LUM_TYPE(MainMenuSummerReadingPanel)
};

}
