/*
 * Gives route handlers one checked way to the request and the database. Db opens a transaction on
 * its first call and Commit ends it, so a handler that never asks for the database holds none. The
 * readers turn query, body and JSON members into typed values. Wrong form is refused with
 * BadRequest and text that is too long with Unprocessable, so handlers need not test for either
 * again.
 */
#include "services/web/http/api_call.h"

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

// Bounds the product in PageOffset: with 50 entries a page the offset stays at or below
// 50,000,000.
constexpr int64_t LastPage = 1'000'000;

Value ReadObject(std::string_view json, std::string_view what) {
    const std::optional<Value> value = Json::TryParse(json);
    // Valid JSON is not enough: an array or a bare number is refused too, so callers can look up
    // members at once.
    Require(value && value->IsMap(), Status::BadRequest,
            fmt::format("{} must be a JSON object.", what));
    return *value;
}

// An absent entry and an empty one look alike here; callers that must tell them apart ask HasQuery
// first.
std::string ValueOrEmpty(const std::map<std::string, std::string>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

}

ApiCall::ApiCall(WebContext& webContext, const IncomingRequest& incoming)
    : context(webContext), request(incoming), nowMs(webContext.clock.NowMs()) {}

Database& ApiCall::Db() {
    // Later calls join the transaction that is already open, so a handler's statements belong
    // together until Commit.
    if (!m_Transaction)
        m_Transaction.emplace(context.database);
    return context.database;
}

void ApiCall::Commit() {
    if (m_Transaction)
        m_Transaction->Commit();
    // Clearing it lets the next Db() start a new transaction. Without an open one, Commit does
    // nothing.
    m_Transaction.reset();
}

std::string ApiCall::Query(const std::string& name) const {
    return ValueOrEmpty(request.query, name);
}

// The name is looked up as given, so one with capitals would miss a header stored in small
// letters.
std::string ApiCall::Header(const std::string& lowerCaseName) const {
    return ValueOrEmpty(request.headers, lowerCaseName);
}

int64_t ApiCall::QueryNumber(const std::string& name) const {
    return ReadNumber(Query(name), name);
}

// The default stands in for an absent number only: "pageNumber=abc" is refused, not read as the
// default.
int64_t ApiCall::QueryNumber(const std::string& name, int64_t whenAbsent) const {
    return HasQuery(name) ? QueryNumber(name) : whenAbsent;
}

bool ApiCall::QueryFlag(const std::string& name) const {
    // An absent flag gives an optional that holds false, which passes the check below; only text
    // that is no boolean leaves it empty.
    const std::optional<bool> flag = HasQuery(name) ? Strings::TryParseBool(Query(name)) : false;
    Require(flag.has_value(), Status::BadRequest, fmt::format("{} must be true or false.", name));
    return *flag;
}

// Gives JSON text, not a list value: "a,,b" becomes ["a","b"]. When no item is left the result is
// null.
Value ApiCall::QueryList(const std::string& name) const {
    const std::vector<std::string> items =
        Strings::Split(Query(name), ',', Strings::EmptyParts::Drop);
    return items.empty() ? Value() : Value(Json::Write(Value::ListOf(items)));
}

int64_t ApiCall::PageOffset(int64_t pageSize) const {
    const int64_t page = QueryNumber("pageNumber", 0);
    Require(page >= 0 && page <= LastPage, Status::BadRequest, "pageNumber is out of range.");
    // Pages count from 0, so page 2 with 50 entries a page starts at 100.
    return page * pageSize;
}

Value ApiCall::JsonBody() const {
    return ReadObject(request.body, "The body");
}

std::string ApiCall::TextBody(size_t maxCharacters) const {
    return CheckText(request.body, "The text", maxCharacters);
}

// The first part wins when a name is repeated. The pointer leads into the request's own list, so
// it must not outlive the request.
const FormPart* ApiCall::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(request.parts, name, &FormPart::name);
    return found == request.parts.end() ? nullptr : &*found;
}

Value ApiCall::JsonPart(std::string_view name) const {
    const FormPart* part = FindPart(name);
    // An absent part is read as empty text, which is not JSON, so it gets the same refusal as a
    // broken one.
    return ReadObject(part ? part->content : "", fmt::format("The part {}", name));
}

int64_t ApiCall::FindAccount(const std::string& name) {
    const Value id = Db().Scalar("SELECT id FROM accounts WHERE name = ?", {name});
    Require(!id.IsNull(), Status::NotFound, "There is no player with that name.");
    return id.AsLong();
}

// Built from the address at which the request arrived, so links lead back the same way. Callers
// append paths directly and rely on the closing slash.
std::string ApiCall::GetBaseUrl() const {
    return fmt::format("http://{}:{}/", request.localAddress, request.localPort);
}

int64_t ReadNumber(std::string_view text, std::string_view what) {
    const std::optional<int64_t> number = Strings::TryParseLong(text);
    Require(number.has_value(), Status::BadRequest,
            fmt::format("{} must be a whole number.", what));
    return *number;
}

std::string CheckText(std::string text, std::string_view what, size_t maxCharacters) {
    // The encoding is checked before the length, because counting characters makes sense only in
    // valid UTF-8.
    Require(Utf8::IsValid(text), Status::BadRequest, fmt::format("{} is not UTF-8.", what));
    Require(size_t(Strings::Length(text)) <= maxCharacters, Status::Unprocessable,
            fmt::format("{} is longer than {} characters.", what, maxCharacters));
    return text;
}

std::string ReadText(const Value& object, std::string_view member, size_t maxCharacters) {
    const Value& value = object[member];
    // An absent member and null are both let through as having no text, while a number or a list
    // is refused.
    Require(value.IsText() || value.IsNull(), Status::BadRequest,
            fmt::format("{} must be a text.", member));
    return CheckText(value.TextOr(), member, maxCharacters);
}

int64_t ReadInteger(const Value& object, std::string_view member, int64_t least, int64_t most) {
    const Value& value = object[member];
    // Both limits are allowed. IsInteger comes first, so AsLong is not asked of a text or a
    // fraction such as 3.5.
    Require(value.IsInteger() && value.AsLong() >= least && value.AsLong() <= most,
            Status::BadRequest,
            fmt::format("{} must be a whole number from {} to {}.", member, least, most));
    return value.AsLong();
}

// Has no default, unlike QueryFlag: an absent member is refused as well.
bool ReadFlag(const Value& object, std::string_view member) {
    Require(object[member].IsBool(), Status::BadRequest,
            fmt::format("{} must be true or false.", member));
    return object[member].AsBool();
}

}
