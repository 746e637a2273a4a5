/*
 * Turns the content folders into a sorted, searchable list of asset files. A listing takes each
 * folder from the build's list, or walks the folder when it is not in there, and makes one entry
 * for each registered kind whose ending the file has. The entries are then sorted and mapped by
 * both of their addresses, and the queries go through the latest listing, which the first of them
 * makes. Kinds must be registered before that, since a file is matched only against the kinds
 * known when it is listed. Entries fill their parsed source and path lazily, even though the
 * listing itself is const.
 */
#include "engine/content/catalogue.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"

#include <fstream>
#include <numeric>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Only this much of a file is searched for the keys that the catalogue needs, so that start-up
/// parses no more than those few lines.
constexpr size_t HeadBytes = 2048;

// The map's keys and pointers point into `entries`, so that vector must be complete and sorted
// before the map is filled, and must not change afterwards.
struct Index {
    std::vector<CatalogueEntry> entries;
    std::unordered_multimap<std::string_view, const CatalogueEntry*> byAddress;
};

/// The first bytes of a file, where the catalogue's keys are.
std::string ReadHeadBytes(const fs::path& file) {
    std::string head(HeadBytes, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file shorter than the buffer makes `read` fail, but `gcount` still tells how much came. A
    // file that cannot be opened gives an empty head.
    head.resize(stream.read(head.data(), HeadBytes).gcount());
    return head;
}

// The cast matters: `std::isalnum` is undefined for a negative `char`, as the bytes of UTF-8 text
// can be. Colons, commas, `#` and a carriage return are not plain, so a value that holds one goes
// to the YAML parser unless it is quoted.
bool IsPlainLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-' ||
           letter == '.' || letter == '/' || letter == ' ';
}

/// A value of words, numbers and paths, or a quoted text without escapes or its own quote, as
/// nearly every head holds, is read without the YAML parser; anything else (lists, comments, other
/// letters) is left to it.
std::optional<std::string_view> PlainValue(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    for (const char quote : {'"', '\''}) {
        if (text.size() >= 2 && text.front() == quote && text.back() == quote) {
            const std::string_view inside = text.substr(1, text.size() - 2);
            // YAML writes a quote inside single quotes twice, so `'it''s'` has to be decoded by
            // the parser, as does an escape.
            if (inside.find(quote) != std::string_view::npos ||
                inside.find('\\') != std::string_view::npos)
                return std::nullopt;
            return inside;
        }
    }
    // The first letter is held to a stricter rule, because a leading `-` or `.` can have a meaning
    // of its own in YAML. The null words are refused so that they do not become the text "null".
    const bool startsPlainly = std::isalnum(static_cast<unsigned char>(text.front())) ||
                               text.front() == '_' || text.front() == '/';
    if (!startsPlainly || !std::ranges::all_of(text, IsPlainLetter) || text == "null" ||
        text == "Null" || text == "NULL")
        return std::nullopt;
    return text;
}

/// `[a, b]` of plain values, or one plain value.
std::optional<std::vector<std::string>> PlainList(std::string_view text) {
    const size_t open = text.find_first_not_of(' ');
    if (open == std::string_view::npos || text[open] != '[') {
        const std::optional<std::string_view> one = PlainValue(text);
        return one ? std::optional(std::vector{std::string(*one)}) : std::nullopt;
    }
    const size_t close = text.find_last_not_of(' ');
    // `[a, b] # note` ends in another letter and goes to the parser. So does a lone `[`, which
    // means that `close` lies behind `open` from here on.
    if (text[close] != ']')
        return std::nullopt;
    std::vector<std::string> items;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    // `[ ]` is a valid list without items, unlike the `nullopt` that asks for the parser.
    if (inside.find_first_not_of(' ') == std::string_view::npos)
        return items;
    // For `a, b` the pieces are "a" and " b", and the start then passes the end at 5. The `<=`
    // lets a trailing comma yield an empty last piece, which is not plain and leaves the whole
    // list to the parser. A quoted `"a,b"` is cut into two pieces that are not plain either, with
    // the same result.
    for (size_t start = 0, comma; start <= inside.size(); start = comma + 1) {
        comma = std::min(inside.find(',', start), inside.size());
        const std::optional<std::string_view> item =
            PlainValue(inside.substr(start, comma - start));
        if (!item)
            return std::nullopt;
        items.emplace_back(*item);
    }
    return items;
}

