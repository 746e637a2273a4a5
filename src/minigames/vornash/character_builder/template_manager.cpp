/*
 * Finds the template that a character uses for a given purpose. The getters differ only in the
 * list they pass to the shared Find, so a new kind of template needs its own list, an entry in the
 * field description and a getter of the same form.
 */
#include "minigames/vornash/character_builder/template_manager.h"

#include "engine/render/material.h"

LUM_DESCRIBE_RECORD(Vornash::How2Make::CharacterTemplateItem, Fields(type, Template))
LUM_DESCRIBE(Vornash::How2Make::How2MakeTemplateManager, Engine::Behaviour,
             Fields(RotationTouchHelpMessageTemplate, RotationKeyboardHelpMessageTemplate,
                    CharacterPartTemplates, CharacterTemplates, CharacterPipeTemplates,
                    CharacterMenuOptionTemplates, CharacterLabelTemplates))
LUM_DESCRIBE(Vornash::How2Make::How2MakeResourcesManager, Engine::Behaviour,
             Fields(partHighlightMaterial, partMaterial))

namespace Vornash::How2Make {

namespace {

// Searches in list order and compares the type alone, so the first of two items for one character
// wins. A missing character and an item whose template was left empty both give an empty
// reference, and callers cannot tell the two apart.
Ref<Template> Find(const std::vector<CharacterTemplateItem>& items, How2MakeCharacterType type) {
    const auto found = std::ranges::find(items, type, &CharacterTemplateItem::type);
    return found == items.end() ? Ref<Template>() : found->Template;
}

}

Ref<Template> How2MakeTemplateManager::GetCharacterPartsTemplate(How2MakeCharacterType type) const {
    return Find(CharacterPartTemplates, type);
}

Ref<Template> How2MakeTemplateManager::GetCharacterTemplate(How2MakeCharacterType type) const {
    return Find(CharacterTemplates, type);
}

Ref<Template> How2MakeTemplateManager::GetCharacterPipeTemplate(How2MakeCharacterType type) const {
    return Find(CharacterPipeTemplates, type);
}

Ref<Template>
How2MakeTemplateManager::GetCharacterMenuOptionTemplate(How2MakeCharacterType type) const {
    return Find(CharacterMenuOptionTemplates, type);
}

Ref<Template> How2MakeTemplateManager::GetCharacterLabelTemplate(How2MakeCharacterType type) const {
    return Find(CharacterLabelTemplates, type);
}

}
