/*
 * Fetches book covers, stored pictures and audio excerpts, with two caches in front of the
 * network. Pictures are kept in `VyxFileCache` under their storage path, and clips in `AudioClips`
 * under their ISBN. The picture and excerpt requests override `Attempt` to look there first and
 * fall back to the base `Attempt`, whose reply reaches the `read` function and fills the cache.
 * Covers are not cached here.
 */
#include "backend/requests/world/media_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "backend/server/r2u_server_manager.h"
#include "core/files/vyx_file_cache.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/runtime/application.h"

namespace Backend {

namespace {

using Download = Endpoint::Download;

constexpr int CacheQuality = 75;
// A picture from the cache has no web reply to take a status from, so these two codes are used in
// its place: 200 when it was read, 400 when it was not.
constexpr int CacheReadCode = 200;
constexpr int CacheFailureCode = 400;
constexpr const char* CacheFailure = "Failed to load image from cache";

/// By ISBN.
std::map<std::string, Ref<AudioClip>> AudioClips;

Endpoint StoredFile(std::string name, const std::string& storagePath, Download download,
                    std::function<ServerResponse(const WebReply&)> read) {
    return {.name = std::move(name),
            .base = URLType::AWS,
            .path = PathValue::Keeping('/', storagePath).text,
            .token = Token::None,
            .json = JsonHeaders::None,
            .download = download,
            .read = std::move(read)};
}

// Throws when the bytes do not decode, so callers may use the returned texture without a null
// check.
Ref<Texture> DecodeImage(const WebReply& reply) {
    const Ref<Texture> image = Texture::Decode(reply.GetBytes());
    if (!image)
        throw ReplyError("Received an invalid image");
    return image;
}

ServerResponse ReadCover(const WebReply& reply, const std::string& isbn) {
    const auto response =
        Answer(&HttpServerResponse_Books_GetCoverByISBN::CoverTexture, DecodeImage(reply));
    // `Answer` fills one field only, so the ISBN is added afterwards.
    response->ISBN = isbn;
    return response;
}

// Indexing a map adds an empty entry for an unknown ISBN, so call this once the clip has been
// stored or found.
ServerResponse AnswerWithClip(const std::string& isbn) {
    const auto response =
        Answer(&HttpServerResponse_Books_GetAudioExcerpt::AudioClip, AudioClips[isbn]);
    response->ISBN = isbn;
    return response;
}

// A file that is no sound leaves a null clip in the map. That is still answered now, but the next
// request for the book finds null and downloads again.
ServerResponse ReadExcerpt(const WebReply& reply, const std::string& isbn) {
    AudioClips[isbn] = AudioClip::FromBytes(reply.GetBytes(), isbn);
    return AnswerWithClip(isbn);
}

}

HttpServerRequest_Books_GetCoverByISBN::HttpServerRequest_Books_GetCoverByISBN(
    const std::string& isbn)
    : HttpServerRequest(
          {.name = "BOOKS_GETCOVERBYISBN",
           .base = URLType::PAIS,
           .path = Path("/v1/products/identifiers/isbn/{}/primary/renditions/300", isbn),
           .json = JsonHeaders::None,
           .headers = {{"Accept", "image/jpeg"}},
           .download = Download::Picture,
           .read = [isbn](const WebReply& reply) { return ReadCover(reply, isbn); }}),
      ISBN(isbn) {}

// The lambda captures `this` before the fields below are set. It must therefore not run until a
// reply has come, when the object is complete.
HttpServerRequest_GetImage::HttpServerRequest_GetImage(const std::string& storagePath, bool resize,
                                                       int width, int height)
    : HttpServerRequest(StoredFile("GET_IMAGE", storagePath, Download::Picture,
                                   [this](const WebReply& reply) { return ReadDownload(reply); })),
      m_AWSURL(storagePath), m_DoResize(resize), m_ResizeWidth(width), m_ResizeHeight(height) {}

void HttpServerRequest_GetImage::Attempt() {
    if (!VyxFileCache::HasCachedFile(m_AWSURL))
        return HttpServerRequest::Attempt();
    LogRequest(std::nullopt);
    // The shared pointer keeps this request alive until the cache has answered. It needs the
    // request to be owned by a `shared_ptr`, or `shared_from_this` throws.
    const auto self = std::static_pointer_cast<HttpServerRequest_GetImage>(shared_from_this());
    VyxFileCache::GetCachedImage_Async(
        m_AWSURL, {Forever, [self](Ref<Texture> image) { self->OnCacheRead(image); }});
}

// A null image ends in an error response with code 400; no download follows.
void HttpServerRequest_GetImage::OnCacheRead(Ref<Texture> image) {
    if (!image) {
        FireResponseCallback(HttpServerResponse::FromError(CacheFailureCode, CacheFailure));
        LogResponse(CacheFailureCode, CacheFailure, std::nullopt);
        return;
    }
    // Writes the picture back only if it was scaled just now, so one that fits already costs no
    // write.
    if (Fit(*image))
        VyxFileCache::CacheImage(m_AWSURL, image, CacheQuality);
    FireResponseCallback(Answer(&HttpServerResponse_GetImage::Image, image));
    LogResponse(CacheReadCode, "None", "Image loaded from local cache");
}

ServerResponse HttpServerRequest_GetImage::ReadDownload(const WebReply& reply) const {
    const Ref<Texture> image = DecodeImage(reply);
    // Scales before caching, so that the file holds the smaller picture.
    Fit(*image);
    VyxFileCache::CacheImage(m_AWSURL, image, CacheQuality);
    return Answer(&HttpServerResponse_GetImage::Image, image);
}

// With bounds of 256 by 256, a picture of 512 by 128 is too wide and becomes 256 by 256, losing
// its proportions; one of 200 by 100 is left alone.
bool HttpServerRequest_GetImage::Fit(Texture& image) const {
    if (!m_DoResize || (image.GetWidth() <= m_ResizeWidth && image.GetHeight() <= m_ResizeHeight))
        return false;
    image.SetPicture(image.GetPicture().Scaled(m_ResizeWidth, m_ResizeHeight));
    return true;
}

HttpServerRequest_Books_GetAudioExcerpt::HttpServerRequest_Books_GetAudioExcerpt(
    const std::string& storagePath, const std::string& isbn)
    : HttpServerRequest(
          StoredFile("BOOKS_GETAUDIOEXCERPT", storagePath, Download::Audio,
                     [isbn](const WebReply& reply) { return ReadExcerpt(reply, isbn); })),
      ISBN(isbn) {}

// Without a user, the name part is empty and the result is the temporary folder itself.
std::filesystem::path HttpServerRequest_Books_GetAudioExcerpt::TempFolderLocation() {
    const std::shared_ptr<User> user = R2UServerManager::GetUser();
    // The name comes from the server, so it may not be trusted to name just one folder.
    const std::filesystem::path folder =
        Application::GetTemporaryFolder() / (user ? PathValue(user->UserName()).text : "");
    std::filesystem::create_directories(folder);
    return folder;
}

void HttpServerRequest_Books_GetAudioExcerpt::Attempt() {
    // An ISBN not seen before gets a null entry here, which counts as missing and leads to the
    // download.
    if (AudioClips[ISBN])
        FireResponseCallback(AnswerWithClip(ISBN));
    else
        HttpServerRequest::Attempt();
}

}
