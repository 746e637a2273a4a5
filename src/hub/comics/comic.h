#pragma once

#include "floors.h"

namespace Hub::ComicCreation {

/// What a panel's background key names.
enum class AssetReferenceType { ID, Picture };

enum class ComicElementType { Image, Text, SpeechBubble };

/// One picture, free text or speech bubble on a panel. Its position is the centre in panel units,
/// (0, 0) the lower left and (1, 1) the upper right; values outside that put it partly off the
/// panel.
struct ComicElement {
    ComicElement() = default;
    ComicElement(ComicElementType type, Vector2 position, float rotation, float scale, bool flipped,
                 std::string assetKey, std::string text);

    ComicElementType Type = ComicElementType::Image;
    Vector2 Position;
    /// Degrees, counter-clockwise.
    float Rotation = 0;
    /// Times the element's base size.
    float Scale = 0;
    bool Flipped = false;
    /// A catalogue key, a picture name, or a custom picture's temporary name; empty for text.
    std::string AssetKey;
    std::string Text;

    LUM_RECORD(ComicElement)
};

/// A background and the elements on it, lowest first.
struct ComicPanel {
    AssetReferenceType backgroundType = AssetReferenceType::ID;
    /// Empty for no background.
    std::string backgroundAssetKey;
    std::vector<std::shared_ptr<ComicElement>> elements;

    LUM_RECORD(ComicPanel)
};

/// A titled sequence of panels: the content of a comic post. The editor, the post views and the
/// picture maker all hold the same panels and elements, so these are shared.
struct Comic {
    /// A new comic holds one empty panel.
    Comic();

    std::string name;
    std::vector<std::shared_ptr<ComicPanel>> panels;

    LUM_RECORD(Comic)
};

/// The comic as the JSON of a post's content.
std::string ComicToJson(const Comic& comic);
/// Throws `JsonError` when the text is not a comic. Absent keys keep their defaults; a document
/// without "panels" has none.
Comic JsonToComic(std::string_view json);

}
