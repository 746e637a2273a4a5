#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Hub {

/// An author on a podium's author page.
class AuthorData : public DataAsset {
public:
    Ref<Sprite> Image() const { return m_Image; }
    const std::string& Name() const { return m_AuthorName; }
    const std::string& Bio() const { return m_Biography; }

private:
    Ref<Sprite> m_Image;
    std::string m_AuthorName;
    std::string m_Biography;

    LUM_TYPE(AuthorData)
};

struct Video {
    std::string Title;
    std::string URL;
    std::string ThumbnailURL;

    bool operator==(const Video&) const = default;

    LUM_RECORD(Video)
};

/// A podium's videos.
class VideoData : public DataAsset {
public:
    const std::vector<Video>& Videos() const { return m_Videos; }

private:
    std::vector<Video> m_Videos;

    LUM_TYPE(VideoData)
};

/// The book that an information stand shows close up.
class BookData : public DataAsset {
public:
    Ref<Sprite> Image;
    std::string Title;
    std::string Description;
    std::string AuthorText;
    std::string BuyLink;

    LUM_TYPE(BookData)
};

/// A named list of books, kept with the content.
class BookList : public DataAsset {
public:
    std::string Key;
    std::vector<std::string> Books;

    LUM_TYPE(BookList)
};

}
