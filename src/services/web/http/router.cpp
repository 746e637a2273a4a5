/*
 * Turns one request into one reply. The route patterns are split once, at construction; each
 * request then gets its own `ApiCall`, which carries the path values, the caller and the
 * transaction from step to step. The address is checked before it is matched, and the route's
 * access level is enforced before its function runs. The commit follows only a normal return, so a
 * refusal or an error skips it.
 */
#include "services/web/http/router.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

constexpr std::string_view BearerPrefix = "Bearer ";
constexpr std::string_view RestMark = "...}";

// Clears `values` first, because an earlier pattern may have filled some before it failed.
// "{x...}" must be tested before "{x}", since both start with a brace. It needs at least one
// segment: "a/{x...}" takes "a/b/c" with x = "b/c", but not "a".
bool Match(std::span<const std::string> pattern, std::span<const std::string> path,
           std::map<std::string, std::string>& values) {
    values.clear();
    for (size_t i = 0; i < pattern.size() && i < path.size(); ++i) {
        const std::string& wanted = pattern[i];
        if (wanted.ends_with(RestMark)) {
            values[wanted.substr(1, wanted.size() - 1 - RestMark.size())] =
                fmt::format("{}", fmt::join(path.subspan(i), "/"));
            return true;
        }
        if (wanted.starts_with('{'))
            values[wanted.substr(1, wanted.size() - 2)] = path[i];
        else if (wanted != path[i])
            return false;
    }
    // Reached when the shorter side has run out; a longer pattern or path is no match.
    return pattern.size() == path.size();
}

void CheckAddressIsText(const IncomingRequest& request) {
    // A zero byte is valid UTF-8, so it needs a test of its own.
    const auto isText = [](const std::string& text) {
        return Utf8::IsValid(text) && text.find('\0') == std::string::npos;
    };
    Require(std::ranges::all_of(request.segments, isText) &&
                std::ranges::all_of(request.query, isText,
                                    &std::pair<const std::string, std::string>::second),
            Status::BadRequest, "The address is not UTF-8 text.");
}

void Admit(ApiCall& call, Access access) {
    const std::string header = call.Header("authorization");
    // A header with another scheme counts as no token, so `GuestOrPlayer` lets it through as a
    // guest.
    const std::string token =
        header.starts_with(BearerPrefix) ? header.substr(BearerPrefix.size()) : "";
    if (access == Access::Anyone || (access == Access::GuestOrPlayer && token.empty()))
        return;
    call.caller = call.context.tokens.Identify(call.Db(), token, TokenKind::Access);
    Require(access != Access::Player || !call.caller.isBanned, Status::Forbidden,
            "This account is banned.");
}

}

Router::Router(WebContext& context, std::initializer_list<Routes> areas) : m_Context(context) {
    for (const Routes& area : areas) {
        // Areas and their routes keep their order here, which decides the winner when several
        // match.
        for (const Route& route : area)
            m_Entries.push_back({route, Strings::Split(route.pattern, '/')});
    }
}

Reply Router::Answer(const IncomingRequest& request) const {
    ApiCall call(m_Context, request);
    try {
        CheckAddressIsText(request);
        const Route& route = FindRoute(call);
        Admit(call, route.access);
        Reply reply = route.answer(call);
        // Comes before the return, so a failed commit is reported as an error and not as success.
        call.Commit();
        return reply;
    } catch (const Refusal& refusal) {
        // Such a caller gets status 200 and must look for "errors"; the refusal's own status is
        // dropped.
        if (call.Header("x-enforce-status-code-200") == "true")
            return ValueMap{{"errors", ValueList{refusal.what()}}};
        return Reply::Failure(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        // The cause goes to the log only. A `Refusal` is a std::exception too, so its handler must
        // stay ahead of this one.
        Log::Error("[WebApi] {} /{} failed: {}", request.method,
                   fmt::format("{}", fmt::join(request.segments, "/")), error.what());
        return Reply::Failure(Status::ServerError, "Something went wrong on the server.");
    }
}

const Route& Router::FindRoute(ApiCall& call) const {
    for (const Entry& entry : m_Entries) {
        if (entry.route.method == call.request.method &&
            Match(entry.segments, call.request.segments, call.pathValues))
            return entry.route;
    }
    // A path that exists only under another method ends here too, with 404 and not 405.
    throw Refusal(Status::NotFound, "There is no such endpoint.");
}

}
