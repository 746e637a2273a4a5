#pragma once

// Pictures and sounds. Each that is delivered is a new asset, which its receiver owns, except for
// the audio excerpts, which are shared.

#include "backend/requests/http_server_request.h"

namespace Engine {
class AudioClip;
class Texture;
}

namespace Backend {

struct HttpServerRequest_Books_GetCoverByISBN : HttpServerRequest {
    explicit HttpServerRequest_Books_GetCoverByISBN(const std::string& isbn);

    const std::string ISBN;
};

struct HttpServerResponse_Books_GetCoverByISBN : HttpServerResponse {
    Ref<Texture> CoverTexture;
    std::string ISBN;
};

/// A picture under the file-storage base, which is fetched once and then read from the file cache.
class HttpServerRequest_GetImage : public HttpServerRequest {
public:
    /// With `resize`, a picture that exceeds either bound is scaled to exactly both.
    HttpServerRequest_GetImage(const std::string& storagePath, bool resize, int width, int height);

private:
    void Attempt() override;
    void OnCacheRead(Ref<Texture> image);
    ServerResponse ReadDownload(const WebReply& reply) const;
    /// Whether it had to be scaled.
    bool Fit(Texture& image) const;

    std::string m_AWSURL;
    bool m_DoResize;
    int m_ResizeWidth;
    int m_ResizeHeight;
};

struct HttpServerResponse_GetImage : HttpServerResponse {
    Ref<Texture> Image;
};

/// An MP3 under the file-storage base. A book's clip is kept for the rest of the run, and is then
/// answered inside `Send`.
class HttpServerRequest_Books_GetAudioExcerpt : public HttpServerRequest {
public:
    HttpServerRequest_Books_GetAudioExcerpt(const std::string& storagePath,
                                            const std::string& isbn);

    /// The current user's own temporary folder; made when missing.
    static std::filesystem::path TempFolderLocation();

    const std::string ISBN;

private:
    void Attempt() override;
};

struct HttpServerResponse_Books_GetAudioExcerpt : HttpServerResponse {
    /// None when the file was no sound.
    Ref<Engine::AudioClip> AudioClip;
    std::string ISBN;
};

}
