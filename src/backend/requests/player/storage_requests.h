#pragma once

// The players' saved keys. A name is cut to 50 characters, and a brand over 15 becomes the game's.

#include "backend/models/player_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

/// Signs the record as it is sent.
struct HttpServerRequest_Storage_SetAttribute : HttpServerRequest {
    HttpServerRequest_Storage_SetAttribute(const std::string& name, const std::string& brand,
                                           const UserAttributeModel& model);
};

struct HttpServerResponse_Storage_SetAttribute : HttpServerResponse {
    /// As sent, so after the cut.
    std::string SavedAttributeName;
};

struct HttpServerRequest_Storage_GetAttribute : HttpServerRequest {
    HttpServerRequest_Storage_GetAttribute(const std::string& name, const std::string& brand,
                                           const std::string& userName);

    /// The current user's.
    HttpServerRequest_Storage_GetAttribute(const std::string& name, const std::string& brand);
};

struct HttpServerResponse_Storage_GetAttribute : HttpServerResponse {
    std::string Name;
    std::string Brand;
    /// "#EMPTY" when there is none, or it may not be read.
    std::string Value;
};

struct HttpServerRequest_Storage_GetAllForUser : HttpServerRequest {
    HttpServerRequest_Storage_GetAllForUser();
};

struct HttpServerResponse_Storage_GetAllForUser : HttpServerResponse {
    std::string UserName;
    std::vector<UserAttributeModel> Value;
};

struct HttpServerRequest_Storage_DeleteAttribute : HttpServerRequest {
    HttpServerRequest_Storage_DeleteAttribute(const std::string& name, const std::string& brand,
                                              const std::string& sequence);
};

struct HttpServerResponse_Storage_DeleteAttribute : HttpServerResponse {
    std::string AttributeName;
};

/// The caller signs the record.
struct HttpServerRequest_Storage_UpdateAttribute : HttpServerRequest {
    HttpServerRequest_Storage_UpdateAttribute(const UserAttributeModel& model,
                                              const std::string& name, const std::string& brand,
                                              const std::string& sequence);
};

struct HttpServerResponse_Storage_UpdateAttribute : HttpServerResponse {};

}
