// The side of `AvatarAssetsManager` that turns stored and transmitted looks into records.

#include "avatar/appearance/avatar_assets_manager.h"

#include "backend/requests/player/storage_requests.h"
#include "engine/base/json.h"
#include "hub/profile/remote_player_data_cache.h"

namespace Avatar {

namespace {

constexpr double PlaceholderAfterSeconds = 10;
constexpr const char* SaveGroup = "LMTR";

using Name = AvatarAppearanceSaveData::Name;

/// Fills the slots of a look by name, and remembers whether every part was found.
class PartResolver {
public:
    // GetAvatarComponentFromAddressables is private to the manager, so its member function passes
    // the address in; this class could not name it.
    explicit PartResolver(void (*requestGroup)(std::string_view)) : m_RequestGroup(requestGroup) {}

    bool HasFoundAll() const { return m_HasFoundAll; }

    template <class T>
    void Quietly(Ref<T>& slot, const Name& name) {
        // An absent name is looked up as an empty text, so it counts as a part that was not found.
        slot = AvatarAssetsManager::GetAvatarComponent<T>(name.value_or(""));
        // Once false, this stays false, whatever later slots find.
        m_HasFoundAll = m_HasFoundAll && slot;
    }

    template <class T>
    void Feature(Ref<T>& slot, const Name& name) {
        Quietly(slot, name);
        if (!slot)
            Log::Warning("[Avatar Assets Manager] Converting Save Data to Appearance Data. Cannot "
                         "find asset [{}]",
                         name.value_or(""));
    }

    void Hair(Ref<SkinnedMeshComponent>& slot, const Name& name) {
        // A new look comes filled with defaults, so the slot is cleared first. An absent, empty or
        // NOT_EQUIPPED name then leaves it empty without touching m_HasFoundAll: a look without
        // hair is still whole.
        slot = nullptr;
        if (name && !name->empty() && name != AvatarAppearanceSaveData::NotEquipped)
            Feature(slot, name);
    }

    void Garment(Clothing& slot, const Name& name) {
        slot = nullptr;
        // Only the marker means an empty slot here. Unlike in Hair, an absent or empty name goes
        // on to the lookup and can make the whole look fail.
        if (name == AvatarAppearanceSaveData::NotEquipped)
            return;
        Feature(slot, name);
        // This does not rescue the current pass, since the flag has already fallen; it asks for
        // the part so that a later pass may find it.
        if (!slot)
            m_RequestGroup(name.value_or(""));
    }

    void Accessory(Clothing& slot, const Name& name) {
        Garment(slot, name);
        // A piece that calls itself a HAT but is not a hat component is taken off again. It was
        // found, so the look still counts as whole.
        if (slot && slot->GetComponentType() == AVATARPIECE::HAT &&
            !slot.As<ClothingHatMeshComponent>())
            slot = nullptr;
    }

