#pragma once

#include "engine/content/node.h"

#include <filesystem>
#include <map>
#include <optional>

/// Anchors, aliases and `<<` work. A key that stands twice in one map is an error.
namespace Engine::Yaml {

/// Throws `ContentError`. `fileName` is only for the error texts.
Node Parse(std::string_view text, std::string fileName = "text");
/// Decoded from the build's pack (see `Pack`) while the file is as it was then.
Node ParseFile(const std::filesystem::path& file);

/// The nodes of a parsed file as bytes, which `Decode` turns into the same nodes again.
std::string Encode(const Node& root);
/// None when the bytes are damaged. `fileName` is only for the error texts.
std::optional<Node> Decode(std::string_view encoded, std::string fileName);

/// Parsed files by their bytes, as the build keeps them (`lumtree-bake`), so that `ParseFile`
/// decodes a file that is as it was at the build in place of parsing it. A file changed since is
/// parsed; a missing or damaged pack holds nothing.
class Pack {
public:
    Pack() = default;
    explicit Pack(const std::filesystem::path& file);
    Pack(Pack&& other) noexcept;
    Pack& operator=(Pack&& other) noexcept;
    ~Pack();

    /// What names a file's nodes in a pack: a digest of its bytes.
    static std::string KeyOf(std::string_view fileBytes);
    /// The bytes of a pack of encoded files by key, with a stamp that says what made them.
    static std::string Make(const std::map<std::string, std::string>& encodedByKey,
                            std::string_view stamp);
    /// The one that the build made beside the generated content.
    static const Pack& Built();
    /// In `folder` of the build's generated content.
    static constexpr std::string_view FolderName = "nodes", FileName = "files.pack";

    std::string_view GetStamp() const { return m_Stamp; }
    size_t size() const { return m_Count; }
    /// The encoded nodes under `key`, if there are any.
    std::optional<std::string_view> Find(std::string_view key) const;

private:
    const char* m_Bytes = nullptr;
    size_t m_Size = 0;
    size_t m_Count = 0;
    std::string_view m_Stamp;
};

}
