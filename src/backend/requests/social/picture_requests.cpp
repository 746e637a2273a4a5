#include "backend/requests/social/picture_requests.h"

#include "backend/requests/endpoint_tools.h"

namespace Backend {

namespace {

MultipartForm PictureForm(ByteSpan png) {
    MultipartForm form;
    form.AddFile("picture", png, "picture", "multipart/form-data");
    return form;
}

}

HttpServerRequest_Pictures_GetPictures::HttpServerRequest_Pictures_GetPictures()
    : HttpServerRequest({.name = "PICTURES_GETPICTURES",
                         .path = "/api/v1/newsfeed/pictures",
                         .json = JsonHeaders::Accept,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Pictures_GetPictures::Pictures,
                                           RecordsOf<PictureModel>(JsonOf(reply)));
                         }}) {}

HttpServerRequest_Pictures_UploadPicture::HttpServerRequest_Pictures_UploadPicture(ByteSpan png,
                                                                                   PictureType type)
    : HttpServerRequest({.name = "PICTURES_UPLOADPICTURE",
                         .method = "POST",
                         .path = "/api/v1/newsfeed/pictures",
                         .form = PictureForm(png),
                         .json = JsonHeaders::None,
                         .headers = {{"pictureType", std::to_string(int(type))}},
                         .success = Success::OkOrCreated,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Picture_UploadPicture::PictureName,
                                           reply.body);
                         }}) {}

HttpServerRequest_Pictures_DeletePicture::HttpServerRequest_Pictures_DeletePicture(
    const std::string& pictureName)
    : HttpServerRequest({.name = "PICTURES_DELETEPICTURES",
                         .method = "DELETE",
                         .path = Path("/api/v1/newsfeed/pictures/{}", pictureName),
                         .refusals = {{204, "No Content"}},
                         .read = Acknowledge<HttpServerResponse_Picture_DeletePicture>}) {}

}
