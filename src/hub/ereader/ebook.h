#pragma once

#include "engine/engine.h"

namespace Hub {

/// One entry of the e-reader's book list.
struct EBookModel {
    /// The book's ISBN, which is also its identity.
    std::string ID;
    /// Under the storage base.
    std::string FileURL;

    LUM_RECORD(EBookModel)
};

/// The book list that the backend keeps as a metadata item.
struct EBookList {
    std::optional<std::string> HEADERTEXT;
    std::optional<std::vector<EBookModel>> BOOKS;

    LUM_RECORD(EBookList)
};

/// A book file that has been downloaded.
class Ebook {
public:
    struct EBookData {
        std::string Title;
        std::string Author;
        std::string Description;
        std::vector<std::string> PageTexts;

        LUM_RECORD(EBookData)
    };

    /// The id is the file's name without its folders and ending.
    Ebook(std::string json, const std::string& fileURL);

    static std::string BookIDFromURL(std::string_view fileURL);

    /// Reads the text; false when it is empty, is not a book, or has no pages.
    bool ValidateEBook();

    /// Empty before validation.
    const std::string& Title() const { return Data().Title; }
    const std::string& Author() const { return Data().Author; }
    const std::string& Description() const { return Data().Description; }
    const std::vector<std::string>& PageTexts() const { return Data().PageTexts; }
    int PageCount() const { return m_BookData ? int(m_BookData->PageTexts.size()) : 0; }
    /// Empty until the book has been validated.
    std::string BookID() const { return m_BookData ? m_BookID : ""; }

private:
    const EBookData& Data() const {
        static const EBookData none;
        return m_BookData ? *m_BookData : none;
    }

    std::string m_BookJson;
    std::string m_BookID;
    std::optional<EBookData> m_BookData;
};

/// What the e-reader remembers between uses: the layout, and the last page of each book.
struct BookProgressData {
    bool m_IsUsingHorizontalOrientation = false;
    std::vector<std::string> m_BookIDs;
    std::vector<int> m_LastPageIndexs;
    bool m_HasFinishedBook = false;

    /// None for a book never opened.
    std::optional<int> LastPageOf(const std::string& bookID) const;
    void SetLastPage(const std::string& bookID, int pageIndex);

    LUM_RECORD(BookProgressData)
};

}
