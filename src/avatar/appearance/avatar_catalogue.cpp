// The catalogue side of `AvatarAssetsManager`: which parts there are, and which the player owns.

#include "avatar/appearance/avatar_assets_manager.h"

#include "core/addressable_asset_api.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/text.h"
#include "engine/content/catalogue.h"

// The hook starts only the local player's look; the catalogue is read at its first use, through
// `NeedCatalogue`.
LUM_START_UP(BeforeFirstScene, &Avatar::AvatarAssetsManager::LoadAvatarBundles)

namespace Avatar {

using enum AVATARPIECE;

namespace {

constexpr std::string_view GroupLabel = "AvatarAssets";
constexpr std::string_view GroupFolder = "avatar/groups/";
// The first four characters of a part's name choose its group and go into the address unchanged:
// "skrl_0007" asks for "avatar/groups/skrl".
constexpr size_t GroupIdLength = 4;
constexpr std::string_view FreeItemPrefix = "lmtr_00";
constexpr int LastFreeItem = 59;
constexpr std::string_view StarterTop = "vrna_0001";

constexpr std::string_view DefaultsPath = "Blank Avatar Default Assets/Default Blank Avatar ";
// `GetDefault` looks pieces up here and uses the entry it finds, so a piece passed to it must be
// in this table. Accessory kinds have no entry.
constexpr std::pair<AVATARPIECE, std::string_view> DefaultNames[] = {
    {EYEBROWS, "Eyebrows"},
    {EYE_PUPILS, "Pupils"},
    {EYE_SHAPE, "Eyes"},
    {MOUTH, "Mouth"},
    {HAIR_COLOR, "HairColor"},
    {PUPIL_COLOR, "EyeColor"},
    {SKIN_COLOR, "SkinColor"},
    {HAIR, "Hair"},
    {HEAD, "Head"},
    {NOSE, "Nose"},
    {TOP, "Top"},
    {BOTTOM, "Bottom"},
    {SHOES, "Shoes"},
};

/// The name may come from another player, and its start becomes part of an address.
bool StartsWithGroupId(std::string_view name) {
    return name.size() >= GroupIdLength &&
           std::ranges::all_of(name.substr(0, GroupIdLength), [](unsigned char character) {
               // Bytes from 128 up are refused first because `isalnum` answers for them by locale;
               // taking the character as unsigned keeps the argument in the range that function
               // requires.
               return character < 128 && std::isalnum(character);
           });
}

}

void AvatarAssetsManager::LoadAvatarBundles() {
    StartLocalAppearance();
}

// Members that read the part lists call this first. The first call starts the loading, and later
// calls only compare listing counts unless the content was listed again.
void AvatarAssetsManager::NeedCatalogue() {
    // The game lists its content once; a test that writes content lists it again, and the
    // wardrobe is then read afresh from it when next wanted, as it was the first time.
    if (m_IsCatalogueWanted && m_CatalogueListing != Catalogue::GetListingsAsked()) {
        m_Defaults.clear();
        m_PartsByKind.clear();
        m_globalLoadedComponents.clear();
        m_loadedAvatarComponentReferences.clear();
        m_OtherPlayerAppearances.clear();
        // Lowered so that `DoWhenAvatarComponentsLoaded` waits again and the next successful load
        // raises the event once more.
        m_AvatarComponentsLoaded = false;
        m_IsCatalogueWanted = false;
    }
    // Stored before the assets are initialised, because that step comes back here through
    // `GetDefault`; with the old count still in place, the nested call would clear everything
    // again.
    m_CatalogueListing = Catalogue::GetListingsAsked();
    // The flag goes up before the call for the same reason: the nested call finds it set and
    // returns instead of starting a second initialisation.
    if (!std::exchange(m_IsCatalogueWanted, true))
        InitialiseAvatarAssets();
}

Ref<AvatarComponent> AvatarAssetsManager::GetDefault(AVATARPIECE piece) {
    NeedCatalogue();
    // `NeedCatalogue` may clear `m_Defaults`, so it has to run before this reference into it is
    // taken. An empty entry is loaded now and kept for later calls; one that is still empty is
    // tried again next time.
    Ref<AvatarComponent>& part = m_Defaults[piece];
    if (!part) {
        const auto entry = std::ranges::find(DefaultNames, piece, [](auto& e) { return e.first; });
        part = Assets::Load<AvatarComponent>(fmt::format("{}{}", DefaultsPath, entry->second));
    }
    return part;
}

// Lists the defaults so that `FindPart` has something to find until the references arrive. Once
// they do, `GrabAvatarComponentsFromReferences` rebuilds the list from them alone, and a default
// stays in it only if a reference holds it too.
void AvatarAssetsManager::InitialiseAvatarAssets() {
    for (const auto& [piece, name] : DefaultNames) {
        const Ref<AvatarComponent> part = GetDefault(piece);
        if (std::ranges::count(m_globalLoadedComponents, part) == 0)
            m_globalLoadedComponents.push_back(part);
    }
    AddressableAssetAPI::FireOnRemoteDownloadURLValid(&LoadAddressableData);
}

void AvatarAssetsManager::LoadAddressableData() {
    // Raised before the load because `FinishReferenceLoad` lowers it whatever the outcome;
    // `SaveLocalAppearanceData` reads the count to tell whether more parts may still come.
    ++m_ReferenceLoadsUnderWay;
    // The event is raised for the first successful load only. A failed load leaves the flag down,
    // so a later success can still raise it.
    if (FinishReferenceLoad(Assets::LoadAllNow<AvatarComponentsReference>(GroupLabel)) &&
        !std::exchange(m_AvatarComponentsLoaded, true))
        m_OnAvatarComponentsLoaded.RaiseGuarded();
}

// Returns nothing to the caller: the part can be found with `FindPart` once its whole group has
// loaded. Asking twice for one group is allowed, since references already held are not added
// again.
void AvatarAssetsManager::GetAvatarComponentFromAddressables(std::string_view name) {
    if (!StartsWithGroupId(name)) {
        Log::Error("[Avatar Assets Manager] Invalid name format. Name needs 4 letter group "
                   "identifier e.g. LMTR, SKRL, QVRX [{}]",
                   name);
        return;
    }
    const std::string_view group = name.substr(0, GroupIdLength);
    Log::Info("[Avatar Assets Manager] Requesting asset bundle [{}] for [{}]", group, name);
    ++m_ReferenceLoadsUnderWay;
    const auto load =
        Assets::LoadLater<AvatarComponentsReference>(fmt::format("{}{}", GroupFolder, group));
    // The callback holds its own copy of the handle, as the local one is gone when a later answer
    // arrives.
    load.WhenDone({Forever, [load] { FinishReferenceLoad(load); }});
}

bool AvatarAssetsManager::FinishReferenceLoad(const Load<AvatarComponentsReference>& load) {
    // Lowered on failure too; otherwise a single failed load would keep `SaveLocalAppearanceData`
    // refusing for as long as the stored look waits for parts.
    --m_ReferenceLoadsUnderWay;
    if (!load.GetResult()) {
        Log::Warning("[Avatar Assets Manager] Failed to load assets.");
        return false;
    }
    OnAssetReferencesLoaded(load.GetResults());
    return true;
}

void AvatarAssetsManager::OnAssetReferencesLoaded(const References& references) {
    References& loaded = m_loadedAvatarComponentReferences;
    // Dead references go before the count is taken. With three held, one dead and one new, the
    // count goes from 2 to 3 and the retry runs; counted before the erase it would be 3 and 3, and
    // the new parts would go unnoticed.
    std::erase_if(loaded, [](const auto& reference) { return !reference; });
    const size_t known = loaded.size();
    for (const Ref<AvatarComponentsReference>& reference : references) {
        if (std::ranges::count(loaded, reference) == 0)
            loaded.push_back(reference);
    }
    // The part lists must be rebuilt before the retry, which looks the stored look's parts up in
    // them.
    GrabAvatarComponentsFromReferences();
    if (loaded.size() > known)
        Guarded(&RetryStoredAppearance);
}

// Rebuilds both views of the parts, by kind and as one flat list, from nothing, so that references
// merged earlier are not entered twice.
void AvatarAssetsManager::GrabAvatarComponentsFromReferences() {
    m_PartsByKind.clear();
    m_globalLoadedComponents.clear();
    for (const Ref<AvatarComponentsReference>& reference : m_loadedAvatarComponentReferences) {
        reference->ForEachList([](AVATARPIECE kind, const auto& list) {
            for (const Ref<AvatarComponent> part : list) {
                if (!part)
                    continue;
                m_PartsByKind[kind].push_back(part);
                m_globalLoadedComponents.push_back(part);
            }
        });
    }
}

void AvatarAssetsManager::ReloadIfPartsWereUnloaded() {
    NeedCatalogue();
    // The first entry stands for the whole list: if it has gone null, or there is no entry, all
    // the parts are taken as unloaded.
    if (!m_globalLoadedComponents.empty() && m_globalLoadedComponents.front())
        return;
    m_loadedAvatarComponentReferences.clear();
    // With no references left, this only empties both part lists before the defaults are listed
    // again.
    GrabAvatarComponentsFromReferences();
    Log::Warning("[Avatar Assets Manager] Variables have been cleared from memory!");
    InitialiseAvatarAssets();
}

// Runs the action at once or when the first load succeeds. `NeedCatalogue` comes first because it
// starts the load that the event reports.
void AvatarAssetsManager::DoWhenAvatarComponentsLoaded(const Action<>& action) {
    NeedCatalogue();
    if (m_AvatarComponentsLoaded)
        action();
    else
        m_OnAvatarComponentsLoaded.Add(action);
}

// Matches the exact name, case included, and gives null for an empty name, an unknown name or a
// part of another type.
Ref<AvatarComponent> AvatarAssetsManager::FindPart(std::string_view name, const Type& type) {
    if (name.empty())
        return nullptr;
    NeedCatalogue();
    const auto found = std::ranges::find_if(m_globalLoadedComponents, [&](const auto& part) {
        return part && part->GetName() == name;
    });
    if (found == m_globalLoadedComponents.end()) {
        Log::Warning("[Avatar Assets Manager] Couldn't find [{}]", name);
        return nullptr;
    }
    // The first part with the name decides; a later one with the same name and the right type is
    // not looked for.
    if (const Type& actual = (*found)->GetType(); !actual.IsA(type)) {
        Log::Error("[Avatar Assets Manager] Error getting component [{}].\n{} is not a {}", name,
                   actual.GetName(), type.GetName());
        return nullptr;
    }
    return *found;
}

AvatarAssetsManager::Parts AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE kind) {
    NeedCatalogue();
    // Accessory kinds other than `HAT` share one list, filed under `FRONT`.
    const auto found = m_PartsByKind.find(IsAccessoryPiece(kind) && kind != HAT ? FRONT : kind);
    // A copy, so callers may prune it without touching the catalogue.
    Parts parts = found == m_PartsByKind.end() ? Parts() : found->second;
    std::erase_if(parts, [](const auto& part) { return !part; });
    return parts;
}

