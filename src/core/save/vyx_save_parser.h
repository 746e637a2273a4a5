#pragma once

#include "core/save/vyx_save_file.h"
#include "core/save/vyx_save_parse_methods.h"

#include <any>

namespace Core {

/// The game's own save system, which takes over from the default one at start-up.
class ISaveSystemHandler {
public:
    virtual ~ISaveSystemHandler() = default;
    virtual bool UseOverrideSaveSystem() const = 0;
    /// At every start of the game, so a later one takes up the save that is there.
    virtual void Initialise() = 0;
};

/// The saves in memory, their files, and the keyed values of the current one. Game code goes
/// through `vyxPrefs`. All keyed operations but `HasKey` throw when there is no current save.
class vyxSaveParser {
public:
    using SavePointer = std::shared_ptr<vyxSaveFile>;
    /// The key, the value and the writer's custom data.
    using SetEvent = Event<const std::string&, const Value&, const std::any&>;

    [[clang::no_destroy]] static inline constinit SetEvent PreSetEvent;
    [[clang::no_destroy]] static inline constinit SetEvent PostSetEvent;
    [[clang::no_destroy]] static inline constinit Event<const std::string&, const std::type_info&>
        PreGetEvent;
    [[clang::no_destroy]] static inline constinit Event<const std::string&> DeleteKeyEvent;
    [[clang::no_destroy]] static inline constinit Event<> DeleteAllEvent;

    // Keyed values, with conversion and events

    template <class T>
    static void Set(const std::string& a_key, const T& a_value, const std::any& a_CustomData = {}) {
        SetStored(a_key, GetDictionaryFromObject(a_value), a_CustomData);
    }

    /// An absent key gives the default of `T`.
    template <class T>
    static T GetValue(const std::string& a_key) {
        PreGetEvent(a_key, typeid(T));
        return GetObjectFromDictionary<T>(GetValue(a_key));
    }

    static bool HasKey(const std::string& a_key);
    static bool DeleteKey(const std::string& a_key);
    static void DeleteAll();

    template <class T>
    static Value GetDictionaryFromObject(const T& a_ObjectToParse) {
        return vyxSaveParseMethods::ParseObjectForDict(a_ObjectToParse);
    }

    template <class T>
    static T GetObjectFromDictionary(const Value& a_ObjectToParse) {
        return vyxSaveParseMethods::ParseObjectFromDict<T>(a_ObjectToParse);
    }

    // Stored values, with neither conversion nor events

    static Value GetValue(const std::string& a_key);
    static void SetValue(const std::string& a_key, Value a_value);
    static std::vector<std::string> GetAllKeys();

    // The saves

    static SavePointer GetCurrentSave() { return m_currentSave; }
    /// The new, empty save becomes the current one. Throws when the name is taken.
    static SavePointer CreateSave(const std::string& a_saveName);
    static SavePointer GetSave(std::string_view a_saveName);
    static bool SetCurrentSave(std::string_view a_saveInstanceName);
    /// From the list only: the current save and the files stay.
    static bool DeleteSave(std::string_view a_saveName);

    // The files

    /// Throws on failure, and the old file is then untouched.
    static void SaveBinaryToDisk(const SavePointer& a_fileToSave);
    /// The loaded save takes the argument's place and becomes the current one. False when there is
    /// no file, or a damaged one: that is logged, and the file kept aside.
    static bool LoadFileBinaryFromDisk(SavePointer& a_saveFileToLoad);
    static void SaveJSONtoDisk(const SavePointer& a_fileToSave);
    /// Merges the file into the save. Throws for a file that is not JSON.
    static bool LoadFileJSONfromDisk(const SavePointer& a_saveFileToLoad);
    static std::vector<std::filesystem::directory_entry> GetSavedFileInfo(bool a_Local = false);
    static void DeleteFileFromDisk(const std::string& a_fileNameToRemove);
    static void DeleteFileFromDisk(const SavePointer& a_fileToRemove);

    // Start-up

    /// At file scope: `LUM_AT_LOAD(Core::vyxSaveParser::AddHandler<Backend::SaveSystem>())`. The
    /// handler is made at start-up and lives for the rest of the run.
    template <class Handler>
    static bool AddHandler() {
        return AddHandler([]() -> ISaveSystemHandler* { return new Handler; });
    }
    /// At every start of the game.
    static void InitialiseOnApplicationStart();
    /// What runs when no handler takes over: one save, loaded now and written at quit.
    static void InitialiseDefaultSystem();

private:
    static void SetStored(const std::string& key, const Value& stored, const std::any& customData);
    static vyxSaveFile& Current();
    static bool AddHandler(ISaveSystemHandler* (*create)());
    static void OnApplicationQuitting();

    static inline std::vector<SavePointer> m_saveFiles;
    static inline SavePointer m_currentSave;
};

}
