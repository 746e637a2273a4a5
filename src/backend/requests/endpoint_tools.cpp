/*
 * Builds the encoded values that go into request paths, and checks replies while reading them. Bad
 * replies are reported by throwing, so a reader can chain these calls without testing each result.
 */
#include "backend/requests/endpoint_tools.h"

#include "engine/base/text.h"

namespace Backend {

namespace {

std::string Encode(const std::string& value) {
    // Left as they are, "." and ".." would be resolved as steps in the path.
    const bool isPathStep = value == "." || value == "..";
    // Percent-encoding leaves dots alone, so they are replaced by hand: ".." becomes "%2E%2E".
    return isPathStep ? Strings::Replace(value, ".", "%2E") : Strings::PercentEncode(value);
}

std::string EncodeEach(std::vector<std::string> items, char separator) {
    // Encoding comes before joining, so that the separators themselves stay unencoded.
    std::ranges::transform(items, items.begin(), Encode);
    return Strings::Join(items, {&separator, 1});
}

}

PathValue::PathValue(const std::string& value) : text(Encode(value)) {}

PathValue::PathValue(const std::vector<std::string>& items) : text(EncodeEach(items, ',')) {}

PathValue PathValue::Keeping(char separator, const std::string& value) {
    // Starts out empty because the constructors would encode the separators as well.
    PathValue kept{std::string()};
    kept.text = EncodeEach(Strings::Split(value, separator), separator);
    return kept;
}

std::string NamesQuery(const std::vector<std::string>& userNames) {
    // "ann" and "bob" give "?usernames=ann,bob".
    return userNames.empty() ? "" : Path("?usernames={}", userNames);
}

std::string UnexpectedStatus(const WebReply& reply) {
    return fmt::format("Unexpected response code: {}", reply.status);
}

const std::string& BodyOf(const WebReply& reply, const std::string& whenEmpty) {
    if (reply.body.empty())
        throw ReplyError(whenEmpty);
    return reply.body;
}

Value JsonOf(const WebReply& reply, const std::string& whenEmpty) {
    return Json::Parse(BodyOf(reply, whenEmpty));
}

const Value& AsObject(const Value& value) {
    // Called only for its check: it throws when the value is no object.
    value.AsMap();
    return value;
}

const Value& Member(const Value& object, std::string_view name) {
    if (!object.Contains(name))
        throw ValueError(fmt::format("The member \"{}\" is missing", name));
    // Indexing alone would give null for an absent member, hence the check above.
    return object[name];
}

int64_t AsWholeNumber(const Value& value) {
    // Going through text lets 12 and "12" both give 12.
    return Strings::ParseLong(value.ToString());
}

}
