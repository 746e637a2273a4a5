#pragma once

#include "hub/profile/names/moderated_texts.h"

/// The short free texts on players' profiles.
namespace Hub::SignatureManager {

using LocalPlayerSignatureState = ModerationState;

constexpr int MAX_CHARACTER_LIMIT = 200;
constexpr float PENDING_SIGNATURE_CHECK_DELAY = 1800;

void Initialise();
void ResetOnLogout();

/// A known signature comes inside the call.
void GetPlayerSignature(const std::string& userName, const ModeratedTextCallback& callback);
void SetLocalSignature(const std::string& signature, const TextSentCallback& callback);
void IsLocalSignaturePending(const std::string& userName,
                             const Action<LocalPlayerSignatureState>& callback);

}
