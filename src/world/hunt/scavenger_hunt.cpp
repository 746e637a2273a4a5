/*
 * Runs one scavenger hunt, from placing the items to showing the rewards. Each placed item reports
 * a tap by the local player to `ItemFound`, which records the spot's index, saves, and opens a
 * popup. The last find grants the rewards at once, after which the closing of each popup drives
 * the next step: completion text, then the reward event. Finds count only after the save system
 * has called `LoadProgress`; before that, taps change nothing. One popup screen and one pending
 * close action serve all messages.
 */
#include "world/hunt/scavenger_hunt.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/login/tokens.h"
#include "backend/save/save_system.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/popups/find_popups.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/videos/zone_video_player.h"

LUM_DESCRIBE(World::ScavengerHuntInfo, Engine::DataAsset,
             Fields(uniqueID, itemTemplate, itemLocations, prizeItemID, prizeDisplayName,
                    tokenReward, XPReward, trophy, videoRewardFilePath, completionEvent,
                    displayName, lastItemFoundText, huntCompletedText, huntAlreadyCompletedText,
                    m_ItemFoundText, m_ItemFoundAgainText))
LUM_DESCRIBE(World::ScavengerHunt, Engine::Behaviour,
             Fields(m_ItemFoundPopup, m_ShowRewardEvent, m_HuntInfo, m_HidingSpotsParent,
                    m_RewardVideoPlayer))

