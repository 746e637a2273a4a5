/*
 * Fills the rows of the rewards tab and the main menu's reading summary. A reward row takes its
 * text at once from the reward, while its picture may come later: Initialise puts up the loading
 * object, picks one source for the picture and lets ShowPicture swap the two. The menu panel works
 * in a similar way with the player's profile. It shows loading icons until a profile is there,
 * then rewrites its three figures at every update until it is destroyed.
 */
#include "hub/summer_reading/summer_reading_rewards.h"

#include "avatar/home/furniture_asset.h"
#include "avatar/home/home_island_asset_loader.h"
#include "avatar/parts/textured_components.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE_RECORD(Hub::SummerReadingReward, Fields(Streak, Tokens, XP, DisplayName, DisplayIcon,
                                                     ClothingItem, FurnitureItem))
LUM_DESCRIBE(Hub::SummerReadingRewardList, Engine::DataAsset, Fields(m_SummerReadingRewards))
LUM_DESCRIBE(Hub::SummerReading_RewardObject, Engine::Behaviour,
             Fields(m_RewardTitle, m_RewardBonus, m_RewardStreak, m_RewardImage, m_LoadingObject))
LUM_DESCRIBE(Hub::MainMenuSummerReadingPanel, Engine::Behaviour,
             Fields(m_StreakText, m_TotalText, m_BooksCollectedText, m_StreakLoadingIcon,
                    m_TotalLoadingIcon, m_BooksCollectedLoadingIcon, m_ActivePanel,
                    m_InactivePanel))

namespace Hub {

namespace {

// Empty text counts as blank too, since all_of holds for an empty range. The parameter is an
// unsigned char because std::isspace is undefined for negative values, which a plain char can hold
// in UTF-8 text.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// Takes the first that applies: the written name, the clothing, the furniture, then the bare
// amounts. A reward with no name and no item, 50 tokens and 20 XP reads "+ 50 Tokens" over "+ 20
// XP".
std::string TitleOf(const SummerReadingReward& reward) {
    if (!IsBlank(reward.DisplayName))
        return reward.DisplayName;
    if (reward.ClothingItem)
        return reward.ClothingItem->GetName();
    if (reward.FurnitureItem)
        return reward.FurnitureItem->GetName();
    return fmt::format("+ {} Tokens\n+ {} XP", reward.Tokens, reward.XP);
}

}

// Clothing goes first, as in TitleOf and Initialise, so key, title and picture speak of the same
// item. A reward without an item gives an empty key, which HasItem tells beforehand.
std::string SummerReadingReward::ItemKey() const {
    if (ClothingItem)
        return ClothingItem->GetName();
    return FurnitureItem ? FurnitureItem->GetUID() : "";
}

void SummerReading_RewardObject::Initialise(const SummerReadingReward& reward) {
    m_RewardStreak->SetText(std::to_string(reward.Streak));
    // The loading state has to be set before a picture is chosen below: with a DisplayIcon,
    // ShowPicture runs within this call and would otherwise be undone.
    m_LoadingObject->SetActive(true);
    m_RewardImage->GetObject()->SetActive(false);
    if (m_RewardBonus)
        m_RewardBonus->SetText(fmt::format("{} Tokens / {} XP", reward.Tokens, reward.XP));

    if (reward.DisplayIcon) {
        ShowPicture(reward.DisplayIcon);
    } else if (reward.ClothingItem) {
        reward.ClothingItem->LoadIconFromAddressables(
            {this, &SummerReading_RewardObject::ShowPicture});
    } else if (reward.FurnitureItem) {
        Avatar::HomeIslandAssetLoader::LoadPreviewSprite(
            reward.FurnitureItem->GetIconName(), {this, &SummerReading_RewardObject::ShowPicture});
    } else {
        // No picture will come for a reward of tokens and XP alone, so nothing is left to wait
        // for.
        m_LoadingObject->SetActive(false);
    }
    m_RewardTitle->SetText(TitleOf(reward));
}

void SummerReading_RewardObject::ShowPicture(Ref<Sprite> picture) {
    if (!picture)
        return;
    m_RewardImage->SetSprite(picture);
    m_RewardImage->GetObject()->SetActive(true);
    m_LoadingObject->SetActive(false);
}

void MainMenuSummerReadingPanel::OnCreate() {
    m_ActivePanel->SetActive(true);
    m_InactivePanel->SetActive(false);
    // A profile that is already loaded is shown straight away, as the event tells of later
    // updates.
    if (SummerReadingManager::HasLoadedSRCProfile()) {
        OnSRCProfileUpdated(SummerReadingManager::GetMySRCProfile());
    } else {
        for (const Ref<Text>& text : {m_StreakText, m_TotalText, m_BooksCollectedText})
            text->SetText("");
        for (const Ref<SceneObject>& icon :
             {m_StreakLoadingIcon, m_TotalLoadingIcon, m_BooksCollectedLoadingIcon})
            icon->SetActive(true);
    }
    SummerReadingManager::OnMyProfileUpdated.Add(this,
                                                 &MainMenuSummerReadingPanel::OnSRCProfileUpdated);
}

void MainMenuSummerReadingPanel::OnDestroy() {
    SummerReadingManager::OnMyProfileUpdated.Remove(
        this, &MainMenuSummerReadingPanel::OnSRCProfileUpdated);
}

// An empty profile blanks the figures instead of showing zeros, and the loading icons go in either
// case.
void MainMenuSummerReadingPanel::OnSRCProfileUpdated(const SummerReadingManager::Profile& profile) {
    for (const Ref<SceneObject>& icon :
         {m_StreakLoadingIcon, m_TotalLoadingIcon, m_BooksCollectedLoadingIcon})
        icon->SetActive(false);
    m_StreakText->SetText(profile ? std::to_string(profile->currentStreak) : "");
    m_TotalText->SetText(profile ? std::to_string(profile->totalCheckins) : "");
    m_BooksCollectedText->SetText(profile ? std::to_string(profile->NumBooksDonatedToShow()) : "");
}

}
