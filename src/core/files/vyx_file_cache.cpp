#include "core/files/vyx_file_cache.h"

#include "core/events/static_component_events.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "engine/web/web.h"

namespace Core::VyxFileCache {

namespace {

std::filesystem::path CacheFolderPath() {
    return Application::GetTemporaryFolder() / "File Cache";
}

}

std::filesystem::path GetPathToCachedFile(std::string_view fileName) {
    return CacheFolderPath() / (Crypto::NameHash(fileName) + ".dat");
}

bool HasCachedFile(std::string_view fileName) {
    return Files::Exists(GetPathToCachedFile(fileName));
}

bool CacheFile(std::string_view fileName, ByteSpan data) {
    try {
        Files::WriteAtomically(GetPathToCachedFile(fileName), data);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("[VyxFileCache] Exception caught while caching file '{}': \n{}", fileName,
                   error.what());
        return false;
    }
}

bool CacheImage(std::string_view imageName, Ref<Texture> image, int quality) {
    return CacheFile(imageName, image->GetPicture().EncodeJpeg(quality));
}

std::optional<Bytes> GetCachedFile(std::string_view fileName) {
    std::optional<Bytes> data = Files::ReadBytes(GetPathToCachedFile(fileName));
    if (!data) {
        Log::Error("[VyxFileCache] Exception caught while loading cached file '{}': \n{}", fileName,
                   "The file is missing or cannot be read");
    }
    return data;
}

Ref<Texture> GetCachedImage(std::string_view imageName) {
    return GetTextureFromData(GetCachedFile(imageName));
}

Ref<Texture> GetTextureFromData(const std::optional<Bytes>& data) {
    const Ref<Texture> texture = data ? Texture::Decode(*data) : nullptr;
    if (!texture)
        Log::Error("[VyxFileCache] Could not create a texture from the supplied data.");
    return texture;
}

Routine GetCachedFile_Routine(std::string fileName, FileCallback callback) {
    const WebCall read = Web::GetOwnFile(Web::FileAddress(GetPathToCachedFile(fileName)));
    co_await read;
    const WebReply& reply = read.GetReply();
    if (reply.HasError())
        Log::Error("[VyxFileCache] Error loading file '{}' from cache: \n{}", fileName,
                   reply.error);
    callback(reply.HasError() ? std::nullopt : std::optional(ToBytes(reply.body)));
}

Routine GetCachedImage_Routine(std::string imageName, ImageCallback callback) {
    const auto decode = [callback](const std::optional<Bytes>& data) {
        if (callback)
            callback(GetTextureFromData(data));
    };
    co_await GetCachedFile_Routine(imageName, {Forever, decode});
}

void GetCachedFile_Async(std::string fileName, FileCallback callback) {
    StaticComponentEvents::Instance()->StartRoutine(GetCachedFile_Routine(fileName, callback));
}

void GetCachedImage_Async(std::string imageName, ImageCallback callback) {
    StaticComponentEvents::Instance()->StartRoutine(GetCachedImage_Routine(imageName, callback));
}

void ClearCache() {
    std::error_code error;
    if (std::filesystem::remove_all(CacheFolderPath(), error) > 0 && !error)
        Log::Info("[VyxFileCache] File cache cleared successfully.");
    else
        Log::Error("[VyxFileCache] Failed to clear file cache: \n{}",
                   error ? error.message() : "The folder does not exist");
}

}
