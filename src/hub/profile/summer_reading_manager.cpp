/*
 * Keeps the local player's reading profile, the global statistics and other players' details in
 * memory, and asks the server for what is lacking. Initialize hooks into login and logout; a login
 * empties the old profile and, when online, requests the new one, whose arrival sets the loaded
 * flag and raises OnMyProfileUpdated. Statistics and other players' details are kept once
 * received, and nothing here empties them. The small switch behaviours at the top share a base
 * class but none of this state.
 */
#include "hub/profile/summer_reading_manager.h"

#include "backend/login/login_manager.h"
#include "backend/requests/player/reading_requests.h"
#include "hub/profile/local_player.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/travel/island_transition_manager.h"

namespace Hub {

/// Marks an object that belongs to a feature which can be switched off.
class FeatureSwitch : public Behaviour {
protected:
    // As EnableOnDisableVLMP uses it, true destroys the object and false merely hides it.
    bool DestroySceneObject = true;
    Event<> OnDisableEvent;

    LUM_TYPE(FeatureSwitch)
};

class DisableEReader : public FeatureSwitch {
    LUM_TYPE(DisableEReader)
};

class DisableVLMP : public FeatureSwitch {
    LUM_TYPE(DisableVLMP)
};

/// Removes what stands in for the reading programme while that is off.
class EnableOnDisableVLMP : public FeatureSwitch {
    void OnCreate() override {
        if (DestroySceneObject)
            Destroy(GetObject());
        else
            GetObject()->SetActive(false);
        // Raised in both cases, after the object was hidden or handed over for destruction.
        OnDisableEvent();
    }

    LUM_TYPE(EnableOnDisableVLMP)
};

}

LUM_DESCRIBE(Hub::FeatureSwitch, Engine::Behaviour, Fields(DestroySceneObject, OnDisableEvent))
LUM_DESCRIBE(Hub::DisableEReader, Hub::FeatureSwitch)
LUM_DESCRIBE(Hub::DisableVLMP, Hub::FeatureSwitch)
LUM_DESCRIBE(Hub::EnableOnDisableVLMP, Hub::FeatureSwitch)
LUM_START_UP(BeforeFirstScene, &Hub::SummerReadingManager::Initialize)

