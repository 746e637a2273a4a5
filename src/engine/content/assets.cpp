#include "engine/content/assets.h"

#include "engine/content/catalogue.h"
#include "engine/content/holding.h"
#include "engine/content/reader.h"
#include "engine/content/template.h"
#include "engine/object/census.h"
#include "engine/object/describe.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"

LUM_DESCRIBE(Engine::Asset, Engine::Object, Watched(m_Name, m_Address))
LUM_DESCRIBE(Engine::DataAsset, Engine::Asset)
LUM_ASSET_FILES(Engine::DataAsset, ".asset.yaml")

namespace Engine {
namespace {

struct PendingLoad {
    Operation operation;
    const Type* type;
    std::string address;
    bool isGroup;
};

/// Registered and generated assets.
std::multimap<std::string, Ref<Asset>, std::less<>> WithoutFile;
std::vector<Ref<DataAsset>> EnabledDataAssets;
/// Loads asked for and not yet made. Those that the program leaves unfinished drop their callbacks.
struct PendingLoadList : std::vector<PendingLoad> {
    ~PendingLoadList() {
        for (const PendingLoad& load : *this)
            load.operation.Abandon();
    }
};
PendingLoadList PendingLoads;
/// The types whose files wait until their assets are used, when content refers to them.
std::vector<const Type& (*)()> ReadWhenUsedTypes;
/// Files whose reading broke off. Their assets stay, blank, for those who already refer to them.
std::set<std::string> UnreadableFiles;

/// An asset that the content gave, and what holds it.
struct Held {
    ObjectId id;
    /// The file that it was read from; none for one written in place or made from its address.
    const CatalogueEntry* entry = nullptr;
    /// What it asked for while it was read or while its tree was built.
    std::vector<ObjectId> uses;
    /// The last that asked for it, so that what asks again and again is noted once.
    ObjectId lastUser;
    /// Asked for by code outside any reading, or by what lasts: it stays for the run.
    bool lasts = false;
};

/// By slot in the table of living things.
std::unordered_map<uint32_t, Held> FromContent;
/// The template or scene file whose tree each root of a tree is in, by the root's slot.
std::unordered_map<uint32_t, std::pair<ObjectId, ObjectId>> TreeOfRoot;
/// The assets being read, the innermost last: what they ask for belongs to them.
std::vector<ObjectId> Reading;

Held* HeldOf(ObjectId id) {
    const auto found = FromContent.find(id.slot);
    return found != FromContent.end() && found->second.id == id ? &found->second : nullptr;
}

/// What is being read now holds `asset`. What code asks for by itself, outside any reading, lasts
/// for the run: code keeps what it loads where no walk can see it.
void Note(const Ref<Asset>& asset) {
    Held* const held = asset ? HeldOf(asset.GetObjectId()) : nullptr;
    // A scene's file is held by its open scenes alone.
    if (!held || held->lasts || asset->GetType().IsA(SceneFile::StaticType()))
        return;
    const ObjectId user = Reading.empty() ? ObjectId() : Reading.back();
    if (user == held->id || (user.slot && user == held->lastUser))
        return;
    Held* const holder = HeldOf(user);
    if (!holder || holder->lasts) {
        held->lasts = true;
        return;
    }
    held->lastUser = user;
    holder->uses.push_back(held->id);
}

/// The tree asset that an object or component of a tree lies in; none for anything else.
ObjectId TreeAround(const Tracked& thing) {
    const auto* object = dynamic_cast<const SceneObject*>(&thing);
    if (const auto* component = dynamic_cast<const Component*>(&thing))
        object = component->GetObject().operator->();
    if (!object || object->GetScene())
        return {};
    const Ref<SceneObject> root = object->GetRoot();
    const auto found = TreeOfRoot.find(root.GetObjectId().slot);
    return found != TreeOfRoot.end() && found->second.first == root.GetObjectId()
               ? found->second.second
               : ObjectId();
}

/// Adds what `object` refers to by its declared fields, and what it holds besides.
void AddUsedBy(const Object& object, std::vector<ObjectId>& into) {
    Detail::AddReferencesIn(object.GetType(), AddressOf(object), into);
    object.AddHeld(into);
}

/// What `open` holds of what the content gave, and all that that holds in turn, by slot. An asset
/// that code destroyed holds nothing, though the content still lists it until what is unused goes.
std::set<uint32_t> HeldBy(std::vector<ObjectId> open) {
    std::set<uint32_t> kept;
    while (!open.empty()) {
        const ObjectId id = open.back();
        open.pop_back();
        Held* const held = id.Find() ? HeldOf(id) : nullptr;
        if (!held) {
            // What refers into a template's tree holds the template.
            if (const Tracked* thing = id.Find())
                open.push_back(TreeAround(*thing));
            continue;
        }
        if (!kept.insert(id.slot).second)
            continue;
        std::erase_if(held->uses, [](ObjectId used) { return !used.Find(); });
        open.insert(open.end(), held->uses.begin(), held->uses.end());
        AddUsedBy(dynamic_cast<const Asset&>(*id.Find()), open);
    }
    return kept;
}

/// What lasts for the run.
std::vector<ObjectId> Lasting() {
    std::vector<ObjectId> lasting;
    for (const auto& [slot, held] : FromContent) {
        if (held.lasts)
            lasting.push_back(held.id);
    }
    return lasting;
}

/// What holds what the content gave: the open scenes' files, what lasts, and what the living
/// objects of open scenes and the assets made in code refer to by their declared fields or hold
/// besides.
std::vector<ObjectId> Holders(const std::vector<Ref<Asset>>& openFiles) {
    std::vector<ObjectId> open = Lasting();
    for (const Ref<Asset>& file : openFiles)
        open.push_back(file.GetObjectId());
    for (uint32_t slot = 1; slot < Detail::SlotsHandedOut(); ++slot) {
        const auto* object = dynamic_cast<const Object*>(Detail::Slots[slot].tenant);
        // One that is doomed still runs its last hooks at the end of the frame; an asset has none,
        // and what it shows until then keeps its pixels.
        if (!object || dynamic_cast<const SceneObject*>(object) || HeldOf(object->GetObjectId()) ||
            (object->IsDoomed() && dynamic_cast<const Asset*>(object)))
            continue;
        if (const auto* component = dynamic_cast<const Component*>(object);
            component && !component->GetObject()->GetScene())
            continue;
        AddUsedBy(*object, open);
    }
    return open;
}

void GiveToContent(const Asset& asset, const CatalogueEntry* entry) {
    FromContent[asset.GetObjectId().slot] = {.id = asset.GetObjectId(), .entry = entry};
}

Ref<Asset> FindWithoutFile(const Type& type, std::string_view address) {
    for (auto [at, end] = WithoutFile.equal_range(address); at != end; ++at) {
        if (at->second && at->second->GetType().IsA(type))
            return at->second;
    }
    return {};
}

const Catalogue::Kind* FindGenerator(const Type& type, std::string_view address) {
    for (const Catalogue::Kind& kind : Catalogue::Kinds()) {
        if (kind.pattern.ends_with(':') && address.starts_with(kind.pattern) &&
            kind.type().IsA(type))
            return &kind;
    }
    return nullptr;
}

/// Faults in content are logged as they stand: they begin with their file and line.
template <class F>
void Reporting(const std::string& where, F&& read) {
    try {
        read();
    } catch (const ContentError& error) {
        Log::Error(error.what());
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    }
}

int64_t FileSize(const Asset& asset) {
    const CatalogueEntry* entry = Catalogue::Find(asset.GetType(), asset.GetAddress());
    std::error_code error;
    const int64_t size = entry ? std::filesystem::file_size(entry->GetFile(), error) : 0;
    return error ? 0 : size;
}

/// The type of a file that may wait until its asset is used, or none.
const Type* WaitingType(const CatalogueEntry& entry) {
    if (!entry.IsYaml() || entry.className.empty())
        return nullptr;
    const Type* named = Type::Find(entry.className);
    if (!named || !named->CanCreate() || !named->IsA(*entry.kind))
        return nullptr;
    for (const auto type : ReadWhenUsedTypes) {
        if (named->IsA(type()))
            return named;
    }
    return nullptr;
}

bool IsUnreadable(const Ref<Asset>& asset) {
    const CatalogueEntry* entry = Catalogue::Find(asset->GetType(), asset->GetAddress());
    return entry && UnreadableFiles.contains(entry->fileName);
}

void Finish(const PendingLoad& load) {
    std::vector<Ref<Asset>> assets;
    if (load.isGroup)
        assets = Assets::LoadAll(*load.type, load.address);
    else if (const Ref<Asset> asset = Assets::Load(*load.type, load.address, false))
        assets = {asset};
    const bool isDamaged = std::erase_if(assets, IsUnreadable) > 0;
    if (assets.empty()) {
        load.operation.Fail(fmt::format("There is no {}{} '{}'.", isDamaged ? "readable " : "",
                                        load.type->GetName(), load.address));
        return;
    }
    int64_t size = 0;
    for (const Ref<Asset>& asset : assets)
        size += FileSize(*asset);
    load.operation.SetProgress(1, size);
    load.operation.Succeed({assets.begin(), assets.end()});
}

void FinishPendingLoads() {
    for (const PendingLoad& load : std::exchange(PendingLoads, {}))
        Finish(load);
}

}

LUM_FRAME_STEP(Receive, &FinishPendingLoads)

void Detail::NoteTree(const Asset& tree, const SceneObject& holder) {
    for (const Ref<SceneObject>& root : holder.GetChildren())
        TreeOfRoot[root.GetObjectId().slot] = {root.GetObjectId(), tree.GetObjectId()};
}

Detail::ReadingFor::ReadingFor(const Asset& asset) {
    Reading.push_back(asset.GetObjectId());
}

Detail::ReadingFor::~ReadingFor() {
    Reading.pop_back();
}

void Detail::LetUnusedContentGo(const std::vector<Ref<Asset>>& openFiles) {
    // What was made for what has closed, as a renderer's copy of its material, goes with it.
    DoomOrphans();
    std::erase_if(FromContent, [](const auto& held) { return !held.second.id.Find(); });
    std::erase_if(TreeOfRoot, [](const auto& root) { return !root.second.first.Find(); });
    const std::set<uint32_t> kept = HeldBy(Holders(openFiles));
    std::vector<Ref<Asset>> unused;
    for (auto held = FromContent.begin(); held != FromContent.end();) {
        if (kept.contains(held->first)) {
            ++held;
            continue;
        }
        const Ref<Asset> asset = dynamic_cast<Asset*>(held->second.id.Find());
        if (const CatalogueEntry* entry = held->second.entry; entry && entry->loaded == asset)
            entry->loaded = {};
        for (auto [at, end] = WithoutFile.equal_range(asset->GetAddress()); at != end; ++at) {
            if (at->second == asset) {
                WithoutFile.erase(at);
                break;
            }
        }
        unused.push_back(asset);
        held = FromContent.erase(held);
    }
    for (const Ref<Asset>& asset : unused)
        DestroyNow(asset);
}

std::map<std::string, int> Detail::CountContentAssets(bool onlyLasting) {
    std::vector<Ref<Asset>> openFiles;
    for (const Ref<Scene>& scene : Scenes::GetLoaded())
        openFiles.push_back(Assets::TryLoad<SceneFile>(scene->GetName()));
    const std::set<uint32_t> held = HeldBy(onlyLasting ? Lasting() : Holders(openFiles));
    std::map<std::string, int> counts;
    for (const uint32_t slot : held)
        ++counts[dynamic_cast<const Asset&>(*FromContent.at(slot).id.Find()).GetType().GetName()];
    return counts;
}

void Asset::Read(const Node& node, Reader& reader) {
    const Type& type = GetType();
    if (const Node* from = node.Find("from"); from && !type.FindField("from"))
        Read(Assets::GetSource(type, *from), reader);
    for (const Node& entry : node) {
        const std::string& key = entry.GetKey();
        const bool isReserved =
            key == "class" || key == "name" || key == "address" || key == "labels" || key == "from";
        if (!isReserved || (key != "class" && type.FindField(key)))
            Reporting(entry.Where(), [&] { reader.ReadField(entry, key, type, AddressOf(*this)); });
    }
}

void Asset::ReadFile(const std::filesystem::path&) {
    throw std::logic_error(
        fmt::format("a {} cannot be read from such a file", GetType().GetName()));
}

void Asset::Generate(std::string_view) {
    throw std::logic_error(
        fmt::format("a {} cannot be made from its address", GetType().GetName()));
}

void Asset::OnLoaded() {}

void DataAsset::OnEnable() {}

void DataAsset::OnDisable() {}

void DataAsset::OnLoaded() {
    EnabledDataAssets.push_back(this);
    Guarded([this] { OnEnable(); });
}

void DataAsset::FinishDestruction() {
    if (std::erase(EnabledDataAssets, Ref<DataAsset>(this)))
        Guarded([this] { OnDisable(); });
    Bury();
}

Ref<Asset> Assets::Load(const Type& type, std::string_view address, bool reportMissing) {
    Ref<Asset> found = FindWithoutFile(type, address);
    if (!found && FindGenerator(type, address))
        found = Generate(type, address);
    else if (const CatalogueEntry* entry = found ? nullptr : Catalogue::Find(type, address))
        found = Open(*entry);
    Note(found);
    if (found)
        return found;
    if (reportMissing)
        Log::Error("There is no {} '{}'.", type.GetName(), address);
    return {};
}

Ref<Asset> Assets::Refer(const Type& type, std::string_view address) {
    if (FindWithoutFile(type, address) || FindGenerator(type, address))
        return Load(type, address, false);
    const CatalogueEntry* entry = Catalogue::Find(type, address);
    const Ref<Asset> asset = entry ? Open(*entry, false) : Ref<Asset>();
    Note(asset);
    return asset;
}

Ref<Asset> Assets::Open(const CatalogueEntry& entry, bool readNow) {
    if (entry.loaded) {
        if (readNow)
            entry.loaded->ReadIfUnread();
        return entry.loaded;
    }
    if (const Type* waiting = readNow ? nullptr : WaitingType(entry)) {
        Asset& asset = *static_cast<Asset*>(waiting->Create());
        const std::string& address =
            entry.otherAddress.empty() ? entry.address : entry.otherAddress;
        asset.m_Name = address.substr(address.rfind('/') + 1);
        asset.m_Address = entry.address;
        asset.m_Unread = &entry;
        entry.loaded = &asset;
        GiveToContent(asset, &entry);
        return entry.loaded;
    }
    bool isRead = false;
    Reporting(entry.fileName, [&] {
        Asset* const baked = Catalogue::ReadBaked(entry);
        Asset& asset = baked            ? *baked
                       : entry.IsYaml() ? CreateFor(*entry.kind, entry.GetSource())
                                        : *static_cast<Asset*>(entry.kind->Create());
        const std::string& address =
            entry.otherAddress.empty() ? entry.address : entry.otherAddress;
        if (asset.m_Name.empty())
            asset.m_Name = address.substr(address.rfind('/') + 1);
        asset.m_Address = entry.address;
        // Known before it is read, so that assets can refer to each other.
        entry.loaded = &asset;
        GiveToContent(asset, &entry);
        const Detail::ReadingFor reading(asset);
        Reader reader;
        if (!baked && entry.IsYaml())
            asset.Read(entry.GetSource(), reader);
        else if (!baked)
            asset.ReadFile(entry.GetFile());
        asset.OnLoaded();
        isRead = true;
    });
    if (!isRead)
        UnreadableFiles.insert(entry.fileName);
    return entry.loaded;
}

void Assets::Fill(const CatalogueEntry& entry, Asset& asset) {
    bool isRead = false;
    Reporting(entry.fileName, [&] {
        const Node& source = entry.GetSource();
        if (const Node* name = source.IsMap() ? source.Find("name") : nullptr;
            name && name->IsScalar())
            asset.m_Name = name->AsText();
        const Detail::ReadingFor reading(asset);
        Reader reader;
        asset.Read(source, reader);
        asset.OnLoaded();
        isRead = true;
    });
    if (!isRead)
        UnreadableFiles.insert(entry.fileName);
}

void Asset::FinishReading() const {
    // Cleared first, so that the file may refer to its own asset.
    const CatalogueEntry& entry = *std::exchange(m_Unread, nullptr);
    Assets::Fill(entry, const_cast<Asset&>(*this));
}

void Assets::Unload(Ref<Asset> asset) {
    if (!asset)
        return;
    if (const CatalogueEntry* entry = Catalogue::Find(asset->GetType(), asset->m_Address);
        entry && entry->loaded == asset)
        entry->loaded = {};
    Destroy(asset);
}

Ref<Asset> Assets::Generate(const Type& type, std::string_view address) {
    const Catalogue::Kind& kind = *FindGenerator(type, address);
    Asset& asset = *static_cast<Asset*>(kind.type().Create());
    asset.m_Name = asset.m_Address = address;
    Register(asset.m_Address, &asset);
    GiveToContent(asset, nullptr);
    const Detail::ReadingFor reading(asset);
    Reporting(asset.m_Address, [&] {
        asset.Generate(address.substr(kind.pattern.size()));
        asset.OnLoaded();
    });
    return &asset;
}

Asset& Assets::CreateFor(const Type& type, const Node& node) {
    const Node* className = node.IsMap() ? node.Find("class") : nullptr;
    const Type* actual = className ? Type::Find(className->AsText()) : &type;
    if (!actual)
        className->Fail(fmt::format("unknown class '{}'", className->AsText()));
    if (!actual->IsA(type))
        className->Fail(fmt::format("{} is not a {}", actual->GetName(), type.GetName()));
    if (!actual->CanCreate() || actual == &DataAsset::StaticType() ||
        actual == &Asset::StaticType())
        node.Fail(fmt::format("say which {} this is with 'class:'", type.GetName()));

    Asset& asset = *static_cast<Asset*>(actual->Create());
    if (const Node* name = node.IsMap() ? node.Find("name") : nullptr; name && name->IsScalar())
        asset.m_Name = name->AsText();
    return asset;
}

Ref<Asset> Assets::ReadInPlace(const Type& type, const Node& node) {
    Asset& asset = CreateFor(type, node);
    GiveToContent(asset, nullptr);
    Note(&asset);
    const Detail::ReadingFor reading(asset);
    Reader reader;
    asset.Read(node, reader);
    asset.OnLoaded();
    return &asset;
}

const Node& Assets::GetSource(const Type& type, const Node& address) {
    const CatalogueEntry* entry = Catalogue::Find(type, address.AsText());
    if (!entry || !entry->IsYaml())
        address.Fail(fmt::format("there is no {} '{}'", type.GetName(), address.AsText()));
    return entry->GetSource();
}

std::vector<Ref<Asset>> Assets::LoadAll(const Type& type, std::string_view group) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& address : List(type, group)) {
        if (const Ref<Asset> asset = Load(type, address, true))
            assets.push_back(asset);
    }
    return assets;
}