namespace World {

using Avatar::AvatarAssetsManager;
using Hub::Play_Rewards_UIScreen;
using Hub::RewardScreenData;

std::string ScavengerHuntInfo::ItemFoundText(int remaining) const {
    // With 3 remaining, "There are {0} more Hidden Items" becomes "There are 3 more Hidden Items".
    return Strings::Replace(m_ItemFoundText, "{0}", std::to_string(remaining));
}

std::string ScavengerHuntInfo::ItemFoundAgainText(int remaining) const {
    return Strings::Replace(m_ItemFoundAgainText, "{0}", std::to_string(remaining));
}

void ScavengerHunt::OnCreate() {
    SaveSystem::FireOnInitialised({this, &Self::LoadProgress});
}

void ScavengerHunt::OnStart() {
    const auto spots = (m_HidingSpotsParent ? m_HidingSpotsParent : GetObject())->GetChildren();
    // The child index doubles as the saved id of a find, so reordering the hiding spots makes
    // existing saves point at different places.
    for (const int index : m_HuntInfo->itemLocations) {
        if (index < 0 || index >= std::ssize(spots)) {
            Log::Error("[ScavengerHunt] Hiding spot [{}] is out of range [total hiding spots: {}]",
                       index, spots.size());
            // The other items are still placed, but this entry stays in the total that
            // `GetRemainingItems` counts from.
            continue;
        }
        const Ref<PlayerInteractable> item = Instantiate(m_HuntInfo->itemTemplate, spots[index]);
        item->OnInteract_PlayerParam.Add(this, [this, index](Ref<IslandPlayer> player) {
            // Other players' taps must not add to this player's saved finds.
            if (player->IsLocallyOwned())
                ItemFound(index);
        });
    }
}

int ScavengerHunt::GetRemainingItems() const {
    // With 10 locations and 3 saved finds this gives 7. Before loading, progress counts as 0, so
    // the full total comes back.
    return int(m_HuntInfo->itemLocations.size()) - GetCurrentProgress();
}

void ScavengerHunt::LoadProgress() {
    // A hunt with no save gets an empty map, which still counts as loaded; only an unset
    // `m_Progress` means not loaded.
    m_Progress = vyxPrefs::GetValueOr(m_HuntInfo->uniqueID, ValueMap{});
}

void ScavengerHunt::SaveProgress() const {
    // Nothing is written before loading, so an early call cannot replace earlier finds with an
    // empty map.
    if (m_Progress)
        vyxPrefs::Set(m_HuntInfo->uniqueID, *m_Progress, StorageVisiblity::Public);
}

bool ScavengerHunt::IsLoadedTo(std::string_view verb) const {
    if (!m_Progress)
        Log::Error(
            "[ScavengerHunt] Trying to {} scavenger hunt progress but the system has not yet been initialised.",
            verb);
    return m_Progress.has_value();
}

void ScavengerHunt::AddProgress(int id) {
    if (IsLoadedTo("add"))
        (*m_Progress)[std::to_string(id)] = true;
}

void ScavengerHunt::RemoveProgress(int id) {
    if (IsLoadedTo("remove"))
        m_Progress->erase(std::to_string(id));
}

bool ScavengerHunt::HasFoundItem(int id) const {
    return IsLoadedTo("check") && m_Progress->Find(std::to_string(id));
}

void ScavengerHunt::ItemFound(int id) {
    const ScavengerHuntInfo& hunt = *m_HuntInfo;
    // Tested before the find is recorded, as afterwards every tap would look like a repeat. This
    // branch grants nothing, though a finished hunt still offers its video.
    if (HasFoundItem(id)) {
        if (GetRemainingItems() > 0)
            ShowHuntPopup(hunt.ItemFoundAgainText(GetRemainingItems()));
        else
            ShowHuntPopup(hunt.huntAlreadyCompletedText, {}, hunt.videoRewardFilePath);
        return;
    }
    AddProgress(id);
    // `AddProgress` records nothing before loading. Going on would announce a find that was never
    // kept.
    if (!m_Progress)
        return;
    SaveProgress();
    if (GetRemainingItems() > 0)
        return ShowHuntPopup(hunt.ItemFoundText(GetRemainingItems()));

    // Paid with the save: a player who quits with the popup open gets no second chance.
    const bool wonItem = GrantRewards();
    // The result is carried along because it can't be worked out again on closing: by then a newly
    // granted prize is already owned.
    ShowHuntPopup(hunt.lastItemFoundText, {this, [this, wonItem] { HuntCompleted(wonItem); }},
                  hunt.videoRewardFilePath);
}

void ScavengerHunt::ShowHuntPopup(const std::string& message, Action<> onClose,
                                  const std::string& videoPath) {
    m_ItemFoundPopup->Open();
    // The screen is looked up and subscribed to once, then reused, so one closing does not run the
    // handler several times.
    if (!m_ItemFoundScreen) {
        m_ItemFoundScreen =
            m_ItemFoundPopup->GetAttachedScript<Hub::Play_ScavengerHunt_ItemFoundScreen>();
        m_ItemFoundScreen->OnPopupClosed.Add(this, &Self::OnPopupClosed);
    }
    // Replaces any action left from an earlier message; a message without one clears it.
    m_OnPopupClosed = std::move(onClose);
    if (videoPath.empty())
        m_ItemFoundScreen->ShowMessage(m_HuntInfo->displayName, message);
    else
        m_ItemFoundScreen->ShowMessageWithSecondaryButton(
            m_HuntInfo->displayName, message, "Watch",
            {this, [this, videoPath] { WatchVideo(videoPath); }});
}

void ScavengerHunt::OnPopupClosed() {
    // The field is emptied before the action runs, because that action may open the next popup and
    // store a new one. Closing the last-item popup can do so through `HuntCompleted`; clearing
    // afterwards would lose `ShowRewards`.
    std::exchange(m_OnPopupClosed, {})();
}

void ScavengerHunt::WatchVideo(const std::string& path) {
    m_RewardVideoPlayer->SetFilename(path);
    // If playback does not start, the popup stays visible and no listener is added.
    if (!m_RewardVideoPlayer->PlayVideo())
        return;
    m_ItemFoundScreen->SetVisibility(false);
    m_RewardVideoPlayer->OnVideoPlayed.Add(this, &Self::OnVideoPlayed);
}

void ScavengerHunt::OnVideoPlayed() {
    // Listens for one playback only; otherwise watching again would add a second listener. The
    // pending close action is untouched by the video.
    m_RewardVideoPlayer->OnVideoPlayed.Remove(this, &Self::OnVideoPlayed);
    m_ItemFoundScreen->SetVisibility(true);
}

bool ScavengerHunt::GrantRewards() {
    const ScavengerHuntInfo& hunt = *m_HuntInfo;
    if (hunt.completionEvent)
        hunt.completionEvent->FireEvent(this);
    if (!hunt.trophy.empty())
        Hub::TrophyProgress::Add(hunt.trophy);
    Hub::ExperienceManager::AddXP(hunt.XPReward);
    Tokens::AddOrRemoveTokens(hunt.tokenReward);
    // The tests run in this order so that a grant is tried only for a named prize not yet owned.
    // False therefore covers no prize, one already owned and a failed grant, while tokens and XP
    // are given in each case.
    return !hunt.prizeItemID.empty() &&
           !AvatarAssetsManager::GetOwnedItems().Find(hunt.prizeItemID) &&
           AvatarAssetsManager::GrantItem(hunt.prizeItemID, StorageVisiblity::Private);
}

void ScavengerHunt::HuntCompleted(bool wonItem) {
    // The amounts were granted in `GrantRewards`; this entry is for the rewards screen.
    Play_Rewards_UIScreen::AddReward(
        RewardScreenData::OfGame(m_HuntInfo->tokenReward, m_HuntInfo->XPReward));
    using Avatar::AvatarComponentWithIcon;
    const auto prize = wonItem ? AvatarAssetsManager::GetAvatarComponent<AvatarComponentWithIcon>(
                                     m_HuntInfo->prizeItemID)
                               : nullptr;
    // With an icon to load, the completion popup waits for the callback, so the prize is added
    // before the rewards can be shown.
    if (prize)
        prize->LoadIconFromAddressables({this, &Self::OnPrizeIconLoaded});
    else
        ShowCompletion();
}

void ScavengerHunt::OnPrizeIconLoaded(Ref<Sprite> icon) {
    std::string name = m_HuntInfo->prizeDisplayName;
    if (name.empty()) {
        Log::Error(
            "[ScavengerHunt] No display name set for prize item [{}] for scavenger hunt [{}]. Defaulting item name text.",
            m_HuntInfo->prizeItemID, m_HuntInfo->uniqueID);
        name = "New item";
    }
    // Without an icon the prize gets no entry, but the completion popup must still follow or the
    // chain would end here.
    if (icon)
        Play_Rewards_UIScreen::AddReward(RewardScreenData::OfItem(name, icon));
    ShowCompletion();
}

void ScavengerHunt::ShowCompletion() {
    ShowHuntPopup(m_HuntInfo->huntCompletedText, {this, &Self::ShowRewards});
}

void ScavengerHunt::ShowRewards() {
    if (m_ShowRewardEvent)
        m_ShowRewardEvent->FireEvent(this);
}

}
