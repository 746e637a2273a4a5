#pragma once

#include "engine/engine.h"

namespace Core {

/// Fills the version placeholders of path and file-name patterns.
class vyxBuildHelper {
public:
    static constexpr std::string_view BUILD_LOCATION_VERSION_REPLACE = "$v";
    static constexpr std::string_view BUILD_LOCATION_FULL_VERSION_REPLACE = "$fv";
    static constexpr std::string_view BUILD_LOCATION_PLATFORM_REPLACE = "$p";
    static constexpr std::string_view BUILD_LOCATION_ANDROID_BUNDLE_VERSION_CODE_REPLACE = "$abvc";
    static constexpr std::string_view BUILD_LOCATION_REVISION_REPLACE = "$r";
    static constexpr std::string_view BUILD_PRODUCT_NAME_REPLACE = "$n";
    static constexpr std::string_view BUILD_SUB_FOLDER_REPLACE = "$s";

    /// Each puts a fixed word in place of the value, so that the path is the same for every build.
    static inline bool SkipVersionReplaceString = false;
    static inline bool SkipPlatformReplaceString = false;
    static inline bool SkipAndroidBundleVersionCodeReplaceString = false;

    /// With the values of this build.
    static std::string ReplaceStringWithVersionAndPlatform(std::string_view a_SourceString);
    static std::string ReplaceStringWithVersionAndPlatform(
        std::string_view a_SourceString, std::string_view a_VersionString,
        std::string_view a_FullVersionString, std::string_view a_PlatformString,
        std::string_view a_AndroidBundleVersionCodeString, std::string_view a_RevisionString,
        std::string_view a_ProductName, std::string_view a_BuildSubFolder);

    static bool HasDefine(std::string_view a_Define);
    static bool HasSceneInBuild(std::string_view a_SceneName);
};

}
