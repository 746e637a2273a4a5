/*
 * Turns comics to and from the JSON kept as a post's content, through the field descriptions
 * listed here. Writing is a plain pass over those fields; reading empties a new comic, lays the
 * JSON over it and then rejects null panels or elements.
 */
#include "hub/comics/comic.h"

#include "engine/base/json.h"
#include "engine/object/describe.h"
#include "engine/object/record_json.h"

LUM_DESCRIBE_ENUM(Hub::ComicCreation::AssetReferenceType, ID, Picture)
LUM_DESCRIBE_ENUM(Hub::ComicCreation::ComicElementType, Image, Text, SpeechBubble)
LUM_DESCRIBE_RECORD(Hub::ComicCreation::ComicElement,
                    Fields(Type, Position, Rotation, Scale, Flipped, AssetKey, Text))
LUM_DESCRIBE_RECORD(Hub::ComicCreation::ComicPanel,
                    Fields(backgroundType, backgroundAssetKey, elements))
LUM_DESCRIBE_RECORD(Hub::ComicCreation::Comic, Fields(name, panels))

namespace Hub::ComicCreation {

ComicElement::ComicElement(ComicElementType type, Vector2 position, float rotation, float scale,
                           bool flipped, std::string assetKey, std::string text)
    : Type(type), Position(position), Rotation(rotation), Scale(scale), Flipped(flipped),
      AssetKey(std::move(assetKey)), Text(std::move(text)) {}

Comic::Comic() : panels{std::make_shared<ComicPanel>()} {}

std::string ComicToJson(const Comic& comic) {
    return ToJson(comic);
}

Comic JsonToComic(std::string_view json) {
    Comic comic;
    // The constructor has already put in one empty panel. Keys absent from the JSON leave their
    // fields alone, so without this step a document lacking "panels" would come back with that
    // panel.
    comic.panels.clear();
    OverwriteFromJson(comic, json);
    // Readers hold panels and elements without checking them, so a null is no comic at all.
    for (const std::shared_ptr<ComicPanel>& panel : comic.panels) {
        if (!panel)
            throw JsonError("a comic panel is null");
        // Safe to follow `panel` here, as the null check just above has thrown already.
        for (const std::shared_ptr<ComicElement>& element : panel->elements)
            if (!element)
                throw JsonError("a comic element is null");
    }
    return comic;
}

}