Operation Assets::LoadLater(const Type& type, std::string_view address, bool isGroup) {
    return PendingLoads.emplace_back(Operation::Begin(), &type, std::string(address), isGroup)
        .operation;
}

Operation Assets::LoadNow(const Type& type, std::string_view address, bool isGroup) {
    const PendingLoad load{Operation::Begin(), &type, std::string(address), isGroup};
    Finish(load);
    return load.operation;
}

bool Assets::Exists(const Type& type, std::string_view address) {
    return FindWithoutFile(type, address) || FindGenerator(type, address) ||
           Catalogue::Find(type, address);
}

std::vector<std::string> Assets::List(const Type& type, std::string_view group) {
    std::vector<std::string> addresses;
    for (const CatalogueEntry& entry : Catalogue::Entries()) {
        if (entry.IsIn(group) && entry.Yields(type) &&
            (addresses.empty() || addresses.back() != entry.address))
            addresses.push_back(entry.address);
    }
    return addresses;
}

void Assets::Register(std::string address, Ref<Asset> asset) {
    const auto before = WithoutFile.lower_bound(address);
    WithoutFile.emplace_hint(before, std::move(address), asset);
}

Ref<Asset> Assets::Create(const Type& type) {
    Asset& asset = dynamic_cast<Asset&>(*type.Create());
    // One made while content is read is a part of what is read, and goes with it.
    if (!Reading.empty()) {
        GiveToContent(asset, nullptr);
        Note(&asset);
    }
    if (type.IsA(DataAsset::StaticType()))
        asset.OnLoaded();
    return &asset;
}

Ref<Asset> Assets::Duplicate(const Asset& original) {
    Asset& copy = *static_cast<Asset*>(original.GetType().Create());
    copy.m_Name = original.m_Name;
    original.GetType().CopyFields(AddressOf(copy), AddressOf(original), CloneMap());
    copy.OnLoaded();
    return &copy;
}

bool Assets::ReadWhenUsed(const Type& (*type)()) {
    ReadWhenUsedTypes.push_back(type);
    return true;
}

bool Assets::AddFileKind(const Type& (*type)(), std::initializer_list<const char*> patterns) {
    for (const char* pattern : patterns)
        Catalogue::Kinds().push_back({type, pattern});
    return true;
}

std::vector<Ref<Asset>> Assets::LoadEverything() {
    Catalogue::ReportClashes();
    std::vector<Ref<Asset>> assets;
    for (const CatalogueEntry& entry : Catalogue::Entries()) {
        if (const Ref<Asset> asset = Open(entry))
            assets.push_back(asset);
    }
    return assets;
}

void Assets::DisableAll() {
    for (const Ref<DataAsset>& asset : std::exchange(EnabledDataAssets, {}))
        Guarded([&] { asset->OnDisable(); });
}

}
