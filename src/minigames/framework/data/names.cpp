/*
 * Gives the root of the content folder and finds labels by id. An unknown id yields no value,
 * which a caller can tell from a label that is empty.
 */
#include "minigames/framework/data/names.h"

#include "engine/content/content_folder.h"

LUM_DESCRIBE_RECORD(Dudu::StringData, Fields(id, label))

namespace Dudu {

std::filesystem::path PathNames::STREAMING_ASSETS_PATH() {
    return ContentFolder::Root();
}

std::optional<std::string> StringData::Find(const std::vector<StringData>& list,
                                            std::string_view id) {
    const auto found = std::ranges::find(list, id, &StringData::id);
    return found != list.end() ? std::optional(found->label) : std::nullopt;
}

}
