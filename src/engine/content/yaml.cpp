/*
 * Turns YAML text into trees of nodes by way of libyaml's events, and keeps the same trees in a
 * binary form that is quicker to reach. `ParseFile` reads a file, looks up the digest of its bytes
 * in the build's mapped pack and decodes what it finds; failing that, it runs the parser over the
 * text. `Coder::Put` and `Coder::Get` share one encoding, and `Pack::Make`, the constructor of
 * `Pack` and `Pack::Find` share one layout, so a change to one needs the matching change in the
 * others and a new `PackMark`.
 */
#include "engine/content/yaml.h"

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/content/content_folder.h"

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <yaml.h>

namespace Engine {

/// Turns libyaml's stream of events into nodes.
class YamlParser {
public:
    YamlParser(std::string_view text, std::string fileName)
        : m_File(std::make_shared<const std::string>(std::move(fileName))) {
        yaml_parser_initialize(&m_Parser);
        // libyaml keeps the pointer and copies nothing, so the text must outlive the parser. An
        // empty view may hold a null pointer, which libyaml refuses, hence the literal.
        yaml_parser_set_input_string(
            &m_Parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
            text.size());
    }

    ~YamlParser() {
        yaml_event_delete(&m_Event);
        yaml_parser_delete(&m_Parser);
    }

    // The first event opens the stream. The second opens a document or, in a file without content,
    // ends the stream, which gives a node with only a file and a line.
    Node ReadDocument() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return NodeHere();
        Advance();
        Node root = ReadNode();
        // `ReadNode` stops on the last event of the root, so this one ends the document and the
        // next must end the stream.
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            NodeHere().Fail("a file holds one document");
        return root;
    }

private:
    // Frees the event before it, so whatever is needed from `m_Event` must be copied out before
    // the next call. libyaml counts lines from 0, the error texts from 1.
    yaml_event_type_t Advance() {
        yaml_event_delete(&m_Event);
        if (!yaml_parser_parse(&m_Parser, &m_Event))
            throw ContentError(fmt::format("{}:{}: {}", *m_File, m_Parser.problem_mark.line + 1,
                                           m_Parser.problem ? m_Parser.problem : "unreadable"));
        return m_Event.type;
    }

    Node NodeHere() const {
        Node node;
        node.m_File = m_File;
        node.m_Line = static_cast<int>(m_Event.start_mark.line) + 1;
        return node;
    }

    static std::string TextOf(const yaml_char_t* text) {
        return text ? reinterpret_cast<const char*>(text) : "";
    }

    // Expects `m_Event` to be the first event of the node and leaves it at the node's last, which
    // is what lets the list and map loops simply advance to the next item.
    Node ReadNode() {
        Node node = NodeHere();
        std::string anchor;
        switch (m_Event.type) {
        case YAML_ALIAS_EVENT:
            anchor = TextOf(m_Event.data.alias.anchor);
            if (!m_Anchors.contains(anchor))
                node.Fail(fmt::format("unknown anchor '{}'", anchor));
            // A copy that keeps the line where the anchor stands, not the line of the alias.
            return m_Anchors[anchor];
        case YAML_SCALAR_EVENT:
            anchor = TextOf(m_Event.data.scalar.anchor);
            ReadScalar(node);
            break;
        case YAML_SEQUENCE_START_EVENT:
            // Taken before the items are read, because reading them frees this event.
            anchor = TextOf(m_Event.data.sequence_start.anchor);
            ReadList(node);
            break;
        default:
            anchor = TextOf(m_Event.data.mapping_start.anchor);
            ReadMap(node);
        }
        // Stored only once the node is complete, so an alias inside a node cannot mean that node
        // itself. An anchor used again replaces the earlier one for the aliases that follow.
        if (!anchor.empty())
            m_Anchors[anchor] = node;
        return node;
    }

    // Only a plain scalar can be null: `~` gives Null, but `"~"` and `""` give Scalar. The test is
    // exact, so `NULL` remains a text.
    void ReadScalar(Node& node) const {
        const auto& scalar = m_Event.data.scalar;
        node.m_Text.assign(reinterpret_cast<const char*>(scalar.value), scalar.length);
        node.m_IsQuoted = scalar.style != YAML_PLAIN_SCALAR_STYLE;
        const bool isNull = node.m_Text.empty() || node.m_Text == "~" || node.m_Text == "null";
        node.m_Kind = isNull && !node.m_IsQuoted ? Node::Kind::Null : Node::Kind::Scalar;
    }

