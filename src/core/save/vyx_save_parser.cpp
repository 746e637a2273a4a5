/*
 * Keeps the list of saves and the current one, on which the key operations work, and moves saves
 * between memory and disk. At the start a registered handler may take over; otherwise the default
 * system makes the folders, picks a save, loads its file and arranges for the current save to be
 * written on quitting. A binary file that failed to load is marked, and is moved aside before a
 * new one is written to its path.
 */
#include "core/save/vyx_save_parser.h"

#include "core/vyx_application.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

LUM_AT_EVERY_START(BeforeFirstScene, &Core::vyxSaveParser::InitialiseOnApplicationStart)

namespace Core {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SaveFolder = "Saves";
constexpr std::string_view SaveFolderSynced = "Saves/Synced";
constexpr std::string_view SaveFolderLocal = "Saves/Local";

/// Damaged files that could not be moved aside yet. Nothing may be written over them.
std::set<fs::path> Unreadable;

// A local static is built at first use, so AddHandler also works when it is called during static
// initialisation, before this file's globals are ready.
std::vector<ISaveSystemHandler* (*)()>& HandlerFactories() {
    static std::vector<ISaveSystemHandler* (*)()> factories;
    return factories;
}

fs::path FolderPath(std::string_view folder) {
    return VyxApplication::GetConsoleSafePersistentDataPath() / folder;
}

fs::path BinaryPath(const std::string& name, std::string_view folder = SaveFolder) {
    return FolderPath(folder) / (name + std::string(vyxSaveFile::FileExtension));
}

fs::path JsonPath(const std::string& name) {
    return FolderPath(SaveFolder) / (name + ".json");
}

// The mark is erased last. If the move throws, the path stays marked and the caller does not get
// as far as writing over the file.
void MoveAsideIfUnreadable(const fs::path& path) {
    if (Unreadable.contains(path) && Files::Exists(path))
        Log::Warning("[vyxSaveParser] The unreadable save is kept as {}",
                     Files::MoveAside(path).string());
    Unreadable.erase(path);
}

}

vyxSaveFile& vyxSaveParser::Current() {
    if (!m_currentSave)
        throw std::logic_error("[vyxSaveParser] There is no current save.");
    return *m_currentSave;
}

void vyxSaveParser::SetStored(const std::string& key, const Value& stored,
                              const std::any& customData) {
    // Listeners hear of the value before it is checked, so this event is also raised for a null
    // that is then refused. PostSetEvent follows only once the value is stored.
    PreSetEvent(key, stored, customData);
    // Get returns null for an absent key, so a stored null could not be told from a missing entry.
    if (stored.IsNull())
        throw std::invalid_argument(
            fmt::format("[vyxSaveParser] Null cannot be stored under {}.", key));
    Current().Set(key, stored);
    PostSetEvent(key, stored, customData);
}

bool vyxSaveParser::HasKey(const std::string& a_key) {
    return m_currentSave && m_currentSave->HasKey(a_key);
}

bool vyxSaveParser::DeleteKey(const std::string& a_key) {
    // Raised before the removal, while listeners can still read the value, and also when the key
    // is absent. DeleteAllEvent, in contrast, comes after the entries are gone.
    DeleteKeyEvent(a_key);
    return Current().DeleteKey(a_key);
}

void vyxSaveParser::DeleteAll() {
    Current().DeleteAll();
    DeleteAllEvent();
}

Value vyxSaveParser::GetValue(const std::string& a_key) {
    return Current().Get(a_key);
}

// Stores directly, without the events that SetStored raises.
void vyxSaveParser::SetValue(const std::string& a_key, Value a_value) {
    Current().Set(a_key, std::move(a_value));
}

std::vector<std::string> vyxSaveParser::GetAllKeys() {
    return Current().GetAllKeys();
}

vyxSaveParser::SavePointer vyxSaveParser::CreateSave(const std::string& a_saveName) {
    if (GetSave(a_saveName))
        throw std::logic_error("Cannot create save files with the same name!");
    return m_currentSave = m_saveFiles.emplace_back(std::make_shared<vyxSaveFile>(a_saveName));
}

vyxSaveParser::SavePointer vyxSaveParser::GetSave(std::string_view a_saveName) {
    // The projection calls GetName through each pointer, so the list must not hold a null.
    const auto found = std::ranges::find(m_saveFiles, a_saveName, &vyxSaveFile::GetName);
    return found == m_saveFiles.end() ? nullptr : *found;
}

bool vyxSaveParser::SetCurrentSave(std::string_view a_saveInstanceName) {
    const SavePointer save = GetSave(a_saveInstanceName);
    if (save)
        m_currentSave = save;
    return save != nullptr;
}

bool vyxSaveParser::DeleteSave(std::string_view a_saveName) {
    // For an unknown name GetSave gives null, which matches no entry, and the result is false.
    // Only the list's pointer is dropped; a save that is current stays alive through
    // m_currentSave.
    return std::erase(m_saveFiles, GetSave(a_saveName)) > 0;
}

void vyxSaveParser::SaveBinaryToDisk(const SavePointer& a_fileToSave) {
    const std::string& name = a_fileToSave->GetName();
    try {
        MoveAsideIfUnreadable(BinaryPath(name));
        // Serialize runs before WriteAtomically is entered, so a save that cannot be serialised
        // leaves a readable older file as it was.
        Files::WriteAtomically(BinaryPath(name), a_fileToSave->Serialize());
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("[vyxSaveParser] Error saving file: {}\n{}", name, error.what()));
    }
}