    /// A look is whole without it: it only remembers the hair under a hat that hides hair.
    static void KeptHair(Ref<SkinnedMeshComponent>& slot, const Name& name) {
        // Being static, this cannot reach the flag: a name that is missing, or that belongs to
        // something other than HAIR, just leaves the slot empty.
        slot = nullptr;
        if (name && !name->empty() && name != AvatarAppearanceSaveData::NotEquipped)
            if (const auto hair =
                    AvatarAssetsManager::GetAvatarComponent<SkinnedMeshComponent>(*name);
                hair && hair->GetComponentType() == AVATARPIECE::HAIR)
                slot = hair;
    }

private:
    void (*m_RequestGroup)(std::string_view);
    bool m_HasFoundAll = true;
};

}

AppearancePtr AvatarAssetsManager::GetAppearanceDataFromSaveData(const SaveData& saved) {
    const AppearancePtr look = std::make_shared<AvatarAppearanceData>();
    // No record, which is what a blank text yields, gives the default look and not nullptr.
    if (!saved)
        return look;

    PartResolver resolve(&GetAvatarComponentFromAddressables);
    resolve.Feature(look->SelectedEyebrows, saved->SelectedEyebrows);
    resolve.Feature(look->SelectedEyeShape, saved->SelectedEyeShape);
    resolve.Feature(look->SelectedEyePupils, saved->SelectedEyePupils);
    resolve.Feature(look->SelectedMouth, saved->SelectedMouth);
    resolve.Feature(look->SelectedNose, saved->SelectedNose);
    resolve.Feature(look->SelectedHead, saved->SelectedHead);
    resolve.Hair(look->SelectedHair, saved->SelectedHair);
    resolve.Garment(look->SelectedBottoms, saved->SelectedBottoms);
    resolve.Garment(look->SelectedShoes, saved->SelectedShoes);
    resolve.Garment(look->SelectedTops, saved->SelectedTops);
    resolve.Accessory(look->SelectedAccessory1, saved->SelectedAccessory1);
    resolve.Accessory(look->SelectedAccessory2, saved->SelectedAccessory2);
    resolve.Accessory(look->SelectedAccessory3, saved->SelectedAccessory3);
    resolve.Quietly(look->HairColor, saved->HairColor);
    resolve.Quietly(look->SkinColor, saved->SkinColor);
    resolve.Quietly(look->PupilColor, saved->PupilColor);
    PartResolver::KeptHair(look->LastEquippedHair, saved->LastEquippedHair);
    // Sixteen slots decide this, all but LastEquippedHair. There is no early return above, so a
    // single pass asks for the groups of all missing garments and accessories, not just the first.
    return resolve.HasFoundAll() ? look : nullptr;
}

bool AvatarAssetsManager::ReadSaveData(const std::string& text, SaveData& saved) {
    try {
        // A blank text also returns true, with `saved` empty. If FromJson throws, the assignment
        // does not happen and `saved` keeps its old value.
        saved = AvatarAppearanceSaveData::FromJson(text);
        return true;
    } catch (const JsonError& error) {
        Log::Warning("[Avatar Assets Manager] Unreadable appearance data: {}", error.what());
        return false;
    }
}

void AvatarAssetsManager::GetAppearanceData(const std::string& userName,
                                            const AppearanceCallback& callback) {
    ReloadIfPartsWereUnloaded();
    // operator[] adds an empty entry for a user not seen before. That does no harm, as an empty
    // entry is treated like none, and so is a look without a head.
    if (const AppearancePtr known = m_OtherPlayerAppearances[userName]; known && known->IsValid()) {
        callback(known);
        return;
    }

    // Name and callback are captured by value because the reply may arrive after this method has
    // returned.
    const auto onReply = [userName, callback](const ServerRequest&,
                                              const ServerResponse& response) {
        const auto* attribute = response->As<HttpServerResponse_Storage_GetAttribute>();
        if (!attribute)
            Log::Error("[AvatarPortraitCreator] {}\n{}", response->Error, response->Body);
        SaveData saved;
        // The order matters: the null test must come before both uses of attribute->Value. Each of
        // the three failures reports nullptr and stores nothing.
        if (!attribute || attribute->Value == Hub::RemotePlayerDataCache::EmptyValue ||
            !ReadSaveData(attribute->Value, saved)) {
            callback(nullptr);
            return;
        }
        // The result is stored even when it is nullptr because parts are missing. The test at the
        // top then fails for this user, so the next call asks for the save again.
        callback(m_OtherPlayerAppearances[userName] = GetAppearanceDataFromSaveData(saved));
    };
    Hub::RemotePlayerDataCache::GetSaveDataForPlayer(userName, AppearanceKey, SaveGroup,
                                                     {Forever, onReply});
}

void AvatarAssetsManager::GetAppearanceDataFromJSON(const std::string& text,
                                                    const AppearanceCallback& callback) {
    SaveData saved;
    if (!ReadSaveData(text, saved))
        return;
    if (const AppearancePtr look = GetAppearanceDataFromSaveData(saved)) {
        Log::Warning("[Avatar Assets Manager] GetAppearanceDataFromJSON - Found data firing "
                     "callback method immediately \nRetrieved: {}",
                     text);
        callback(look);
        return;
    }
    Log::Warning("[Avatar Assets Manager] GetAppearanceDataFromJSON - Adding delayed request for "
                 "data {}",
                 text);
    // The names are queued, not a half-filled look, so each pass resolves them afresh against the
    // parts loaded by then.
    m_GetAppearanceDataRequests.push_back({saved, callback, Time::Now()});
}

void AvatarAssetsManager::AttemptToCompleteGetAppearanceDataRequests() {
    if (m_GetAppearanceDataRequests.empty())
        return;
    Log::Info("[Avatar Assets Manager] Completing any outstanding get data requests, [{}] to "
              "complete",
              m_GetAppearanceDataRequests.size());

    // Requests that the callbacks make gather in the emptied queue, and wait for the next pass.
    std::vector<GetAppearanceDataRequest> unfinished;
    for (const GetAppearanceDataRequest& request : std::exchange(m_GetAppearanceDataRequests, {})) {
        if (!request.Callback)
            continue;
        AppearancePtr look = GetAppearanceDataFromSaveData(request.AppearanceDataToRetrieve);
        if (!look) {
            // Queued again before the age is tested, so a request that gets a placeholder still
            // waits for its real look and its callback can run several times. For a request made
            // at second 100, a pass at 108 calls nothing, one at 111 sends a placeholder, and a
            // later pass that finds all parts sends the look and drops the request.
            unfinished.push_back(request);
            if (Time::Now() - request.RequestTime <= PlaceholderAfterSeconds)
                continue;
            Log::Warning("[Avatar Assets Manager] Data request is more than 10 seconds old, "
                         "sending default appearance");
            look = std::make_shared<AvatarAppearanceData>();
            RandomisePersonal(look.get());
        }
        Guarded([&] { request.Callback(look); });
    }
    // Unfinished requests go in front of those that callbacks have just added, which keeps the
    // queue in order of request time.
    m_GetAppearanceDataRequests.insert(m_GetAppearanceDataRequests.begin(), unfinished.begin(),
                                       unfinished.end());
}

AppearancePtr AvatarAssetsManager::UnitTest_GetAppearanceDataFromJSON(const std::string& text) {
    SaveData saved;
    if (ReadSaveData(text, saved)) {
        // An unreadable text and a look with missing parts both end in the default below, so the
        // result is never null.
        if (const AppearancePtr look = GetAppearanceDataFromSaveData(saved))
            return look;
    }
    Log::Warning("[Avatar Assets Manager] Cannot find all assets in request {}! Initialising "
                 "default appearance",
                 text);
    return std::make_shared<AvatarAppearanceData>();
}

}
