/*
 * Checks that a YAML node tree survives being turned into bytes and back, and that a pack of such
 * encodings is searched by the bytes of the source text. Describe writes a tree out as text, so
 * two trees count as equal when their readers would see the same. The tests go from single
 * encodings through damaged ones to a pack in a temporary file, and last to the pack built from
 * the content folders. Damage has to show as an empty optional or an empty pack.
 */
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

using NodePack = EngineTest;

/// Everything that a reader of the nodes can see, one node a line.
std::string Describe(const Node& node, int depth = 0) {
    // The empty string is padded to twice the depth, so depth 2 gives four spaces. The indent
    // tells [[1], 2] from [[1, 2]], whose items would otherwise read alike.
    std::string line = fmt::format("{:{}}{} {} {}", "", depth * 2, node.Where(),
                                   static_cast<int>(node.GetKind()), node.IsQuoted());
    if (!node.GetKey().empty())
        line += " key=" + node.GetKey();
    if (node.IsScalar())
        line += " text=" + node.AsText();
    line += '\n';
    if (node.IsList() || node.IsMap()) {
        // Items are written in the order of iteration, so a map whose entries changed places
        // counts as different.
        for (const Node& item : node)
            line += Describe(item, depth + 1);
    }
    return line;
}

TEST_F(NodePack, DecodingGivesTheNodesThatParsingGave) {
    // The cases cover an empty text, plain and quoted nulls, anchors with a merge, nested lists,
    // block scalars and escapes. The quoted "null" must stay apart from the plain one, which
    // IsQuoted shows.
    const char* const texts[] = {
        "",
        "just words",
        "class: Some.Type\nname: 'quoted'\nempty:\ntilde: ~\nnothing: null\nkept: \"null\"",
        "base: &base {a: 1, b: [x, 'y', \"z\"]}\nderived:\n  <<: *base\n  b: 2\ncopy: *base",
        "- 1\n- [2, [3, {four: 4}]]\n- {five: 5}\n-\n  - six\n  - seven: |\n      two\n      lines\n",
        "long: >\n  folded\n  text\nemoji: \"🍎 \\t tab\"\nnumber: -0.25e3\n",
    };
    for (const char* text : texts) {
        const Node parsed = Yaml::Parse(text, "content/t/file.yaml");
        const std::optional<Node> decoded =
            Yaml::Decode(Yaml::Encode(parsed), "content/t/file.yaml");
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(Describe(*decoded), Describe(parsed)) << text;
    }
}

TEST_F(NodePack, DamagedBytesDecodeToNothing) {
    const std::string encoded =
        Yaml::Encode(Yaml::Parse("a: {b: [1, 2, three]}\nc: 'four'\n", "content/t/file.yaml"));
    // Each shorter piece has to fail, the empty one included, so a cut that falls between two
    // nodes must be noticed too.
    for (size_t size = 0; size < encoded.size(); ++size)
        EXPECT_FALSE(Yaml::Decode(encoded.substr(0, size), "f")) << size;
    // Bytes left over after a whole tree are refused as well.
    EXPECT_FALSE(Yaml::Decode(encoded + "x", "f"));
    EXPECT_FALSE(Yaml::Decode("\x09", "f"));
    // A count of items far beyond the bytes that follow.
    EXPECT_FALSE(Yaml::Decode(std::string("\x02\x01\x00\xff\xff\xff\x0f", 7), "f"));
}

TEST_F(NodePack, APackFindsEachFileByItsBytesAndADamagedOneHoldsNothing) {
    const std::string first = Yaml::Pack::KeyOf("a: 1"), second = Yaml::Pack::KeyOf("a: 2");
    EXPECT_NE(first, second);
    // The values are plain words and no encoded nodes, since a pack hands them back without
    // decoding them.
    const std::string bytes = Yaml::Pack::Make({{first, "one"}, {second, "the second"}}, "stamp 7");
    // The process id keeps test processes that run side by side from sharing a file.
    const fs::path file = fs::temp_directory_path() / fmt::format("nodes-{}.pack", getpid());
    Files::WriteAtomically(file, bytes);
    {
        const Yaml::Pack pack(file);
        EXPECT_EQ(pack.GetStamp(), "stamp 7");
        EXPECT_EQ(pack.size(), 2u);
        EXPECT_EQ(pack.Find(first), "one");
        EXPECT_EQ(pack.Find(second), "the second");
        EXPECT_EQ(pack.Find(Yaml::Pack::KeyOf("a: 3")), std::nullopt);
    }
    // Nothing at all, a short beginning, and a file that lacks just its last three bytes.
    for (const size_t size : {size_t(0), size_t(10), bytes.size() - 3}) {
        Files::WriteAtomically(file, std::string_view(bytes).substr(0, size));
        const Yaml::Pack pack(file);
        EXPECT_EQ(pack.size(), 0u) << size;
        EXPECT_EQ(pack.Find(first), std::nullopt) << size;
    }
    fs::remove(file);
    EXPECT_EQ(Yaml::Pack(file).size(), 0u);
}

TEST_F(NodePack, TheBuildPacksTheContentAsTheParserReadsItAndAChangedFileIsParsed) {
    const Yaml::Pack& built = Yaml::Pack::Built();
    // Without this an empty pack would pass: no file would be compared, and 0 would equal 0 at the
    // end.
    ASSERT_GT(built.size(), 100u);
    // Every file of the content, as the game would read it.
    std::set<std::string> packed;
    for (const fs::path& folder : ContentFolder::All()) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".yaml")
                continue;
            const std::string text = *Files::ReadAll(entry.path());
            const std::string key = Yaml::Pack::KeyOf(text);
            const std::optional<std::string_view> encoded = built.Find(key);
            // A file that is not in the pack is no failure here. The count after the loops checks
            // the other direction, that no packed entry lacks its file.
            if (!encoded)
                continue;
            packed.insert(key);
            const std::string fileName = entry.path().filename().string();
            ASSERT_EQ(Describe(*Yaml::Decode(*encoded, fileName)),
                      Describe(Yaml::Parse(text, fileName)))
                << entry.path();
        }
    }
    // The keys are in a set because files with equal bytes share one: three files with two
    // different texts count as two.
    EXPECT_EQ(packed.size(), built.size());

    // Keyed by bytes: the same bytes elsewhere decode, and a change by hand is parsed.
    const std::string button = *Files::ReadAll(ContentFolder::Root() / "ui/button.template.yaml");
    AddContent("t/changed.template.yaml", button);
    const fs::path changed = *ContentFolder::FindFile("t/changed.template.yaml");
    EXPECT_EQ(Describe(Yaml::ParseFile(changed)),
              Describe(Yaml::Parse(button, "content/t/changed.template.yaml")));
    // The leading line break keeps the new key on a line of its own even if the copied text does
    // not end with one.
    Files::WriteAtomically(changed, button + "\nextra: 1\n");
    EXPECT_EQ(Yaml::ParseFile(changed).Require("extra").AsText(), "1");
}

}
