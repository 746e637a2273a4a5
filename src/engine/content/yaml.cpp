#include "engine/content/yaml.h"

#include "engine/base/files.h"

#include <yaml.h>

namespace Engine {

/// Turns libyaml's stream of events into nodes.
class YamlParser {
public:
    YamlParser(std::string_view text, std::string fileName)
        : m_File(std::make_shared<const std::string>(std::move(fileName))) {
        yaml_parser_initialize(&m_Parser);
        yaml_parser_set_input_string(
            &m_Parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
            text.size());
    }

    ~YamlParser() {
        yaml_event_delete(&m_Event);
        yaml_parser_delete(&m_Parser);
    }

    Node ReadDocument() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return NodeHere();
        Advance();
        Node root = ReadNode();
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            NodeHere().Fail("a file holds one document");
        return root;
    }

private:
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

    Node ReadNode() {
        Node node = NodeHere();
        std::string anchor;
        switch (m_Event.type) {
        case YAML_ALIAS_EVENT:
            anchor = TextOf(m_Event.data.alias.anchor);
            if (!m_Anchors.contains(anchor))
                node.Fail(fmt::format("unknown anchor '{}'", anchor));
            return m_Anchors[anchor];
        case YAML_SCALAR_EVENT:
            anchor = TextOf(m_Event.data.scalar.anchor);
            ReadScalar(node);
            break;
        case YAML_SEQUENCE_START_EVENT:
            anchor = TextOf(m_Event.data.sequence_start.anchor);
            ReadList(node);
            break;
        default:
            anchor = TextOf(m_Event.data.mapping_start.anchor);
            ReadMap(node);
        }
        if (!anchor.empty())
            m_Anchors[anchor] = node;
        return node;
    }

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
            if (key.m_Text == "<<") {
                merged = ReadNode();
                continue;
            }
            Node& entry = node.m_Items.emplace_back(ReadNode());
            entry.m_Key = key.m_Text;
            entry.m_Line = key.m_Line;
        }
        ptrdiff_t inserted = 0;
        for (const Node& entry : merged) {
            if (!node.Find(entry.m_Key))
                node.m_Items.insert(node.m_Items.begin() + inserted++, entry);
        }
    }

    yaml_parser_t m_Parser{};
    yaml_event_t m_Event{};
    std::shared_ptr<const std::string> m_File;
    std::map<std::string, Node> m_Anchors;
};

Node Yaml::Parse(std::string_view text, std::string fileName) {
    return YamlParser(text, std::move(fileName)).ReadDocument();
}

Node Yaml::ParseFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text)
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    const size_t content = file.string().rfind("/content/");
    return Parse(*text, file.string().substr(content + 1));
}

}
