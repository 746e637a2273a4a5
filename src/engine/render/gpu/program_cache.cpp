/*
 * Turns a pair of shader sources into a key, and a key into one file of the cache folder that
 * holds a program binary. `Keep` writes the fields in a fixed order and `Read` takes them back in
 * the same order, so the two must change together, and `Mark` with them. While the shared folder
 * is empty, `FileOf` gives an empty path, and finding, keeping and forgetting all do nothing.
 */
#include "engine/render/gpu/program_cache.h"

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/packed_bytes.h"
#include "engine/render/gpu/device.h"

#include <epoxy/gl.h>

namespace Engine::Gpu::ProgramCache {

namespace {

/// The start of every file, with the layout's version.
constexpr std::string_view Mark = "lumtree program 1";

std::filesystem::path folder;

std::string DriverString(GLenum name) {
    // `glGetString` gives null on an error, from which no std::string may be built.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// A file counts only if mark, key and digest agree and nothing follows the list. The whole key is
// compared because the file is named by a mere hash of it.
std::optional<Binary> Read(std::string_view file, const std::string& key) {
    try {
        PackedReader reader(file);
        if (reader.GetText() != Mark || reader.GetText() != key)
            return std::nullopt;
        Binary binary{.format = reader.Get<uint32_t>()};
        const std::string digest = reader.GetText();
        binary.bytes = reader.GetList<uint8_t>();
        if (!reader.IsAtEnd() || binary.bytes.empty() ||
            digest != ToText(Crypto::Sha256(binary.bytes)))
            return std::nullopt;
        return binary;
    } catch (const PackedReader::Damaged&) {
        return std::nullopt;
    }
}

}

void SetFolder(std::filesystem::path newFolder) {
    folder = std::move(newFolder);
}

const std::filesystem::path& GetFolder() {
    return folder;
}

// The sources "ab" and "c" are joined as "2:abc", but "a" and "bc" as "1:abc", so the digests
// differ.
std::string KeyOf(std::string_view vertexSource, std::string_view fragmentSource) {
    EnsureContext();
    // The sources' lengths part them, so that no two pairs read alike.
    const std::string sources =
        fmt::format("{}:{}{}", vertexSource.size(), vertexSource, fragmentSource);
    // Asks GL on the first call only. `glGetString` needs a current context, so `EnsureContext`
    // has to come before it.
    static const std::string driver = fmt::format(
        "{}\n{}\n{}", DriverString(GL_VENDOR), DriverString(GL_RENDERER), DriverString(GL_VERSION));
    return fmt::format("{}\n{}", driver, Hex::Encode(Crypto::Sha256(sources)));
}

std::filesystem::path FileOf(const std::string& key) {
    if (folder.empty())
        return {};
    return folder / (Crypto::NameHash(key) + ".program");
}

std::optional<Binary> Find(const std::string& key) {
    const std::filesystem::path file = FileOf(key);
    if (file.empty())
        return std::nullopt;
    const std::optional<Bytes> bytes = Files::ReadBytes(file);
    if (!bytes)
        return std::nullopt;
    std::optional<Binary> binary = Read(ViewAsText(*bytes), key);
    if (!binary) {
        Log::Info("A kept shader program was damaged or stale and is made again: {}",
                  file.string());
        Files::Remove(file);
    }
    return binary;
}

void Keep(const std::string& key, const Binary& binary) {
    const std::filesystem::path file = FileOf(key);
    if (file.empty())
        return;
    PackedWriter writer;
    writer.PutText(Mark);
    writer.PutText(key);
    writer.Put(binary.format);
    writer.PutText(ToText(Crypto::Sha256(binary.bytes)));
    writer.PutList(binary.bytes);
    try {
        Files::WriteAtomically(file, writer.Take());
    } catch (const std::exception& error) {
        Log::Warning("A shader program cannot be kept in {}: {}", folder.string(), error.what());
    }
}

void Forget(const std::string& key) {
    if (const std::filesystem::path file = FileOf(key); !file.empty())
        Files::Remove(file);
}

}
