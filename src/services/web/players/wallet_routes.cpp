// The token balance and the operator's alerts.

#include "services/web/routes.h"

namespace Services {

namespace {

// The limit is that of a 32-bit integer, but it is kept in 64 bits so that the sums in
// ChangeBalance are too.
constexpr int64_t MaxBalance = std::numeric_limits<int32_t>::max();

Value ReadBalance(ApiCall& call) {
    return call.Db().Scalar("SELECT tokens FROM accounts WHERE id = ?", {call.caller.id});
}

Reply GetBalance(ApiCall& call) {
    return ReadBalance(call);
}

Reply ChangeBalance(ApiCall& call) {
    const int64_t change = ReadNumber(call.request.body, "The change");
    const int64_t balance = ReadBalance(call).AsLong();
    // Both tests compare the change with a bound worked out from the balance, since adding first
    // could overflow on a huge change. With 30 tokens, -30 passes and leaves 0, while -31 is
    // refused.
    Require(change >= -balance, Status::Unprocessable, "There are not enough tokens.");
    Require(change <= MaxBalance - balance, Status::Unprocessable, "That is too many tokens.");
    call.Db().Execute("UPDATE accounts SET tokens = ? WHERE id = ?",
                      {balance + change, call.caller.id});
    return Value(balance + change);
}

Reply TakeUnreadAlerts(ApiCall& call) {
    // The list must be read before the update marks the same rows as read, or it would come out
    // empty. Both use call.nowMs, so readOn equals the stored time.
    const ValueList alerts =
        call.Db().Rows("SELECT posted_at AS postedOn, ?2 AS readOn, text, ?3 AS username "
                       "FROM alerts WHERE account = ?1 AND read_at ISNULL ORDER BY id",
                       {call.caller.id, call.nowMs, call.caller.name});
    call.Db().Execute("UPDATE alerts SET read_at = ?2 WHERE account = ?1 AND read_at ISNULL",
                      {call.caller.id, call.nowMs});
    return alerts;
}

}

Routes WalletRoutes() {
    return {
        {"GET", "api/v1/tokens", Access::Account, GetBalance},
        {"POST", "api/v1/tokens", Access::Account, ChangeBalance},
        {"GET", "api/v1/misc/alerts/unread", Access::Account, TakeUnreadAlerts},
    };
}

}