AvatarAssetsManager::Parts AvatarAssetsManager::GetGlobalLoadedComponents() {
    NeedCatalogue();
    return m_globalLoadedComponents;
}

AvatarAssetsManager::Parts AvatarAssetsManager::GetOwnedAvatarComponents(AVATARPIECE kind) {
    Parts parts = GetAllAvatarComponents(kind);
    return m_ShowAllAssets || IsPersonalPiece(kind) ? parts
                                                    : PruneOwnedItems(parts, GetOwnedItems());
}

// Keeps the parts that are free to everyone and those with an entry in `owned`. Names are read
// without a null check, so `parts` must hold no null, as `GetAllAvatarComponents` ensures.
AvatarAssetsManager::Parts AvatarAssetsManager::PruneOwnedItems(Parts parts,
                                                                const ValueMap& owned) {
    std::erase_if(parts, [&](const Ref<AvatarComponent>& part) {
        return !IsLumtreeDefault(part->GetName()) && !owned.Find(part->GetName());
    });
    return parts;
}

Clothing AvatarAssetsManager::GetSpecificVRNADefaultTop() {
    for (const Ref<AvatarComponent>& top : GetAllAvatarComponents(TOP)) {
        if (Strings::EqualsIgnoreCase(top->GetName(), StarterTop))
            return top.As<ClothingMeshComponent>();
    }
    return nullptr;
}

