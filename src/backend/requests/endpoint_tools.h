#pragma once

// For the files that declare endpoints: writing paths and reading replies.

#include "backend/requests/http_server_request.h"
#include "engine/base/json.h"
#include "engine/object/record_json.h"

namespace Backend {

using Token = Endpoint::Token;
using JsonHeaders = Endpoint::JsonHeaders;
using Secret = Endpoint::Secret;
using Success = Endpoint::Success;
using Failure = Endpoint::Failure;
using Unreadable = Endpoint::Unreadable;

/// A value as it stands in a path or a query. A text is percent-encoded, a flag is "True" or
/// "False", and the items of a list are encoded one by one and joined with commas.
struct PathValue {
    PathValue(const std::string& value);
    PathValue(const std::vector<std::string>& items);
    PathValue(std::same_as<bool> auto flag) : text(flag ? "True" : "False") {}
    PathValue(int64_t number) : text(std::to_string(number)) {}

    /// Encodes what lies between the separators, and keeps them.
    static PathValue Keeping(char separator, const std::string& value);

    std::string text;
};

/// Fills the "{}" of `pattern`, so that no value can change which request is made.
template <class... Values>
std::string Path(std::string_view pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern), PathValue(values).text...);
}

/// The query that names some players; empty for none.
std::string NamesQuery(const std::vector<std::string>& userNames);

/// Thrown by a reader, it becomes the response's error as it stands.
struct ReplyError : std::runtime_error {
    using runtime_error::runtime_error;
};

constexpr const char* EmptyJsonError = "Received empty json";
constexpr const char* InvalidJsonError = "Received invalid json";
constexpr const char* EmptyResponseError = "Empty server response.";
constexpr const char* BlankValueError = "Value can't be blank.";

std::string UnexpectedStatus(const WebReply& reply);

/// These throw a `ReplyError` with `whenEmpty` for a reply without a body.
const std::string& BodyOf(const WebReply& reply, const std::string& whenEmpty);
Value JsonOf(const WebReply& reply, const std::string& whenEmpty = EmptyJsonError);

/// These throw when the value is of another kind, or the member is absent.
const Value& AsObject(const Value& value);
const Value& Member(const Value& object, std::string_view name);
/// A whole number, or a text that holds one.
int64_t AsWholeNumber(const Value& value);

/// One item for each object of a JSON list.
template <class Read>
auto EachObject(const Value& list, Read read) {
    std::vector<std::invoke_result_t<Read, const Value&>> items;
    for (const Value& item : list.AsList())
        items.push_back(read(AsObject(item)));
    return items;
}

template <class Record>
std::vector<Record> RecordsOf(const Value& list) {
    return EachObject(list, &FromValue<Record>);
}

/// A response without data; also the reader of an endpoint that has none.
template <class Response>
ServerResponse Acknowledge(const WebReply&) {
    return std::make_shared<Response>();
}

/// A response with one member set. Name `Response` when the member is that of a base class.
template <class Response = void, class Owner, class Data>
auto Answer(Data Owner::* member, std::type_identity_t<Data> data) {
    const auto response =
        std::make_shared<std::conditional_t<std::is_void_v<Response>, Owner, Response>>();
    (*response).*member = std::move(data);
    return response;
}

}
