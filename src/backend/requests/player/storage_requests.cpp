/*
 * Builds the requests that save, read, list, update and delete a player's stored attributes.
 * Saving and reading one attribute first put its name and brand through the same limits, so that a
 * value saved under an overlong name is found again under that name. The limited key then forms
 * the address and is captured by the reply reader, which reports it in the response. Deleting and
 * updating use the name and brand as they are passed. Where no user is given, the current one is
 * looked up when the request is constructed, not when it is sent.
 */
#include "backend/requests/player/storage_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "backend/server/r2u_server_manager.h"
#include "core/data/dict_helper.h"
#include "engine/base/text.h"

namespace Backend {

namespace {

// A name of exactly 50 characters is left alone; one of 51 loses its last.
constexpr int MaxNameLength = 50;
// A brand beyond this is replaced, not cut: 15 characters pass, 16 do not.
constexpr int MaxBrandLength = 15;

/// Where a value is kept, within the server's limits.
struct AttributeKey {
    std::string name;
    std::string brand;
};

// The two limits work independently. Two long names that agree in their first 50 characters end up
// as the same key.
AttributeKey Limit(AttributeKey key) {
    if (Strings::Length(key.name) > MaxNameLength) {
        // Logged before the cut, so that the message shows the full name.
        Log::Error("Error - Attribute name over 50 characters [{}] - This needs to be changed.",
                   key.name);
        key.name = Strings::Truncate(key.name, MaxNameLength);
    }
    if (Strings::Length(key.brand) > MaxBrandLength) {
        Log::Error("Error - Attribute brand over 15 characters [{}] - This needs to be changed.",
                   key.brand);
        key.brand = R2UServerManager::GameId();
    }
    return key;
}

// Gives an empty name, not an error, when nobody is signed in; the request is still built.
std::string CurrentUserName() {
    const std::shared_ptr<User> user = R2UServerManager::GetUser();
    return user ? user->UserName() : "";
}

// The model is taken by value, so the limited key and the signature go into a copy and the
// caller's record stays as it was.
Endpoint SetEndpoint(const AttributeKey& key, UserAttributeModel model) {
    model.name = key.name;
    model.brand = key.brand;
    // Must follow the two assignments, so that it works on the name and brand that are sent, and
    // precede ToJson, so that the body carries its result.
    model.GenerateSecurityKey();
    return {.name = "STORAGE_SETATTRIBUTE",
            .method = "POST",
            .path = Path("api/v1/storage/attribute/{}/{}", key.name, key.brand),
            .body = ToJson(model),
            .success = Success::Any2xx,
            .refusals = {{422, BlankValueError}},
            .read = [key](const WebReply&) {
                // The reply's content is not used. The key is captured by value because the reader
                // runs after the constructor's arguments are gone.
                return Answer(&HttpServerResponse_Storage_SetAttribute::SavedAttributeName,
                              key.name);
            }};
}

ServerResponse ReadAttribute(const WebReply& reply, const AttributeKey& key) {
    const auto stored = TryFromJson<R2UAttributeValue>(BodyOf(reply, UnexpectedStatus(reply)));
    // A body that does not yield an attribute value is reported with the same text as an
    // unexpected status.
    if (!stored)
        throw ReplyError(UnexpectedStatus(reply));
    // Only the value comes from the reply; name and brand are those of the request, after the
    // limits.
    const auto response = Answer(&HttpServerResponse_Storage_GetAttribute::Value, stored->value);
    response->Name = key.name;
    response->Brand = key.brand;
    return response;
}

// Here the user name comes first in the path, whereas saving names no user in its address.
Endpoint GetEndpoint(const AttributeKey& key, const std::string& userName) {
    return {.name = "STORAGE_GETATTRIBUTE",
            .path = Path("/api/v1/storage/attribute/{}/{}/{}", userName, key.name, key.brand),
            .failure = Failure::ClientError,
            .read = [key](const WebReply& reply) { return ReadAttribute(reply, key); }};
}

// A record without a visibility is read as visibility 0.
UserAttributeModel ReadRecord(const Value& record) {
    return {.brand = record["brand"].AsText(),
            .name = record["name"].AsText(),
            .userName = record["userName"].AsText(),
            .value = record["value"].AsText(),
            .visibility = StorageVisiblity(DictHelper::GetIntValue(record, "visibility", 0))};
}

ServerResponse ReadAllAttributes(const WebReply& reply, const std::string& userName) {
    // Fetched outside the try block, so that an error raised here is not reworded as a parsing
    // failure.
    const std::string body = BodyOf(reply, UnexpectedStatus(reply));
    const auto response = Answer(&HttpServerResponse_Storage_GetAllForUser::UserName, userName);
    try {
        // Parsing and reading the records share one try block, so a single record that raises a
        // runtime_error fails the whole list.
        response->Value = EachObject(Json::Parse(body), ReadRecord);
    } catch (const std::runtime_error&) {
        Log::Warning("Couldn't parse response JSON");
        throw ReplyError("Couldn't parse response JSON ");
    }
    return response;
}

}

HttpServerRequest_Storage_SetAttribute::HttpServerRequest_Storage_SetAttribute(
    const std::string& name, const std::string& brand, const UserAttributeModel& model)
    : HttpServerRequest(SetEndpoint(Limit({name, brand}), model)) {}

HttpServerRequest_Storage_GetAttribute::HttpServerRequest_Storage_GetAttribute(
    const std::string& name, const std::string& brand, const std::string& userName)
    : HttpServerRequest(GetEndpoint(Limit({name, brand}), userName)) {}

// Settles the user now; a later change of player does not redirect the request.
HttpServerRequest_Storage_GetAttribute::HttpServerRequest_Storage_GetAttribute(
    const std::string& name, const std::string& brand)
    : HttpServerRequest_Storage_GetAttribute(name, brand, CurrentUserName()) {}

// The user name is captured for the reader, so the response names the player who was asked about,
// even if another has signed in by the time the reply comes.
HttpServerRequest_Storage_GetAllForUser::HttpServerRequest_Storage_GetAllForUser()
    : HttpServerRequest({.name = "STORAGE_GETATTRIBUTE",
                         .path = Path("/api/v1/storage/attribute/allForUser/{}", CurrentUserName()),
                         .failure = Failure::ClientError,
                         .read = [userName = CurrentUserName()](const WebReply& reply) {
                             return ReadAllAttributes(reply, userName);
                         }}) {}

// A name that was cut when it was saved has to be passed as the save's response reported it.
HttpServerRequest_Storage_DeleteAttribute::HttpServerRequest_Storage_DeleteAttribute(
    const std::string& name, const std::string& brand, const std::string& sequence)
    : HttpServerRequest({.name = "STORAGE_DELETEATTRIBUTE",
                         .method = "DELETE",
                         .path = Path("/api/v1/storage/attribute/{}/{}/{}", name, brand, sequence),
                         .read = [name](const WebReply& reply) {
                             // The returned text is dropped; the call is made for its check of the
                             // reply.
                             BodyOf(reply, UnexpectedStatus(reply));
                             return Answer(
                                 &HttpServerResponse_Storage_DeleteAttribute::AttributeName, name);
                         }}) {}

// The record is sent as it is, neither limited nor signed here, and the address comes from the
// separate arguments.
HttpServerRequest_Storage_UpdateAttribute::HttpServerRequest_Storage_UpdateAttribute(
    const UserAttributeModel& model, const std::string& name, const std::string& brand,
    const std::string& sequence)
    : HttpServerRequest({.name = "STORAGE_UPDATEATTRIBUTE",
                         .method = "PUT",
                         .path = Path("/api/v1/storage/attribute/{}/{}/{}", name, brand, sequence),
                         .body = ToJson(model),
                         .success = Success::Any2xx,
                         .read = Acknowledge<HttpServerResponse_Storage_UpdateAttribute>}) {}

}