/// Reads the keys from the lines of the file's head.
void ReadHead(CatalogueEntry& entry, std::string_view head) {
    const bool isScene = entry.fileName.ends_with(".scene.yaml");

    for (size_t start = 0, end; start < head.size(); start = end + 1) {
        end = std::min(head.find('\n', start), head.size());
        const std::string_view line = head.substr(start, end - start);
        // Only a key at the very start of a line counts, so an indented `name:` of some nested
        // object is passed over. In a scene the name serves as the further address; if `address:`
        // is there too, the later line wins.
        const bool isAddress =
            line.starts_with("address:") || (isScene && line.starts_with("name:"));
        const bool isClass = line.starts_with("class:");
        if (!isAddress && !line.starts_with("labels:") && !isClass)
            continue;
        const std::string_view value = line.substr(line.find(':') + 1);
        if (isAddress || isClass) {
            const std::optional<std::string_view> plain = PlainValue(value);
            // The parser sees this one line alone, so a value that goes on in the next lines is
            // not read whole.
            std::string text =
                plain ? std::string(*plain) : Yaml::Parse(line, entry.fileName)[0].AsText();
            (isAddress ? entry.otherAddress : entry.className) = std::move(text);
        } else if (std::optional<std::vector<std::string>> labels = PlainList(value)) {
            // Labels are added to those already there, so several `labels:` lines add up, while a
            // second address or class replaces the first.
            std::ranges::move(*labels, std::back_inserter(entry.labels));
        } else {
            const Node parsed = Yaml::Parse(line, entry.fileName);
            for (const Node* label : parsed[0].OneOrMany())
                entry.labels.push_back(label->AsText());
        }
    }
}

/// `head` is the file's head, or none to read it from the file.
void AddFile(std::vector<CatalogueEntry>& entries, std::string file, size_t relativeStart,
             size_t folderRank, const std::string* head) {
    // This is a view into `file`, which is why the entry below gets a copy of `file` and not the
    // moved string.
    const std::string_view relative = std::string_view(file).substr(relativeStart);
    for (const Catalogue::Kind& kind : Catalogue::Kinds()) {
        if (!relative.ends_with(kind.pattern))
            continue;
        // The address is what remains without the ending: "props/chest.mesh.yaml" under
        // ".mesh.yaml" becomes "props/chest". The loop goes on after a match, so that one file can
        // serve several kinds.
        CatalogueEntry& entry = entries.emplace_back(
            std::string(relative.substr(0, relative.size() - kind.pattern.size())), file,
            &kind.type(), folderRank);
        // A head that cannot be parsed costs the file only the keys from the faulty line on; its
        // entry stays and is found by its path.
        try {
            if (entry.IsYaml())
                ReadHead(entry, head ? *head : ReadHeadBytes(file));
        } catch (const ContentError&) {
            Log::Error("{}: address, labels and class must each fit on one line", file);
        }
    }
}

/// The files of a folder as the build listed them, each with the lines of its head.
using FolderList = std::vector<std::pair<std::string, std::string>>;

