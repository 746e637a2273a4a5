// The side of `AvatarAssetsManager` that loads and saves the local player's look.

#include "avatar/appearance/avatar_assets_manager.h"

#include "backend/login/login_manager.h"
#include "backend/save/save_system.h"
#include "core/events/update_ticker.h"
#include "core/save/vyx_prefs.h"
#include "core/settings/secure_player_prefs.h"
#include "engine/base/format.h"
#include "world/session/island_manager.h"

namespace Avatar {

namespace {

constexpr double LoadRetrySeconds = 5;
constexpr double RequestRetrySeconds = 3;
constexpr int AttemptsFromSave = 3;

bool IsOnIsland() {
    return bool(World::IslandManager::Players());
}

std::string TextOf(const AppearancePtr& appearance) {
    return AvatarAppearanceSaveData(appearance.get()).ToJson();
}

}

// Called once from the start-up hook; the subscriptions made here drive the rest of the loading.
void AvatarAssetsManager::StartLocalAppearance() {
    m_LocalPlayerAppearance = nullptr;
    m_AppearanceDataJSONString.clear();
    // The cached text is dropped at start-up and at logout, so the backup path cannot adopt a look
    // left by an earlier run or another player.
    SecurePlayerPrefs::DeleteKey(AppearanceCacheKey);
    SaveSystem::FireOnInitialised(&InitialiseLocalAppearanceDataFromSave);
    LoginManager::SubscribeOnLogout(&OnLocalPlayerLogout);
    m_LastCompleteRequestsAttempt = Time::Now();
    UpdateTicker::Get()->UpdatingEvent.Add(&OnUpdate);
}

void AvatarAssetsManager::InitialiseLocalAppearanceDataFromSave() {
    // Time and count are noted even when nothing is stored, because `OnUpdate` paces its retries
    // by the one and `RetryLocalInitialisation` picks its step by the other. A player without a
    // stored look reaches the backup this way.
    m_LastLocalInitialisationAttempt = Time::Now();
    ++m_LocalInitialisationAttempts;
    if (!vyxPrefs::HasKey(AppearanceKey))
        return;
    Log::Info("[Avatar Assets Manager] Initialising... retrieving local appearance data...");
    if (!LoadStoredAppearance()) {
        m_LocalPlayerAppearance = nullptr;
        Log::Warning("[Avatar Assets Manager] Couldn't set appearance data! Trying again...");
    }
}

// Leaves the current look and text untouched unless the stored look can be read and built from the
// parts at hand.
bool AvatarAssetsManager::LoadStoredAppearance() {
    SaveData saved;
    const bool isReadable =
        ReadSaveData(vyxPrefs::GetValue<std::string>(AppearanceKey), saved) && saved;
    const AppearancePtr stored = isReadable ? GetAppearanceDataFromSaveData(saved) : nullptr;
    // Marks a look that is stored but cannot be shown yet. While it is set,
    // `RetryStoredAppearance` tries again when new references arrive, and
    // `SaveLocalAppearanceData` holds back saves while parts may still come.
    m_StoredLookAwaitsParts = !stored;
    if (!stored)
        return false;

    // Look, text and cache are set before the events fire, since the listeners are handed these
    // values.
    m_LocalPlayerAppearance = stored;
    m_AppearanceDataJSONString = saved->ToJson();
    SecurePlayerPrefs::SetString(AppearanceCacheKey, m_AppearanceDataJSONString);
    FireAppearanceStringRetreivedEvent();
    UpdateTrophyProgress();
    FireLocalAppearanceDataSetEvent();
    return true;
}

void AvatarAssetsManager::RetryStoredAppearance() {
    if (!m_StoredLookAwaitsParts || !vyxPrefs::HasKey(AppearanceKey))
        return;
    const bool showsStandIn = m_LocalPlayerAppearance != nullptr;
    if (LoadStoredAppearance() && showsStandIn)
        LocalAvatarAppearanceSavedEvent(m_LocalPlayerAppearance);
}

// The backup when the save gives no look: first the cached text, whose answer may come later, and
// failing that a random wardrobe.
void AvatarAssetsManager::InitialiseLocalAppearanceDataFromString() {
    if (SecurePlayerPrefs::HasKey(AppearanceCacheKey)) {
        m_AppearanceDataJSONString = SecurePlayerPrefs::GetString(AppearanceCacheKey);
        DebugCurrentAppearanceData();
        // The lambda keeps the text it was asked about, and an answer counts only while that is
        // still the current text.
        const auto adopt = [text = m_AppearanceDataJSONString](const AppearancePtr& appearance) {
            // A late answer must not undo a save, or reach the next player to sign in.
            if (text != m_AppearanceDataJSONString)
                return;
            m_LocalPlayerAppearance = appearance;
            FireAppearanceStringRetreivedEvent();
            FireLocalAppearanceDataSetEvent();
            DebugCurrentAppearanceData();
        };
        GetAppearanceDataFromJSON(m_AppearanceDataJSONString, {Forever, adopt});
        return;
    }

    Log::Warning("[Avatar Assets Manager] Failed to retrieve data from prefs and string! Providing "
                 "default data!");
    // Only the wardrobe is drawn; the personal slots stay as the new object sets them. Nothing is
    // written to the stored look.
    m_LocalPlayerAppearance = std::make_shared<AvatarAppearanceData>();
    RandomiseWardrobe(m_LocalPlayerAppearance.get());
    m_AppearanceDataJSONString = TextOf(m_LocalPlayerAppearance);
    // While a stored look waits for its parts, this one merely stands in for it and must not be
    // cached as the player's own.
    if (!m_StoredLookAwaitsParts)
        SecurePlayerPrefs::SetString(AppearanceCacheKey, m_AppearanceDataJSONString);
    FireAppearanceStringRetreivedEvent();
    FireLocalAppearanceDataSetEvent();
}

void AvatarAssetsManager::OnUpdate() {
    // After start-up or logout no attempt is recorded and -1 takes its place: at 3 seconds on the
    // clock the difference is 4 and nothing happens, at 10 it is 11 and the first retry runs at
    // once.
    if (!m_LocalPlayerAppearance && LoginManager::IsLoggedIn() &&
        SaveSystem::IsInitialLoadComplete() &&
        Time::Now() - m_LastLocalInitialisationAttempt.value_or(-1) > LoadRetrySeconds)
        RetryLocalInitialisation();

    if (Time::Now() - m_LastCompleteRequestsAttempt > RequestRetrySeconds) {
        m_LastCompleteRequestsAttempt = Time::Now();
        AttemptToCompleteGetAppearanceDataRequests();
    }
}

// Counts 0 to 2 read the save again, 3 takes the backup path, and anything higher settles for the
// default look. Attempts made through `GetLocalAppearanceData` count as well.
void AvatarAssetsManager::RetryLocalInitialisation() {
    if (m_LocalInitialisationAttempts < AttemptsFromSave) {
        Log::Warning("[Avatar Assets Manager] Attempting initialisation {}",
                     m_LocalInitialisationAttempts + 1);
        InitialiseLocalAppearanceDataFromSave();
    } else if (m_LocalInitialisationAttempts == AttemptsFromSave) {
        // The increment inside the log arguments matters: it moves the count from 3 to 4, so the
        // backup is not started again by the next retry. It must survive if the message is
        // removed.
        Log::Info("[Avatar Assets Manager] Failed initialisation {} times, going into backup "
                  "method!!!",
                  m_LocalInitialisationAttempts++);
        InitialiseLocalAppearanceDataFromString();
    } else {
        Log::Error("[Avatar Assets Manager] Failed initialisation too many times, giving up.");
        m_LocalPlayerAppearance = std::make_shared<AvatarAppearanceData>();
        InitialiseDefaultAppearanceData(m_LocalPlayerAppearance.get());
    }
}

void AvatarAssetsManager::FireLocalAppearanceDataSetEvent() {
    // The one-time listeners are taken out before they are called, so each hears a single look,
    // and one that subscribes again during the call is kept for the next.
    std::exchange(m_LocalAppearanceRetrievedEvent, {})(m_LocalPlayerAppearance);
    m_LocalAppearanceRetrievedEventPersistent(m_LocalPlayerAppearance);
}

void AvatarAssetsManager::FireAppearanceStringRetreivedEvent() {
    if (m_AppearanceDataJSONString.empty())
        return;
    // Listeners are taken off the event whether or not the player is on an island; away from one
    // they are dropped without a call.
    const Event<std::string> listeners = std::exchange(m_LocalAppearanceRetrievedAsStringEvent, {});
    if (IsOnIsland())
        listeners(m_AppearanceDataJSONString);
}

// Answers at once when a valid look is at hand. Otherwise it waits for the initial load, or tries
// the save and then the backup, and the callback may run later.
void AvatarAssetsManager::GetLocalAppearanceData(const AppearanceCallback& callback) {
    ReloadIfPartsWereUnloaded();
    if (!SaveSystem::IsInitialLoadComplete()) {
        m_LocalAppearanceRetrievedEvent.Add(callback);
        return;
    }

    const auto isMissing = [] {
        return !m_LocalPlayerAppearance || !m_LocalPlayerAppearance->IsValid();
    };
    DebugCurrentAppearanceData();
    if (isMissing()) {
        InitialiseLocalAppearanceDataFromSave();
        DebugCurrentAppearanceData();
    }
    if (isMissing()) {
        // Queued before the backup starts, because that can fire the event before it returns and
        // the callback would miss it.
        m_LocalAppearanceRetrievedEvent.Add(callback);
        InitialiseLocalAppearanceDataFromString();
        DebugCurrentAppearanceData();
        return;
    }
    callback(m_LocalPlayerAppearance);
    UpdateTrophyProgress();
}

void AvatarAssetsManager::GetLocalAppearanceSaveDataString(const TextCallback& callback) {
    if (!m_AppearanceDataJSONString.empty())
        callback(m_AppearanceDataJSONString);
    else if (m_LocalPlayerAppearance)
        callback(TextOf(m_LocalPlayerAppearance)); // Not saved yet; an island cannot wait for that.
    // Added even when the caller was answered above, so a callback must cope with being called a
    // second time.
    m_LocalAppearanceRetrievedAsStringEvent.Add(callback);
}

// A look that is already there is passed on at once, so late subscribers do not have to wait for
// the next change.
void AvatarAssetsManager::SubscribeOnAppearanceDataRetrieved(const AppearanceCallback& listener) {
    m_LocalAppearanceRetrievedEventPersistent.Add(listener);
    if (m_LocalPlayerAppearance)
        listener(m_LocalPlayerAppearance);
}

void AvatarAssetsManager::UnsubscribeOnAppearanceDataRetrieved(const AppearanceCallback& listener) {
    m_LocalAppearanceRetrievedEventPersistent.Remove(listener);
}

bool AvatarAssetsManager::HasData() {
    return m_LastLocalInitialisationAttempt && m_LocalPlayerAppearance &&
           !m_AppearanceDataJSONString.empty() && !m_StoredLookAwaitsParts &&
           vyxPrefs::HasKey(AppearanceKey);
}

void AvatarAssetsManager::SaveLocalAppearanceData(const AppearancePtr& appearance) {
    if (!appearance)
        return;
    // Once no more parts can come, the player must be able to replace a look that cannot be shown.
    if (m_StoredLookAwaitsParts && (!m_AvatarComponentsLoaded || m_ReferenceLoadsUnderWay > 0)) {
        // A save at this point would write over a stored look that parts still on their way may
        // make showable.
        Log::Warning("[Avatar Assets Manager] Not saving: the stored look is still loading.");
        return;
    }
    // An equal look still counts as a change when nothing is stored, or when the current look only
    // stands in for the stored one.
    const bool isUnchanged = IsSameLook(appearance, m_LocalPlayerAppearance) &&
                             vyxPrefs::HasKey(AppearanceKey) && !m_StoredLookAwaitsParts;
    Log::Info("[Avatar Assets Manager] Save Local Appearance data call... {}",
              isUnchanged ? "NO CHANGES DETECTED" : "changes detected saving new data...");
    if (isUnchanged)
        return;

    // A copy, so that the manager does not share the caller's object. In this case the snapshot
    // below equals the new look, and the analytics find nothing newly worn.
    if (!m_LocalPlayerAppearance)
        m_LocalPlayerAppearance = std::make_shared<AvatarAppearanceData>(*appearance);
    Log::Info("[Avatar Assets Manager] Changes Detected, original \n{} vs new \n{}",
              m_LocalPlayerAppearance->LogSelections(), appearance->LogSelections());
    // The next line overwrites the look in place, so the old state must be copied first for
    // `UpdateEquippedAnalytics` to compare against.
    m_prevLocalPlayerAppearance = std::make_shared<AvatarAppearanceData>(*m_LocalPlayerAppearance);
    m_LocalPlayerAppearance->CopyAppearanceData(*appearance);
    // The new look replaces the stored one, so parts that load later must not bring the old one
    // back.
    m_StoredLookAwaitsParts = false;
    UpdateEquippedAnalytics();

    const AvatarAppearanceSaveData saved(m_LocalPlayerAppearance.get());
    m_AppearanceDataJSONString = saved.ToJson();
    SecurePlayerPrefs::SetString(AppearanceCacheKey, m_AppearanceDataJSONString);
    vyxPrefs::Set(AppearanceKey, saved, StorageVisiblity::Public);
    Log::Info("[SaveLocalAppearanceData]...");
    DebugCurrentAppearanceData();
    // Fired last, so that listeners find the text, the cache and the prefs already holding the new
    // look.
    LocalAvatarAppearanceSavedEvent(m_LocalPlayerAppearance);
}

// Changes only the look in memory: no text is built, nothing is stored and no event fires.
void AvatarAssetsManager::InitialiseToRandom() {
    m_LocalPlayerAppearance = std::make_shared<AvatarAppearanceData>();
    RandomisePersonal(m_LocalPlayerAppearance.get());
    RandomiseWardrobe(m_LocalPlayerAppearance.get());
}

void AvatarAssetsManager::OnLocalPlayerLogout() {
    Log::Warning("[Logout Event] Avatar Assets Manager - Resetting appearance data...");
    m_LocalPlayerAppearance = nullptr;
    // Clearing the text also makes a cached look still being built miss its check in
    // `InitialiseLocalAppearanceDataFromString`, so it is not given to the next player.
    m_AppearanceDataJSONString.clear();
    m_StoredLookAwaitsParts = false;
    SecurePlayerPrefs::DeleteKey(AppearanceCacheKey);
    // Count and time start afresh, so the next player gets the full set of attempts without a wait
    // left over from this one.
    m_LocalInitialisationAttempts = 0;
    m_LastLocalInitialisationAttempt.reset();
    // Asked for again by the next player, as the saved values that they come from are.
    m_OtherPlayerAppearances.clear();
}

// Leaves cache, prefs and attempt count alone, so `OnUpdate` brings a look back by whichever step
// the count has reached.
void AvatarAssetsManager::DebugNullAppearanceData() {
    m_LocalPlayerAppearance = nullptr;
    m_AppearanceDataJSONString.clear();
    Log::Info("DEBUG [Avatar Assets Manager] Nulled out appearance data...");
}

void AvatarAssetsManager::CheckSaveStatus() {
    Log::Warning("Has Save Data : {} Prefs Set: {}", Format::Bool(HasData()),
                 Format::Bool(vyxPrefs::HasKey(AppearanceKey)));
}

void AvatarAssetsManager::DebugCurrentAppearanceData() {
    Log::Info("DEBUG [Avatar Assets Manager] Has Data: {}", Format::Bool(HasData()));
    Log::Info(m_LocalPlayerAppearance
                  ? m_LocalPlayerAppearance->LogSelections()
                  : "DEBUG [Avatar Assets Manager] Local Appearance Data not set!");
    if (m_AppearanceDataJSONString.empty())
        Log::Info("DEBUG [Avatar Assets Manager] JSON String of save data not set!!!");
    else
        Log::Info("DEBUG [Avatar Assets Manager] JSON String set to: \n{}",
                  m_AppearanceDataJSONString);
    Log::Info("DEBUG [Avatar Assets Manager] Prefs is set - {}",
              Format::Bool(vyxPrefs::HasKey(AppearanceKey)));
}

}
