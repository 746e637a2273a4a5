/*
 * Walks SVG text once from front to back and copies it out unchanged, except that a shape whose
 * dash pattern and outline can be measured is replaced by two tags. CutSvgDashes finds the next
 * '<', ReadTag turns a start tag into a Tag, and Redrawn settles the pattern, asks Outline for the
 * geometry and writes the new tags. A stack of Inherited carries dash settings from open elements
 * to the shapes inside them, so its pushes and pops must follow the nesting. The helpers answer
 * std::nullopt for what they cannot read or measure, and the caller then copies the source
 * characters instead.
 */
#include "engine/render/picture/svg_path.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Engine {

namespace {

constexpr std::string_view DashesName = "stroke-dasharray";
constexpr std::string_view OffsetName = "stroke-dashoffset";
/// What a shape's outline is made from, which the path of its dashes does without.
constexpr std::string_view OutlineNames[] = {"d",  "cx", "cy",     "r",      "rx",        "ry",
                                             "x",  "y",  "width",  "height", "x1",        "y1",
                                             "x2", "y2", "points", "id",     "pathLength"};

std::string_view Trimmed(std::string_view text) {
    // std::isspace takes an int that must fit an unsigned char, so a negative char from UTF-8 text
    // has to be cast first.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// A length in the drawing's units, bare or in pixels.
std::optional<float> Length(std::string_view text) {
    text = Trimmed(text);
    if (text.ends_with("px"))
        text.remove_suffix(2);
    // std::from_chars accepts a minus but no leading plus, so the plus is taken off by hand.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12px" has become "12" and passes, while "2em" and
    // "5%" stop early and count as not measurable.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// None for a pattern the reader cannot measure; no lengths for "none".
std::optional<std::vector<float>> Pattern(std::string_view text) {
    std::string words(Trimmed(text));
    // An empty list means "no dashes", which differs from std::nullopt; Redrawn leaves the shape
    // alone for both.
    if (words == "none")
        return std::vector<float>();
    // Commas become blanks, so "4,2", "4 2" and "4, 2" all give {4, 2}; runs of blanks are skipped
    // and make no empty entries.
    std::ranges::replace(words, ',', ' ');
    std::vector<float> lengths;
    for (size_t at = 0; (at = words.find_first_not_of(' ', at)) != std::string::npos;) {
        const size_t end = std::min(words.find(' ', at), words.size());
        const std::optional<float> length = Length(std::string_view(words).substr(at, end - at));
        // One unreadable length rejects the whole pattern, as dropping just that entry would swap
        // the dashes and gaps after it.
        if (!length)
            return std::nullopt;
        lengths.push_back(*length);
        at = end;
    }
    return lengths;
}

// The value is the raw text between the quotes, with entities left as written. Keeping the quote
// character lets Text() write the value back without escaping, since the value cannot contain that
// character.
struct Attribute {
    std::string name, value;
    char quote = '"';
};

/// A start tag, read so that it can be written back as it was apart from what is changed.
struct Tag {
    std::string name;
    std::vector<Attribute> attributes;
    bool selfClosing = false;

    // The pointer goes into `attributes`, so it is only good until the next Set or Remove.
    const Attribute* Find(std::string_view wanted) const {
        const auto found = std::ranges::find(attributes, wanted, &Attribute::name);
        return found == attributes.end() ? nullptr : &*found;
    }
    void Set(std::string_view wanted, std::string value) {
        // Removing first keeps the name from appearing twice in the tag; the new attribute goes to
        // the end of the list.
        Remove(wanted);
        attributes.push_back({std::string(wanted), std::move(value)});
    }
    void Remove(std::string_view wanted) {
        std::erase_if(attributes, [&](const Attribute& a) { return a.name == wanted; });
    }

    /// A property as the drawing sets it here, the style before the attribute.
    std::optional<std::string> Property(std::string_view wanted) const {
        // In SVG a style declaration outranks the attribute of the same name, so the attribute
        // counts only when the style has no such property.
        if (const Attribute* style = Find("style"))
            for (const auto& [name, value] : Declarations(style->value))
                if (name == wanted)
                    return value;
        if (const Attribute* attribute = Find(wanted))
            return std::string(Trimmed(attribute->value));
        return std::nullopt;
    }
    /// Drops properties from the style, leaving attributes alone.
    void RemoveFromStyle(std::initializer_list<std::string_view> names) {
        const auto style = std::ranges::find(attributes, "style", &Attribute::name);
        if (style == attributes.end())
            return;
        // Kept declarations are written anew as "name:value;", so blanks around them are lost and
        // those without a colon vanish. A style left with nothing stays as an empty attribute.
        std::string kept;
        for (const auto& [name, value] : Declarations(style->value))
            if (std::ranges::find(names, name) == names.end())
                kept += fmt::format("{}:{};", name, value);
        style->value = kept;
    }

    std::string Text() const {
        std::string text = "<" + name;
        for (const Attribute& a : attributes)
            text += fmt::format(" {}={}{}{}", a.name, a.quote, a.value, a.quote);
        return text + (selfClosing ? "/>" : ">");
    }

    // Splits a style at its semicolons, then each part at its first colon, so a value may hold
    // further colons. " a : 1; b:2" gives {a, 1} and {b, 2}.
    static std::vector<std::pair<std::string, std::string>> Declarations(std::string_view style) {
        std::vector<std::pair<std::string, std::string>> declarations;
        while (!style.empty()) {
            const size_t end = std::min(style.find(';'), style.size());
            const std::string_view declaration = style.substr(0, end);
            const size_t colon = declaration.find(':');
            if (colon != std::string_view::npos)
                declarations.emplace_back(Trimmed(declaration.substr(0, colon)),
                                          Trimmed(declaration.substr(colon + 1)));
            // The last declaration may lack its semicolon; the cap then empties `style` instead of
            // stepping past its end, and the loop stops.
            style.remove_prefix(std::min(end + 1, style.size()));
        }
        return declarations;
    }
};

/// The tag that starts at `at`, its '<'; `at` is moved past its '>'. None if it is not one.
std::optional<Tag> ReadTag(std::string_view text, size_t& at) {
    // Works on its own index, so `at` changes only when a whole tag has been read and a caller can
    // still copy from the old place after a failure.
    size_t i = at + 1;
    const auto isName = [&](size_t k) {
        return k < text.size() && !std::isspace(static_cast<unsigned char>(text[k])) &&
               text[k] != '=' && text[k] != '>' && text[k] != '/';
    };
    const auto skipSpace = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
    };
    Tag tag;
    while (isName(i))
        tag.name += text[i++];
    for (;;) {
        skipSpace();
        if (i >= text.size() || tag.name.empty())
            return std::nullopt;
        if (text.substr(i, 2) == "/>" || text[i] == '>') {
            tag.selfClosing = text[i] == '/';
            at = i + (tag.selfClosing ? 2 : 1);
            return tag;
        }
        Attribute attribute;
        while (isName(i))
            attribute.name += text[i++];
        skipSpace();
        // An attribute needs a name and '='. This also ends the loop on a stray '/', where no name
        // can be read and `i` would not move on.
        if (attribute.name.empty() || i >= text.size() || text[i] != '=')
            return std::nullopt;
        ++i;
        skipSpace();
        if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
            return std::nullopt;
        attribute.quote = text[i];
        // Searches for the same quote that opened the value, so a '>' or the other kind of quote
        // inside it does not end the tag.
        const size_t end = text.find(attribute.quote, i + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        attribute.value = text.substr(i + 1, end - i - 1);
        tag.attributes.push_back(std::move(attribute));
        i = end + 1;
    }
}

/// The outline of a shape element; none for another element or sizes the reader cannot measure.
std::optional<SvgPath> Outline(const Tag& tag) {
    // Cleared by any size that is present but unreadable. The lambda then hands out 0 so that the
    // code below can go on, and the result is dropped at the end.
    bool measurable = true;
    const auto length = [&](std::string_view name, float fallback = 0) {
        const Attribute* attribute = tag.Find(name);
        const std::optional<float> value = attribute ? Length(attribute->value) : fallback;
        measurable = measurable && value;
        return value.value_or(0);
    };
    const auto text = [&](std::string_view name) {
        const Attribute* attribute = tag.Find(name);
        return attribute ? std::string_view(attribute->value) : std::string_view();
    };
    std::optional<SvgPath> outline;
    if (tag.name == "path") {
        outline = SvgPath::FromData(text("d"));
    } else if (tag.name == "circle") {
        const float r = length("r");
        // A radius of zero or less gives an empty path rather than std::nullopt: the shape is
        // still redrawn, with no dashes.
        outline = r > 0 ? SvgPath::Ellipse({length("cx"), length("cy")}, {r, r}) : SvgPath();
    } else if (tag.name == "ellipse") {
        const Vector2 radii(length("rx"), length("ry"));
        outline = radii.x > 0 && radii.y > 0 ? SvgPath::Ellipse({length("cx"), length("cy")}, radii)
                                             : SvgPath();
    } else if (tag.name == "rect") {
        // A missing radius takes the other one's value, as SVG asks: rx="5" alone gives {5, 5}.
        // With neither, both are 0 and the corners are square.
        const bool hasRx = tag.Find("rx"), hasRy = tag.Find("ry");
        const float rx = length("rx"), ry = length("ry");
        outline =
            SvgPath::Rectangle({length("x"), length("y")}, {length("width"), length("height")},
                               {hasRx ? rx : ry, hasRy ? ry : rx});
    } else if (tag.name == "line") {
        // Goes through path data, so PathReader builds the segment; x2="10" alone becomes "M0 0L10
        // 0".
        outline = SvgPath::FromData(
            fmt::format("M{} {}L{} {}", length("x1"), length("y1"), length("x2"), length("y2")));
    } else if (tag.name == "polyline" || tag.name == "polygon") {
        outline = SvgPath::Polyline(text("points"), tag.name == "polygon");
    }
    return measurable ? outline : std::nullopt;
}

/// What a tag passes on to what is inside it.
struct Inherited {
    std::optional<std::string> dashes, offset;
};

// The tag's own value wins, even "none", which is how a shape inside a dashed group opts out. A
// missing value or "inherit" falls back to the enclosing element's.
std::optional<std::string> PropertyOf(const Tag& tag, std::string_view name,
                                      const std::optional<std::string>& inherited) {
    const std::optional<std::string> own = tag.Property(name);
    return own && *own != "inherit" ? own : inherited;
}

/// The shape split in two: its fill alone, then the path of its dashes. None when the shape is to
/// be left to the rasteriser.
std::optional<std::string> Redrawn(const Tag& shape, const Inherited& inherited) {
    const std::optional<std::string> dashes = PropertyOf(shape, DashesName, inherited.dashes);
    // Elements without dashes end up here as "none", get an empty pattern and leave at the check
    // below before any outline is built.
    const std::optional<std::vector<float>> pattern = Pattern(dashes.value_or("none"));
    const std::optional<float> offset =
        Length(PropertyOf(shape, OffsetName, inherited.offset).value_or("0"));
    if (!pattern || pattern->empty() || !offset)
        return std::nullopt;
    const std::optional<SvgPath> outline = Outline(shape);
    if (!outline)
        return std::nullopt;

    // The copy keeps the id and the outline attributes. The stroke must leave the style too,
    // because a declaration there would override the attribute set next.
    Tag fill = shape;
    fill.RemoveFromStyle({"stroke"});
    fill.Set("stroke", "none");
    fill.selfClosing = true;

    Tag stroke = shape;
    stroke.name = "path";
    // The id goes along with the sizes, as it stays on the fill and must be unique in a document.
    // Stroke width, colour, caps, transform and the like remain.
    for (std::string_view name : OutlineNames)
        stroke.Remove(name);
    stroke.RemoveFromStyle({"fill", DashesName, OffsetName});
    stroke.Remove(OffsetName);
    // For a line from 0 to 10 with the pattern "4 2" this writes "M0 0L4 0M6 0L10 0".
    stroke.Set("d", outline->Dashed(*pattern, *offset).ToData());
    stroke.Set("fill", "none");
    // Without an explicit "none" the path would take the pattern of a dashed group around it and
    // be dashed a second time.
    stroke.Set(DashesName, "none");
    stroke.selfClosing = true;
    // Later elements paint over earlier ones, so the dashes must come second to lie on top of the
    // fill.
    return fill.Text() + stroke.Text();
}

}

std::string CutSvgDashes(std::string_view svg) {
    if (svg.find(DashesName) == std::string_view::npos)
        return std::string(svg);
    std::string out;
    // The bottom entry stands for the document outside any element and is never popped, so
    // open.back() is valid even when there are too many end tags.
    std::vector<Inherited> open{{}};
    size_t at = 0;
    while (at < svg.size()) {
        const size_t start = svg.find('<', at);
        // When no '<' is left, substr cuts the count to what remains, and the trailing text is
        // copied before the loop ends.
        out += svg.substr(at, start - at);
        if (start == std::string_view::npos)
            break;
        const std::string_view rest = svg.substr(start);
        // Copies markup up to and including its terminator, or to the end of the text when that is
        // missing. Tags inside comments and CDATA are therefore not taken for shapes.
        const auto copyThrough = [&](std::string_view end) {
            const size_t found = rest.find(end);
            const size_t length =
                found == std::string_view::npos ? rest.size() : found + end.size();
            out += rest.substr(0, length);
            at = start + length;
        };
        if (rest.starts_with("<!--"))
            copyThrough("-->");
        else if (rest.starts_with("<![CDATA["))
            copyThrough("]]>");
        else if (rest.starts_with("<!") || rest.starts_with("<?"))
            copyThrough(">");
        else if (rest.starts_with("</")) {
            copyThrough(">");
            if (open.size() > 1)
                open.pop_back();
        } else {
            at = start;
            const std::optional<Tag> tag = ReadTag(svg, at);
            if (!tag) {
                // After an unreadable tag the nesting is no longer known, so everything from its
                // '<' on is copied as it stands.
                out += rest;
                break;
            }
            const std::optional<std::string> redrawn = Redrawn(*tag, open.back());
            if (!redrawn) {
                out += svg.substr(start, at - start);
                // Only a copied tag that stays open gets an entry, since its end tag will pop one.
                // Values are resolved before they are stored, so looking at the top entry is
                // enough.
                if (!tag->selfClosing)
                    open.push_back({PropertyOf(*tag, DashesName, open.back().dashes),
                                    PropertyOf(*tag, OffsetName, open.back().offset)});
                continue;
            }
            if (!tag->selfClosing) {
                // Both new tags close themselves, so the shape's content and its end tag are
                // skipped. Nothing was pushed for it, and an end tag left in the output would also
                // pop an entry of its parent.
                const size_t end = svg.find("</" + tag->name, at);
                const size_t close = end == std::string_view::npos ? end : svg.find('>', end);
                at = close == std::string_view::npos ? svg.size() : close + 1;
            }
            out += *redrawn;
        }
    }
    return out;
}

}
