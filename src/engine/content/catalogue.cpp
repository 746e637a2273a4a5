#include "engine/content/catalogue.h"

#include "engine/base/log.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"

#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Only this much of a file is searched for the keys that the catalogue needs, so that start-up
/// parses no more than those few lines.
constexpr size_t HeadBytes = 2048;

struct Index {
    std::vector<CatalogueEntry> entries;
    std::unordered_multimap<std::string_view, const CatalogueEntry*> byAddress;
};

/// The first bytes of a file, where the catalogue's keys are.
std::string ReadHeadBytes(const fs::path& file) {
    std::string head(HeadBytes, '\0');
    std::ifstream stream(file, std::ios::binary);
    head.resize(stream.read(head.data(), HeadBytes).gcount());
    return head;
}

/// Reads the keys from the lines of the file's head.
void ReadHead(CatalogueEntry& entry, std::string_view head) {
    const bool isScene = entry.file.native().ends_with(".scene.yaml");

    for (size_t start = 0, end; start < head.size(); start = end + 1) {
        end = std::min(head.find('\n', start), head.size());
        const std::string_view line = head.substr(start, end - start);
        const bool isAddress =
            line.starts_with("address:") || (isScene && line.starts_with("name:"));
        if (!isAddress && !line.starts_with("labels:") && !line.starts_with("class:"))
            continue;
        const Node value = Yaml::Parse(line, entry.file.string())[0];
        if (isAddress) {
            entry.otherAddress = value.AsText();
        } else if (line.starts_with("class:")) {
            entry.className = value.AsText();
        } else {
            for (const Node* label : value.OneOrMany())
                entry.labels.push_back(label->AsText());
        }
    }
}

/// `head` is the file's head, or none to read it from the file.
void AddFile(std::vector<CatalogueEntry>& entries, const fs::path& file, std::string_view relative,
             const std::string* head) {
    for (const Catalogue::Kind& kind : Catalogue::Kinds()) {
        if (!relative.ends_with(kind.pattern))
            continue;
        CatalogueEntry& entry = entries.emplace_back(
            std::string(relative.substr(0, relative.size() - kind.pattern.size())), file,
            &kind.type());
        try {
            if (entry.IsYaml())
                ReadHead(entry, head ? *head : ReadHeadBytes(file));
        } catch (const ContentError&) {
            Log::Error("{}: address, labels and class must each fit on one line", file.string());
        }
    }
}

/// The files of a folder as the build listed them, each with the lines of its head.
using FolderList = std::vector<std::pair<std::string, std::string>>;

/// The build's list of its content folders (see tools/generate_content.py), by folder.
std::map<fs::path, FolderList> ReadBuildIndex() {
    std::map<fs::path, FolderList> folders;
    const std::optional<fs::path> file = ContentFolder::FindBuildIndex();
    if (!file)
        return folders;
    std::ifstream stream(*file, std::ios::binary);
    FolderList* files = nullptr;
    for (std::string line; std::getline(stream, line);) {
        const std::string_view text =
            std::string_view(line).substr(std::min<size_t>(2, line.size()));
        if (line.starts_with("D "))
            files = &folders[fs::path(text)];
        else if (line.starts_with("F ") && files)
            files->emplace_back(text, "");
        else if (line.starts_with("H ") && files && !files->empty())
            files->back().second.append(text).push_back('\n');
    }
    return folders;
}

const Index& GetIndex() {
    static const Index& index = *[] {
        Index* built = new Index;
        const std::map<fs::path, FolderList> listed = ReadBuildIndex();
        for (const fs::path& folder : ContentFolder::All()) {
            const fs::path base = folder.has_filename() ? folder : folder.parent_path();
            if (const auto list = listed.find(base); list != listed.end()) {
                for (const auto& [relative, head] : list->second)
                    AddFile(built->entries, base / relative, relative, &head);
                continue;
            }
            for (const fs::directory_entry& file : fs::recursive_directory_iterator(base)) {
                if (file.is_regular_file())
                    AddFile(built->entries, file.path(),
                            std::string_view(file.path().native()).substr(base.native().size() + 1),
                            nullptr);
            }
        }
        std::ranges::stable_sort(built->entries, {}, &CatalogueEntry::address);
        for (const CatalogueEntry& entry : built->entries) {
            built->byAddress.emplace(entry.address, &entry);
            if (!entry.otherAddress.empty() && entry.otherAddress != entry.address)
                built->byAddress.emplace(entry.otherAddress, &entry);
        }
        return built;
    }();
    return index;
}

bool LiesIn(std::string_view address, std::string_view folder) {
    return address.starts_with(folder) && address.substr(folder.size()).starts_with('/');
}

/// Which of the content folders the file is in: the earlier one wins.
size_t FolderRank(const CatalogueEntry& entry) {
    const std::vector<fs::path>& folders = ContentFolder::All();
    return std::ranges::find_if(folders,
                                [&](const fs::path& folder) {
                                    return entry.file.native().starts_with(folder.native());
                                }) -
           folders.begin();
}

}

bool CatalogueEntry::Yields(const Type& wanted) const {
    const Type* named = className.empty() ? nullptr : Type::Find(className);
    return (named ? named : kind)->IsA(wanted);
}

bool CatalogueEntry::IsIn(std::string_view group) const {
    if (group.ends_with('/'))
        group.remove_suffix(1);
    return group.empty() || LiesIn(address, group) || LiesIn(otherAddress, group) ||
           std::ranges::find(labels, group) != labels.end();
}

const Node& CatalogueEntry::GetSource() const {
    if (!source)
        source = Yaml::ParseFile(file);
    return *source;
}

std::vector<Catalogue::Kind>& Catalogue::Kinds() {
    static std::vector<Kind> kinds;
    return kinds;
}

const std::vector<CatalogueEntry>& Catalogue::Entries() {
    return GetIndex().entries;
}

const CatalogueEntry* Catalogue::Find(const Type& wanted, std::string_view address) {
    const auto rank = [&](const CatalogueEntry* entry) {
        return std::tuple(FolderRank(*entry), entry->kind != &wanted, entry);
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
            if (entry < other && other->kind == entry->kind &&
                other->className == entry->className && FolderRank(*other) == FolderRank(*entry))
                Log::Error("{}:1: the address '{}' also belongs to {}", entry->file.string(),
                           address, other->file.string());
        }
    }
}

}
