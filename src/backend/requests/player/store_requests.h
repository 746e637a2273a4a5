/*
 * Declares the requests for store items, tokens and alerts, each with its response type. The two
 * store responses have the same shape but are separate types, so a caller must read the one that
 * belongs to its request.
 */
#pragma once

// The store's goods, the token balance and the player's alerts.

#include "backend/models/content_models.h"
#include "backend/models/player_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

struct HttpServerRequest_Store_GetAllStoreItems : HttpServerRequest {
    HttpServerRequest_Store_GetAllStoreItems();
};

struct HttpServerResponse_Store_GetAllStoreItems : HttpServerResponse {
    std::vector<StoreItemModel> Items;
};

struct HttpServerRequest_Store_GetAllStoreItemsWithTag : HttpServerRequest {
    // The tag goes into the address, so it is fixed at construction.
    explicit HttpServerRequest_Store_GetAllStoreItemsWithTag(const std::string& tag);
};

struct HttpServerResponse_Store_GetAllStoreItemsWithTag : HttpServerResponse {
    std::vector<StoreItemModel> Items;
};

struct HttpServerRequest_Tokens_GetTokens : HttpServerRequest {
    HttpServerRequest_Tokens_GetTokens();
};

struct HttpServerResponse_Tokens_GetTokens : HttpServerResponse {
    // The balance itself, as opposed to the change that the next request takes.
    int tokens = 0;
};

/// The server refuses to go below zero.
struct HttpServerRequest_Tokens_AddOrRemoveTokens : HttpServerRequest {
    // Positive adds tokens, negative removes them. The answer does not carry the new balance.
    explicit HttpServerRequest_Tokens_AddOrRemoveTokens(int change);
};

struct HttpServerResponse_Tokens_AddOrRemoveTokens : HttpServerResponse {};

/// The server marks them read as it answers.
struct HttpServerRequest_UserAlerts_GetAllUnreadAlerts : HttpServerRequest {
    HttpServerRequest_UserAlerts_GetAllUnreadAlerts();
};

struct HttpServerResponse_UserAlerts_GetAllUnreadAlerts : HttpServerResponse {
    std::vector<UserAlertResponseModel> Models;
};

}
