/*
 * Keeps named blobs and images as files in one folder under the temporary folder. Every read,
 * write and lookup derives its path from the name through GetPathToCachedFile, so the folder
 * itself is the only state. Images take the same route as plain files, with JPEG encoding before
 * the write and decoding after the read. The _Async functions start the matching routine on the
 * shared StaticComponentEvents component and hand the result to a callback.
 */
#include "core/files/vyx_file_cache.h"

#include "core/events/static_component_events.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/web/web.h"

namespace Core::VyxFileCache {

std::filesystem::path GetCacheFolderPath() {
    return Application::GetTemporaryFolder() / "File Cache";
}

std::string GetCachedFileID(std::string_view a_FileName) {
    return Crypto::NameHash(a_FileName);
}

// Changing the hash, the folder or the extension makes files from earlier runs unreachable, as
// they are found by this path alone.
std::filesystem::path GetPathToCachedFile(std::string_view a_FileName) {
    return GetCacheFolderPath() / fmt::format("{}.{}", GetCachedFileID(a_FileName), FILE_EXTENSION);
}

// Tells only that the file exists; reading it can still fail.
bool HasCachedFile(std::string_view a_FileName) {
    return Files::Exists(GetPathToCachedFile(a_FileName));
}

bool CacheFile(std::string_view a_FileName, ByteSpan a_FileData) {
    try {
        Files::WriteAtomically(GetPathToCachedFile(a_FileName), a_FileData);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[VyxFileCache] Exception caught while caching file '{0}': \n{1}", a_FileName,
                   error.what());
        return false;
    }
}

// A plain miss is logged as an error too, so ask HasCachedFile first where a miss is expected.
std::optional<Bytes> GetCachedFile(std::string_view a_FileName) {
    std::optional<Bytes> bytes = Files::ReadBytes(GetPathToCachedFile(a_FileName));
    if (!bytes)
        Log::Error("[VyxFileCache] Exception caught while loading cached file '{0}': \n{1}",
                   a_FileName, "The file is missing or cannot be read.");
    return bytes;
}

// The name is taken by value because the coroutine outlives the call that started it, and a view
// could dangle by the time it resumes. The callback runs after success and failure alike, with
// nullopt for a failure. Its argument is a temporary, so it must copy what it wants to keep.
Routine GetCachedFile_Routine(std::string a_FileName,
                              Action<const std::optional<Bytes>&> a_Callback) {
    const WebCall call = Web::GetOwnFile(Web::FileAddress(GetPathToCachedFile(a_FileName)));
    co_await call;
    const WebReply& reply = call.GetReply();
    if (reply.HasError())
        Log::Error("[VyxFileCache] Error loading file '{}' from cache: \n{}", a_FileName,
                   reply.error);
    a_Callback(reply.HasError() ? std::nullopt : std::optional(ToBytes(reply.body)));
}

void GetCachedFile_Async(std::string a_FileName, Action<const std::optional<Bytes>&> a_Callback) {
    StaticComponentEvents::Instance()->StartRoutine(GetCachedFile_Routine(a_FileName, a_Callback));
}

// JPEG is lossy and has no alpha channel, so the image read back has no transparency and its
// pixels may differ slightly.
bool CacheImage(std::string_view a_ImageName, Ref<Texture> a_Image, int a_Quality) {
    return CacheFile(a_ImageName, a_Image->GetPicture().EncodeJpeg(a_Quality));
}

// Accepts nullopt so that the result of a failed load can be passed straight in. Such a miss
// leaves two log entries, one from the load and one from here, and gives null.
Ref<Texture> GetTextureFromData(const std::optional<Bytes>& a_Data) {
    const Ref<Texture> texture = a_Data ? Texture::Decode(*a_Data) : nullptr;
    if (!texture)
        Log::Error("[VyxFileCache] Could not create a texture from the supplied data.");
    return texture;
}

Ref<Texture> GetCachedImage(std::string_view a_ImageName) {
    return GetTextureFromData(GetCachedFile(a_ImageName));
}

Routine GetCachedImage_Routine(std::string a_ImageName, Action<Ref<Texture>> a_Callback) {
    co_await GetCachedFile_Routine(a_ImageName,
                                   {Forever, [a_Callback](const std::optional<Bytes>& bytes) {
                                        // Without a callback nothing is decoded, as nobody would
                                        // receive the texture and destroy it.
                                        if (a_Callback)
                                            a_Callback(GetTextureFromData(bytes));
                                    }});
}

void GetCachedImage_Async(std::string a_ImageName, Action<Ref<Texture>> a_Callback) {
    StaticComponentEvents::Instance()->StartRoutine(
        GetCachedImage_Routine(a_ImageName, a_Callback));
}

bool ClearCache() {
    std::error_code error;
    // A folder that does not exist is no error, so clearing twice succeeds. After a failure some
    // of the files may already be gone.
    std::filesystem::remove_all(GetCacheFolderPath(), error);
    if (error)
        Log::Error("[VyxFileCache] Failed to clear file cache: \n{0}", error.message());
    else
        Log::Info("[VyxFileCache] File cache cleared successfully.");
    return !error;
}

}