    void ReadList(Node& node) {
        node.m_Kind = Node::Kind::List;
        while (Advance() != YAML_SEQUENCE_END_EVENT)
            node.m_Items.emplace_back(ReadNode()).m_Key.clear();
    }

    void ReadMap(Node& node) {
        node.m_Kind = Node::Kind::Map;
        Node merged;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const Node key = ReadNode();
            if (node.Find(key.AsText()))
                key.Fail(fmt::format("'{}' stands twice", key.m_Text));
            Advance();
            // Held back until the map ends, so that the map's own keys win wherever `<<` stands
            // among them.
            if (key.m_Text == "<<") {
                merged = ReadNode();
                continue;
            }
            Node& entry = node.m_Items.emplace_back(ReadNode());
            entry.m_Key = key.m_Text;
            // Errors then point at the key, even if its value starts on a later line or comes from
            // an alias.
            entry.m_Line = key.m_Line;
        }
        // Merged entries go in front and keep their order: a and b merged into a map of b and c
        // give a, b, c, where b is the map's own.
        ptrdiff_t inserted = 0;
        for (const Node& entry : merged) {
            if (!node.Find(entry.m_Key))
                node.m_Items.insert(node.m_Items.begin() + inserted++, entry);
        }
    }

public:
    class Coder;

private:
    yaml_parser_t m_Parser{};
    yaml_event_t m_Event{};
    std::shared_ptr<const std::string> m_File;
    std::map<std::string, Node> m_Anchors;
};

namespace {

/// Begins every pack; another layout has another one.
constexpr std::string_view PackMark = "lumtree nodes 1\n";
constexpr size_t KeySize = 16;
/// A key, the encoding's offset from the start of the pack and its size.
constexpr size_t IndexEntrySize = KeySize + 16;

// Seven bits to a byte, the lowest first; the high bit says that more follow. 300 becomes AC 02,
// and a number below 128 takes one byte.
void PutNumber(uint64_t number, std::string& out) {
    while (number >= 0x80) {
        out.push_back(static_cast<char>((number & 0x7F) | 0x80));
        number >>= 7;
    }
    out.push_back(static_cast<char>(number));
}

void PutText(std::string_view text, std::string& out) {
    PutNumber(text.size(), out);
    out.append(text);
}

// Always eight bytes, in the machine's own byte order, so that index entries have one size and can
// be found by position.
void PutFixed(uint64_t number, std::string& out) {
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Copied out because the stamp may have any length, which leaves the numbers after it unaligned.
uint64_t GetFixed(const char* at) {
    uint64_t number = 0;
    std::memcpy(&number, at, sizeof number);
    return number;
}

}

/// Writes nodes as bytes and reads them back: a tag of kind and quotes, the line, the key, then a
/// scalar's text or the count and items of a list or map. Within the parser, which nodes let fill
/// them.
class YamlParser::Coder {
public:
    // The tag holds the kind in its two lowest bits and the quotes in the third, so `Get` has room
    // for kinds 0 to 3 only. The file's name is left out, as `Decode` is given it.
    static void Put(const Node& node, std::string& out) {
        out.push_back(static_cast<char>(static_cast<int>(node.m_Kind) | (node.m_IsQuoted ? 4 : 0)));
        PutNumber(static_cast<uint64_t>(node.m_Line), out);
        PutText(node.m_Key, out);
        if (node.m_Kind == Node::Kind::Null || node.m_Kind == Node::Kind::Scalar) {
            PutText(node.m_Text, out);
            return;
        }
        PutNumber(node.m_Items.size(), out);
        for (const Node& item : node.m_Items)
            Put(item, out);
    }

    Coder(std::string_view bytes, std::string fileName)
        : m_Bytes(bytes), m_File(std::make_shared<const std::string>(std::move(fileName))) {}