// Ignores case. "LMTR_0007" leaves the digits "07" and is free, while "lmtr_0000" and "lmtr_0060"
// fall outside the range and "lmtr_00123" has a digit too many.
bool AvatarAssetsManager::IsLumtreeDefault(std::string_view name) {
    const std::string lowered = Strings::ToLower(name);
    if (Strings::Contains(lowered, "default") || lowered == StarterTop)
        return true;
    if (!lowered.starts_with(FreeItemPrefix))
        return false;
    const std::string digits = lowered.substr(FreeItemPrefix.size());
    // With exactly two decimal digits, `stoi` below can neither throw nor overflow.
    if (digits.size() != 2 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int number = std::stoi(digits);
    return number >= 1 && number <= LastFreeItem;
}

ValueMap AvatarAssetsManager::GetOwnedItems() {
    return vyxPrefs::GetValueOr(OwnedItemsKey, ValueMap());
}

// True only for an item that was not owned before and when the prefs are not locked, so false does
// not by itself mean that the player has the item.
bool AvatarAssetsManager::GrantItem(const std::string& itemId, StorageVisiblity visibility) {
    ValueMap owned = GetOwnedItems();
    if (owned.Find(itemId))
        return false;
    owned[itemId] = true;
    vyxPrefs::Set(OwnedItemsKey, owned, visibility);
    return !vyxPrefs::IsLocked();
}

void AvatarAssetsManager::DebugShowAllAssets(bool show) {
    m_ShowAllAssets = show;
    Log::Warning("[Avatar Assets Manager] Show all components in Avatar Creator: {}",
                 show ? "True" : "False");
}

}
