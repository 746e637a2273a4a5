/*
 * Looks up the board's templates by type or by portrait id, in lists that the describe macros
 * expose as fields. One manager found in the scene serves every caller through a cached reference,
 * which it clears when it is destroyed. The getters by type share one search that throws rather
 * than hand back an empty template.
 */
#include "minigames/job_board/template_manager.h"

LUM_DESCRIBE_RECORD(Tullova::ResourceCharacterIconTemplateItem, Fields(type, Template))
LUM_DESCRIBE_RECORD(Tullova::ResourceKidKitIconTemplateItem, Fields(type, Template))
LUM_DESCRIBE_RECORD(Tullova::FamilyIconTemplateItem, Fields(type, isDefault, id, Template))
LUM_DESCRIBE_RECORD(Tullova::FamilyJobTemplateItem, Fields(type, Template))
LUM_DESCRIBE(Tullova::BabysitterHeroesTemplateManager, Engine::Behaviour,
             Fields(LocalPlayerTemplate, ResourceCharacterIconTemplates,
                    ResourceKidKitIconTemplates, FamilyIconTemplates, FamilyJobItemTemplates,
                    GameCanvasTemplate, JobBookTemplate, CashIconTemplate))

namespace Tullova {
namespace {

Ref<BabysitterHeroesTemplateManager> s_TemplateManager;

// The first entry of a type wins, so a later duplicate is not reached, even when the first has an
// empty template: that throws.
template <class Item, class Key>
Ref<Template> FirstOf(const std::vector<Item>& items, Key type, std::string_view what) {
    const auto found = std::ranges::find(items, type, &Item::type);
    if (found == items.end() || !found->Template)
        throw std::runtime_error(
            fmt::format("The job board has no template for the {} {}", what, EnumName(type)));
    return found->Template;
}

}

// A failed search leaves the cache empty, so the next call searches again.
Ref<BabysitterHeroesTemplateManager> BabysitterHeroesTemplateManager::Instance() {
    if (!s_TemplateManager)
        s_TemplateManager = FindComponent<BabysitterHeroesTemplateManager>(Search::WithInactive);
    return s_TemplateManager;
}

void BabysitterHeroesTemplateManager::OnDestroy() {
    // Destroying a second manager must not drop the reference to the one in use.
    if (s_TemplateManager == this)
        s_TemplateManager = {};
}

Ref<Template> BabysitterHeroesTemplateManager::GetFamilyJobItemTemplate(FamilyType type) const {
    return FirstOf(FamilyJobItemTemplates, type, "family");
}

Ref<Template> BabysitterHeroesTemplateManager::GetResourceCharacterIconTemplate(
    ResourceCharacterType type) const {
    return FirstOf(ResourceCharacterIconTemplates, type, "sitter");
}

Ref<Template>
BabysitterHeroesTemplateManager::GetResourceKidKitIconTemplate(ResourceKidKitType type) const {
    return FirstOf(ResourceKidKitIconTemplates, type, "kid kit");
}

// Searches by id, because a family can have several portraits.
Ref<Template> BabysitterHeroesTemplateManager::GetFamilyIconTemplate(std::string_view id) const {
    const auto found = std::ranges::find(FamilyIconTemplates, id, &FamilyIconTemplateItem::id);
    if (found == FamilyIconTemplates.end())
        throw std::runtime_error(fmt::format("The job board has no family portrait \"{}\"", id));
    return found->Template;
}

// A family without portraits gives an empty list, not an exception.
std::vector<std::string> BabysitterHeroesTemplateManager::GetFamilyIconIds(FamilyType type) const {
    std::vector<std::string> ids;
    for (const FamilyIconTemplateItem& item : FamilyIconTemplates) {
        if (item.type == type)
            ids.push_back(item.id);
    }
    return ids;
}

}
