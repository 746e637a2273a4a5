#pragma once

#include "engine/base/value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

namespace Services {

using namespace Engine;

/// What the web API knows from its seed folder and never changes: name words, the store, books and
/// metadata. Each file is read when it is first needed. Any thread may ask.
class Catalogue {
public:
    explicit Catalogue(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// One of the settings that the game and the server share.
    const Value& GetSetting(std::string_view name) const;
    /// Refuses a record whose "securityKey" is not the signature of these texts.
    void CheckSignature(const Value& record, const std::vector<std::string>& texts) const;

    /// Lists of words, by category.
    const Value& GetNameWords() const { return Read("name_words.yaml"); }
    /// Whether `name` is one listed word after another, each cut down to its letters a to z.
    bool IsTwoNameWords(std::string_view name) const;
    /// The text with each word of the filter's list written as stars.
    std::string MaskUnkindWords(std::string_view text) const;

    /// The entries of all files in `store/`, as they go on the wire.
    const Value& GetStoreItems() const;
    /// Null for an unknown ISBN.
    const Value& FindBook(std::string_view isbn) const { return Read("books.yaml")[isbn]; }
    /// The document of a metadata item or a book list; null for an unknown name.
    Value FindMetadata(std::string_view itemName) const;
    const Value& GetAdverts() const { return Read("adverts.yaml"); }
    bool RanksLowestFirst(std::string_view leaderboardId) const;

    /// A file under `files/`. None when it is missing or the path leads out of that folder.
    std::optional<std::filesystem::path> FindServedFile(std::string_view path) const;

private:
    const Value& Read(const std::string& fileName) const;
    const Value& Remember(const std::string& key, const std::function<Value()>& make) const;
    Value DescribeListedBook(const std::string& isbn) const;

    std::filesystem::path m_Folder;
    mutable std::map<std::string, Value> m_Remembered;
    mutable std::recursive_mutex m_Mutex;
};

}
