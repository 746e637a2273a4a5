/*
 * Holds what the build recorded about itself, along with extra data stored as JSON under text
 * keys, and the names of standard scenes. Typed extra data is turned into JSON by the public
 * AddExtraData and back by GetExtraData, while the private methods work on the stored records.
 */
#pragma once

#include "engine/engine.h"

namespace Core {

/// What the running game is. The build writes the asset.
class vyxBuildInfo : public DataAsset {
public:
    struct ExtraData {
        std::string key;
        /// JSON.
        std::string data;

        // Compares keys only, which lets AddExtraData replace a record by erasing its equal. Two
        // records with different data still count as equal.
        bool operator==(const ExtraData& other) const { return key == other.key; }

        LUM_RECORD(ExtraData)
    };

    /// An empty one when the asset is missing.
    static Ref<vyxBuildInfo> Instance();

    // The getters return references into the asset, so a caller must not keep one longer than the
    // asset itself.
    const std::string& GetProductName() const { return m_ProductName; }
    const std::string& GetBuildSubFolder() const { return m_BuildSubFolder; }
    const std::string& GetBundleVersion() const { return m_BundleVersion; }
    const std::string& GetFullBuildVersion() const { return m_FullBuildVersion; }
    const std::string& GetBundleIdentifier() const { return m_BundleIdentifier; }
    const std::string& GetBuildTargetGroupString() const { return m_BuildTargetGroupString; }
    const std::string& GetNetworkVersion() const { return m_NetworkVersion; }
    const std::string& GetVersionControlRevision() const { return m_VersionControlRevision; }
    const std::string& GetAndroidBundleVersionCode() const { return m_AndroidBundleVersionCode; }
    const std::vector<std::string>& GetOtherDefines() const { return m_OtherDefines; }
    const std::vector<std::string>& GetScenesInBuild() const { return m_ScenesInBuild; }

    template <class T>
    void AddExtraData(const std::string& a_Key, const T& a_Data) {
        // The braces build an ExtraData, which selects the private overload taking one record.
        AddExtraData({a_Key, ToJson(a_Data, JsonStyle::General)});
    }

    /// The default of `T`, with an error logged, when the key is unknown or holds something else.
    template <class T>
    T GetExtraData(const std::string& a_Key) const {
        const ExtraData* record = FindExtraData(a_Key);
        // A missing record yields an engaged T{}, so the error below is reached only when a record
        // exists and its JSON does not convert. That is what makes reading record->data there
        // possible.
        const std::optional<T> value = record ? TryFromJson<T>(record->data) : T{};
        if (!value)
            Log::Error("[vyxBuildInfo] Could not convert object '{}' with value [{}] to type {}.",
                       a_Key, record->data, NameOfType(typeid(T)));
        return value.value_or(T{});
    }

private:
    void AddExtraData(ExtraData record);
    // The pointer leads into m_ExtraDataToInclude, so adding a record may invalidate it.
    const ExtraData* FindExtraData(const std::string& key) const;

    // These fields are listed by name in the LUM_DESCRIBE of the source file, so a renamed field
    // must be renamed there too.
    std::string m_ProductName;
    std::string m_BuildSubFolder;
    std::string m_BundleVersion;
    std::string m_FullBuildVersion;
    std::string m_BundleIdentifier;
    std::string m_BuildTargetGroupString;
    std::string m_NetworkVersion;
    std::string m_VersionControlRevision;
    std::string m_AndroidBundleVersionCode;
    // AddExtraData keeps one record per key, the latest added at the end.
    std::vector<ExtraData> m_ExtraDataToInclude;
    std::vector<std::string> m_OtherDefines;
    std::vector<std::string> m_ScenesInBuild;

    LUM_TYPE(vyxBuildInfo)
};

/// The names of three standard scenes.
class vyxBuildToolConfig : public DataAsset {
public:
    /// One with the defaults when the asset is missing.
    static Ref<vyxBuildToolConfig> Instance();

    const std::string& GetSceneBlank() const { return m_Scene_Blank; }
    const std::string& GetScenePreMainMenu() const { return m_Scene_PreMainMenu; }
    const std::string& GetSceneMainMenu() const { return m_Scene_MainMenu; }

private:
    // These values stand when Instance has to make the asset itself.
    std::string m_Scene_Blank = "scBlankScene";
    std::string m_Scene_PreMainMenu = "scPreMainMenu";
    std::string m_Scene_MainMenu = "scMainMenu";

    LUM_TYPE(vyxBuildToolConfig)
};

}
