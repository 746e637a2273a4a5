#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/object/record_json.h"
#include "engine/render/texture.h"
#include "engine/web/web.h"

namespace Dudu {

/// Fetches a batch of assets, each under an id, in routines on the component that owns it.
class AssetLoader : public Tracked {
public:
    /// Given the id of each request that finishes, found or not.
    Action<std::string> onFileLoadCompleted;

    virtual ~AssetLoader() = default;

    /// What is loading or loaded stays.
    void ClearPaths() { loadRequests.clear(); }
    /// Starts every queued request.
    void LoadAll(Action<> onComplete = {});
    /// A request that is stopped never reports.
    void Unload(const std::string& id);
    virtual void UnloadAll();

    /// Also for a request that found nothing.
    bool HasAsset(const std::string& id) const { return loadedAssets.contains(id); }
    /// None when it is of another type. Throws for an id that is not stored.
    template <class T>
    Ref<T> GetAsset(const std::string& id) const {
        return loadedAssets.at(id).template As<T>();
    }

protected:
    struct LoadRequestItem {
        std::string id;
        std::string path;
        const Type* assetType = nullptr;
    };

    explicit AssetLoader(Ref<Behaviour> host) : source(host) {}

    /// Gets one asset, or none, into `loadedAssets`.
    virtual Routine Fetch(LoadRequestItem request) = 0;

    std::vector<LoadRequestItem> loadRequests;
    std::map<std::string, Ref<Asset>> loadedAssets;
    Ref<Behaviour> source;

private:
    Routine Run(LoadRequestItem request, std::shared_ptr<size_t> left, Action<> onComplete);

    std::multimap<std::string, RoutineHandle> currentRequests;
};

/// Loads from the game's content. A path may part its folders with `\` as well as `/`.
class ResourcesLoader : public AssetLoader {
public:
    explicit ResourcesLoader(Ref<Behaviour> host) : AssetLoader(host) {}

    template <class T>
    void AddPath(std::string id, std::string path) {
        loadRequests.push_back({std::move(id), std::move(path), &T::StaticType()});
    }

protected:
    Routine Fetch(LoadRequestItem request) override;
};

/// Loads by file name from a bundle, which is one folder of the content.
class AssetBundleLoader : public ResourcesLoader {
public:
    std::string bundlePath;

    AssetBundleLoader(std::string path, Ref<Behaviour> host, bool autoLoad = true);

    /// Opens the bundle; logs an error when it is not there.
    bool Load();
    void Unload() { m_IsOpen = false; }
    using AssetLoader::Unload;
    void UnloadAll() override;

private:
    Routine Fetch(LoadRequestItem request) override;

    bool m_IsOpen = false;
};

/// Loads pictures, sounds and JSON from the game's own files or the web. Never give it a path that
/// came from outside the game.
class StreamingAssetsLoader : public AssetLoader {
public:
    enum class ContentType { TEXTURE = 0, AUDIO = 1 };
    using ErrorAction = Action<std::string>;

    bool isLoggingEnabled = false;
    /// The body of the last JSON document that failed.
    std::string lastErrorResponse;

    explicit StreamingAssetsLoader(Ref<Behaviour> host) : AssetLoader(host) {}

    void AddPath(std::string id, std::string path, ContentType type);

    // The caller starts these routines, and owns what they deliver.
    Routine LoadTexture(std::string path, Action<Ref<Texture>> onComplete = {},
                        ErrorAction onError = {}, WebHeaders headers = {});
    Routine LoadAudioClip(std::string path, Action<Ref<AudioClip>> onComplete = {},
                          ErrorAction onError = {}, WebHeaders headers = {});
    template <class T>
    Routine LoadJson(std::string path, Action<T> onComplete, ErrorAction onError = {},
                     WebHeaders headers = {}) {
        const auto parse = [onComplete](const std::string& body) -> std::function<void()> {
            return [onComplete, record = FromJson<T>(body)] { onComplete(record); };
        };
        return LoadDocument(std::move(path), parse, onError, std::move(headers));
    }

private:
    /// Throws `JsonError`, or gives the call that delivers the record.
    using Parser = std::function<std::function<void()>(const std::string&)>;

    Routine Fetch(LoadRequestItem request) override;
    Routine LoadDocument(std::string path, Parser parse, ErrorAction onError, WebHeaders headers);
    template <class T>
    Routine LoadMedia(std::string path, Ref<T> (*decode)(ByteSpan), Action<Ref<T>> onComplete,
                      ErrorAction onError, WebHeaders headers);
};

}
