/*
 * Reads a book from downloaded JSON text and keeps the last page read in each book. The title,
 * author and pages are filled only once ValidateEBook has succeeded. The id cut from the file's
 * URL is the key under which BookProgressData stores a page, in two lists matched by position.
 */
#include "hub/ereader/ebook.h"

LUM_DESCRIBE_RECORD(Hub::EBookModel, Fields(ID, FileURL))
LUM_DESCRIBE_RECORD(Hub::EBookList, Fields(HEADERTEXT, BOOKS))
LUM_DESCRIBE_RECORD(Hub::Ebook::EBookData, Fields(Title, Author, Description, PageTexts))
LUM_DESCRIBE_RECORD(Hub::BookProgressData, Fields(m_IsUsingHorizontalOrientation, m_BookIDs,
                                                  m_LastPageIndexs, m_HasFinishedBook))

namespace Hub {

std::string Ebook::BookIDFromURL(std::string_view fileURL) {
    const size_t slash = fileURL.rfind('/');
    std::string_view name = slash == std::string_view::npos ? fileURL : fileURL.substr(slash + 1);
    // The dot is looked for in the name alone, so "books/v1.2/978.json" gives "978" and a dot in a
    // folder cuts nothing.
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    return std::string(name);
}

Ebook::Ebook(std::string json, const std::string& fileURL)
    : m_BookJson(std::move(json)), m_BookID(BookIDFromURL(fileURL)) {}

bool Ebook::ValidateEBook() {
    if (m_BookJson.empty())
        return false;
    m_BookData = TryFromJson<EBookData>(m_BookJson);
    // Dropping a book without pages lets the reader clamp to PageCount() - 1 without that bound
    // falling below zero.
    if (m_BookData && m_BookData->PageTexts.empty())
        m_BookData.reset();
    return m_BookData.has_value();
}

std::optional<int> BookProgressData::LastPageOf(const std::string& bookID) const {
    for (size_t i = 0; i < m_BookIDs.size() && i < m_LastPageIndexs.size(); ++i)
        if (m_BookIDs[i] == bookID)
            return m_LastPageIndexs[i];
    return std::nullopt;
}

void BookProgressData::SetLastPage(const std::string& bookID, int pageIndex) {
    // A damaged record may hold the two lists at different lengths; the names lead.
    m_LastPageIndexs.resize(m_BookIDs.size(), 0);
    for (size_t i = 0; i < m_BookIDs.size(); ++i)
        if (m_BookIDs[i] == bookID) {
            m_LastPageIndexs[i] = pageIndex;
            return;
        }
    m_BookIDs.push_back(bookID);
    m_LastPageIndexs.push_back(pageIndex);
}

}
