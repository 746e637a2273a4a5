#pragma once

#include "backend/models/circle_models.h"
#include "engine/object/action.h"

/// The circle screens' way to the web API. Each callback comes once, with an error text that is
/// ready to show; an empty text means success. A callback may be empty.
namespace Backend::GroupsAPI {

constexpr int GROUPS_PER_PAGE = 20;
constexpr bool REQUEST_SRC_DATA = true;

using Callback = Action<const std::string&>;
/// The list is empty after a failure, and past the last page.
using ListCallback = Action<const std::string&, const std::vector<CircleModel>&>;
using CircleCallback = Action<const std::string&, const std::optional<CircleWithMembersModel>&>;

void FetchMyGroups(CircleCategory category, CircleType type, bool oldestFirst, int page,
                   ListCallback callback);
void FetchOtherGroups(CircleCategory category, CircleType type, bool oldestFirst, int page,
                      ListCallback callback);
void GetCircleWithMembers(int64_t circleId, CircleCallback callback);

/// These two fail with the server's own explanation when it gives one.
void RequestOrJoinGroup(int64_t circleId, Callback callback);
void CreateOrEditGroup(const CircleModel& circle, Callback callback);

void SetReading(int64_t circleId, const std::string& bookName, Callback callback);
void ReportGroup(int64_t circleId, const std::string& reportDetails, Callback callback);
void LeaveGroup(int64_t circleId, Callback callback);
void RemovePlayer(int64_t circleId, const std::string& playerUsername, Callback callback);
void InvitePlayer(int64_t circleId, const std::string& playerUsername, Callback callback);
void AcceptOrRejectPlayerRequest(int64_t circleId, const std::string& playerUsername, bool approve,
                                 Callback callback);
void DeleteGroup(int64_t circleId, Callback callback);

}
