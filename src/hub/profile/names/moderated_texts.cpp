#include "hub/profile/names/moderated_texts.h"

#include "engine/base/text.h"
#include "hub/profile/local_player.h"

namespace Hub {

void ModeratedTexts::Get(const std::string& userName, const ModeratedTextCallback& callback) {
    if (userName.empty()) {
        Log::Warning("[{} Manager] Trying to get {} of an empty username", m_Kind.name,
                     Strings::ToLower(m_Kind.name));
        callback(std::nullopt, false);
        return;
    }

    if (!m_Texts.contains(userName)) {
        const auto onFetched = [this, userName, callback](const ModeratedText& text) {
            if (!text && IsLocalPlayerName(userName))
                m_Texts[userName] = std::nullopt;
            callback(text, IsPendingFor(userName));
        };
        Fetch(userName, {Forever, onFetched});
        return;
    }

    const bool isPending = IsPendingFor(userName);
    if (isPending && Time::UnscaledNow() - m_LastTimePendingWasChecked > m_Kind.pendingCheckDelay) {
        Log::Warning("[{} Manager] Checking for updated {} state.", m_Kind.name,
                     Strings::ToLower(m_Kind.name));
        m_LastTimePendingWasChecked = Time::UnscaledNow();
        // A text that no moderator has passed yet is in no answer, and stays the player's own.
        const auto onChecked = [this, userName, callback](const ModeratedText& text) {
            const auto kept = m_Texts.find(userName);
            callback(text || kept == m_Texts.end() ? text : kept->second, true);
        };
        AddToBatch(userName, {Forever, onChecked});
        return;
    }
    callback(ModeratedText(m_Texts.at(userName)), isPending);
}

void ModeratedTexts::Fetch(const std::string& userName, const Answer& answer) {
    if (!IsLocalPlayerName(userName)) {
        AddToBatch(userName, answer);
        return;
    }
    const auto onReply = [this, userName, answer](const std::optional<OwnText>& own) {
        // The player may have signed out meanwhile, and the next one must not see this text.
        const bool isUsable = own && IsLocalPlayerName(userName);
        if (isUsable)
            KeepOwn(userName, *own);
        if (isUsable && own->text)
            answer(own->text);
        else
            AddToBatch(userName, answer);
    };
    m_Kind.requestOwn({Forever, onReply});
}

void ModeratedTexts::SetLocal(const std::string& text, const TextSentCallback& callback) {
    const auto onDone = [this, userName = LocalPlayerName(), text, callback](bool succeeded) {
        if (succeeded && IsLocalPlayerName(userName))
            KeepOwn(userName, {text, ModerationState::PendingModeration});
        callback(text, succeeded);
    };
    m_Kind.requestUpdate(text, {Forever, onDone});
}

void ModeratedTexts::GetLocalState(const std::string& userName,
                                   const Action<ModerationState>& callback) {
    if (m_LocalState != ModerationState::NotRetrieved) {
        callback(m_LocalState);
        return;
    }
    Get(userName,
        {Forever, [this, callback](const ModeratedText&, bool) { callback(m_LocalState); }});
}

void ModeratedTexts::ProcessBatch() {
    if (m_BatchInProgress || m_Waiting.empty())
        return;
    if (m_Kind.waitsForLogin && !R2UServerManager::IsLoggedIn())
        return;
    // A batch asked before a sign-out may have answered meanwhile for those that the next one
    // waits for, who then need no asking again. The local player's own waits for the server.
    Lookups known;
    std::erase_if(m_Waiting, [&](auto& entry) {
        if (IsLocalPlayerName(entry.first) || !m_Texts.contains(entry.first))
            return false;
        known.emplace(entry.first, std::move(entry.second));
        return true;
    });
    for (auto& [userName, answers] : known)
        answers.RaiseGuarded(m_Texts.at(userName));
    if (m_Waiting.empty())
        return;
    m_BatchInProgress = true;
    m_InFlight = std::make_shared<Lookups>(std::exchange(m_Waiting, {}));
    std::vector<std::string> userNames;
    for (const auto& [userName, answers] : *m_InFlight)
        userNames.push_back(userName);
    m_Kind.requestApproved(userNames,
                           {Forever, [this, batch = m_InFlight](const std::optional<Texts>& texts) {
                                FinishBatch(batch, texts);
                            }});
}

void ModeratedTexts::ResetOnLogout() {
    m_Texts.erase(std::exchange(m_OwnName, {}));
    for (const std::string& userName : std::exchange(m_Unanswered, {}))
        m_Texts.erase(userName);
    m_LocalState = ModerationState::NotRetrieved;
    m_LastTimePendingWasChecked = 0;
    // The next one to sign in asks for itself rather than wait for an answer given to the last, but
    // only once that answer has come, since one batch at a time is under way.
    m_InFlight = std::make_shared<Lookups>();
}

std::string ModeratedTexts::Shorten(const std::string& text, int limit) {
    return Strings::Length(text) > limit ? Strings::Truncate(text, limit - 1) : text;
}

bool ModeratedTexts::IsPendingFor(const std::string& userName) const {
    return m_LocalState == ModerationState::PendingModeration && IsLocalPlayerName(userName);
}

void ModeratedTexts::AddToBatch(const std::string& userName, const Answer& answer) {
    (m_InFlight->contains(userName) ? *m_InFlight : m_Waiting)[userName].Add(answer);
}

void ModeratedTexts::FinishBatch(const std::shared_ptr<Lookups>& batch,
                                 const std::optional<Texts>& answer) {
    const bool isCurrent = batch == m_InFlight;
    const Texts texts = answer.value_or(Texts());
    for (const auto& [userName, text] : texts) {
        m_Texts[userName] = text;
        m_Unanswered.erase(userName);
        if (isCurrent && IsLocalPlayerName(userName))
            m_LocalState = ModerationState::Approved;
    }
    // All is stored before anyone is told, because an answer often leads to a further lookup.
    Lookups answered = std::exchange(*batch, {});
    m_BatchInProgress = false;
    for (const auto& [userName, answers] : answered) {
        // A failure told to one who has signed out says nothing of what the next one may see.
        if (!answer && !isCurrent)
            continue;
        if (m_Texts.try_emplace(userName).second && !answer)
            m_Unanswered.insert(userName);
    }
    for (auto& [userName, answers] : answered)
        answers.RaiseGuarded(texts.contains(userName) ? texts.at(userName) : std::nullopt);
}

void ModeratedTexts::KeepOwn(const std::string& userName, const OwnText& own) {
    m_OwnName = userName;
    m_Texts[userName] = own.text;
    // A text that has only now gone to the moderators, or been found waiting for them, is asked
    // after again a whole delay from now, however long the game ran before.
    if (own.state == ModerationState::PendingModeration)
        m_LastTimePendingWasChecked = Time::UnscaledNow();
    m_LocalState = own.state;
}

}
