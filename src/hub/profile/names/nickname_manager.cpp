/*
 * Joins the shared cache of moderated texts to the server's nickname requests. Lookups go through
 * `s_Nicknames`, which answers from what it knows or calls `RequestOwn` for the signed-in player
 * and `RequestApproved` for a batch of names; the late update is what sends the waiting batch. The
 * signed-in player's approved nickname is held apart in `m_MyApprovedNickname`, because the cache
 * may hold a pending one in its place. Logout resets both.
 */
#include "hub/profile/names/nickname_manager.h"

#include "backend/login/login_manager.h"
#include "backend/requests/social/profile_requests.h"
#include "core/events/update_ticker.h"
#include "core/helpers/helper_functions.h"
#include "engine/ui/text/text.h"
#include "hub/profile/local_player.h"

LUM_START_UP(BeforeFirstScene, &Hub::NicknameManager::Initialise)

namespace Hub::NicknameManager {

namespace {

using OwnText = ModeratedTexts::OwnText;

std::string m_MyApprovedNickname;

void RequestApproved(const std::vector<std::string>& userNames,
                     Action<const std::optional<ModeratedTexts::Texts>&> onReply) {
    const auto read = [onReply](const ServerRequest&, const ServerResponse& response) {
        const auto* list = response->As<HttpServerResponse_Nickname_ListNicknames>();
        // A reply of another type fails the whole batch. A user who is merely missing from a good
        // reply is remembered by the cache as having no nickname.
        if (!list)
            return onReply(std::nullopt);
        ModeratedTexts::Texts texts;
        for (const NicknameModel& model : list->ResponseModel)
            texts[model.userName] = model.nickname;
        onReply(texts);
    };
    R2UServerManager::ListNicknames(userNames, {Forever, read});
}

void RequestOwn(Action<const std::optional<OwnText>&> onReply) {
    // The name is taken when the request leaves, so a reply that arrives after someone else has
    // signed in does not become that player's approved nickname.
    const auto read = [onReply, asker = LocalPlayerName()](const ServerRequest&,
                                                           const ServerResponse& response) {
        const auto* reply = response->As<HttpServerResponse_Nickname_GetMyNickname>();
        if (!reply || !reply->ResponseModel)
            return onReply(std::nullopt);
        const NicknameModel& model = *reply->ResponseModel;
        // A nickname awaiting a moderator is told in place of the approved one.
        if (!model.pending_nickname.empty())
            return onReply(OwnText{model.pending_nickname, ModerationState::PendingModeration});
        if (IsLocalPlayerName(asker))
            m_MyApprovedNickname = model.nickname;
        // An empty nickname becomes an absent one, upon which `Fetch` turns to the batch as well.
        onReply(OwnText{model.nickname.empty() ? ModeratedText() : model.nickname,
                        ModerationState::Approved});
    };
    R2UServerManager::GetMyNickname({Forever, read});
}

void RequestUpdate(const std::string& nickname, Action<bool> onDone) {
    const auto read = [onDone](const ServerRequest&, const ServerResponse& response) {
        onDone(!response->hasError());
    };
    R2UServerManager::UpdateMyNickname(nickname, {Forever, read});
}

ModeratedTexts s_Nicknames({.name = "Nickname",
                            .pendingCheckDelay = PENDING_NICKNAME_CHECK_DELAY,
                            .waitsForLogin = true,
                            .requestApproved = &RequestApproved,
                            .requestOwn = &RequestOwn,
                            .requestUpdate = &RequestUpdate});

}

void Initialise() {
    LoginManager::SubscribeOnLogout(&ResetOnLogout);
    UpdateTicker::Get()->OnLateUpdate.Add({Forever, [] { s_Nicknames.ProcessBatch(); }});
}

void ResetOnLogout() {
    m_MyApprovedNickname.clear();
    s_Nicknames.ResetOnLogout();
}

void GetPlayerNickname(const std::string& userName, const ModeratedTextCallback& callback) {
    s_Nicknames.Get(userName, callback);
}

void ShowNickname(const std::string& userName, Ref<Text> label) {
    const auto show = [label](const ModeratedText& nickname, bool) {
        // The label is tested when the answer comes, which may be long after the call. An absent
        // or empty nickname leaves its text alone.
        if (label && nickname && !nickname->empty())
            label->SetText(*nickname);
    };
    GetPlayerNickname(userName, {Forever, show});
}

void SetLocalNickname(const std::string& nickname, const TextSentCallback& callback) {
    std::string cleaned = HelperFunctions::RemoveInvalidPunctuation(nickname);
    std::erase(cleaned, ' ');
    // Cut after the cleaning, so removed characters do not count: 12 that remain stay whole, 13
    // become 11. The callback gets this text, not the one passed in.
    s_Nicknames.SetLocal(ModeratedTexts::Shorten(cleaned, MAX_CHARACTER_LIMIT), callback);
}

void IsLocalNicknamePending(const std::string& userName,
                            const Action<LocalPlayerNicknameState>& callback) {
    s_Nicknames.GetLocalState(userName, callback);
}

void GetMyApprovedNickname(const Action<const std::string&>& callback) {
    if (!m_MyApprovedNickname.empty() || !R2UServerManager::IsLoggedIn()) {
        callback(m_MyApprovedNickname);
        return;
    }
    // The text in the answer is ignored, as it may be a pending one. `RequestOwn` stores an
    // approved nickname before it replies, so the field is up to date here.
    s_Nicknames.Fetch(LocalPlayerName(), {Forever, [callback](const ModeratedText&) {
                                              callback(m_MyApprovedNickname);
                                          }});
}

}
