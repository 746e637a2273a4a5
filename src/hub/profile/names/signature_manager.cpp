/*
 * Joins the shared cache of moderated texts to the server's signature requests. `s_Signatures`
 * does the caching and batching and calls the request functions here, while the late update sends
 * what is waiting and logout resets it. The server's own-text request yields a pending signature
 * only, so an approved one reaches the signed-in player through the same batch as everybody
 * else's.
 */
#include "hub/profile/names/signature_manager.h"

#include "backend/login/login_manager.h"
#include "backend/requests/social/profile_requests.h"
#include "core/events/update_ticker.h"
#include "core/helpers/helper_functions.h"

LUM_START_UP(BeforeFirstScene, &Hub::SignatureManager::Initialise)

namespace Hub::SignatureManager {

namespace {

using OwnText = ModeratedTexts::OwnText;

void RequestApproved(const std::vector<std::string>& userNames,
                     Action<const std::optional<ModeratedTexts::Texts>&> onReply) {
    const auto read = [onReply](const ServerRequest&, const ServerResponse& response) {
        const auto* list = response->As<HttpServerResponse_Signatures_Get>();
        if (!list)
            return onReply(std::nullopt);
        ModeratedTexts::Texts texts;
        // Entries without a text are left out, which the cache takes as having none. Passing them
        // on would overwrite the local player's pending signature with nothing and mark it as
        // approved.
        for (const SignatureModel& model : list->Signatures)
            if (model.text)
                texts[model.username] = model.text;
        onReply(texts);
    };
    SendRequest<HttpServerRequest_Signatures_Get>({Forever, read}, userNames);
}

void RequestOwn(Action<const std::optional<OwnText>&> onReply) {
    const auto read = [onReply](const ServerRequest&, const ServerResponse& response) {
        // No pending signature and a failed request give the same answer, and either way `Fetch`
        // goes on to ask for the approved one.
        const auto* reply = response->As<HttpServerResponse_Signatures_GetPending>();
        if (reply && reply->Signature.text)
            onReply(OwnText{reply->Signature.text, ModerationState::PendingModeration});
        else
            onReply(std::nullopt);
    };
    SendRequest<HttpServerRequest_Signatures_GetPending>({Forever, read});
}

void RequestUpdate(const std::string& signature, Action<bool> onDone) {
    const auto read = [onDone](const ServerRequest&, const ServerResponse& response) {
        onDone(!response->hasError());
    };
    SendRequest<HttpServerRequest_Signatures_Set>({Forever, read}, signature);
}

// Unlike nicknames, signatures are also requested while nobody is logged in. A pending one is
// asked after again at most every 1800 seconds, half an hour.
ModeratedTexts s_Signatures({.name = "Signature",
                             .pendingCheckDelay = PENDING_SIGNATURE_CHECK_DELAY,
                             .waitsForLogin = false,
                             .requestApproved = &RequestApproved,
                             .requestOwn = &RequestOwn,
                             .requestUpdate = &RequestUpdate});

}

void Initialise() {
    LoginManager::SubscribeOnLogout(&ResetOnLogout);
    UpdateTicker::Get()->OnLateUpdate.Add({Forever, [] { s_Signatures.ProcessBatch(); }});
}

void ResetOnLogout() {
    s_Signatures.ResetOnLogout();
}

void GetPlayerSignature(const std::string& userName, const ModeratedTextCallback& callback) {
    s_Signatures.Get(userName, callback);
}

void SetLocalSignature(const std::string& signature, const TextSentCallback& callback) {
    // Spaces stay, unlike in nicknames. After the cleaning, 200 characters are kept whole and 201
    // become 199.
    const std::string cleaned = HelperFunctions::RemoveInvalidPunctuation(signature);
    s_Signatures.SetLocal(ModeratedTexts::Shorten(cleaned, MAX_CHARACTER_LIMIT), callback);
}

void IsLocalSignaturePending(const std::string& userName,
                             const Action<LocalPlayerSignatureState>& callback) {
    s_Signatures.GetLocalState(userName, callback);
}

}
