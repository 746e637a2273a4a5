/*
 * Turns numeric ids into short codes and back, and rewrites bracketed links between their typed,
 * titled and tappable forms. Typed text goes through AddLinkTitles, which asks the server for the
 * titles, and the result can go through ConvertToRichText for display; ConvertForEditing leads
 * from there back to bare codes. Positions are counted in 16-bit units, so text is converted to
 * UTF-16 before it is searched and back once the edits are done. Where several spans are edited,
 * the work runs from the last to the first, so that the positions still to be used stay right.
 */
#include "hub/newsfeed/newsfeed_link_utility.h"

#include "backend/requests/social/newsfeed_requests.h"
#include "engine/base/text.h"

namespace Hub {

namespace {

// One digit per character of LINK_CHARS, which makes 25. Adding, removing or moving a character
// there changes what existing codes mean.
constexpr uint64_t Base = NewsfeedLinkUtility::LINK_CHARS.size();
constexpr size_t GroupLength = 3;
constexpr std::u16string_view LinkOpening = u"<link=\"";
constexpr std::u16string_view LinkClosing = u"</link>";
constexpr std::u16string_view LinkEnd = u"</u></color></link>";
constexpr std::string_view InvalidLink = "Invalid Link";

int DigitOf(char character) {
    const size_t place = NewsfeedLinkUtility::LINK_CHARS.find(character);
    return place == std::string_view::npos ? -1 : int(place);
}

std::u16string Utf16(std::string_view text) {
    return Utf8::ToUtf16(text);
}

// A name before "::" is looked up among namespaces and types, so the call inside does not find
// this function of the same name.
std::string Utf8(std::u16string_view text) {
    return Utf8::FromUtf16(text);
}

// A square bracket in a title would be read as the start or end of a link by FindSpans, so "A [B]"
// becomes "A (B)". A "|" can stay, because ConvertToRichText splits at the first one only.
std::string WithoutBrackets(std::string title) {
    std::ranges::replace(title, '[', '(');
    std::ranges::replace(title, ']', ')');
    return title;
}

void FillInTitles(std::u16string text, const std::vector<NewsfeedLinkUtility::Span>& spans,
                  const std::vector<PostResponseModel>& posts,
                  const Action<const std::string&>& callback) {
    // Backwards, since each edit changes the length of the text after it. A found title goes in
    // just before the "]", so "[1n0]" becomes "[1n0|Title]". A post that wasn't found has its code
    // replaced, and with no "|" in it ConvertToRichText leaves that span as plain text.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        const int64_t id = NewsfeedLinkUtility::ConvertLinkToLong(Utf8(span->content));
        const auto post = std::ranges::find(posts, id, &PostResponseModel::shortLinkId);
        const size_t end = span->start + span->content.size();
        if (post == posts.end())
            text.replace(span->start, span->content.size(), Utf16(InvalidLink));
        else
            text.insert(end, u"|" + Utf16(WithoutBrackets(post->title)));
    }
    callback(Utf8(text));
}

}

// Writes the id in base 25 and pads it to whole groups. For 1000 the digits are 1, 15 and 0, so
// "1n0"; as that is a single group, another of zeros goes in front and the code is "000-1n0". For
// 15625 the digits "1000" are padded to "001-000". Negative ids give an empty code, as 0 does.
std::string NewsfeedLinkUtility::ConvertLinkToString(int64_t id) {
    if (id <= 0)
        return {};
    std::string digits;
    for (auto rest = uint64_t(id); rest > 0; rest /= Base)
        digits.insert(digits.begin(), LINK_CHARS[rest % Base]);
    digits.insert(0, (GroupLength - digits.size() % GroupLength) % GroupLength, '0');
    if (digits.size() == GroupLength)
        digits.insert(0, GroupLength, '0');
    std::string code;
    for (size_t group = 0; group < digits.size(); group += GroupLength) {
        if (group > 0)
            code += '-';
        code += digits.substr(group, GroupLength);
    }
    return code;
}

// Reads from the last digit up: "000-1N0" becomes "1N0", then 0 + 15 * 25 + 1 * 625 = 1000. A code
// that is empty or all zeros gives 0.
int64_t NewsfeedLinkUtility::ConvertLinkToLong(std::string_view code) {
    std::string digits = Strings::Replace(code, "-", "");
    digits.erase(0, digits.find_first_not_of('0') == std::string::npos
                        ? digits.size()
                        : digits.find_first_not_of('0'));
    // Unsigned, so that a code too long for 64 bits wraps around instead of overflowing.
    uint64_t sum = 0;
    uint64_t power = 1;
    for (auto character = digits.rbegin(); character != digits.rend(); ++character) {
        const auto lowered = char(std::tolower(static_cast<unsigned char>(*character)));
        sum += uint64_t(int64_t(DigitOf(lowered))) * power;
        power *= Base;
    }
    return int64_t(sum);
}

