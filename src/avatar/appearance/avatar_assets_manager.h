#pragma once

#include "avatar/appearance/avatar_appearance_data.h"
#include "avatar/parts/avatar_components_reference.h"
#include "backend/models/player_models.h"

namespace Avatar {

/// The catalogue of avatar parts, the items that the player owns, the local player's look and the
/// looks of others.
class AvatarAssetsManager {
public:
    using AppearanceCallback = Action<AppearancePtr>;
    using TextCallback = Action<std::string>;
    using Parts = std::vector<Ref<AvatarComponent>>;

    static constexpr const char* AppearanceKey = "appearance_data";
    static constexpr const char* AppearanceCacheKey = "appearance_data_prefs_cache";
    static constexpr const char* TrophyDataKey = "appearance_trophy_data";
    static constexpr const char* OwnedItemsKey = "PlayerItems";

    /// Runs once, before the first scene. The catalogue is read when it is first wanted.
    static void LoadAvatarBundles();

    // The catalogue

    /// The loaded part of exactly that name; none, with a log line, when there is no such `T`.
    template <std::derived_from<AvatarComponent> T = AvatarComponent>
    static Ref<T> GetAvatarComponent(std::string_view name) {
        return FindPart(name, T::StaticType()).template As<T>();
    }
    /// FACE, WAIST, HANDS, BACK and FRONT each give the accessories of all five kinds.
    static Parts GetAllAvatarComponents(AVATARPIECE kind);
    /// Likewise, but only what the player may wear.
    static Parts GetOwnedAvatarComponents(AVATARPIECE kind);
    static Parts GetGlobalLoadedComponents();
    static Clothing GetSpecificVRNADefaultTop();
    /// At once when the catalogue has been loaded.
    static void DoWhenAvatarComponentsLoaded(const Action<>& action);

    // Owned items

    /// Whether every player owns it.
    static bool IsLumtreeDefault(std::string_view name);
    /// A copy; its keys are the ids of the clothes and furniture that were bought or won.
    static ValueMap GetOwnedItems();
    /// Adds an item to the owned ones as they are stored now. False when it was owned already, or
    /// the store is locked.
    static bool GrantItem(const std::string& itemId,
                          StorageVisiblity visibility = StorageVisiblity::Private);

    // The local player's look

    /// Raised with the local look after each save, and when it takes the place of a stand-in.
    [[clang::no_destroy]] static inline constinit Event<AppearancePtr>
        LocalAvatarAppearanceSavedEvent;

    /// Now, or once it has been loaded. Saves change this very record: edit a copy.
    static void GetLocalAppearanceData(const AppearanceCallback& callback);
    /// Now when it is known, and once more when it is next loaded on an island.
    static void GetLocalAppearanceSaveDataString(const TextCallback& callback);
    /// Now when there is a look, and each time that it is loaded.
    static void SubscribeOnAppearanceDataRetrieved(const AppearanceCallback& listener);
    static void UnsubscribeOnAppearanceDataRetrieved(const AppearanceCallback& listener);
    static void SaveLocalAppearanceData(const AppearancePtr& appearance);
    /// Whether the player's own look is loaded and stored.
    static bool HasData();
    /// A random look, which stays unsaved until the next save.
    static void InitialiseToRandom();

    // Other players' looks

    /// From that user's save; none when there is none or it cannot be shown yet.
    static void GetAppearanceData(const std::string& userName, const AppearanceCallback& callback);
    /// Now, or when the missing parts have arrived; from 10 s on, placeholders meanwhile. A text
    /// that is not a look is dropped with a warning.
    static void GetAppearanceDataFromJSON(const std::string& text,
                                          const AppearanceCallback& callback);
    /// At once; a default look when parts are missing.
    static AppearancePtr UnitTest_GetAppearanceDataFromJSON(const std::string& text);

    // Random looks

    static void InitialiseDefaultAppearanceData(AvatarAppearanceData* appearance);
    static void RandomisePersonal(AvatarAppearanceData* appearance);
    static void RandomiseWardrobe(AvatarAppearanceData* appearance);
    /// Without `owned`, only plain items are drawn, which push nothing else off.
    static Clothing GetRandomTop(const ValueMap* owned = nullptr);
    static Clothing GetRandomBottom(const ValueMap* owned = nullptr);
    static Clothing GetRandomShoes(const ValueMap* owned = nullptr);
    static Clothing GetRandomGarment(AVATARPIECE piece, const ValueMap* owned = nullptr);
    /// With `owned`, none half of the time.
    static Clothing GetRandomAccessory(const ValueMap* owned = nullptr);