/// The build's list of its content folders (see tools/generate_content.py), by folder.
std::map<fs::path, FolderList> ReadBuildIndex() {
    // Each line starts with a mark: "D " opens a folder, "F " adds a file to it and "H " adds a
    // line to the head of the latest file. Lines that come before the folder or file they belong
    // to are skipped. Without a list the map is empty, and the folders are walked instead.
    std::map<fs::path, FolderList> folders;
    const std::optional<fs::path> file = ContentFolder::FindBuildIndex();
    if (!file)
        return folders;
    const std::optional<std::string> text = Files::ReadAll(*file);
    FolderList* files = nullptr;
    for (size_t start = 0, end; text && start < text->size(); start = end + 1) {
        end = std::min(text->find('\n', start), text->size());
        const std::string_view line = std::string_view(*text).substr(start, end - start);
        // The `min` keeps `substr` from throwing on a line shorter than its mark.
        const std::string_view rest = line.substr(std::min<size_t>(2, line.size()));
        if (line.starts_with("D "))
            files = &folders[fs::path(rest)];
        else if (line.starts_with("F ") && files)
            files->emplace_back(rest, "");
        else if (line.starts_with("H ") && files && !files->empty())
            files->back().second.append(rest).push_back('\n');
    }
    return folders;
}

/// By address, and for one address in the order in which the folders and their files came.
void SortByAddress(std::vector<CatalogueEntry>& entries) {
    // Positions are sorted instead of entries, so that each entry moves only once, after the last
    // comparison of addresses.
    std::vector<uint32_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {},
                             [&](uint32_t i) -> std::string_view { return entries[i].address; });
    std::vector<CatalogueEntry> sorted;
    sorted.reserve(entries.size());
    for (const uint32_t i : order)
        sorted.push_back(std::move(entries[i]));
    entries = std::move(sorted);
}

std::unique_ptr<const Index> List() {
    auto built = std::make_unique<Index>();
    const std::map<fs::path, FolderList> listed = ReadBuildIndex();
    const std::vector<fs::path>& folders = ContentFolder::All();
    for (size_t rank = 0; rank < folders.size(); ++rank) {
        const fs::path& folder = folders[rank];
        // A trailing slash is taken off so that the `+ 1` skips exactly one separator:
        // "/game/content/" becomes 13 letters long, and "/game/content/props/chest.png" is cut at
        // 14 to "props/chest.png".
        const fs::path base = folder.has_filename() ? folder : folder.parent_path();
        const size_t relativeStart = base.native().size() + 1;
        // A listed folder is taken from the list alone: a file that is not in it gets no entry,
        // and the heads come from the list without opening the files.
        if (const auto list = listed.find(base); list != listed.end()) {
            built->entries.reserve(built->entries.size() + list->second.size() * 2);
            for (const auto& [relative, head] : list->second)
                AddFile(built->entries, base.native() + '/' + relative, relativeStart, rank, &head);
            continue;
        }
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(base)) {
            if (file.is_regular_file())
                AddFile(built->entries, file.path().native(), relativeStart, rank, nullptr);
        }
    }
    SortByAddress(built->entries);
    built->byAddress.reserve(built->entries.size() * 2);
    for (const CatalogueEntry& entry : built->entries) {
        built->byAddress.emplace(entry.address, &entry);
        // An equal second address is left out, or the entry would stand twice under one key.
        if (!entry.otherAddress.empty() && entry.otherAddress != entry.address)
            built->byAddress.emplace(entry.otherAddress, &entry);
    }
    return built;
}

/// Every listing made, the latest last. One that a later listing replaced is kept, as the assets
/// read from its files still point into it.
[[clang::no_destroy]] std::vector<std::unique_ptr<const Index>> Listings;
bool IsListingStale = false;
/// How often the content was to be listed afresh.
uint64_t ListingsAsked = 0;

// The reference stays good after a later listing, since each index has its own allocation and none
// is dropped.
const Index& GetIndex() {
    if (Listings.empty() || std::exchange(IsListingStale, false))
        Listings.push_back(List());
    return *Listings.back();
}

/// The types whose files may be read from what the build made of them, with the way to do so.
std::vector<std::pair<const Type& (*)(), Asset* (*)(const fs::path&)>>& BakedKinds() {
    static std::vector<std::pair<const Type& (*)(), Asset* (*)(const fs::path&)>> kinds;
    return kinds;
}

