#pragma once

#include "hub/ar_scanner/ar_scanner_item.h"
#include "ui/screens/event_ui_screen.h"

namespace Hub {

/// Pays each scanner item's reward once for each player, and remembers which were collected.
class ARRewardController : public Behaviour {
public:
    static constexpr const char* REWARDS_RECIEVED_SAVE_KEY = "AR_SCANNER_REWARDS_RECIEVED";

    void TryGiveReward(Ref<ARScannerItemModel> a_Model, Action<ARItemCollectResult> a_Callback);
    void HasRewardBeenCollected(Ref<ARScannerItemModel> a_Model, Action<bool> a_Callback);
    void EnsureSaveListIsInitialised();
    void ClearCollectedItems_DEBUG();

    /// The names are joined by "," alone.
    static void StorageStringToStringList(const std::string& a_Text,
                                          std::vector<std::string>& a_List);
    static std::string StringListToStorageString(const std::vector<std::string>& a_List);

private:
    Routine CheckCollected(Ref<ARScannerItemModel> model, Action<bool> callback);
    Routine PayReward(Ref<ARScannerItemModel> model, Action<ARItemCollectResult> callback);
    void MarkCollected() { m_IsCollectPressed = true; }
    bool IsListed(const Ref<ARScannerItemModel>& model) const;

    std::optional<std::vector<std::string>> m_RewardsRecieved;
    ValueMap m_OwnedItemsBuffer;
    Ref<Behaviour> m_ARScannerController;
    Ref<vyxEventUI_ScreenObject> m_RewardScreenObject;
    bool m_IsCollectPressed = false;
    bool m_HasRewardScreenOpened = false;
    /// The reward screen takes a moment to open, and taps that come meanwhile must not pay again.
    bool m_IsPaying = false;

    LUM_TYPE(ARRewardController)
};

}
