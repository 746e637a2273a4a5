/*
 * Joins the web API, the real-time services and the operator's commands around one clock and one
 * `WebContext`. Web requests go from the server to the router, while the real-time side reaches
 * back into the context through callbacks for the time, tokens and map games. `Parts` holds it
 * all, and the order of its members sets the order of starting and stopping.
 */
#include "services/local_services.h"

#include "services/map_games/map_game_room_host.h"
#include "services/operator.h"
#include "services/realtime/realtime_services.h"
#include "services/web/http/web_server.h"
#include "services/web/routes.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

// Empty for a banned caller and when a `Refusal` is thrown; other exceptions pass through.
std::optional<PlayerIdentity> CheckToken(WebContext& web, const std::string& token) {
    try {
        const Database::Transaction transaction(web.database);
        const Caller caller = web.tokens.Identify(web.database, token, TokenKind::Access);
        if (!caller.isBanned)
            return PlayerIdentity{caller.name, caller.isStaff};
    } catch (const Refusal&) {
    }
    return std::nullopt;
}

std::vector<ScheduledMapGame> MapGamesBetween(const EventSchedule& schedule, double from,
                                              double to) {
    std::vector<ScheduledMapGame> games;
    // Narrows the range to the whole seconds inside it: 10.2 to 20.9 asks for 11 to 20, so a game
    // that started at 10 is not returned. A map game ends as it starts, so overlapping the range
    // means starting in it.
    for (const WorldEvent& event : schedule.Between(int64_t(std::ceil(from)), int64_t(to))) {
        if (event.type == WorldEventType::MapGame)
            games.push_back({event.subType, double(event.start)});
    }
    return games;
}

RealtimeOptions RealtimeOptionsFor(WebContext& web) {
    RealtimeOptions options;
    options.listenAddress = web.options.listenAddress;
    // Dividing by 1000.0 keeps the milliseconds as a fraction. The callbacks hold `web` by
    // reference, so it must outlive the options and whatever keeps them.
    options.now = [&web] { return web.clock.NowMs() / 1000.0; };
    options.checkToken = [&web](const std::string& token) { return CheckToken(web, token); };
    options.mapGamesBetween = [&web](double from, double to) {
        return MapGamesBetween(web.events, from, to);
    };
    options.makeMapGameHost = MakeMapGameHost;
    options.clientsMayStartMapGames = web.options.clientsMayStartMapGames;
    return options;
}

Router MakeRouter(WebContext& web) {
    return Router(
        web, {AccountRoutes(), PasswordResetRoutes(), StorageRoutes(), WalletRoutes(),
              ProfileTextRoutes(), LeaderboardRoutes(), ReadingRoutes(), FriendRoutes(),
              CircleRoutes(), MembershipRoutes(), NewsfeedRoutes(), PostActionRoutes(),
              ModerationRoutes(), PictureRoutes(), SessionRoutes(), SinkRoutes(), CatalogueRoutes(),
              web.options.allowClockControl ? ClockControlRoutes() : Routes(), FileRoutes()});
}

}

/// In the order of starting, so that requests stop before what they use does.
struct LocalServices::Parts {
    explicit Parts(const LocalServicesOptions& options) : web(options, clock) {
        // Set here because `realtime` is built after `web`, and before the server exists, so that
        // no request finds it unset.
        web.realtime = &realtime;
        server.emplace(options.listenAddress, options.port,
                       [this](const IncomingRequest& request) { return router.Answer(request); });
        const bool listensEverywhere = options.listenAddress == "0.0.0.0";
        baseUrl =
            fmt::format("http://{}:{}/", listensEverywhere ? "127.0.0.1" : options.listenAddress,
                        server->GetPort());
    }

    // Members are built from the top down and destroyed from the bottom up: each may use those
    // above it, so moving one can leave a reference to something not yet built.
    Clock clock;
    WebContext web;
    Operator commands{web.database, clock};
    RealtimeServices realtime{RealtimeOptionsFor(web)};
    Router router = MakeRouter(web);
    std::optional<WebServer> server;
    std::string baseUrl;
};

LocalServices::LocalServices(const LocalServicesOptions& options)
    : m_Parts(std::make_unique<Parts>(options)) {}

// Defined here, where `Parts` is complete, because the `unique_ptr` needs its destructor.
LocalServices::~LocalServices() = default;

const std::string& LocalServices::GetBaseUrl() const {
    return m_Parts->baseUrl;
}

Clock& LocalServices::GetClock() {
    return m_Parts->clock;
}

void LocalServices::Step(double seconds) {
    // The clock moves first, so that `CatchUp` finds what the step has made due.
    m_Parts->clock.Advance(seconds);
    m_Parts->realtime.CatchUp();
}

Operator& LocalServices::GetOperator() {
    return m_Parts->commands;
}

}
