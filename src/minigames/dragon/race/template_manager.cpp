/*
 * Looks up the race's templates by kind, in lists that are filled as described fields. The four
 * getters share one search and differ only in the list they pass and the word used in the error.
 */
#include "minigames/dragon/race/template_manager.h"

LUM_DESCRIBE_RECORD(DragonRacing::TrackBackgroundTemplateItem, Fields(type, Template))
LUM_DESCRIBE_RECORD(DragonRacing::CharacterTemplateItem, Fields(type, Template))
LUM_DESCRIBE_RECORD(DragonRacing::CharacterProfileTemplateItem, Fields(type, Template))
LUM_DESCRIBE(DragonRacing::DragonRacingTemplateManager, Engine::Behaviour,
             Fields(LocalPlayerTemplate, AIPlayerTemplate, YouLabelTemplate, backgroundTemplates,
                    characterTemplates, characterProfileTemplates, characterLargeProfileTemplates))

namespace DragonRacing {
namespace {

// Works for any item with a type and a Template member. The first match wins, so a later duplicate
// is never reached.
template <class Item, class Type>
Ref<Template> Find(const std::vector<Item>& items, Type type, std::string_view what) {
    const auto item = std::ranges::find(items, type, &Item::type);
    // An entry whose template is unset counts as missing, so callers never receive a null
    // template. The message gives the type as its enum number.
    if (item == items.end() || !item->Template)
        throw std::out_of_range(fmt::format("The race has no {} for type {}", what, int(type)));
    return item->Template;
}

}

Ref<Template> DragonRacingTemplateManager::GetBackgroundTemplate(TrackType type) const {
    return Find(backgroundTemplates, type, "background");
}

Ref<Template>
DragonRacingTemplateManager::GetCharacterSceneTemplate(DragonCharacterType type) const {
    return Find(characterTemplates, type, "flying dragon");
}

Ref<Template>
DragonRacingTemplateManager::GetCharacterProflileTemplate(DragonCharacterType type) const {
    return Find(characterProfileTemplates, type, "portrait");
}

// Large portraits use the same item type as the small ones but have their own list, so a dragon
// needs an entry in both.
Ref<Template>
DragonRacingTemplateManager::GetCharacterLargeProflileTemplate(DragonCharacterType type) const {
    return Find(characterLargeProfileTemplates, type, "large portrait");
}

}