    // Trophies for how the player dresses

    /// Counts the days for which the same top and the same accessory have been worn.
    static void UpdateTrophyProgress();
    /// Counts a confirmed look toward the streak of daily changes.
    static void WeeklyOutfitChangeTrophyCheck();

    // For developers

    static void DebugShowAllAssets(bool show);
    static bool DebugIsShowingAllAssets() { return m_ShowAllAssets; }
    static void DebugNullAppearanceData();
    static void DebugCurrentAppearanceData();
    static void CheckSaveStatus();

private:
    using References = std::vector<Ref<AvatarComponentsReference>>;
    using SaveData = std::optional<AvatarAppearanceSaveData>;

    /// A look that waits for its parts.
    struct GetAppearanceDataRequest {
        SaveData AppearanceDataToRetrieve;
        AppearanceCallback Callback;
        double RequestTime = 0;
    };

    static Ref<AvatarComponent> GetDefault(AVATARPIECE piece);
    static Ref<AvatarComponent> FindPart(std::string_view name, const Type& type);
    static Parts PruneOwnedItems(Parts parts, const ValueMap& owned);
    /// Reads the catalogue now, or once its files can be reached, the first time that it is asked.
    static void NeedCatalogue();
    static void InitialiseAvatarAssets();
    static void LoadAddressableData();
    static void GetAvatarComponentFromAddressables(std::string_view name);
    static bool FinishReferenceLoad(const Load<AvatarComponentsReference>& load);
    static void OnAssetReferencesLoaded(const References& references);
    static void GrabAvatarComponentsFromReferences();
    static void ReloadIfPartsWereUnloaded();

    static void StartLocalAppearance();
    static void InitialiseLocalAppearanceDataFromSave();
    static void InitialiseLocalAppearanceDataFromString();
    static bool LoadStoredAppearance();
    static void RetryStoredAppearance();
    static void RetryLocalInitialisation();
    static void OnUpdate();
    static void OnLocalPlayerLogout();
    static void FireLocalAppearanceDataSetEvent();
    static void FireAppearanceStringRetreivedEvent();

    /// None unless every part that it names is in the catalogue; missing groups are asked for.
    static AppearancePtr GetAppearanceDataFromSaveData(const SaveData& saved);
    /// False, with a warning, for a text that is not a look.
    static bool ReadSaveData(const std::string& text, SaveData& saved);
    static void AttemptToCompleteGetAppearanceDataRequests();

    static void CleanUpAvatarWardrobeSettings(AvatarAppearanceData& appearance);
    static void UpdateEquippedAnalytics();

    static inline std::map<AVATARPIECE, Ref<AvatarComponent>> m_Defaults;
    /// The accessories are listed under FRONT.
    static inline std::map<AVATARPIECE, Parts> m_PartsByKind;
    static inline Parts m_globalLoadedComponents;
    static inline References m_loadedAvatarComponentReferences;
    [[clang::no_destroy]] static inline constinit Event<> m_OnAvatarComponentsLoaded;
    static inline bool m_IsCatalogueWanted = false;
    /// The listing of the content that the wardrobe was read from.
    static inline uint64_t m_CatalogueListing = 0;
    static inline bool m_AvatarComponentsLoaded = false;
    static inline int m_ReferenceLoadsUnderWay = 0;
    static inline bool m_ShowAllAssets = false;

    static inline AppearancePtr m_LocalPlayerAppearance;
    static inline AppearancePtr m_prevLocalPlayerAppearance;
    static inline std::string m_AppearanceDataJSONString;
    /// The stored look names parts that have not arrived; any local look is only a stand-in.
    static inline bool m_StoredLookAwaitsParts = false;
    [[clang::no_destroy]] static inline constinit Event<AppearancePtr>
        m_LocalAppearanceRetrievedEvent;
    [[clang::no_destroy]] static inline constinit Event<AppearancePtr>
        m_LocalAppearanceRetrievedEventPersistent;
    [[clang::no_destroy]] static inline constinit Event<std::string>
        m_LocalAppearanceRetrievedAsStringEvent;
    static inline std::optional<double> m_LastLocalInitialisationAttempt;
    static inline int m_LocalInitialisationAttempts = 0;

    static inline std::map<std::string, AppearancePtr> m_OtherPlayerAppearances;
    static inline std::vector<GetAppearanceDataRequest> m_GetAppearanceDataRequests;
    static inline double m_LastCompleteRequestsAttempt = -1;
};

}
