#pragma once

#include "minigames/framework/util/scene_lookup.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Material;
}

namespace Vornash::How2Make {

/// A template that belongs to one character.
struct CharacterTemplateItem {
    How2MakeCharacterType type = How2MakeCharacterType::NONE;
    Ref<Template> Template;

    LUM_RECORD(CharacterTemplateItem)
};

/// The templates of each character: its parts and slots on the machine, the finished character,
/// the character in the transport bubble, its menu card and its name label.
class How2MakeTemplateManager : public Behaviour,
                                public Dudu::SceneLookup<How2MakeTemplateManager> {
public:
    Ref<Template> RotationTouchHelpMessageTemplate;
    Ref<Template> RotationKeyboardHelpMessageTemplate;
    std::vector<CharacterTemplateItem> CharacterPartTemplates;
    std::vector<CharacterTemplateItem> CharacterTemplates;
    std::vector<CharacterTemplateItem> CharacterPipeTemplates;
    std::vector<CharacterTemplateItem> CharacterMenuOptionTemplates;
    std::vector<CharacterTemplateItem> CharacterLabelTemplates;

    // None where the character has no such template.
    Ref<Template> GetCharacterPartsTemplate(How2MakeCharacterType type) const;
    Ref<Template> GetCharacterTemplate(How2MakeCharacterType type) const;
    Ref<Template> GetCharacterPipeTemplate(How2MakeCharacterType type) const;
    Ref<Template> GetCharacterMenuOptionTemplate(How2MakeCharacterType type) const;
    Ref<Template> GetCharacterLabelTemplate(How2MakeCharacterType type) const;

private:
    void OnDestroy() override { ForgetInstance(this); }

    LUM_TYPE(How2MakeTemplateManager)
};

/// The two materials that a part switches between while the check highlights it.
class How2MakeResourcesManager : public Behaviour,
                                 public Dudu::SceneLookup<How2MakeResourcesManager> {
public:
    Ref<Material> partHighlightMaterial;
    Ref<Material> partMaterial;

private:
    void OnDestroy() override { ForgetInstance(this); }

    LUM_TYPE(How2MakeResourcesManager)
};

}
