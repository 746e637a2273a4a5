#pragma once

#include "backend/requests/server_callback.h"

namespace Backend {

/// The player's balance: on the server for a registered player, on the device for a guest. It is
/// fetched when it is first read.
class Tokens {
public:
    /// With the new balance.
    [[clang::no_destroy]] static inline constinit Event<int> OnTokensChanged;
    /// With the amount, as soon as a gain is stored or sent.
    [[clang::no_destroy]] static inline constinit Event<int> OnTokensGained;

    /// 0, with a warning, while the balance is not known.
    static int GetCurrentTokens();
    static bool IsInitialized() { return m_Initialized; }

    /// Negative to spend. A registered player's balance changes when the server confirms. Changes
    /// made before the balance is known are applied together once it is. `onDone` hears whether
    /// the change was made.
    static void AddOrRemoveTokens(int amount, const Action<bool>& onDone = {});

    static void TryInitialize();
    static void Initialize();
    static void Uninitialize();
    /// Like `Uninitialize`, for the same player: changes that wait are kept.
    static void ForgetBalance();
    static void FireTokensChangedEvent() { OnTokensChanged.RaiseGuarded(m_CurrentTokens); }

    /// Adds the guest's balance to the account. It leaves the device when the server confirms.
    static void MigrateTokensToServer(const Action<bool>& onDone);
    static void OnGuestAccountCreate();
    static void SubscribeToLoginEvents();

private:
    static constexpr const char* m_localTokenKey = "localTokens";

    static void OnLoginManager_DeleteGuestAccount();
    static void TakeBalance(int balance);
    static void ApplyPreInitializationTokenCache();
    static void SendChange(int amount, const Action<bool>& onDone);

    static inline int m_CurrentTokens = 0;
    static inline bool m_Initialized = false;
    static inline bool m_isWaitingOnSaveSystem = false;
    static inline int m_AddOrRemovePreInitializationCache = 0;
    [[clang::no_destroy]] static inline constinit Event<bool> m_OnCacheApplied;
    /// Goes up when the balance is forgotten, so that late replies can be told from current ones.
    static inline int m_Generation = 0;
};

}