// The slash must follow directly: "props/chest" lies in "props", but "propshop/sign" and "props"
// itself do not.
bool LiesIn(std::string_view address, std::string_view folder) {
    return address.starts_with(folder) && address.substr(folder.size()).starts_with('/');
}

}

const fs::path& CatalogueEntry::GetFile() const {
    if (!file)
        file = fs::path(fileName);
    return *file;
}

// A class named in the file takes the place of the ending's kind; a name that `Type::Find` does
// not know falls back to that kind.
bool CatalogueEntry::Yields(const Type& wanted) const {
    const Type* named = className.empty() ? nullptr : Type::Find(className);
    return (named ? named : kind)->IsA(wanted);
}

// "props/" means the same as "props", and an empty group holds every entry. A label must match as
// a whole.
bool CatalogueEntry::IsIn(std::string_view group) const {
    if (group.ends_with('/'))
        group.remove_suffix(1);
    return group.empty() || LiesIn(address, group) || LiesIn(otherAddress, group) ||
           std::ranges::find(labels, group) != labels.end();
}

// When parsing throws, nothing is kept, and the next call parses the file again.
const Node& CatalogueEntry::GetSource() const {
    if (!source)
        source = Yaml::ParseFile(GetFile());
    return *source;
}

// A static inside the function is made on the first call, so registrations at file scope can use
// it in whatever order the translation units are initialised.
std::vector<Catalogue::Kind>& Catalogue::Kinds() {
    static std::vector<Kind> kinds;
    return kinds;
}

const std::vector<CatalogueEntry>& Catalogue::Entries() {
    return GetIndex().entries;
}

const CatalogueEntry* Catalogue::Find(const Type& wanted, std::string_view address) {
    const auto rank = [&](const CatalogueEntry* entry) {
        // Smaller is better: the earlier folder comes first, then a file whose ending stands for
        // exactly the wanted type, then the place in the sorted list. A subclass in folder 0 thus
        // beats an exact match in folder 1. The last part settles ties, as the map gives equal
        // keys in no promised order.
        return std::tuple(entry->folderRank, entry->kind != &wanted, entry);
    };
    const CatalogueEntry* best = nullptr;
    for (auto [at, end] = GetIndex().byAddress.equal_range(address); at != end; ++at) {
        if (at->second->Yields(wanted) && (!best || rank(at->second) < rank(best)))
            best = at->second;
    }
    return best;
}

void Catalogue::ReportClashes() {
    for (const auto& [address, entry] : GetIndex().byAddress) {
        for (auto [at, end] = GetIndex().byAddress.equal_range(address); at != end; ++at) {
            const CatalogueEntry* other = at->second;
            // Comparing the pointers reports each pair once and never an entry with itself. Equal
            // addresses in different folders are no clash, because there the earlier folder wins.
            if (entry < other && other->kind == entry->kind &&
                other->className == entry->className && other->folderRank == entry->folderRank)
                Log::Error("{}:1: the address '{}' also belongs to {}", entry->fileName, address,
                           other->fileName);
        }
    }
}

void Catalogue::ListAgain() {
    // Before the first listing there is nothing to replace; a flag set then would outlast that
    // listing and cause a needless second one.
    IsListingStale = !Listings.empty();
    ++ListingsAsked;
}

uint64_t Catalogue::GetListingsAsked() {
    return ListingsAsked;
}

bool Catalogue::AddBakedKind(const Type& (*type)(), Asset* (*read)(const fs::path&)) {
    BakedKinds().emplace_back(type, read);
    return true;
}

Asset* Catalogue::ReadBaked(const CatalogueEntry& entry) {
    // The reader is chosen by the ending's kind alone, so a file that names its own class is not
    // offered to it.
    if (!entry.IsYaml() || !entry.className.empty())
        return nullptr;
    for (const auto& [type, read] : BakedKinds()) {
        if (&type() == entry.kind)
            return read(entry.GetFile());
    }
    return nullptr;
}

}
