/*
 * Describes the build assets' fields to the engine, finds the assets by address and keeps the
 * extra records of vyxBuildInfo. Both Instance methods go through LoadOrCreate, which prefers
 * loaded content over a made asset.
 */
#include "core/build_info/vyx_build_info.h"

LUM_DESCRIBE_RECORD(Core::vyxBuildInfo::ExtraData, Fields(key, data))
LUM_DESCRIBE(Core::vyxBuildInfo, Engine::DataAsset,
             Fields(m_ProductName, m_BuildSubFolder, m_BundleVersion, m_FullBuildVersion,
                    m_BundleIdentifier, m_BuildTargetGroupString, m_NetworkVersion,
                    m_VersionControlRevision, m_AndroidBundleVersionCode, m_ExtraDataToInclude,
                    m_OtherDefines, m_ScenesInBuild))
LUM_DESCRIBE(Core::vyxBuildToolConfig, Engine::DataAsset,
             Fields(m_Scene_Blank, m_Scene_PreMainMenu, m_Scene_MainMenu))

namespace Core {
namespace {

/// The content's asset, asked for each time, so that content laid over the game's, as a test's,
/// is seen while it is there; one of its own where the content has none.
template <class T>
Ref<T> LoadOrCreate(std::string_view address) {
    if (const Ref<T> loaded = Assets::TryLoad<T>(address))
        return loaded;
    // One per type T and kept for the whole run, so records added to a made asset are still there
    // at the next call.
    static Ref<T> made;
    if (!made)
        made = CreateAsset<T>();
    return made;
}

}

Ref<vyxBuildInfo> vyxBuildInfo::Instance() {
    return LoadOrCreate<vyxBuildInfo>("vyxBuildInfo");
}

Ref<vyxBuildToolConfig> vyxBuildToolConfig::Instance() {
    return LoadOrCreate<vyxBuildToolConfig>("vyxBuildToolConfig");
}

void vyxBuildInfo::AddExtraData(ExtraData record) {
    // Equality looks at the key alone, so this drops the older record with that key whatever its
    // data; the new one goes to the end.
    std::erase(m_ExtraDataToInclude, record);
    m_ExtraDataToInclude.push_back(std::move(record));
}

const vyxBuildInfo::ExtraData* vyxBuildInfo::FindExtraData(const std::string& key) const {
    const auto found = std::ranges::find(m_ExtraDataToInclude, key, &ExtraData::key);
    if (found != m_ExtraDataToInclude.end())
        return &*found;
    // With no records at all, a miss gives null without an error.
    if (!m_ExtraDataToInclude.empty())
        Log::Error("[vyxBuildInfo] Could not find extra data with key '{}'.", key);
    return nullptr;
}

}
