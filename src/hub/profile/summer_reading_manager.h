#pragma once

#include "backend/models/reading_models.h"
#include "backend/requests/server_callback.h"
#include "engine/engine.h"

/// What the game remembers of the summer reading programme.
namespace Hub::SummerReadingManager {

/// None when the player has no profile, or it could not be fetched.
using Profile = std::optional<SRCUserDetails>;

/// On the main island.
constexpr Vector3 SummerReadingVisitPosition{-23, 0, -7};

inline Event<const Profile&> OnMyProfileUpdated;

void Initialize();
/// Moves the local player there, travelling to the main island when they are elsewhere.
void VisitReadingCorner();

/// True at once for a guest.
bool HasLoadedSRCProfile();
const Profile& GetMySRCProfile();
void SetMySRCProfile(Profile profile);
/// Fetches the local player's profile anew.
void GetMyProfileData(const Action<>& callback = {});

bool CanCheckIn();
/// Does not refresh the profile.
void CheckIn(const std::string& bookTitle, int minutesRead, const HttpServerCallback& callback);

/// Kept for the run once it has come; none after a failure.
void GetGlobalStatsData(const Action<const std::optional<SRCGlobalStatsData>&>& callback);
/// In the order of the names. A player without a profile has a record with only the name.
void LoadRemotePlayerProfiles(const std::vector<std::string>& userNames,
                              const Action<const std::vector<SRCUserDetails>&>& callback);

}
