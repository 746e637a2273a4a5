#include "hub/ar_scanner/ar_reward_controller.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/parts/textured_components.h"
#include "backend/login/tokens.h"
#include "backend/save/save_system.h"
#include "core/save/vyx_prefs.h"
#include "hub/ar_scanner/ar_launcher.h"
#include "hub/ar_scanner/ar_scanner_controller.h"
#include "hub/profile/experience/experience_manager.h"

LUM_DESCRIBE(Hub::ARRewardController, Engine::Behaviour,
             Fields(m_ARScannerController, m_RewardScreenObject),
             Methods(ClearCollectedItems_DEBUG))

namespace Hub {

void ARRewardController::StorageStringToStringList(const std::string& a_Text,
                                                   std::vector<std::string>& a_List) {
    if (a_Text.empty())
        return;
    size_t start = 0;
    while (true) {
        const size_t comma = a_Text.find(',', start);
        a_List.push_back(a_Text.substr(start, comma - start));
        if (comma == std::string::npos)
            return;
        start = comma + 1;
    }
}

std::string ARRewardController::StringListToStorageString(const std::vector<std::string>& a_List) {
    std::string text;
    for (size_t i = 0; i < a_List.size(); ++i)
        text += (i > 0 ? "," : "") + a_List[i];
    return text;
}

void ARRewardController::EnsureSaveListIsInitialised() {
    if (m_RewardsRecieved)
        return;
    m_RewardsRecieved.emplace();
    if (!vyxPrefs::HasKey(REWARDS_RECIEVED_SAVE_KEY)) {
        vyxPrefs::Set(REWARDS_RECIEVED_SAVE_KEY, std::string());
        return;
    }
    StorageStringToStringList(vyxPrefs::GetValue<std::string>(REWARDS_RECIEVED_SAVE_KEY),
                              *m_RewardsRecieved);
}

bool ARRewardController::IsListed(const Ref<ARScannerItemModel>& model) const {
    return std::ranges::count(*m_RewardsRecieved, model->m_ImageName) > 0;
}

void ARRewardController::ClearCollectedItems_DEBUG() {
    m_RewardsRecieved.emplace();
    vyxPrefs::Set(REWARDS_RECIEVED_SAVE_KEY, std::string(), StorageVisiblity::Private);
}

void ARRewardController::HasRewardBeenCollected(Ref<ARScannerItemModel> a_Model,
                                                Action<bool> a_Callback) {
    StartRoutine(CheckCollected(a_Model, std::move(a_Callback)));
}

Routine ARRewardController::CheckCollected(Ref<ARScannerItemModel> model, Action<bool> callback) {
    while (!SaveSystem::IsInitialLoadComplete())
        co_await NextFrame();
    EnsureSaveListIsInitialised();
    callback(IsListed(model));
}

void ARRewardController::TryGiveReward(Ref<ARScannerItemModel> a_Model,
                                       Action<ARItemCollectResult> a_Callback) {
    m_ARScannerController->StartRoutine(PayReward(a_Model, std::move(a_Callback)));
}

Routine ARRewardController::PayReward(Ref<ARScannerItemModel> model,
                                      Action<ARItemCollectResult> callback) {
    if (m_IsPaying) {
        callback(ARItemCollectResult::NotCollected);
        co_return;
    }
    m_IsPaying = true;
    while (!SaveSystem::IsInitialLoadComplete())
        co_await NextFrame();
    EnsureSaveListIsInitialised();
    if (IsListed(model)) {
        m_IsPaying = false;
        callback(ARItemCollectResult::AlreadyCollected);
        co_return;
    }
    m_OwnedItemsBuffer = Avatar::AvatarAssetsManager::GetOwnedItems();
    m_IsCollectPressed = m_HasRewardScreenOpened = false;
    m_RewardScreenObject->Open(
        {}, {this, [this, model] {
                 m_HasRewardScreenOpened = true;
                 if (const auto screen =
                         m_RewardScreenObject->GetAttachedScript<Play_ARReward_UIScreen>())
                     screen->Initialize(model, m_ARScannerController.As<ARScannerController>(),
                                        {this, &ARRewardController::MarkCollected});
             }});
    while (!m_IsCollectPressed) {
        if (m_HasRewardScreenOpened && !m_RewardScreenObject->IsOpen()) {
            m_IsPaying = false;
            callback(ARItemCollectResult::NotCollected);
            co_return;
        }
        co_await NextFrame();
    }
    Tokens::AddOrRemoveTokens(model->m_RewardTokens);
    ExperienceManager::AddXP(model->m_RewardXP);
    if (model->m_RewardItem)
        m_OwnedItemsBuffer[model->m_RewardItem->GetName()] = true;
    else
        Log::Error("[ARScanner] Could not find store item: ");
    vyxPrefs::Set(Avatar::AvatarAssetsManager::OwnedItemsKey, m_OwnedItemsBuffer,
                  StorageVisiblity::Private);
    m_RewardsRecieved->push_back(model->m_ImageName);
    vyxPrefs::Set(REWARDS_RECIEVED_SAVE_KEY, StringListToStorageString(*m_RewardsRecieved),
                  StorageVisiblity::Private);
    m_IsPaying = false;
    callback(ARItemCollectResult::Collected);
}

}
