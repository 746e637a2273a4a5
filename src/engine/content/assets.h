#pragma once

#include "engine/content/asset.h"
#include "engine/object/registration.h"
#include "engine/runtime/operation.h"

namespace Engine {

/// Finds and loads the content. An asset is named by its address (its path under `content/`
/// without the endings), or by the further `address:` that its file gives. A group is a folder, the
/// start of such an address, or one of a file's `labels:`. The wanted type picks the file, so
/// "props/chest" can be a mesh and a template.
class Assets {
public:
    /// At once. None, with an error logged, when there is no such asset.
    template <class T>
    static Ref<T> Load(std::string_view address) {
        return Load(T::StaticType(), address, true).template As<T>();
    }

    /// None, in silence, when there is no such asset.
    template <class T>
    static Ref<T> TryLoad(std::string_view address) {
        return Load(T::StaticType(), address, false).template As<T>();
    }

    /// Everything of that type in the group, by address.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view group) {
        std::vector<Ref<T>> assets;
        for (const Ref<Asset>& asset : LoadAll(T::StaticType(), group))
            assets.push_back(asset.As<T>());
        return assets;
    }

    /// Finishes in the next frame; fails, without a log line, when there is no such asset.
    template <class T>
    static Engine::Load<T> LoadLater(std::string_view address) {
        return Engine::Load<T>(LoadLater(T::StaticType(), address, false));
    }

    /// Finishes in the next frame; fails when the group holds nothing of that type.
    template <class T>
    static Engine::Load<T> LoadAllLater(std::string_view group) {
        return Engine::Load<T>(LoadLater(T::StaticType(), group, true));
    }

    /// As `LoadAllLater`, but done before it returns, for content wanted at once.
    template <class T>
    static Engine::Load<T> LoadAllNow(std::string_view group) {
        return Engine::Load<T>(LoadNow(T::StaticType(), group, true));
    }

    template <class T>
    static bool Exists(std::string_view address) {
        return Exists(T::StaticType(), address);
    }

    /// The addresses in a group, without loading anything. "" is the whole content.
    template <class T>
    static std::vector<std::string> List(std::string_view group) {
        return List(T::StaticType(), group);
    }

    static Ref<Asset> Load(const Type& type, std::string_view address, bool reportMissing);
    /// As `Load` in silence, for a reference that content makes: an asset whose type reads its
    /// file when first used is made, but its file is read only when it asks for it.
    static Ref<Asset> Refer(const Type& type, std::string_view address);
    static std::vector<Ref<Asset>> LoadAll(const Type& type, std::string_view group);
    static Operation LoadLater(const Type& type, std::string_view address, bool isGroup);
    static Operation LoadNow(const Type& type, std::string_view address, bool isGroup);
    static bool Exists(const Type& type, std::string_view address);
    static std::vector<std::string> List(const Type& type, std::string_view group);

    /// Destroys a loaded asset and forgets it, so that the next load reads its file again. For
    /// content that only its loader shows; an asset made in code is simply destroyed.
    static void Unload(Ref<Asset> asset);
    /// Gives an asset that code has made an address.
    static void Register(std::string address, Ref<Asset> asset);
    static Ref<Asset> Create(const Type& type);
    /// A new asset with the same declared fields.
    static Ref<Asset> Duplicate(const Asset& original);
    /// From a map or list that stands in place of a reference. `class:` may name a subclass.
    static Ref<Asset> ReadInPlace(const Type& type, const Node& node);
    /// The parsed YAML file of an asset. Fails at `address` when there is none.
    static const Node& GetSource(const Type& type, const Node& address);

    /// Each pattern is a file ending (".mesh.yaml", ".png") or an address prefix ("emoji:").
    static bool AddFileKind(const Type& (*type)(), std::initializer_list<const char*> patterns);
    /// Assets of this type, and of its subclasses, that content refers to read their files only
    /// when they call `ReadIfUnread`; any other load reads them at once.
    static bool ReadWhenUsed(const Type& (*type)());
    /// Loads every file of a known kind, as each type that it can be.
    static std::vector<Ref<Asset>> LoadEverything();

private:
    static Ref<Asset> Open(const struct CatalogueEntry& entry, bool readNow = true);
    static void Fill(const CatalogueEntry& entry, Asset& asset);
    static Ref<Asset> Generate(const Type& type, std::string_view address);
    static Asset& CreateFor(const Type& type, const Node& node);
    static void DisableAll();

    friend class Application;
    friend class Asset;
};

/// Lives until it is given to `Destroy`.
template <class T>
Ref<T> CreateAsset() {
    return Assets::Create(T::StaticType()).template As<T>();
}

/// Is destroyed once `owner` is gone.
template <class T>
Ref<T> CreateAsset(Ref<Tracked> owner) {
    const Ref<T> asset = CreateAsset<T>();
    DestroyWith(owner, asset);
    return asset;
}

}

/// At file scope: `LUM_ASSET_READ_WHEN_USED(Ui::Screen)`, for a type that calls `ReadIfUnread`
/// wherever it uses what its file gives.
#define LUM_ASSET_READ_WHEN_USED(Class)                                                            \
    LUM_AT_LOAD(::Engine::Assets::ReadWhenUsed(&Class::StaticType))

/// At file scope: `LUM_ASSET_FILES(Engine::Sprite, ".png", ".svg", "emoji:")`.
#define LUM_ASSET_FILES(Class, ...)                                                                \
    LUM_AT_LOAD(::Engine::Assets::AddFileKind(&Class::StaticType, {__VA_ARGS__}))