std::vector<NewsfeedLinkUtility::Span> NewsfeedLinkUtility::FindSpans(const std::u16string& text,
                                                                      bool outermostOnly) {
    // The stack holds the "[" not yet closed, and each "]" closes the latest. "[a[b]c]" gives "b"
    // at 3 and then "a[b]c" at 1, or only the second when outermostOnly is set. A "]" with nothing
    // open is skipped. A "[" that is never closed stays on the stack, so spans after it don't
    // count as outermost.
    std::vector<Span> spans;
    std::vector<size_t> openings;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u'[') {
            openings.push_back(at);
        } else if (text[at] == u']' && !openings.empty()) {
            const size_t start = openings.back() + 1;
            openings.pop_back();
            if (!outermostOnly || openings.empty())
                spans.push_back({start, text.substr(start, at - start)});
        }
    }
    return spans;
}

std::string NewsfeedLinkUtility::ConvertToRichText(const std::string& text,
                                                   const std::string& colour) {
    std::u16string changed = Utf16(text);
    std::vector<Span> spans = FindSpans(changed, false);
    if (spans.empty())
        return text;
    // Keeps innermost spans that have a label. Those cannot overlap, which the backward edits
    // below rely on.
    std::erase_if(spans, [](const Span& span) {
        return span.content.find(u'[') != std::u16string::npos ||
               span.content.find(u'|') == std::u16string::npos;
    });
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        const size_t bar = span->content.find(u'|');
        const std::u16string target = span->content.substr(0, bar);
        // The edits within a span also run from back to front. For "[1n0|Hi]" the start is 1 and
        // the bar 3: the closing tags go in at 8, behind the "]", then four units from 1 are cut
        // to leave "[Hi]", and the opening tags go in at 0.
        changed.insert(span->start + span->content.size() + 1, LinkEnd);
        changed.erase(span->start, bar + 1);
        changed.insert(span->start - 1,
                       LinkOpening.data() + target + u"\"><color=" + Utf16(colour) + u"><u>");
    }
    return Utf8(changed);
}

std::string NewsfeedLinkUtility::ConvertForEditing(const std::string& text) {
    std::u16string changed = Utf16(text);
    for (size_t opening = changed.rfind(LinkOpening); opening != std::u16string::npos;
         opening = changed.rfind(LinkOpening)) {
        const size_t closing = changed.rfind(LinkClosing);
        // LinkOpening ends with the quote, so this is the quote's own place and the target begins
        // one further on.
        const size_t targetStart = opening + LinkOpening.size() - 1;
        const size_t targetEnd = changed.find(u'"', opening + LinkOpening.size());
        // A closing tag before the link's own start, or a target without its end quote, would
        // leave nothing sensible to cut.
        if (closing == std::u16string::npos || closing < opening ||
            targetEnd == std::u16string::npos || targetEnd > closing) {
            Log::Error("Missing a </link> tag");
            break;
        }
        const std::u16string target = changed.substr(targetStart + 1, targetEnd - targetStart - 1);
        // The label goes along with the tags, and only the code is kept. Each round removes one
        // opening, so the loop comes to an end.
        changed.replace(opening, closing + LinkClosing.size() - opening, u"[" + target + u"]");
    }
    return Utf8(changed);
}

// Without links the callback runs before this returns; otherwise it waits for the server's answer.
// All of a span's content is read as a code, so links should come in without titles.
void NewsfeedLinkUtility::AddLinkTitles(const std::string& text,
                                        const Action<const std::string&>& callback) {
    std::u16string units = Utf16(text);
    std::vector<Span> spans = FindSpans(units, true);
    if (spans.empty())
        return callback(text);
    std::vector<std::string> ids;
    for (const Span& span : spans)
        ids.push_back(std::to_string(ConvertLinkToLong(Utf8(span.content))));
    // Holds its own copies of the text and spans, because the answer can arrive after this call
    // has returned.
    const auto answer = [units, spans, callback](const ServerRequest&,
                                                 const ServerResponse& response) {
        const auto* posts = response->As<HttpServerResponse_Newsfeed_GetPostsByLinkList>();
        if (!posts) {
            Log::Error("{}\n{}", response->Error, response->Body);
            return;
        }
        FillInTitles(units, spans, posts->Models, callback);
    };
    SendRequest<HttpServerRequest_Newsfeed_GetPostsByLinkList>({Forever, answer},
                                                               Strings::Join(ids, ","));
}

}
