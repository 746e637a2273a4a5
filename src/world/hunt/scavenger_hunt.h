#pragma once

#include "engine/base/value.h"
#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenObject;
}

namespace Hub {
class Play_ScavengerHunt_ItemFoundScreen;
}

namespace World {

class PlayerInteractable;
class ZoneVideoPlayer;

/// What one hunt hides, says and pays.
class ScavengerHuntInfo : public DataAsset {
public:
    /// The key under which the finds are saved.
    std::string uniqueID = "ScavengerHunt0";
    Ref<PlayerInteractable> itemTemplate;
    /// Indices of hiding spots. A hunt can be completed only when they all differ.
    std::vector<int> itemLocations = std::vector<int>(10);
    std::string prizeItemID;
    std::string prizeDisplayName;
    int tokenReward = 1000;
    int XPReward = 250;
    std::string trophy;
    /// As for `ZoneVideoPlayer::SetFilename`; empty for no video.
    std::string videoRewardFilePath;
    Ref<vyxEvent> completionEvent;
    std::string displayName = "Scavenger Hunt!";
    std::string lastItemFoundText =
        "Congrats, you've found the last Hidden Item! There are no more Hidden Items to find on The Hub!";
    std::string huntCompletedText =
        "Congrats, you've completed Scavenger Hunt and earned the Prize!";
    std::string huntAlreadyCompletedText = "You have already completed this scavenger hunt!";

    std::string ItemFoundText(int remaining) const;
    std::string ItemFoundAgainText(int remaining) const;

private:
    std::string m_ItemFoundText =
        "Congrats, you've found a Hidden Item! There are {0} more Hidden Items to find on The Hub.";
    std::string m_ItemFoundAgainText =
        "You've already found this Hidden Item! There are {0} more Hidden Items to find on The Hub.";

    LUM_TYPE(ScavengerHuntInfo)
};

/// Hides a hunt's items on an island, remembers the finds, and pays once for the last.
class ScavengerHunt : public Behaviour {
public:
    int GetCurrentProgress() const { return m_Progress ? int(m_Progress->size()) : 0; }
    int GetRemainingItems() const;

    void LoadProgress();
    void SaveProgress() const;
    // Until the progress has been loaded, these three only log an error.
    void AddProgress(int id);
    void RemoveProgress(int id);
    bool HasFoundItem(int id) const;

    void ItemFound(int id);

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsLoadedTo(std::string_view verb) const;

    void ShowHuntPopup(const std::string& message, Action<> onClose = {},
                       const std::string& videoPath = {});
    void OnPopupClosed();
    void WatchVideo(const std::string& path);
    void OnVideoPlayed();

    /// True when the prize item was new to the player.
    bool GrantRewards();
    void HuntCompleted(bool wonItem);
    void OnPrizeIconLoaded(Ref<Sprite> icon);
    void ShowCompletion();
    void ShowRewards();

    Ref<vyxEventUI_ScreenObject> m_ItemFoundPopup;
    Ref<vyxEvent> m_ShowRewardEvent;
    Ref<ScavengerHuntInfo> m_HuntInfo;
    /// Its children are the hiding spots. By default the hunt's own object.
    Ref<SceneObject> m_HidingSpotsParent;
    Ref<ZoneVideoPlayer> m_RewardVideoPlayer;

    Ref<Hub::Play_ScavengerHunt_ItemFoundScreen> m_ItemFoundScreen;
    Action<> m_OnPopupClosed;
    /// True under the index of each spot whose item has been found.
    std::optional<ValueMap> m_Progress;

    LUM_TYPE(ScavengerHunt)
};

}
