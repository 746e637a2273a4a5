/*
 * Runs batches of asset requests as routines on a host component and keeps the results by id.
 * LoadAll starts one Run for each queued request; Run awaits the Fetch of the concrete loader,
 * reports the id and counts the batch down. The loaders differ in Fetch: one reads the game's
 * content, one narrows that to a bundle's folder, and one downloads and decodes. A request that
 * fails still finishes and stores an empty entry, so a batch completes even when some assets are
 * absent.
 */
#include "minigames/framework/loading/asset_loaders.h"

#include "engine/base/json.h"

namespace Dudu {

namespace {

// The headers go only with a web address; a file of the game's own is read without them.
WebCall Request(std::string path, WebHeaders headers) {
    if (Web::IsHttpAddress(path))
        return Web::Send({.url = std::move(path), .headers = std::move(headers)});
    return Web::GetOwnFile(std::move(path));
}

}

void AssetLoader::LoadAll(Action<> onComplete) {
    std::erase_if(currentRequests, [](const auto& entry) { return !entry.second.IsRunning(); });
    // With no request there is no Run to count down, so completion has to be reported here.
    if (loadRequests.empty()) {
        onComplete();
        return;
    }
    // Each call has its own count, so batches that overlap complete separately. A stopped request
    // never lowers it, and its batch then never calls onComplete.
    const auto left = std::make_shared<size_t>(loadRequests.size());
    // Works on a copy, so a callback may change the queue. The queue itself is not emptied:
    // without ClearPaths the next LoadAll requests the same assets again.
    for (const LoadRequestItem& request : std::vector(loadRequests)) {
        currentRequests.emplace(request.id, source->StartRoutine(Run(request, left, onComplete)));
    }
}

Routine AssetLoader::Run(LoadRequestItem request, std::shared_ptr<size_t> left,
                         Action<> onComplete) {
    co_await Fetch(request);
    onFileLoadCompleted(request.id);
    if (--*left == 0)
        onComplete();
}

void AssetLoader::Unload(const std::string& id) {
    // The same id can be loading more than once, so this takes out and stops one routine after
    // another until none is left.
    while (const auto running = currentRequests.extract(id)) {
        running.mapped().Stop();
    }
    loadedAssets.erase(id);
}

void AssetLoader::UnloadAll() {
    for (const auto& [id, routine] : std::exchange(currentRequests, {})) {
        routine.Stop();
    }
    loadedAssets.clear();
}

Routine ResourcesLoader::Fetch(LoadRequestItem request) {
    std::ranges::replace(request.path, '\\', '/');
    co_await NextFrame();
    loadedAssets[request.id] = Assets::Load(*request.assetType, request.path, false);
}

AssetBundleLoader::AssetBundleLoader(std::string path, Ref<Behaviour> host, bool autoLoad)
    : ResourcesLoader(host), bundlePath(std::move(path)) {
    if (autoLoad)
        Load();
}

bool AssetBundleLoader::Load() {
    // A bundle counts as present only if its folder lists at least one asset.
    m_IsOpen = !Assets::List<Asset>(bundlePath).empty();
    if (!m_IsOpen)
        Log::Error("Could not load Asset Bundle : {}", bundlePath);
    return m_IsOpen;
}

void AssetBundleLoader::UnloadAll() {
    // Closes the bundle too, so later requests find nothing until Load is called again.
    Unload();
    AssetLoader::UnloadAll();
}

Routine AssetBundleLoader::Fetch(LoadRequestItem request) {
    // Keeps what follows the last separator: "icons/star" gives "star". With no separator, npos +
    // 1 wraps to 0 and the whole path is the name.
    const std::string name = request.path.substr(request.path.find_last_of("/\\") + 1);
    request.path = bundlePath + "/" + name;
    if (m_IsOpen)
        co_await ResourcesLoader::Fetch(request);
    // Looking the id up with [] adds an empty entry if there is none, so HasAsset is also true for
    // a request made while the bundle is closed.
    if (!loadedAssets[request.id])
        Log::Error("Could not load asset from bundle : {}", name);
}

void StreamingAssetsLoader::AddPath(std::string id, std::string path, ContentType type) {
    loadRequests.push_back(
        {std::move(id), std::move(path),
         type == ContentType::TEXTURE ? &Texture::StaticType() : &AudioClip::StaticType()});
}

Routine StreamingAssetsLoader::Fetch(LoadRequestItem request) {
    Ref<Asset> result;
    // The reference to result stays valid because this routine waits for the load to end. No error
    // callback is passed, so a failure just leaves result empty.
    const auto keep = [&result](auto asset) { result = asset; };
    if (request.assetType == &Texture::StaticType())
        co_await LoadTexture(request.path, {this, keep});
    else
        co_await LoadAudioClip(request.path, {this, keep});
    if (result)
        DestroyWith(source, result);
    loadedAssets[request.id] = result;
}

// A failed request and a failed decoding both end in error, so a load that runs to its end calls
// either onComplete or onError, not both.
template <class T>
Routine StreamingAssetsLoader::LoadMedia(std::string path, Ref<T> (*decode)(ByteSpan),
                                         Action<Ref<T>> onComplete, ErrorAction onError,
                                         WebHeaders headers) {
    const WebCall call = Request(path, headers);
    co_await call;
    std::string error = call.GetReply().error;
    if (error.empty()) {
        if (const Ref<T> asset = decode(ViewAsBytes(call.GetReply().body))) {
            onComplete(asset);
            co_return;
        }
        error = "Could not decode " + path;
    }
    if (isLoggingEnabled)
        Log::Info("{}", error);
    onError(error);
}

Routine StreamingAssetsLoader::LoadTexture(std::string path, Action<Ref<Texture>> onComplete,
                                           ErrorAction onError, WebHeaders headers) {
    return LoadMedia<Texture>(std::move(path), Texture::Decode, onComplete, onError,
                              std::move(headers));
}

Routine StreamingAssetsLoader::LoadAudioClip(std::string path, Action<Ref<AudioClip>> onComplete,
                                             ErrorAction onError, WebHeaders headers) {
    // LoadMedia takes a plain function pointer, which a lambda converts to only while it captures
    // nothing.
    const auto decode = [](ByteSpan bytes) { return AudioClip::FromBytes(bytes); };
    return LoadMedia<AudioClip>(std::move(path), decode, onComplete, onError, std::move(headers));
}

Routine StreamingAssetsLoader::LoadDocument(std::string path, Parser parse, ErrorAction onError,
                                            WebHeaders headers) {
    const WebCall call = Request(path, headers);
    co_await call;
    const WebReply& reply = call.GetReply();
    // The parsed record is delivered outside the try block, so a JsonError thrown by the receiver
    // is not taken for a fault in this document.
    std::function<void()> deliver;
    try {
        if (reply.error.empty())
            deliver = parse(reply.body);
    } catch (const JsonError& error) {
        if (isLoggingEnabled)
            Log::Error("Parsing JSON error : {} : {}: {}", path, reply.body, error.what());
    }
    if (deliver) {
        deliver();
        co_return;
    }
    // Reached when the request failed or the body did not parse. In the second case reply.error is
    // empty, and the body kept here tells what arrived.
    lastErrorResponse = reply.body;
    if (isLoggingEnabled)
        Log::Info("{}{}", reply.error.empty() ? "" : "Loading Error Message: ", reply.body);
    onError(reply.error);
}

}
