#pragma once

#include "hub/profile/names/moderated_texts.h"

namespace Engine {
class Text;
}

/// The names that players show in place of their user names.
namespace Hub::NicknameManager {

using LocalPlayerNicknameState = ModerationState;

constexpr int MAX_CHARACTER_LIMIT = 12;
constexpr float PENDING_NICKNAME_CHECK_DELAY = 1800;

void Initialise();
void ResetOnLogout();

/// A known nickname comes inside the call.
void GetPlayerNickname(const std::string& userName, const ModeratedTextCallback& callback);
/// Writes the player's nickname over what the label shows, if there is one.
void ShowNickname(const std::string& userName, Ref<Text> label);
/// Blanks are removed; the empty text clears the nickname.
void SetLocalNickname(const std::string& nickname, const TextSentCallback& callback);
void IsLocalNicknamePending(const std::string& userName,
                            const Action<LocalPlayerNicknameState>& callback);
/// Empty while none is known to be approved.
void GetMyApprovedNickname(const Action<const std::string&>& callback);

}