    /// False when the bytes end early or hold what no encoding does.
    bool Get(Node& node, int depth = 0) {
        uint64_t tag = 0, line = 0;
        if (!GetNumber(tag) || tag > 7 || !GetNumber(line) || line > INT32_MAX ||
            !GetText(node.m_Key))
            return false;
        node.m_Kind = static_cast<Node::Kind>(tag & 3);
        node.m_IsQuoted = (tag & 4) != 0;
        node.m_Line = static_cast<int>(line);
        node.m_File = m_File;
        if (node.m_Kind == Node::Kind::Null || node.m_Kind == Node::Kind::Scalar)
            return GetText(node.m_Text);
        // Checked before the resize, so that a damaged count cannot ask for more nodes than the
        // bytes left could hold: with 40 left, 10 items pass and 11 fail. The depth bounds the
        // recursion.
        uint64_t count = 0;
        // Each item takes at least four bytes.
        if (!GetNumber(count) || count > (m_Bytes.size() - m_At) / 4 || depth > MaxDepth)
            return false;
        node.m_Items.resize(count);
        for (Node& item : node.m_Items) {
            if (!Get(item, depth + 1))
                return false;
        }
        return true;
    }

    bool IsAtEnd() const { return m_At == m_Bytes.size(); }

private:
    static constexpr int MaxDepth = 10'000;

    // Reverses `PutNumber`: AC 02 gives 44 + (2 << 7) = 300. A number that has not ended after ten
    // bytes is refused.
    bool GetNumber(uint64_t& number) {
        number = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_At == m_Bytes.size())
                return false;
            const auto byte = static_cast<uint8_t>(m_Bytes[m_At++]);
            number |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }

    bool GetText(std::string& text) {
        uint64_t size = 0;
        // Compared with what is left, not added to `m_At`, because a huge size could overflow the
        // sum.
        if (!GetNumber(size) || size > m_Bytes.size() - m_At)
            return false;
        text.assign(m_Bytes.substr(m_At, size));
        m_At += size;
        return true;
    }

    std::string_view m_Bytes;
    size_t m_At = 0;
    std::shared_ptr<const std::string> m_File;
};

std::string Yaml::Encode(const Node& root) {
    std::string out;
    YamlParser::Coder::Put(root, out);
    return out;
}

std::optional<Node> Yaml::Decode(std::string_view encoded, std::string fileName) {
    YamlParser::Coder coder(encoded, std::move(fileName));
    Node root;
    // Bytes left over after the root count as damage too.
    if (!coder.Get(root) || !coder.IsAtEnd())
        return std::nullopt;
    return root;
}

