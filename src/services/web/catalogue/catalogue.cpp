/*
 * Answers questions from the seed files, parsing each one on first use. Read loads a file and
 * Remember keeps the result under its name; lists worked out from files, such as the store, are
 * kept in the same map under keys of their own. Nothing is ever removed from that map, so the
 * references handed out stay valid as long as the catalogue. A change to a file that has been read
 * is not seen.
 */
#include "services/web/catalogue/catalogue.h"

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "services/web/http/http_message.h"

namespace Services {

namespace {

namespace fs = std::filesystem;

bool IsSmallLetter(char letter) {
    return letter >= 'a' && letter <= 'z';
}

/// By name; none when the folder is missing.
std::vector<fs::path> ListSeedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    // With an error code the iterator does not throw for a missing folder but equals the end, so
    // the loop is skipped.
    for (const fs::path& file : fs::directory_iterator(folder, missing)) {
        if (file.extension() == ".yaml" || file.extension() == ".json")
            files.push_back(file);
    }
    // Directory order is unspecified, so sorting is what gives the store the same order on each
    // machine.
    std::ranges::sort(files);
    return files;
}

/// The game's own seeds include the lists that the build generates.
std::vector<fs::path> ListStoreFiles(const fs::path& seedFolder) {
    // Compares the paths as written, not the folders they lead to, so another spelling of the same
    // folder counts as a different one.
    if (seedFolder != ContentFolder::Root() / "services")
        return ListSeedFiles(seedFolder / "store");
    std::vector<fs::path> files;
    for (const fs::path& content : ContentFolder::All())
        std::ranges::copy(ListSeedFiles(content / "services/store"), std::back_inserter(files));
    return files;
}

Value ReadStoreItem(const Node& entry) {
    // An absent key and an explicit null both become an empty text, so the member is present on
    // the wire either way.
    const auto textOrEmpty = [&](std::string_view key) {
        const Node* text = entry.Find(key);
        return text && !text->IsNull() ? text->AsText() : std::string();
    };
    ValueList tags;
    for (const Node& tag : entry.Require("tags"))
        tags.emplace_back(tag.AsText());
    return ValueMap{{"uniqueId", entry.Require("uniqueId").AsText()},
                    {"assetBundleId", textOrEmpty("assetBundleId")},
                    {"name", entry.Require("name").AsText()},
                    {"description", textOrEmpty("description")},
                    {"tokenPrice", entry.Require("tokenPrice").AsInt()},
                    {"tags", std::move(tags)}};
}

}

const Value& Catalogue::GetSetting(std::string_view name) const {
    return Read("shared_settings.yaml")[name];
}

void Catalogue::CheckSignature(const Value& record, const std::vector<std::string>& texts) const {
    // A colon follows the last text too: the prefix "p" with the texts "a" and "b" gives "p:a:b:".
    // The order of the texts matters.
    const std::string signedText =
        fmt::format("{}:{}:", GetSetting("signaturePrefix").AsText(), fmt::join(texts, ":"));
    Require(record["securityKey"].TextOr() == Hex::Encode(Crypto::Sha1(signedText)),
            Status::BadRequest, "The record's signature is wrong.");
}

bool Catalogue::IsTwoNameWords(std::string_view name) const {
    // The key is no file name, so it cannot clash with what Read stores. GetNameWords comes back
    // to Remember while this runs.
    const Value& words = Remember("name words", [this] {
        ValueMap all;
        for (const auto& [category, list] : GetNameWords().AsMap()) {
            for (const Value& entry : list.AsList()) {
                std::string word = Strings::ToLower(entry.AsText());
                // Lowering comes first, or capitals would be erased: "Mc-Fly" becomes "mcfly". The
                // name itself is not lowered, so it must arrive in small letters to match.
                std::erase_if(word, std::not_fn(IsSmallLetter));
                all[word] = true;
            }
        }
        return all;
    });
    // Tries each cut that leaves two non-empty halves: with "sunny" and "fox" listed, "sunnyfox"
    // matches at 5. Names shorter than two characters never match.
    for (size_t split = 1; split < name.size(); ++split) {
        if (words.Contains(name.substr(0, split)) && words.Contains(name.substr(split)))
            return true;
    }
    return false;
}

