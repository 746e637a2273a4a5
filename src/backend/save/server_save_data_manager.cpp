/*
 * Loads and saves one compressed blob, kept either in a local file or Base64-encoded in a single
 * server record. A load has to succeed before SaveGameData writes anything, and its outcome
 * reaches the listeners through FinishLoad. MarkAsDirty starts a wait that Update checks, after
 * which SaveGameData builds a new blob and stores it. Server answers come back to OnSaveAnswered
 * and OnLoadAnswered, which drop answers to superseded requests and retry failures up to a limit.
 */
#include "backend/save/server_save_data_manager.h"

#include "backend/records/game_out_of_date_exception.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "core/data/engine_serializer.h"
#include "core/files/local_storage.h"
#include "core/helpers/helper_functions.h"

namespace Backend {
namespace {

constexpr const char* RecordName = "name";
constexpr const char* RecordBrand = "save";

std::string OfflinePath() {
    return LocalStorage::GetFullPath("_offlineSave.bin");
}

// The first byte is the compression ID and stays uncompressed, so that a reader can check it
// before unpacking the rest. The compressed part holds just the version number.
Bytes CreateFullRawBytes() {
    EngineSerializer writer;
    writer.Serialize(ServerSaveDataManager::SERVER_SAVE_DATA_VERSION);
    Bytes blob = HelperFunctions::Compress(writer.GetByteArray());
    blob.insert(blob.begin(), ServerSaveDataManager::SERVER_SAVE_COMPRESSION_ID);
    return blob;
}

/// Throws unless this version of the game can read the blob.
void CheckBlob(const Bytes& blob) {
    // Reading the first byte needs a blob that isn't empty; LoadBlob calls this with two bytes or
    // more. An unknown ID is logged and the rest is unpacked all the same.
    if (blob[0] != ServerSaveDataManager::SERVER_SAVE_COMPRESSION_ID)
        Log::Warning("Unknown compression ID of [{}]! Defaulting to LZF decompression.", blob[0]);
    EngineSerializer reader(HelperFunctions::Decompress(ByteSpan(blob).subspan(1)), 0);
    const int version = reader.DeserializeInt();
    if (version > ServerSaveDataManager::SERVER_SAVE_DATA_VERSION)
        throw GameOutOfDateException(fmt::format(
            "The game doesn't support save game version {}. Please update the game to the newest version.",
            version));
    // These versions carried data that the game no longer uses.
    if (version >= 7 && version <= 10)
        reader.DeserializeByteArray();
    // Version 7 has one such array and versions 8 to 10 have two, so version 9 passes both tests.
    // The arrays are read and dropped.
    if (version >= 8 && version <= 10)
        reader.DeserializeByteArray();
}

}

void ServerSaveDataManager::MarkAsDirty() {
    // Just the first mark sets the time. With marks at 100 and 103 seconds, the wait still runs
    // from 100, and Update saves from 105 on.
    if (!m_LastDirtyTime) {
        Log::Info("SSDM: Marking as dirty");
        m_LastDirtyTime = Time::RealNow();
    }
    if (!m_LastSaveTime)
        m_LastSaveTime = m_LastDirtyTime;
}

void ServerSaveDataManager::Update() {
    const double now = Time::RealNow();
    if (m_LastDirtyTime && !m_DisableSaving &&
        (now >= *m_LastDirtyTime + WAIT_TIME_BEFORE_SAVING ||
         now >= *m_LastSaveTime + TIME_BEFORE_SAVE_OVERRIDE))
        SaveGameData();
}

void ServerSaveDataManager::SaveGameData() {
    if (m_PermanentlyDisableSaving)
        return Log::Error(
            "[SSDM] Permanently disabling saving. Exit the session to re-enable saving");
    // Before a successful load, a save would replace stored data that hasn't been read. The dirty
    // times are kept, so Update tries again in later frames.
    if (!m_HasLoadedData)
        return;
    if (m_DisableSaving)
        return Log::Error(
            "[SSDM] Trying to save server data but saving is disabled. Make sure you re-enable saving after you disable");
    // Cleared before the write, so a change marked while the request is under way starts a wait of
    // its own.
    m_LastDirtyTime = m_LastSaveTime = std::nullopt;
    m_FullRawBytes = CreateFullRawBytes();
    if (m_IsOfflineSave) {
        Log::Info("[SSDM] Saving to file at path: [{}]", OfflinePath());
        return LocalStorage::SaveBytes(OfflinePath(), m_FullRawBytes);
    }
    const UserAttributeModel record{.gameId = R2UServerManager::GameId(),
                                    .brand = RecordBrand,
                                    .name = RecordName,
                                    .userName = R2UServerManager::GetUser()->UserName(),
                                    .value = Base64::Encode(m_FullRawBytes)};
    m_SaveGameRequest = R2UServerManager::Storage_SetSaveGameData(
        RecordName, RecordBrand, record, {this, &ServerSaveDataManager::OnSaveAnswered});
}

void ServerSaveDataManager::OnSaveAnswered(const ServerRequest& request,
                                           const ServerResponse& response) {
    // A newer save has replaced the request, so this late answer must not touch the retry count.
    if (request != m_SaveGameRequest)
        return;
    // The first request and five retries make six requests at most. Each retry goes through
    // SaveGameData, which builds the blob anew and obeys the disable flags.
    if (response->hasError() && m_NumSaveRetries < MAX_SAVE_RETRIES) {
        ++m_NumSaveRetries;
        SaveGameData();
        return Log::Error("Saving failed. Retrying... (Attempt {} of 5)", m_NumSaveRetries);
    }
    m_NumSaveRetries = 0;
    Log::Info(response->hasError() ? "Saving failed after 5 attempts. Giving up."
                                   : "Gave saved to server!");
}

void ServerSaveDataManager::LoadData() {
    if (m_HasLoadedData)
        Log::Error("Trying to load game data but data has already been loaded!");
    // The file is read on the spot, so listeners run before LoadData returns and must be added
    // before the call. From the server, the result comes with a later answer.
    if (m_IsOfflineSave)
        LoadBlob(LocalStorage::ReadBytes(OfflinePath()));
    else
        RequestLoad();
}

void ServerSaveDataManager::RequestLoad() {
    m_LoadGameRequest = R2UServerManager::Storage_GetSaveGameData(
        RecordName, RecordBrand, {this, &ServerSaveDataManager::OnLoadAnswered});
}

void ServerSaveDataManager::OnLoadAnswered(const ServerRequest& request,
                                           const ServerResponse& response) {
    if (request != m_LoadGameRequest)
        return;
    const auto* record = response->As<HttpServerResponse_Storage_GetAttribute>();
    if (!record && m_NumLoadRetries < MAX_LOAD_RETRIES) {
        Log::Info("Loading failed. Retrying... (Attempt {} of 3)", ++m_NumLoadRetries);
        return RequestLoad();
    }
    if (!record)
        return FinishLoad(std::make_exception_ptr(std::runtime_error(
            fmt::format("Loading failed after {} attempts.", MAX_LOAD_RETRIES))));
    // The marker has to be tested before decoding, because '#' is not a Base64 character. It gives
    // an empty blob, which LoadBlob accepts as a successful load.
    if (const std::optional<Bytes> blob =
            record->Value == "#EMPTY" ? Bytes() : Base64::TryDecode(record->Value))
        return LoadBlob(*blob);
    FinishLoad(std::make_exception_ptr(
        std::runtime_error("Exception while trying to parse save game data: it is not Base64.")));
}

void ServerSaveDataManager::LoadBlob(const Bytes& blob) {
    m_FullRawBytes.clear();
    try {
        // A blob of fewer than two bytes has no room for an ID and content, so it counts as an
        // empty save and skips the check.
        if (blob.size() >= 2)
            CheckBlob(blob);
    } catch (const std::exception& error) {
        Log::Error("SSDM: Exception thrown while deserializing save data [ {} ]", error.what());
        return FinishLoad(std::current_exception());
    }
    m_FullRawBytes = blob;
    // Set before the listeners run, so that one of them can already save. After a failed check it
    // keeps its earlier value.
    m_HasLoadedData = true;
    FinishLoad(nullptr);
}

void ServerSaveDataManager::FinishLoad(std::exception_ptr failure) {
    m_NumLoadRetries = 0;
    // The event is emptied before the listeners are called, so one added during the call waits for
    // the next load.
    std::exchange(Event_OnDataLoaded, {})(failure);
}

void ServerSaveDataManager::DisableSavingTemporarily() {
    Log::Info("SSDM: DISABLED SAVING TEMPORARILY");
    // Dirty marks still collect while this is set, and Update holds them back.
    m_DisableSaving = true;
}

void ServerSaveDataManager::DisableSavingPermanently() {
    if (std::exchange(m_PermanentlyDisableSaving, true))
        Log::Error("SSDM saving already permanently disabled!");
    Log::Info("SSDM: DISABLED SAVING PERMANENTLY");
}

void ServerSaveDataManager::EnableSavingAndSaveImmediately() {
    Log::Info("SSDM: RE-ENABLE SAVING");
    // The flag has to fall first, or SaveGameData would refuse. This saves even with nothing
    // marked dirty, but doesn't lift a permanent disable.
    m_DisableSaving = false;
    SaveGameData();
}

bool KeyListSave::AddKey(const std::string& key) {
    if (std::ranges::count(m_saveKeys, key) > 0)
        return false;
    m_saveKeys.push_back(key);
    return true;
}

}