// A return before the end leaves the count at 0, so the pack acts as an empty one; a mapping
// already made is still released by the destructor.
Yaml::Pack::Pack(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status{};
    const size_t size = fstat(descriptor, &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
    void* mapped =
        size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    // The mapping stays valid without the descriptor.
    close(descriptor);
    if (mapped == MAP_FAILED)
        return;
    m_Bytes = static_cast<const char*>(mapped);
    m_Size = size;
    // The mark, the stamp's size and text, the count, the index and then the encodings.
    const std::string_view bytes(m_Bytes, m_Size);
    size_t at = PackMark.size() + 8;
    if (!bytes.starts_with(PackMark) || at > m_Size)
        return;
    const uint64_t stampSize = GetFixed(m_Bytes + PackMark.size());
    if (stampSize > m_Size - at - 8)
        return;
    const std::string_view stamp = bytes.substr(at, stampSize);
    at += stampSize;
    const uint64_t count = GetFixed(m_Bytes + at);
    at += 8;
    // Divided, since multiplying a damaged count by the entry size could overflow.
    if (count > (m_Size - at) / IndexEntrySize)
        return;
    // `Find` makes its views straight from these two numbers, so they are checked here, once for
    // each entry. The order of the keys is not checked.
    for (uint64_t i = 0; i < count; ++i) {
        const char* entry = m_Bytes + at + i * IndexEntrySize;
        const uint64_t offset = GetFixed(entry + KeySize),
                       encodedSize = GetFixed(entry + KeySize + 8);
        if (offset > m_Size || encodedSize > m_Size - offset)
            return;
    }
    m_Stamp = stamp;
    m_Count = count;
}

// Leaves the other pack without a mapping, so that only one of them unmaps it. The stamp's view
// stays good, as the mapping itself does not move.
Yaml::Pack::Pack(Pack&& other) noexcept
    : m_Bytes(std::exchange(other.m_Bytes, nullptr)), m_Size(std::exchange(other.m_Size, 0)),
      m_Count(std::exchange(other.m_Count, 0)), m_Stamp(std::exchange(other.m_Stamp, {})) {}

// The mapping held until now goes to `other`, whose destructor releases it.
Yaml::Pack& Yaml::Pack::operator=(Pack&& other) noexcept {
    std::swap(m_Bytes, other.m_Bytes);
    std::swap(m_Size, other.m_Size);
    std::swap(m_Count, other.m_Count);
    std::swap(m_Stamp, other.m_Stamp);
    return *this;
}

// Ends the life of the stamp and of the views that `Find` gave out.
Yaml::Pack::~Pack() {
    if (m_Bytes)
        munmap(const_cast<char*>(m_Bytes), m_Size);
}

// The path plays no part, so files with equal bytes share one entry and get their names when
// decoded.
std::string Yaml::Pack::KeyOf(std::string_view fileBytes) {
    return QuickDigest(fileBytes);
}

std::string Yaml::Pack::Make(const std::map<std::string, std::string>& encodedByKey,
                             std::string_view stamp) {
    std::string out(PackMark);
    PutFixed(stamp.size(), out);
    out.append(stamp);
    PutFixed(encodedByKey.size(), out);
    // Where the first encoding starts, counted from the start of the pack. With a stamp of 4 bytes
    // and two files that is 16 + 8 + 4 + 8 + 2 * 32 = 100; if the first takes 50 bytes, the second
    // starts at 150.
    size_t offset = out.size() + encodedByKey.size() * IndexEntrySize;
    // The map yields its keys in byte order, which the binary search in `Find` relies on. The
    // encodings below must follow in the same order to match their offsets.
    for (const auto& [key, encoded] : encodedByKey) {
        if (key.size() != KeySize)
            throw std::invalid_argument("a pack's key is a digest of 16 bytes");
        out.append(key);
        PutFixed(offset, out);
        PutFixed(encoded.size(), out);
        offset += encoded.size();
    }
    for (const auto& [key, encoded] : encodedByKey)
        out.append(encoded);
    return out;
}

// Opened at the first call and kept until the program ends, so a pack built meanwhile goes
// unnoticed.
const Yaml::Pack& Yaml::Pack::Built() {
    static const Pack pack = [] {
        const std::optional<std::filesystem::path> folder =
            ContentFolder::FindBuildFolder(FolderName);
        return folder ? Pack(*folder / FileName) : Pack();
    }();
    return pack;
}

std::optional<std::string_view> Yaml::Pack::Find(std::string_view key) const {
    if (m_Count == 0 || key.size() != KeySize)
        return std::nullopt;
    // The index follows the stamp and the eight bytes of the count. Reached only with a count
    // above 0, when the stamp is known to point into the mapping.
    const char* const index = m_Stamp.data() + m_Stamp.size() + 8;
    size_t low = 0, high = m_Count;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        const char* entry = index + middle * IndexEntrySize;
        const int order = std::memcmp(entry, key.data(), KeySize);
        if (order == 0)
            return std::string_view(m_Bytes + GetFixed(entry + KeySize),
                                    GetFixed(entry + KeySize + 8));
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

Node Yaml::Parse(std::string_view text, std::string fileName) {
    return YamlParser(text, std::move(fileName)).ReadDocument();
}

Node Yaml::ParseFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text)
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    // Shortens the name to start at the last `content/`: `/a/content/ui/b.yaml` becomes
    // `content/ui/b.yaml`. Without a match, `npos + 1` is 0 and the whole path stays.
    const size_t content = file.string().rfind("/content/");
    std::string fileName = file.string().substr(content + 1);
    if (const std::optional<std::string_view> encoded = Pack::Built().Find(Pack::KeyOf(*text))) {
        // An entry that cannot be decoded is passed over, and the text is parsed after all.
        if (std::optional<Node> root = Decode(*encoded, fileName))
            return std::move(*root);
    }
    return Parse(*text, std::move(fileName));
}

}
