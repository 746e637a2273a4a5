/*
 * Looks up the templates that a story scene builds its messages and figures from, by presenter,
 * format, character or expression. `Of` picks the manager nearest to a component and falls back to
 * the shared `Instance`. The look-ups for characters go through `FindCharacter`, where a game's
 * own figures come before the shared ones.
 */
#include "minigames/host/story/views/story_template_manager.h"

#include "minigames/host/story/data/story_list.h"

using namespace Decisions;

LUM_DESCRIBE_ENUM(Story::StoryMessagePresenterType, CHARACTER, NARRATOR)
LUM_DESCRIBE_RECORD(Story::DialogueMessageTemplateItem, Fields(presenter, format, Template))
LUM_DESCRIBE_RECORD(Story::DecisionMessageTemplateItem, Fields(format, Template))
LUM_DESCRIBE_RECORD(Story::CharacterExpressionTemplateItem, Fields(expression, Template))
LUM_DESCRIBE_RECORD(Story::CharacterTemplateItem, Fields(character, Template, expressionTemplates))
LUM_DESCRIBE(Story::StoryTemplateManager, Engine::Behaviour,
             Fields(ownCharacterTemplates, characterTemplates, dialogueMessageTemplates,
                    decisionMessageTemplates))

namespace Decisions::Story {
namespace {

// Turns a failed search into an empty template, so the look-ups can pass on the result of
// `FindEntry` untested.
Ref<Template> TemplateOf(const auto* item) {
    return item ? item->Template : nullptr;
}

}

// The scene is searched on the first call, and again whenever the remembered manager is gone.
Ref<StoryTemplateManager> StoryTemplateManager::Instance() {
    if (!instance)
        instance = FindComponent<StoryTemplateManager>();
    return instance;
}

Ref<StoryTemplateManager> StoryTemplateManager::Of(const Component& part) {
    const auto own = part.GetComponentInParent<StoryTemplateManager>(Search::WithInactive);
    return own ? own : Instance();
}

// Both parts of the key must match: a narrator entry for format 2 does not serve a character's
// line of format 2.
Ref<Template> StoryTemplateManager::GetDialogueMessageTemplate(StoryMessagePresenterType presenter,
                                                               int format) const {
    return TemplateOf(FindEntry(dialogueMessageTemplates, std::pair(presenter, format),
                                [](auto& item) { return std::pair(item.presenter, item.format); }));
}

Ref<Template> StoryTemplateManager::GetDecisionMessageTemplate(int format) const {
    return TemplateOf(
        FindEntry(decisionMessageTemplates, format, &DecisionMessageTemplateItem::format));
}

// The error marks a missing entry; an entry whose template is empty gives none without a word.
Ref<Template> StoryTemplateManager::GetCharacter(int character) const {
    const CharacterTemplateItem* item = FindCharacter(character);
    if (!item)
        Log::Error("GetCharacter: Missing Id: {}", character);
    return TemplateOf(item);
}

Ref<Template> StoryTemplateManager::GetCharacterExpressionTemplate(
    int character, StoryCharacterExpressionType expression) const {
    if (const Ref<Template> found = FindExpression(character, expression))
        return found;
    Log::Error("GetCharacterExpressionTemplate: Missing Charcter: {} : {}", character,
               EnumName(expression));
    // This can be empty too, when the character is unknown or has no `DEFAULT` expression;
    // `CanShow` tells beforehand.
    return FindExpression(character, StoryCharacterExpressionType::DEFAULT);
}

bool StoryTemplateManager::CanShow(int character) const {
    return TemplateOf(FindCharacter(character)) &&
           FindExpression(character, StoryCharacterExpressionType::DEFAULT);
}

// An own entry hides the shared one as a whole. If a game's entry for character 4 has only the
// `DEFAULT` expression, the other expressions of the shared character 4 are not found. The pointer
// leads into the lists and holds only while they are unchanged.
const CharacterTemplateItem* StoryTemplateManager::FindCharacter(int character) const {
    const auto number = &CharacterTemplateItem::character;
    const CharacterTemplateItem* own = FindEntry(ownCharacterTemplates, character, number);
    return own ? own : FindEntry(characterTemplates, character, number);
}

Ref<Template> StoryTemplateManager::FindExpression(int character,
                                                   StoryCharacterExpressionType expression) const {
    const CharacterTemplateItem* item = FindCharacter(character);
    if (!item)
        return nullptr;
    return TemplateOf(FindEntry(item->expressionTemplates, expression,
                                &CharacterExpressionTemplateItem::expression));
}

}
