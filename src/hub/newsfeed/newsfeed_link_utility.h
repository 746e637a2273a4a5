#pragma once

#include "engine/engine.h"

namespace Hub {

/// Short codes for post and circle ids, and the bracketed links between posts in their texts:
/// "[code]" as typed, "[code|title]" once the title was looked up, and a tappable link on screen.
class NewsfeedLinkUtility {
public:
    /// A character's place is its digit; there are no vowels, so codes spell no words.
    static constexpr std::string_view LINK_CHARS = "0123456789bdghmnpqrtvwxyz";

    /// Groups of three digits joined by "-", at least two; 0 has the empty code.
    static std::string ConvertLinkToString(int64_t id);
    /// Takes "-" and leading zeros away and ignores case. A character that is no digit counts as
    /// -1, and a long code wraps around rather than failing.
    static int64_t ConvertLinkToLong(std::string_view code);

    /// "[code|label]" becomes the label, in brackets, underlined in `colour` and linking to the
    /// code.
    static std::string ConvertToRichText(const std::string& text, const std::string& colour);
    /// Each link becomes "[code]" again.
    static std::string ConvertForEditing(const std::string& text);
    /// Calls back with each outermost "[code]" given the linked post's title, or "Invalid Link";
    /// not at all when the posts could not be fetched.
    static void AddLinkTitles(const std::string& text, const Action<const std::string&>& callback);

    struct Span {
        /// Of the first character inside the brackets, in 16-bit units.
        size_t start = 0;
        std::u16string content;
    };

    /// The bracketed spans, in the order of their closing "]".
    static std::vector<Span> FindSpans(const std::u16string& text, bool outermostOnly);
};

}
