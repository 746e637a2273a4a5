#pragma once

#include "core/singletons/component_singleton.h"
#include "engine/render/texture.h"

namespace Core {

/// Fetches pictures from the web, and keeps each for the rest of the run.
class ImageDownloader : public ComponentSingletonPersistent<ImageDownloader> {
public:
    /// The callback runs once, with none after a failure.
    static void FetchImage(std::string a_ImageURL, Action<Ref<Texture>> a_Callback);

private:
    static constexpr std::string_view WhitelistedDomains[] = {"http"};

    static Routine FetchImage_Routine(std::string a_ImageURL, Action<Ref<Texture>> a_Callback);

    static inline std::map<std::string, Ref<Texture>> m_CachedImages;

    LUM_TYPE(ImageDownloader)
};

}
