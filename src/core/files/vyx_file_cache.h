#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

/// Downloaded files, kept between runs under the hash of a name. A failure is logged and gives a
/// neutral result. The textures that it makes are the caller's to destroy.
namespace Core::VyxFileCache {

constexpr std::string_view FILE_EXTENSION = "dat";

std::filesystem::path GetCacheFolderPath();
std::string GetCachedFileID(std::string_view a_FileName);
std::filesystem::path GetPathToCachedFile(std::string_view a_FileName);

bool HasCachedFile(std::string_view a_FileName);
bool CacheFile(std::string_view a_FileName, ByteSpan a_FileData);
std::optional<Bytes> GetCachedFile(std::string_view a_FileName);
Routine GetCachedFile_Routine(std::string a_FileName,
                              Action<const std::optional<Bytes>&> a_Callback);
void GetCachedFile_Async(std::string a_FileName, Action<const std::optional<Bytes>&> a_Callback);

/// As JPEG.
bool CacheImage(std::string_view a_ImageName, Ref<Texture> a_Image, int a_Quality);
Ref<Texture> GetTextureFromData(const std::optional<Bytes>& a_Data);
Ref<Texture> GetCachedImage(std::string_view a_ImageName);
Routine GetCachedImage_Routine(std::string a_ImageName, Action<Ref<Texture>> a_Callback);
void GetCachedImage_Async(std::string a_ImageName, Action<Ref<Texture>> a_Callback);

/// Whether the cache is empty now.
bool ClearCache();

}
