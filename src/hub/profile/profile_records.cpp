/*
 * Gathers what is known of a player into records for the profile screens. The local player's level
 * and tokens are read at once from the managers, while another player's level is requested;
 * nickname and signature are requested for both. Each answer is written into the shared model
 * before the caller's callback runs with it. The smaller record carries a name and, for the local
 * player, figures and owned store items.
 */
#include "hub/profile/profile_records.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/store/store_items.h"
#include "backend/login/tokens.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/experience/player_level_definitions.h"
#include "hub/profile/local_player.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/profile/names/signature_manager.h"

namespace Hub {

namespace {

void FillLocalFigures(PlayerProfileUserModel& model) {
    model.Level = ExperienceManager::GetCurrentLevel();
    model.Experience = ExperienceManager::GetCurrentXP();
    model.MaxExperience = ExperienceManager::GetXPRequirement();
    model.Tokens = Tokens::GetCurrentTokens();
}

void FillRemoteFigures(PlayerProfileUserModel& model, const ExperienceManager::LevelData& data) {
    const auto& levels = ExperienceManager::GetLevelDefinitions()->GetLevelDefinitions();
    // Keeps the index below from going under 0: level 1 reads entry 0.
    model.Level = std::max(data.Level, 1);
    if (!data.HasExperience()) {
        model.Experience = 0;
        model.MaxExperience = levels.at(0).XPRequirement;
        return;
    }
    model.Experience = data.Experience;
    // With 10 definitions, level 9 reads entry 8, while level 10 skips this and leaves
    // MaxExperience at -1.
    if (model.Level < int(levels.size()))
        model.MaxExperience = levels[model.Level - 1].XPRequirement;
}

}

std::shared_ptr<PlayerProfileUserModel> PlayerProfileUserModel::CreateModel(
    const std::string& userName, const Callback& onXPLoaded, const Callback& onTokensLoaded,
    const Callback& onSignatureLoaded, const Callback& onNicknameLoaded) {
    const auto model = std::make_shared<PlayerProfileUserModel>();
    model->Username = userName;

    if (IsLocalPlayerName(userName)) {
        FillLocalFigures(*model);
        onXPLoaded(*model);
    } else {
        // The closures hold the model by shared pointer and the callback by copy, so an answer
        // that comes after the caller has let go of both still has somewhere to go.
        const auto onLevel = [model, onXPLoaded](const ExperienceManager::LevelData& data) {
            FillRemoteFigures(*model, data);
            onXPLoaded(*model);
        };
        ExperienceManager::GetLevelDataForRemoteUser(userName, {Forever, onLevel});
    }
    // Runs for every player, so the receiver has to test HasTokens: for a remote one the value is
    // still -1.
    onTokensLoaded(*model);

    const auto onSignature = [model, onSignatureLoaded](const ModeratedText& text, bool isPending) {
        model->Signature = text;
        model->IsSignatureLoaded = true;
        // A pending mark without a text is dropped, as there is nothing to approve.
        model->SignaturePendingApproval = text && isPending;
        onSignatureLoaded(*model);
    };
    SignatureManager::GetPlayerSignature(userName, {Forever, onSignature});

    const auto onNickname = [model, onNicknameLoaded](const ModeratedText& text, bool isPending) {
        model->Nickname = text;
        model->IsNicknameLoaded = true;
        model->NicknamePendingApproval = text && isPending;
        onNicknameLoaded(*model);
    };
    NicknameManager::GetPlayerNickname(userName, {Forever, onNickname});
    return model;
}

// Another player's record keeps XP 0, level 1 and no items.
Play_PlayerProfile_Data::Play_PlayerProfile_Data(const std::string& playerName) : Name(playerName) {
    if (IsLocalPlayerName(playerName))
        SetToLocalPlayer();
}

void Play_PlayerProfile_Data::SetToLocalPlayer() {
    Name = LocalPlayerName();
    XP = ExperienceManager::GetCurrentXP();
    Level = ExperienceManager::GetCurrentLevel();
    Avatar::StoreItems::UpdateStoreItems({this, &Play_PlayerProfile_Data::UpdateItems});
}

void Play_PlayerProfile_Data::UpdateItems(const std::vector<Avatar::StoreItem>& catalogue) {
    const ValueMap owned = Avatar::AvatarAssetsManager::GetOwnedItems();
    // Emptied first so that a repeated answer does not list items twice. The result follows the
    // catalogue's order, and owned items missing from it are left out.
    Items.clear();
    for (const Avatar::StoreItem& item : catalogue)
        if (owned.contains(item.UniqueID))
            Items.push_back(item);
}

}
