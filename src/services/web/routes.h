#pragma once

#include "services/web/http/router.h"

namespace Services {

// The endpoints of the web API, one list for each area.

Routes AccountRoutes();
Routes PasswordResetRoutes();
Routes StorageRoutes();
Routes WalletRoutes();
Routes ProfileTextRoutes();
Routes LeaderboardRoutes();
Routes ReadingRoutes();
Routes FriendRoutes();
Routes CircleRoutes();
Routes MembershipRoutes();
Routes NewsfeedRoutes();
Routes PostActionRoutes();
Routes ModerationRoutes();
Routes PictureRoutes();
Routes SessionRoutes();
Routes SinkRoutes();
Routes CatalogueRoutes();
/// Takes every GET that nothing before it took.
Routes FileRoutes();
Routes ClockControlRoutes();

}
