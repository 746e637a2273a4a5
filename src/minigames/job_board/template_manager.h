#pragma once

#include "minigames/job_board/game_data.h"

namespace Tullova {

struct ResourceCharacterIconTemplateItem {
    ResourceCharacterType type = ResourceCharacterType::NONE;
    Ref<Template> Template;

    LUM_RECORD(ResourceCharacterIconTemplateItem)
};

struct ResourceKidKitIconTemplateItem {
    ResourceKidKitType type = ResourceKidKitType::NONE;
    Ref<Template> Template;

    LUM_RECORD(ResourceKidKitIconTemplateItem)
};

/// A portrait of one member of a family, by its `id`.
struct FamilyIconTemplateItem {
    FamilyType type = FamilyType::NONE;
    bool isDefault = false;
    std::string id;
    Ref<Template> Template;

    LUM_RECORD(FamilyIconTemplateItem)
};

struct FamilyJobTemplateItem {
    FamilyType type = FamilyType::NONE;
    Ref<Template> Template;

    LUM_RECORD(FamilyJobTemplateItem)
};

/// Where the game finds the templates of its cards, icons and boards. A type without a template
/// is a fault of the scene, and throws.
class BabysitterHeroesTemplateManager : public Behaviour {
public:
    Ref<Template> LocalPlayerTemplate;
    std::vector<ResourceCharacterIconTemplateItem> ResourceCharacterIconTemplates;
    std::vector<ResourceKidKitIconTemplateItem> ResourceKidKitIconTemplates;
    std::vector<FamilyIconTemplateItem> FamilyIconTemplates;
    std::vector<FamilyJobTemplateItem> FamilyJobItemTemplates;
    Ref<Template> GameCanvasTemplate;
    Ref<Template> JobBookTemplate;
    Ref<Template> CashIconTemplate;

    static Ref<BabysitterHeroesTemplateManager> Instance();

    Ref<Template> GetFamilyJobItemTemplate(FamilyType type) const;
    Ref<Template> GetResourceCharacterIconTemplate(ResourceCharacterType type) const;
    Ref<Template> GetResourceKidKitIconTemplate(ResourceKidKitType type) const;
    Ref<Template> GetFamilyIconTemplate(std::string_view id) const;
    /// The ids of a family's portraits, in list order.
    std::vector<std::string> GetFamilyIconIds(FamilyType type) const;

private:
    void OnDestroy() override;

    LUM_TYPE(BabysitterHeroesTemplateManager)
};

}
