/*
 * Keeps the player's store in step with a local file for guests and with the server for accounts.
 * A login starts the load, and `FireCompleteLoadEvent` unlocks the store and tells the listeners.
 * From then on, changes mark a `SaveState` per key, `OnUpdate` picks the keys that are due, and
 * `SaveData` sends them where `m_Owner` says. A guest who gets an account passes through
 * `m_Migration`, which moves keys and tokens before the guest account is deleted. Logout empties
 * everything, so late replies are recognised by comparing pointers and dropped.
 */
#include "backend/save/save_system.h"

#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/save/server_save_helper.h"
#include "backend/server/r2u_server_manager.h"
#include "core/events/update_ticker.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/json.h"

LUM_AT_LOAD(Core::vyxSaveParser::AddHandler<Backend::SaveSystem>())

namespace Backend {
namespace {

/// A key is saved when it has been left alone this long, or has not been saved for that long.
constexpr float LastChangedLimit = 5;
constexpr float LastSavedLimit = 20;
constexpr double LoadTimeoutSeconds = 10;
// Each resend raises `Attempt` by one; once it stands at 4, the error panel is requested instead.
constexpr int MaxLoadResends = 4;
constexpr double TransferRetrySeconds = 5;
// A record with this text is skipped on loading, so its key is not put into the store.
constexpr std::string_view NoValue = "#EMPTY";

}

// Removing the method first keeps it from being listed twice. If the load is already over it is
// called at once, since the event may not be raised again.
void SaveSystem::FireOnInitialised(const Action<>& a_Method) {
    InitialLoadCompleteEvent.Remove(a_Method);
    InitialLoadCompleteEvent.Add(a_Method);
    if (IsInitialLoadComplete())
        a_Method();
}

void SaveSystem::DeleteSaveFile() {
    vyxSaveParser::DeleteFileFromDisk(m_saveName);
}

void SaveSystem::Initialise() {
    // A later start in the same process, as a later test's, finds this listening already.
    UpdateTicker::Get();
    if (!std::exchange(m_IsListening, true)) {
        UpdateTicker::UpdatingEvent.Add(this, &SaveSystem::OnUpdate);
        UpdateTicker::OnApplicationPauseEvent.Add(this, &SaveSystem::OnApplicationPaused);
        UpdateTicker::OnApplicationFocusEvent.Add(this, &SaveSystem::OnApplicationFocus);
        Application::OnQuit.Add(this, &SaveSystem::SaveDataImmediately);
        // Saves before logout, because the logout listener below clears the tracker and with it
        // the knowledge of what is unsaved.
        LoginManager::SubscribeOnPreLogout({this, &SaveSystem::SaveDataImmediately});
        LoginManager::SubscribeOnLogout({this, &SaveSystem::ResetSaveSystem});
        // The earlier of the two login events, so that the other's listeners find the load begun.
        LoginManager::Event_LoginSuccess.Add(this, &SaveSystem::OnLoginSuccess);
        vyxSaveParser::PreSetEvent.Add(this, &SaveSystem::OnSetData);
        vyxSaveParser::DeleteKeyEvent.Add(this, &SaveSystem::OnDeleteKey);
    }

    m_saveFileRef = vyxSaveParser::GetSave(m_saveName);
    if (m_saveFileRef)
        vyxSaveParser::SetCurrentSave(m_saveName);
    else
        m_saveFileRef = vyxSaveParser::CreateSave(m_saveName);
    // Must come before the login check: a guest's load finishes inside `OnLoginSuccess` and
    // unlocks the store, which a later lock would undo.
    vyxPrefs::Lock();
    if (LoginManager::IsLoggedIn())
        OnLoginSuccess();
}

// A login that is neither a migration nor the first for this owner does nothing, so a repeated
// event does not load again.
void SaveSystem::OnLoginSuccess() {
    if (m_Owner != Owner::Account && LoginManager::IsMigratingToCurrentUser())
        MigrateSaveToFullAccount();
    else if (m_Owner == Owner::Nobody)
        LoadData();
}

void SaveSystem::OnUpdate() {
    // Collects the due keys first, so that the loop over the tracker has ended before any saving
    // begins.
    std::vector<StatePointer> due;
    for (const auto& [key, state] : m_saveTracker) {
        if (state->IsDirty() && state->IsReadyToSave(LastChangedLimit, LastSavedLimit))
            due.push_back(state);
    }
    if (!due.empty())
        SaveData(due);
    if (m_Migration)
        UpdateMigration();
    if (m_LoadDataRequest &&
        Time::UnscaledNow() - m_LoadDataRequest->RequestTime > LoadTimeoutSeconds)
        RetryLoadOrAsk();
}

void SaveSystem::OnApplicationPaused(bool paused) {
    if (paused)
        SaveDataImmediately();
}

void SaveSystem::OnApplicationFocus(bool focused) {
    OnApplicationPaused(!focused);
}

void SaveSystem::ResetSaveSystem() {
    Log::Warning("[Logout Event] Save System - Resetting...");
    vyxPrefs::DeleteAll();
    vyxPrefs::Lock();
    m_Owner = Owner::Nobody;
    m_saveTracker.clear();
    // The flag and the tracker are cleared after `DeleteAll`, because a deletion reported to
    // `OnDeleteKey` sets the flag again.
    m_HasSaveBeenTouched = false;
    m_LoadDataRequest.reset();
    m_Migration.reset();
    m_HasRequestedLoadDataErrorPanel = false;
    m_OnRequestLoadDataErrorPanelCache = nullptr;
    ServerSaveHelper::ClearCache();
}

// Loading

void SaveSystem::LoadData() {
    // A guest's file is read within this call, so the load is complete on return. An account's
    // load ends later, with the server's reply.
    if (LoginManager::IsGuestAccount()) {
        m_Owner = Owner::Guest;
        vyxSaveParser::LoadFileBinaryFromDisk(m_saveFileRef);
        return FireCompleteLoadEvent();
    }
    m_Owner = Owner::Account;
    m_IsInitialLoad = true;
    vyxPrefs::Lock();
    m_LoadDataRequest = ServerDataRequest();
    LoadDataFromServer();
}

void SaveSystem::LoadDataFromServer() {
    m_LoadDataRequest->RequestTime = Time::UnscaledNow();
    m_LoadDataRequest->Request = R2UServerManager::Storage_GetSaveGameData(
        {this, &SaveSystem::HandleLoadDataFromServerResponse});
}

void SaveSystem::HandleLoadDataFromServerResponse(const ServerRequest& a_Request,
                                                  const ServerResponse& a_Response) {
    // Drops a reply to a load that has ended or been sent again. If the first try times out and a
    // second is sent, a late answer to the first no longer matches.
    if (!m_LoadDataRequest || a_Request != m_LoadDataRequest->Request)
        return;
    const auto* records = a_Response->As<HttpServerResponse_Storage_GetAllForUser>();
    if (!records) {
        if (m_LoadDataRequest->Attempt < MaxLoadResends)
            Log::Warning("[Save System] Save Data - Trying again to retrieve...");
        return RetryLoadOrAsk();
    }
    for (const UserAttributeModel& record : records->Value) {
        if (record.value != NoValue)
            StoreLoadedValue(record.name, record.value);
    }
    CompleteInitialLoad();
}

// A record that does not parse is logged and skipped, so the others still load. The text is noted
// as last saved only after it has been stored.
void SaveSystem::StoreLoadedValue(const std::string& name, const std::string& json) {
    try {
        vyxSaveParser::SetValue(name, Json::Parse(json));
        ServerSaveHelper::UpdateLastSavedData(name, json);
    } catch (const JsonError& error) {
        Log::Error("[Save System] Exception while trying to parse save: {0}", error.what());
    }
}

// Once the tries are used up, the request time is no longer renewed, so `OnUpdate` comes here
// every frame after the timeout. `LaunchLoginErrorPanel` lets just the first of these calls
// through.
void SaveSystem::RetryLoadOrAsk() {
    if (m_LoadDataRequest->Attempt >= MaxLoadResends)
        return LaunchLoginErrorPanel();
    ++m_LoadDataRequest->Attempt;
    LoadDataFromServer();
}

void SaveSystem::CompleteInitialLoad() {
    // A new `SaveState` starts out dirty, so without this the loaded values would be sent straight
    // back.
    for (const std::string& key : vyxSaveParser::GetAllKeys())
        FindOrAddState(key)->FlagAsJustLoaded();
    FireCompleteLoadEvent();
}

void SaveSystem::FireCompleteLoadEvent() {
    m_IsInitialLoad = false;
    m_LoadDataRequest.reset();
    m_OnRequestLoadDataErrorPanelCache = nullptr;
    m_HasRequestedLoadDataErrorPanel = false;
    vyxPrefs::Unlock();
    // Raised last, so listeners find the store unlocked and the load state cleared.
    InitialLoadCompleteEvent.RaiseGuarded();
}

void SaveSystem::LaunchLoginErrorPanel() {
    if (std::exchange(m_HasRequestedLoadDataErrorPanel, true))
        return;
    m_OnRequestLoadDataErrorPanelCache = {this, &SaveSystem::OnLoadDataErrorPanelResult_Returned};
    OpenWaitingPanel();
}

void SaveSystem::SubscribeToProvideLoginErrorPanelRequest(const PanelProvider& a_Provider) {
    m_OnRequestLoadDataErrorPanel = a_Provider;
    OpenWaitingPanel();
}

void SaveSystem::UnsubscribeToProvideLoginErrorPanelRequest(const PanelProvider& a_Provider) {
    if (m_OnRequestLoadDataErrorPanel.IsSameAs(a_Provider))
        m_OnRequestLoadDataErrorPanel = nullptr;
}

// Needs both a provider and a waiting request. Either may come first, and the one that comes
// second opens the panel.
void SaveSystem::OpenWaitingPanel() {
    if (!m_OnRequestLoadDataErrorPanel || !m_OnRequestLoadDataErrorPanelCache)
        return;
    // Taken out before the provider runs, so a nested call finds nothing waiting and opens no
    // second panel.
    const auto onResult = std::exchange(m_OnRequestLoadDataErrorPanelCache, {});
    Ref<ILoadDataErrorPanel> panel;
    m_OnRequestLoadDataErrorPanel(panel);
    if (panel)
        panel->m_OnResult_Returned = onResult;
}

void SaveSystem::OnLoadDataErrorPanelResult_Returned(ILoadDataErrorPanel::Result a_Result) {
    m_HasRequestedLoadDataErrorPanel = false;
    // The last try may have been answered while the panel was open.
    if (!m_LoadDataRequest)
        return;
    // Wiping ends the load with what the store holds now. Any other answer sets the tries back to
    // 0, and `OnUpdate` sends again once the last request is more than 10 seconds old.
    if (a_Result == ILoadDataErrorPanel::Result::WipeData)
        CompleteInitialLoad();
    else
        m_LoadDataRequest->Attempt = 0;
}

// Saving

SaveSystem::StatePointer SaveSystem::FindOrAddState(const std::string& key) {
    // Indexing adds a null pointer for a new key, which the next line replaces at once.
    StatePointer& state = m_saveTracker[key];
    return state ? state : state = std::make_shared<SaveState>(key);
}

void SaveSystem::OnSetData(const std::string& a_key, const Value& a_object,
                           const std::any& a_CustomData) {
    if (a_object.IsNull())
        return;
    const StatePointer state = FindOrAddState(a_key);
    state->UpdateCustomData(a_CustomData);
    state->FlagAsDirty();
    m_HasSaveBeenTouched = true;
}

void SaveSystem::OnDeleteKey(const std::string& key) {
    // Forgets the value last sent, since a save of the deleted key may still reach the server. A
    // later set of the same value is then not taken for unchanged.
    if (const StatePointer* state = m_saveTracker.Find(key); state && (*state)->IsSaving())
        ServerSaveHelper::UpdateLastSavedData(key, std::nullopt);
    m_saveTracker.erase(key);
    m_HasSaveBeenTouched = true;
}

void SaveSystem::SaveDataImmediately() {
    std::vector<StatePointer> dirty;
    for (const auto& [key, state] : m_saveTracker) {
        if (state->IsDirty())
            dirty.push_back(state);
    }
    // A deletion leaves no dirty state behind. The flag still brings it to `SaveData`, which for a
    // guest writes the file without the key.
    if (m_HasSaveBeenTouched || !dirty.empty())
        SaveData(dirty);
}

void SaveSystem::SaveData(const std::vector<StatePointer>& states) {
    // During a migration the file is written as well, although the owner is already the account.
    // One write covers all the keys.
    const bool isInFile = (m_Owner == Owner::Guest || m_Migration) && WriteSaveFile();
    for (const StatePointer& state : states) {
        if (m_Owner == Owner::Account) {
            SaveDataToServer(state);
        } else {
            // Even a write that is already done must be flagged as under way first, because both
            // outcomes lower the count.
            state->FlagAsSaving();
            isInFile ? state->FlagAsSaved() : state->FlagAsFailed();
        }
    }
}

bool SaveSystem::WriteSaveFile() {
    try {
        vyxSaveParser::SaveBinaryToDisk(m_saveFileRef);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return false;
    }
}

void SaveSystem::SaveDataToServer(const StatePointer& state) {
    const std::string& key = state->GetSaveKey();
    const UserAttributeModel record{.gameId = R2UServerManager::GameId(),
                                    .brand = m_Brand,
                                    .name = key,
                                    .userName = R2UServerManager::GetUser()->UserName(),
                                    .value = Json::Write(vyxSaveParser::GetValue(key)),
                                    .visibility = state->GetVisibility()};
    // This very value is on its way, and its reply will settle the key.
    if (state->IsSaving() && !ServerSaveHelper::HasDataChanged(key, record.value))
        return;
    state->FlagAsSaving();
    // Holds the state itself and not just its key, so the reply can be matched to the very state
    // that was sent.
    const auto onReply = [this, state](const ServerRequest&, const ServerResponse& response) {
        HandleSaveDataResponse(state, *response);
    };
    // When this returns false the key is settled here, which lowers the count raised above.
    if (!ServerSaveHelper::SaveDataToServer(key, m_Brand, record, {this, onReply}))
        state->FlagAsSaved();
}

// A key that was deleted and set again has a new state, so a reply to the old one fails the
// pointer comparison although the key is the same.
void SaveSystem::HandleSaveDataResponse(const StatePointer& state,
                                        const HttpServerResponse& a_Response) {
    const std::string& key = state->GetSaveKey();
    // The key was deleted, or its player has gone.
    if (const StatePointer* tracked = m_saveTracker.Find(key); !tracked || *tracked != state)
        return;
    if (a_Response.hasError()) {
        // Forgets the unsaved value, so that the retry is not skipped as unchanged.
        ServerSaveHelper::UpdateLastSavedData(key, std::nullopt);
        state->FlagAsFailed();
    } else {
        Log::Info("[Save System] Received save response for [{0}]", key);
        state->FlagAsSaved();
    }
    // If values A and B were under way together, the server may have ended up with A. Once both
    // are answered, the current value is sent once more on its own.
    if (state->TakeOverlap()) {
        ServerSaveHelper::UpdateLastSavedData(key, std::nullopt);
        state->FlagAsDirty();
        SaveDataToServer(state);
    }
}

// Moving a guest to an account

void SaveSystem::MigrateSaveToFullAccount() {
    // With no owner yet, the guest's file has not been loaded, so it is read now. A guest already
    // playing has the newer values in memory.
    if (m_Owner == Owner::Nobody)
        vyxSaveParser::LoadFileBinaryFromDisk(m_saveFileRef);
    // Owner and migration are set before the save below, so that `SaveData` sends the keys to the
    // server and also writes the file.
    m_Owner = Owner::Account;
    m_IsInitialLoad = true;
    m_Migration.emplace(Migration()).startTime = Time::UnscaledNow();
    Tokens::ForgetBalance();
    vyxPrefs::Unlock();
    for (const std::string& key : vyxSaveParser::GetAllKeys())
        FindOrAddState(key)->FlagAsDirty();
    SaveDataImmediately();
    UpdateMigration();
}

void SaveSystem::UpdateMigration() {
    Migration& migration = *m_Migration;
    const double now = Time::UnscaledNow();
    if (!migration.areTokensMoved && migration.nextTransferTime &&
        now >= *migration.nextTransferTime) {
        // An empty time means that a transfer is under way, so no second one starts. The reply
        // sets the time to 5 seconds ahead, which matters only if the tokens were not moved.
        migration.nextTransferTime.reset();
        Tokens::MigrateTokensToServer({&migration, [&migration](bool wasMoved) {
                                           migration.areTokensMoved = wasMoved;
                                           migration.nextTransferTime =
                                               Time::UnscaledNow() + TransferRetrySeconds;
                                       }});
    }

    // With no keys at all this is true, so an empty save does not hold up the migration.
    const bool areKeysMoved = std::ranges::none_of(m_saveTracker, [](const auto& entry) {
        return entry.second->IsDirty() || entry.second->IsSaving();
    });
    if (migration.areTokensMoved && areKeysMoved)
        FinishMigration();
    else if (m_IsInitialLoad && now - migration.startTime > LoadTimeoutSeconds)
        FireCompleteLoadEvent(); // The player need not wait for a server that has gone away.
}

void SaveSystem::FinishMigration() {
    // The load flag is already down if the player was let in after the timeout while the migration
    // went on.
    const bool isPlaying = !m_IsInitialLoad;
    // A copy, taken before `ResetSaveSystem` empties the store.
    const ValueMap moved = m_saveFileRef->GetData();
    LoginManager::DeleteGuestAccount();
    Tokens::ForgetBalance();
    ResetSaveSystem();
    if (isPlaying) {
        // The server holds just this. Asking for it would lock the store in the middle of play.
        m_Owner = Owner::Account;
        for (const auto& [key, value] : moved)
            StoreLoadedValue(key, Json::Write(value));
        CompleteInitialLoad();
    } else {
        LoadData();
    }
    OnGuestTransferred.RaiseGuarded();
}

}