// False means that there is no file or that it could not be loaded; the caller's pointer and the
// current save are then unchanged. On success both point to a new object.
bool vyxSaveParser::LoadFileBinaryFromDisk(SavePointer& a_saveFileToLoad) {
    const fs::path path = BinaryPath(a_saveFileToLoad->GetName());
    if (!Files::Exists(path))
        return false;
    try {
        const std::optional<Bytes> bytes = Files::ReadBytes(path);
        if (!bytes)
            throw std::runtime_error("The file cannot be read.");
        const auto loaded = std::make_shared<vyxSaveFile>(vyxSaveFile::Deserialize(*bytes));
        // The name inside the file counts here, not the one asked for. Removing its older entry
        // keeps names unique, and doing so after Deserialize means that a damaged file costs
        // nothing in memory.
        DeleteSave(loaded->GetName());
        m_currentSave = a_saveFileToLoad = m_saveFiles.emplace_back(loaded);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[vyxSaveParser] Error loading file: {}\n{}", path.string(), error.what());
        // Marked before the move is tried: if the move fails, SaveBinaryToDisk finds the mark and
        // tries again before it writes.
        Unreadable.insert(path);
        Guarded([&] { MoveAsideIfUnreadable(path); });
        return false;
    }
}

void vyxSaveParser::SaveJSONtoDisk(const SavePointer& a_fileToSave) {
    Files::WriteAtomically(JsonPath(a_fileToSave->GetName()),
                           Json::Write(ValueMap{{"m_saveData", a_fileToSave->GetData()}}, true));
}

// Merges into the given save: entries from the file replace those with the same key, and other
// keys stay. Without "m_saveData" nothing is merged, but the save still becomes current.
bool vyxSaveParser::LoadFileJSONfromDisk(const SavePointer& a_saveFileToLoad) {
    const std::optional<std::string> text = Files::ReadAll(JsonPath(a_saveFileToLoad->GetName()));
    if (!text)
        return false;
    if (const Value entries = Json::Parse(*text)["m_saveData"]; !entries.IsNull()) {
        for (const auto& [key, value] : entries.AsMap())
            a_saveFileToLoad->Set(key, value);
    }
    m_currentSave = a_saveFileToLoad;
    return true;
}

std::vector<fs::directory_entry> vyxSaveParser::GetSavedFileInfo(bool a_Local) {
    std::vector<fs::directory_entry> files;
    // Lists direct children only. The iterator throws when the folder does not exist;
    // InitialiseDefaultSystem creates both folders.
    for (const fs::directory_entry& file :
         fs::directory_iterator(FolderPath(a_Local ? SaveFolderLocal : SaveFolderSynced))) {
        if (file.is_regular_file())
            files.push_back(file);
    }
    return files;
}

// Removes the binary file from all three folders. The JSON file and the save in memory stay.
void vyxSaveParser::DeleteFileFromDisk(const std::string& a_fileNameToRemove) {
    for (std::string_view folder : {SaveFolder, SaveFolderSynced, SaveFolderLocal})
        Files::Remove(BinaryPath(a_fileNameToRemove, folder));
}

void vyxSaveParser::DeleteFileFromDisk(const SavePointer& a_fileToRemove) {
    DeleteFileFromDisk(a_fileToRemove->GetName());
}

bool vyxSaveParser::AddHandler(ISaveSystemHandler* (*create)()) {
    HandlerFactories().push_back(create);
    return true;
}

void vyxSaveParser::InitialiseOnApplicationStart() {
    if (HandlerFactories().size() > 1)
        throw std::logic_error(
            "[vyxSaveParser] Multiple classes implementing ISaveSystemHandler interface!!!");
    // The factory runs on the first call only, and later starts reuse its handler. A handler that
    // declines to override leaves the work to the default system.
    static ISaveSystemHandler* const handler =
        HandlerFactories().empty() ? nullptr : HandlerFactories()[0]();
    if (handler && handler->UseOverrideSaveSystem())
        handler->Initialise();
    else
        InitialiseDefaultSystem();
}

void vyxSaveParser::InitialiseDefaultSystem() {
    Log::Warning("[vyxSaveParser] Initializing Default System...");
    // Initialisation can run more than once; a second registration would write the save twice on
    // quitting.
    if (!Application::OnQuit.Contains(&OnApplicationQuitting))
        Application::OnQuit.Add(&OnApplicationQuitting);
    // Each folder that is missing, as where a save was put in the saves' folder by itself.
    if (!fs::exists(FolderPath(SaveFolderSynced)) || !fs::exists(FolderPath(SaveFolderLocal))) {
        Log::Warning("[vyxSaveParser] Initializing Folder Structure...");
        fs::create_directories(FolderPath(SaveFolderSynced));
        fs::create_directories(FolderPath(SaveFolderLocal));
    }
    // A save that is already current is kept; otherwise the first in the list is taken, and a new
    // one is created only when the list is empty.
    if (!m_currentSave)
        m_currentSave = m_saveFiles.empty() ? CreateSave(std::string(vyxSaveFile::DefaultFileName))
                                            : m_saveFiles[0];
    // The result is not needed: without a loadable file, the save chosen above simply stays
    // current.
    LoadFileBinaryFromDisk(m_currentSave);
}

void vyxSaveParser::OnApplicationQuitting() {
    SaveBinaryToDisk(m_currentSave);
}

}
