/*
 * Expands placeholders in path patterns and answers whether the build has a given define or scene.
 * The short overload gathers its values from vyxBuildInfo and passes them to the long one, which
 * does the replacing under the static Skip switches.
 */
#include "core/build_info/vyx_build_helper.h"

#include "core/build_info/vyx_build_info.h"
#include "core/helpers/collection_extensions.h"
#include "engine/base/text.h"

namespace Core {

std::string vyxBuildHelper::ReplaceStringWithVersionAndPlatform(std::string_view a_SourceString) {
    const vyxBuildInfo& build = *vyxBuildInfo::Instance();
    return ReplaceStringWithVersionAndPlatform(
        a_SourceString, "v" + build.GetBundleVersion(), build.GetFullBuildVersion(),
        build.GetBuildTargetGroupString(), build.GetAndroidBundleVersionCode(),
        build.GetVersionControlRevision(), build.GetProductName(), build.GetBuildSubFolder());
}

std::string vyxBuildHelper::ReplaceStringWithVersionAndPlatform(
    std::string_view a_SourceString, std::string_view a_VersionString,
    std::string_view a_FullVersionString, std::string_view a_PlatformString,
    std::string_view a_AndroidBundleVersionCodeString, std::string_view a_RevisionString,
    std::string_view a_ProductName, std::string_view a_BuildSubFolder) {
    std::u32string letters = Utf8::Decode(a_ProductName);
    // White space is removed from the product name alone, so "My Game" becomes "MyGame"; the other
    // values go in as given.
    std::erase_if(letters, &Strings::IsWhiteSpace);
    const std::string productName = Utf8::Encode(letters);

    // The pairs are applied from top to bottom on the same text, so a placeholder inside an
    // inserted value is replaced too if its pair comes later. The separator pairs must stay last:
    // with an empty sub folder, "a/$s/b" first becomes "a//b" and then "a/b".
    const std::pair<std::string_view, std::string_view> replacements[] = {
        {BUILD_LOCATION_VERSION_REPLACE, SkipVersionReplaceString ? "version" : a_VersionString},
        {BUILD_LOCATION_FULL_VERSION_REPLACE,
         SkipVersionReplaceString ? "fullversion" : a_FullVersionString},
        {BUILD_LOCATION_PLATFORM_REPLACE,
         SkipPlatformReplaceString ? "platform" : a_PlatformString},
        {BUILD_LOCATION_ANDROID_BUNDLE_VERSION_CODE_REPLACE,
         SkipAndroidBundleVersionCodeReplaceString ? "AndroidBundleVersionCode"
                                                   : a_AndroidBundleVersionCodeString},
        {BUILD_LOCATION_REVISION_REPLACE, a_RevisionString},
        {BUILD_PRODUCT_NAME_REPLACE, productName},
        {BUILD_SUB_FOLDER_REPLACE, a_BuildSubFolder},
        {"//", "/"},
        {"\\\\", "\\"},
    };
    std::string text(a_SourceString);
    for (const auto& [placeholder, value] : replacements)
        text = Strings::Replace(text, placeholder, value);
    return text;
}

bool vyxBuildHelper::HasDefine(std::string_view a_Define) {
    // An empty name gives false before the build info is asked for.
    return !a_Define.empty() &&
           CollectionExtensions::Contains(vyxBuildInfo::Instance()->GetOtherDefines(), a_Define);
}

bool vyxBuildHelper::HasSceneInBuild(std::string_view a_SceneName) {
    return !a_SceneName.empty() && CollectionExtensions::Contains(
                                       vyxBuildInfo::Instance()->GetScenesInBuild(), a_SceneName);
}

}
