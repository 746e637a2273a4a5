/*
 * Names the fields of the author, video, book and book-list types for the engine; their few
 * methods are inline in the header.
 */
#include "hub/books/podiums/book_assets.h"

#include "engine/render/sprite.h"

LUM_DESCRIBE(Hub::AuthorData, Engine::DataAsset, Fields(m_Image, m_AuthorName, m_Biography))
LUM_DESCRIBE_RECORD(Hub::Video, Fields(Title, URL, ThumbnailURL))
LUM_DESCRIBE(Hub::VideoData, Engine::DataAsset, Fields(m_Videos))
LUM_DESCRIBE(Hub::BookData, Engine::DataAsset,
             Fields(Image, Title, Description, AuthorText, BuyLink))
LUM_DESCRIBE(Hub::BookList, Engine::DataAsset, Fields(Key, Books))
