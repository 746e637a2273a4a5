#pragma once

#include "services/web/http/api_call.h"

namespace Services {

/// Who may call a route.
enum class Access {
    /// No token is looked at.
    Anyone,
    /// A token is optional, but a bad one is refused.
    GuestOrPlayer,
    /// Any signed-in account, so that a banned one can still read, save and leave.
    Account,
    /// A signed-in account that is not banned: all that reaches other players.
    Player,
};

struct Route {
    std::string_view method;
    /// "{x}" takes one segment, and "{x...}" all that remain.
    std::string_view pattern;
    Access access;
    Reply (*answer)(ApiCall&);
};

using Routes = std::vector<Route>;

/// Finds a request's route, checks its token, and runs it in one transaction.
class Router {
public:
    /// Of several routes that match a request, the earliest takes it.
    Router(WebContext& context, std::initializer_list<Routes> areas);

    /// Any thread may call. Every failure comes back as a reply.
    Reply Answer(const IncomingRequest& request) const;

private:
    struct Entry {
        Route route;
        std::vector<std::string> segments;
    };

    const Route& FindRoute(ApiCall& call) const;

    WebContext& m_Context;
    std::vector<Entry> m_Entries;
};

}
