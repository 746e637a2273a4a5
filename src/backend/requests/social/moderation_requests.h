#pragma once

// Reporting a player, and having a text checked.

#include "backend/requests/http_server_request.h"

namespace Backend {

struct HttpServerRequest_Player_Report : HttpServerRequest {
    HttpServerRequest_Player_Report(const std::string& userName, const std::string& reason);
};

struct HttpServerResponse_Player_Report : HttpServerResponse {};

struct HttpServerRequest_Misc_Filter : HttpServerRequest {
    explicit HttpServerRequest_Misc_Filter(const std::string& text);
};

struct HttpServerResponse_Misc_Filter : HttpServerResponse {
    /// Whether the text may be shown.
    bool m_status = false;
};

struct HttpServerRequest_Crisp_CheckContent : HttpServerRequest {
    HttpServerRequest_Crisp_CheckContent(const std::string& apiKey, const std::string& sender,
                                         const std::string& receiver, const std::string& content,
                                         const std::string& policy);
};

struct HttpServerResponse_Crisp_CheckContent : HttpServerResponse {
    int result = 0;
    std::string originalMessage;
    std::string filteredMessage;
    std::string errorMessage;
    bool isBanned = false;
};

}
