/*
 * Keeps one balance in memory, filled from local preferences for a guest and from the server for a
 * registered player. A read or change that comes too early starts the loading through the save
 * system, and changes made until then add up in a cache that is applied once the balance arrives.
 * Logging out clears the balance and the cache. Server replies carry the generation they were
 * asked in, so one that arrives after the balance was forgotten no longer touches it.
 */
#include "backend/login/tokens.h"

#include "backend/login/login_manager.h"
#include "backend/requests/player/store_requests.h"
#include "backend/save/save_system.h"
#include "backend/server/r2u_server_manager.h"
#include "core/settings/secure_player_prefs.h"

LUM_START_UP(BeforeFirstScene, &Backend::Tokens::SubscribeToLoginEvents)

namespace Backend {

void Tokens::SubscribeToLoginEvents() {
    // Once however often it is called, as by the tests that start the saves without the game.
    LoginManager::UnsubscribeOnLogout(&Uninitialize);
    LoginManager::SubscribeOnLogout(&Uninitialize);
    LoginManager::Event_DeleteGuestAccount.Remove(&OnLoginManager_DeleteGuestAccount);
    LoginManager::Event_DeleteGuestAccount.Add(&OnLoginManager_DeleteGuestAccount);
}

int Tokens::GetCurrentTokens() {
    if (!m_Initialized) {
        Log::Warning("Tokens used before being initialized");
        TryInitialize();
    }
    // Read again because the call above may have loaded the balance already. Otherwise the caller
    // gets 0, and OnTokensChanged brings the real value later.
    return m_Initialized ? m_CurrentTokens : 0;
}

void Tokens::TryInitialize() {
    // The exchange sets the flag and tells whether it was set before, so repeated calls queue a
    // single Initialize.
    if (!m_Initialized && !std::exchange(m_isWaitingOnSaveSystem, true))
        SaveSystem::FireOnInitialised(&Initialize);
}

void Tokens::Initialize() {
    m_isWaitingOnSaveSystem = false;
    // A balance read between two players would otherwise be taken for the next one's.
    if (m_Initialized || !LoginManager::IsLoggedIn())
        return;
    if (!LoginManager::IsOnline()) {
        if (!SecurePlayerPrefs::HasKey(m_localTokenKey))
            SecurePlayerPrefs::SetInt(m_localTokenKey, 0);
        return TakeBalance(SecurePlayerPrefs::GetInt(m_localTokenKey));
    }
    R2UServerManager::Tokens_GetTokens(
        {Forever,
         [generation = m_Generation](const ServerRequest&, const ServerResponse& response) {
             // The first test drops a second reply when two fetches overlap, the second a reply
             // meant for a player who has since signed out.
             if (m_Initialized || generation != m_Generation)
                 return;
             if (const auto* balance = response->As<HttpServerResponse_Tokens_GetTokens>())
                 return TakeBalance(balance->tokens);
             // The balance stays unknown and the waiting changes stay cached, so a later
             // TryInitialize can fetch again.
             Log::Error(response->Error);
         }});
}

void Tokens::TakeBalance(int balance) {
    m_CurrentTokens = balance;
    // Must be set before the cache is applied, or AddOrRemoveTokens would put the sum straight
    // back into the cache.
    m_Initialized = true;
    FireTokensChangedEvent();
    ApplyPreInitializationTokenCache();
}

// Applies the waiting changes as one sum: +10 and -3 become a single change of 7, and everyone who
// waited hears the same result. With +5 and -5 the sum is 0, which reports true without a request.
void Tokens::ApplyPreInitializationTokenCache() {
    const Event<bool> waiting = std::exchange(m_OnCacheApplied, {});
    AddOrRemoveTokens(std::exchange(m_AddOrRemovePreInitializationCache, 0),
                      {Forever, [waiting](bool wasMade) { waiting.RaiseGuarded(wasMade); }});
}

void Tokens::AddOrRemoveTokens(int amount, const Action<bool>& onDone) {
    if (amount == 0)
        return onDone(true);
    if (!m_Initialized) {
        m_AddOrRemovePreInitializationCache += amount;
        m_OnCacheApplied.Add(onDone);
        // Waiting for somebody's first read would lose the change at quit.
        return TryInitialize();
    }

    if (LoginManager::IsOnline()) {
        SendChange(amount, onDone);
    } else {
        m_CurrentTokens += amount;
        SecurePlayerPrefs::SetInt(m_localTokenKey, m_CurrentTokens);
        FireTokensChangedEvent();
        onDone(true);
    }
    if (amount > 0)
        OnTokensGained.RaiseGuarded(amount);
}

void Tokens::SendChange(int amount, const Action<bool>& onDone) {
    const auto onReply = [amount, onDone, generation = m_Generation](
                             const ServerRequest&, const ServerResponse& response) {
        if (response->hasError()) {
            Log::Error("[Tokens] {0}", response->Error);
        } else if (generation == m_Generation) {
            // Added to the present balance, not to the one at sending, so several changes under
            // way add up whatever order their replies come in. With 50 tokens, spending 20 shows
            // 50 until the reply and then 30.
            m_CurrentTokens += amount;
            FireTokensChangedEvent();
        }
        onDone(!response->hasError());
    };
    R2UServerManager::Tokens_AddOrRemoveTokens(amount, {Forever, onReply});
}

void Tokens::ForgetBalance() {
    m_Initialized = false;
    m_isWaitingOnSaveSystem = false;
    m_CurrentTokens = 0;
    ++m_Generation;
}

void Tokens::Uninitialize() {
    ForgetBalance();
    m_AddOrRemovePreInitializationCache = 0;
    // Emptied before it is raised, so a callback that asks for a new change joins a fresh list and
    // is not told false with the old ones.
    std::exchange(m_OnCacheApplied, {}).RaiseGuarded(false);
}

void Tokens::MigrateTokensToServer(const Action<bool>& onDone) {
    const auto onReply = [onDone](const ServerRequest&, const ServerResponse& response) {
        if (response->hasError()) {
            Log::Error(response->Error);
        } else {
            // At once: a move that is taken up again after a restart must not pay twice.
            SecurePlayerPrefs::SetInt(m_localTokenKey, 0);
            SecurePlayerPrefs::Save();
        }
        onDone(!response->hasError());
    };
    // A negative local balance is sent as 0, so moving a guest never takes tokens from the
    // account. If the request fails, the local amount stays for another try.
    R2UServerManager::Tokens_AddOrRemoveTokens(
        std::max(SecurePlayerPrefs::GetInt(m_localTokenKey), 0), {Forever, onReply});
}

void Tokens::OnLoginManager_DeleteGuestAccount() {
    m_CurrentTokens = 0;
    if (!LoginManager::IsGuestAccount())
        SecurePlayerPrefs::SetInt(m_localTokenKey, 0);
}

void Tokens::OnGuestAccountCreate() {
    SecurePlayerPrefs::SetInt(m_localTokenKey, 0);
    // When nothing is loaded yet, the stored 0 is enough, as Initialize will read it.
    if (m_Initialized)
        TakeBalance(0);
}

}
