#pragma once

#include "avatar/store/store_item.h"
#include "hub/profile/names/moderated_texts.h"

namespace Hub {

/// What a profile page shows of one player. Its parts are filled as their answers come.
struct PlayerProfileUserModel {
    using Callback = Action<const PlayerProfileUserModel&>;

    static constexpr int Unknown = -1;

    /// Any callback may be empty, and any may run before this returns.
    static std::shared_ptr<PlayerProfileUserModel> CreateModel(const std::string& userName,
                                                               const Callback& onXPLoaded,
                                                               const Callback& onTokensLoaded,
                                                               const Callback& onSignatureLoaded,
                                                               const Callback& onNicknameLoaded);

    bool HasExperience() const { return Experience != Unknown; }
    bool HasTokens() const { return Tokens != Unknown; }
    bool HasSignature() const { return Signature.has_value(); }
    bool HasNickname() const { return Nickname.has_value(); }

    std::string Username;
    int Level = Unknown;
    /// Within the level.
    int Experience = Unknown;
    /// Stays unknown for another player at the top level.
    int MaxExperience = Unknown;
    /// Known for the local player only.
    int Tokens = Unknown;
    ModeratedText Signature;
    bool SignaturePendingApproval = false;
    ModeratedText Nickname;
    bool NicknamePendingApproval = false;
    /// Whether the answer has come, which may be that there is no such text.
    bool IsSignatureLoaded = false;
    bool IsNicknameLoaded = false;
};

/// Says whose profile to open. Only the local player's has more than the name.
class Play_PlayerProfile_Data : public Tracked {
public:
    Play_PlayerProfile_Data() { SetToLocalPlayer(); }
    explicit Play_PlayerProfile_Data(const std::string& playerName);

    /// `Items` follows when the store's catalogue has come.
    void SetToLocalPlayer();
    void UpdateItems(const std::vector<Avatar::StoreItem>& catalogue);

    std::string Name;
    int XP = 0;
    int Level = 1;
    std::vector<Avatar::StoreItem> Items;
};

}
