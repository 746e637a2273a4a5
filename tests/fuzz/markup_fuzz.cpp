// Text with tags, as players type it into names, posts, comics and chat.

#include "engine/ui/text/markup.h"
#include "fuzz/fuzz_target.h"

using namespace Engine;

namespace {

// Between them the examples use most kinds of tag, with sizes in percent and pixels, emoji, and
// tags left open or closed out of order.
std::vector<Bytes> MarkupExamples() {
    return {
        ToBytes("<b>Bold</b> <i>and</i> <u>under</u><br><color=#FFC933>gold</color>"),
        ToBytes("<size=150%>big</size><size=12>px</size><voffset=0.5em>up</voffset>"),
        ToBytes("<link=\"post:42\">a post</link> <noparse><b>as typed</b></noparse> 🍎🐉"),
        ToBytes("<color=red><b>unclosed <i>tags</color> & </font> stray"),
    };
}

}

// Checks the indices that a layout relies on, with tags read and with tags taken as plain text.
LUMTREE_FUZZ_TARGET(markup, MarkupExamples) {
    const std::string_view text = ViewAsText(data);
    for (const bool readsTags : {true, false}) {
        const Markup markup = Markup::Parse(text, readsTags);
        for (const MarkupCharacter& character : markup.characters) {
            // The test for a negative number comes first, as the cast would turn -1 into a huge
            // index.
            if (character.style < 0 || size_t(character.style) >= markup.styles.size())
                abort();
            if (character.plainStart < 0 || character.plainLength < 0 ||
                size_t(character.plainStart + character.plainLength) > markup.plainText.size())
                abort();
            const int link = markup.styles[character.style].link;
            // Here -1 is valid and means that the character is in no link.
            if (link < -1 || link >= int(markup.links.size()))
                abort();
        }
    }
}
