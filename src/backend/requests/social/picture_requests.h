/*
 * Declares the requests that list, upload and delete pictures, each followed by the response type
 * for its reply. The requests are named `Pictures_`, but the upload and delete responses
 * `Picture_`.
 */
#pragma once

// The player's stored selfies and comic pictures.

#include "backend/models/social_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

struct HttpServerRequest_Pictures_GetPictures : HttpServerRequest {
    HttpServerRequest_Pictures_GetPictures();
};

struct HttpServerResponse_Pictures_GetPictures : HttpServerResponse {
    std::vector<PictureModel> Pictures;
};

struct HttpServerRequest_Pictures_UploadPicture : HttpServerRequest {
    HttpServerRequest_Pictures_UploadPicture(ByteSpan png, PictureType type);
};

struct HttpServerResponse_Picture_UploadPicture : HttpServerResponse {
    std::string PictureName;
};

struct HttpServerRequest_Pictures_DeletePicture : HttpServerRequest {
    // `explicit` keeps a plain string from turning into a delete request by implicit conversion.
    explicit HttpServerRequest_Pictures_DeletePicture(const std::string& pictureName);
};

struct HttpServerResponse_Picture_DeletePicture : HttpServerResponse {};

}
