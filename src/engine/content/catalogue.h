#pragma once

#include "engine/content/node.h"
#include "engine/object/type.h"

#include <filesystem>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

class Asset;

/// One way to load one file: a picture has an entry as a texture and another as a sprite.
struct CatalogueEntry {
    std::string address;
    /// The file's path; `GetFile` makes it a path when it is needed.
    std::string fileName;
    /// The class that the file's ending stands for.
    const Type* kind = nullptr;
    /// Which of the content folders holds the file: an earlier one wins.
    size_t folderRank = 0;
    /// From the head of a YAML file.
    std::string otherAddress;
    std::string className;
    std::vector<std::string> labels;

    mutable std::optional<Node> source;
    mutable Ref<Asset> loaded;
    mutable std::optional<std::filesystem::path> file;

    const std::filesystem::path& GetFile() const;
    bool IsYaml() const { return fileName.ends_with(".yaml"); }
    bool Yields(const Type& wanted) const;
    bool IsIn(std::string_view group) const;
    /// Parsed when first asked for. Throws `ContentError`.
    const Node& GetSource() const;
};

/// Every asset file in the content folders, listed when first asked for.
class Catalogue {
public:
    struct Kind {
        const Type& (*type)();
        std::string pattern;
    };

    static std::vector<Kind>& Kinds();
    /// By address.
    static const std::vector<CatalogueEntry>& Entries();
    static const CatalogueEntry* Find(const Type& wanted, std::string_view address);
    /// Logs an error for each address that two files of one kind claim.
    static void ReportClashes();
    /// For tests that write content after it was listed: the folders are listed afresh when next
    /// asked for, and an asset is then read from its file again, while what was read before stays
    /// as it is.
    static void ListAgain();
    /// How often `ListAgain` was called: a value that code reads once from a file of the content,
    /// not an asset, is read again when this has changed since.
    static uint64_t GetListingsAsked();

    /// Says that the build may have read the YAML files of this type already: before such a file
    /// is parsed, `read` is asked for an asset made from what the build made of it.
    static bool AddBakedKind(const Type& (*type)(), Asset* (*read)(const std::filesystem::path&));
    /// That asset for the entry's file, or none.
    static Asset* ReadBaked(const CatalogueEntry& entry);
};

/// What `read` makes of the content, made when first asked for and kept: the game lists its
/// content once, and a test that writes content lists it again, which has it made afresh. Each
/// lambda keeps its own, as `return ReadOncePerListing([] { return Table(); });`.
template <class Read>
const auto& ReadOncePerListing(Read read) {
    using Value = std::invoke_result_t<Read>;
    static std::optional<std::pair<uint64_t, Value>> kept;
    if (!kept || kept->first != Catalogue::GetListingsAsked())
        kept.emplace(Catalogue::GetListingsAsked(), read());
    return kept->second;
}

}
