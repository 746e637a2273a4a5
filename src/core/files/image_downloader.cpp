/*
 * Downloads pictures and hands each to a callback as a texture. FetchImage starts a routine on the
 * singleton, which compares the address with the listed prefixes, then looks in the cache, and
 * only then calls the web. Each way out runs the callback, with null when there is no picture.
 */
#include "core/files/image_downloader.h"

#include "engine/web/web.h"

LUM_DESCRIBE(Core::ImageDownloader, Engine::Behaviour)

namespace Core {

void ImageDownloader::FetchImage(std::string a_ImageURL, Action<Ref<Texture>> a_Callback) {
    Instance()->StartRoutine(FetchImage_Routine(a_ImageURL, a_Callback));
}

Routine ImageDownloader::FetchImage_Routine(std::string a_ImageURL,
                                            Action<Ref<Texture>> a_Callback) {
    if (std::ranges::none_of(WhitelistedDomains,
                             [&](auto prefix) { return a_ImageURL.starts_with(prefix); })) {
        Log::Error("[ImageDownloader] Image URL '{}' was not whitelisted; blocking download.",
                   a_ImageURL);
        co_return a_Callback(nullptr);
    }
    // On a miss this lookup inserts a null entry, which still reads as not cached, so an address
    // that failed is fetched again next time.
    if (const Ref<Texture> cached = m_CachedImages[a_ImageURL]) {
        Log::Info("[ImageDownloader] Loading cached image for URL '{}'", a_ImageURL);
        co_return a_Callback(cached);
    }

    const WebCall call = Web::Get(a_ImageURL);
    co_await call;
    const WebReply& reply = call.GetReply();
    const Ref<Texture> texture = reply.HasError() ? nullptr : Texture::Decode(reply.GetBytes());
    if (texture) {
        Log::Info("[ImageDownloader] Caching image for URL '{}'", a_ImageURL);
        texture->SetName(a_ImageURL);
        // Stored only after the reply, so overlapping requests for the same new address each
        // download it.
        m_CachedImages[a_ImageURL] = texture;
    } else if (reply.HasError()) {
        Log::Error("[ImageDownloader] Failed to fetch image at URL '{}' - {}", a_ImageURL,
                   reply.error);
    } else {
        Log::Error("[ImageDownloader] Failed to load image from URL '{}'", a_ImageURL);
    }
    a_Callback(texture);
}

}