std::string Catalogue::MaskUnkindWords(std::string_view text) const {
    const ValueList& unkind = Read("filtered_words.yaml").AsList();
    // Works on code points, so a letter of several bytes turns into one star.
    std::u32string characters = Utf8::Decode(text);
    for (auto start = characters.begin(); start != characters.end();) {
        // Takes whole runs of letters: if "bad" is listed, "Bad badly" becomes "*** badly". Text
        // that starts with a non-letter gives an empty first run, for which the fill does nothing.
        const auto end = std::find_if_not(start, characters.end(), Strings::IsLetter);
        const Value word = Strings::ToLower(Utf8::Encode(std::u32string_view(start, end)));
        if (std::ranges::find(unkind, word) != unkind.end())
            std::fill(start, end, U'*');
        start = std::find_if(end, characters.end(), Strings::IsLetter);
    }
    return Utf8::Encode(characters);
}

const Value& Catalogue::GetStoreItems() const {
    return Remember("store", [this] {
        ValueList items;
        std::set<std::string> ids;
        for (const fs::path& file : ListStoreFiles(m_Folder)) {
            for (const Node entries = Yaml::ParseFile(file); const Node& entry : entries) {
                // The set spans all files, so an id repeated in another file fails as well.
                if (!ids.insert(entry.Require("uniqueId").AsText()).second)
                    entry.Fail("another store item has this uniqueId");
                items.push_back(ReadStoreItem(entry));
            }
        }
        return items;
    });
}

Value Catalogue::FindMetadata(std::string_view itemName) const {
    // Book lists are asked first, so a name found in both files gives the list.
    const Value& list = Read("book_lists.yaml")[itemName];
    if (!list.IsList())
        return Read("metadata.yaml")[itemName];
    ValueList books;
    for (const Value& isbn : list.AsList())
        books.push_back(DescribeListedBook(isbn.ToString()));
    return ValueMap{{"BOOKS", std::move(books)}};
}

bool Catalogue::RanksLowestFirst(std::string_view leaderboardId) const {
    return std::ranges::any_of(
        Read("leaderboards.yaml")["lowestFirst"].AsList(), [&](const Value& id) {
            // The underscore marks the end of the id: "race" covers "race" and "race_2", but not
            // "racer".
            return leaderboardId == id.AsText() || leaderboardId.starts_with(id.AsText() + "_");
        });
}

std::optional<fs::path> Catalogue::FindServedFile(std::string_view path) const {
    const fs::path served = m_Folder / "files";
    const fs::path file = served / path;
    // Joining does not confine the path: ".." climbs out, and an absolute path replaces the folder
    // altogether. IsInside is what holds it to `files/`.
    if (!Files::Exists(file) || !Files::IsInside(file, served))
        return std::nullopt;
    return file;
}

const Value& Catalogue::Read(const std::string& fileName) const {
    return Remember(fileName, [&] { return Yaml::ParseFile(m_Folder / fileName).ToValue(); });
}

const Value& Catalogue::Remember(const std::string& key, const std::function<Value()>& make) const {
    // The lock is held while `make` runs, so a value is built once and other threads wait for it.
    // It must be recursive, since `make` may call Read.
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Remembered.find(key);
    // If `make` throws, nothing is stored and the next call tries again. Entries that `make` adds
    // itself do not disturb this one, as a std::map keeps its nodes in place.
    return (found != m_Remembered.end() ? found : m_Remembered.emplace(key, make()).first)->second;
}

Value Catalogue::DescribeListedBook(const std::string& isbn) const {
    const Value& book = FindBook(isbn);
    // The fault lies in the seed files and not in the request, hence a plain exception instead of
    // a refusal.
    if (book.IsNull())
        throw std::runtime_error(fmt::format("A book list names the unknown book {}", isbn));
    return ValueMap{{"ID", isbn},
                    {"AUDIOBOOK", book["audio"].TextOr()},
                    {"PDF", book["pdf"].TextOr()},
                    {"MIN_VERSION", book["minVersion"].TextOr()},
                    {"LANGUAGE", book["language"].TextOr("English")}};
}

}