namespace Hub::SummerReadingManager {

namespace {

// Says that the question of a profile is settled, not that there is one: it is also true offline
// and after a reply without a profile.
bool m_HasLoadedSRCProfile = false;
Profile m_MySRCProfile;
std::optional<SRCGlobalStatsData> m_GlobalStatsCache;
std::map<std::string, SRCUserDetails> m_RemotePlayerProfileCache;

void OnLoggedIn() {
    // Emptied first, so the previous player's profile is not shown while the request runs.
    SetMySRCProfile(std::nullopt);
    if (LoginManager::IsOnline())
        GetMyProfileData();
    else
        m_HasLoadedSRCProfile = true;
}

void KeepMyProfile(const HttpServerResponse& response) {
    m_HasLoadedSRCProfile = true;
    // A reply of another kind gives null here, which leaves the profile empty but still counts as
    // loaded.
    const auto* reply = response.As<HttpServerResponse_SRC_GetProfile>();
    SetMySRCProfile(reply ? Profile(reply->SRCProfile) : std::nullopt);
    if (reply)
        Log::Info("Just set profile now! [{} , {}].", reply->SRCProfile.totalCheckins,
                  reply->SRCProfile.NextCheckinAtDate().ToString());
}

// Keeps the order and the duplicates of the names asked for; empty names and names not in the
// cache are left out.
std::vector<SRCUserDetails> CachedProfiles(const std::vector<std::string>& userNames) {
    std::vector<SRCUserDetails> profiles;
    for (const std::string& name : userNames)
        if (!name.empty() && m_RemotePlayerProfileCache.contains(name))
            profiles.push_back(m_RemotePlayerProfileCache.at(name));
    return profiles;
}

}

void Initialize() {
    LoginManager::SubscribeOnLoginSuccess(&OnLoggedIn);
    LoginManager::SubscribeOnLogout({Forever, [] { m_HasLoadedSRCProfile = false; }});
}

void VisitReadingCorner() {
    constexpr const char* MainIsland = "MAIN_island";
    if (Scenes::GetActive()->GetName() == MainIsland) {
        World::IslandManager::LocalPlayer()->TeleportTo(SummerReadingVisitPosition);
        return;
    }
    // The position must be stored before the scene change starts, as it is meant for the arrival
    // on the other island.
    World::IslandPlayerManager::spawnPointOverride = SummerReadingVisitPosition;
    if (const auto transitions = World::IslandTransitionManager::Instance())
        transitions->ChangeScene(MainIsland);
}

bool HasLoadedSRCProfile() {
    return m_HasLoadedSRCProfile;
}

const Profile& GetMySRCProfile() {
    return m_MySRCProfile;
}

void SetMySRCProfile(Profile profile) {
    m_MySRCProfile = std::move(profile);
    // Passes the stored profile, because the parameter has just been moved from.
    OnMyProfileUpdated(m_MySRCProfile);
}

void GetMyProfileData(const Action<>& callback) {
    // Remembers who asked. If another player is logged in when the reply comes, the profile is
    // dropped, yet the callback still runs so that the caller is not left waiting.
    const auto onReply = [callback, asker = LocalPlayerName()](const ServerRequest&,
                                                               const ServerResponse& response) {
        if (IsLocalPlayerName(asker))
            KeepMyProfile(*response);
        callback();
    };
    R2UServerManager::SRC_GetProfile({Forever, onReply});
}

bool CanCheckIn() {
    // Without a profile a check-in is allowed. Otherwise the moment itself counts: with the next
    // one due at 18:00, 17:59 gives false and 18:00 true.
    return !m_MySRCProfile || Time::LocalNow() >= m_MySRCProfile->NextCheckinAtDate();
}

void CheckIn(const std::string& bookTitle, int minutesRead, const HttpServerCallback& callback) {
    R2UServerManager::SRC_DoCheckIn({.bookTitle = bookTitle, .minutesRead = minutesRead}, callback);
}

void GetGlobalStatsData(const Action<const std::optional<SRCGlobalStatsData>&>& callback) {
    if (m_GlobalStatsCache)
        return callback(m_GlobalStatsCache);
    const auto onReply = [callback](const ServerRequest&, const ServerResponse& response) {
        const auto* reply = response->As<HttpServerResponse_SRC_GetGlobalStats>();
        // A failure is passed on as an empty value and not stored, so the next call asks the
        // server again.
        if (!reply)
            return callback(std::nullopt);
        callback(m_GlobalStatsCache = reply->SRCGlobalStatsData);
    };
    R2UServerManager::SRC_GetGlobalStats({Forever, onReply});
}

void LoadRemotePlayerProfiles(const std::vector<std::string>& userNames,
                              const Action<const std::vector<SRCUserDetails>&>& callback) {
    // Only names not yet cached are requested: for Ann, Sam and an empty name, with Ann cached,
    // the request holds Sam alone. If none is missing, the callback runs before this function
    // returns.
    std::vector<std::string> missing;
    for (const std::string& name : userNames)
        if (!name.empty() && !m_RemotePlayerProfileCache.contains(name))
            missing.push_back(name);
    if (missing.empty())
        return callback(CachedProfiles(userNames));

    // Copies the lists and the callback, since the reply arrives after this function has returned.
    const auto onReply = [=](const ServerRequest&, const ServerResponse& response) {
        if (const auto* reply = response->As<HttpServerResponse_SRC_GetOtherUserDetails>())
            for (const SRCUserDetails& profile : reply->SRCUsers)
                m_RemotePlayerProfileCache[profile.userName] = profile;
        // A name the reply did not contain gets an entry holding just that name, so the callback
        // receives a record for it and later calls find it cached. For entries just stored, this
        // sets the same name again.
        for (const std::string& name : missing)
            m_RemotePlayerProfileCache[name].userName = name;
        callback(CachedProfiles(userNames));
    };
    R2UServerManager::SRC_GetOtherUserDetails(missing, {Forever, onReply});
}

}
