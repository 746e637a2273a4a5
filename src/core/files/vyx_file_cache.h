#pragma once

#include "engine/engine.h"

namespace Engine {
class Texture;
}

/// Downloaded files, kept in the temporary folder under a hash of their name. A failure is logged
/// and gives false or none. Every texture that it makes belongs to the caller.
namespace Core::VyxFileCache {

using FileCallback = Action<const std::optional<Bytes>&>;
using ImageCallback = Action<Ref<Texture>>;

std::filesystem::path GetPathToCachedFile(std::string_view fileName);
bool HasCachedFile(std::string_view fileName);
/// Replaces an earlier file.
bool CacheFile(std::string_view fileName, ByteSpan data);
/// As a JPEG; `quality` is 1 to 100.
bool CacheImage(std::string_view imageName, Ref<Texture> image, int quality);

std::optional<Bytes> GetCachedFile(std::string_view fileName);
Ref<Texture> GetCachedImage(std::string_view imageName);
Ref<Texture> GetTextureFromData(const std::optional<Bytes>& data);

/// These read without holding up the frame.
Routine GetCachedFile_Routine(std::string fileName, FileCallback callback);
Routine GetCachedImage_Routine(std::string imageName, ImageCallback callback);
void GetCachedFile_Async(std::string fileName, FileCallback callback);
void GetCachedImage_Async(std::string imageName, ImageCallback callback);

void ClearCache();

}
