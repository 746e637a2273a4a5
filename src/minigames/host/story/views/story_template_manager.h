#pragma once

#include "engine/engine.h"
#include "minigames/host/story/data/story_types.h"

namespace Decisions::Story {

enum class StoryMessagePresenterType { CHARACTER, NARRATOR };

struct DialogueMessageTemplateItem {
    StoryMessagePresenterType presenter{};
    int format = 0;
    Ref<Engine::Template> Template;

    LUM_RECORD(DialogueMessageTemplateItem)
};

struct DecisionMessageTemplateItem {
    int format = 0;
    Ref<Engine::Template> Template;

    LUM_RECORD(DecisionMessageTemplateItem)
};

struct CharacterExpressionTemplateItem {
    StoryCharacterExpressionType expression = StoryCharacterExpressionType::DEFAULT;
    Ref<Engine::Template> Template;

    LUM_RECORD(CharacterExpressionTemplateItem)
};

struct CharacterTemplateItem {
    int character = 0;
    Ref<Engine::Template> Template;
    std::vector<CharacterExpressionTemplateItem> expressionTemplates;

    LUM_RECORD(CharacterTemplateItem)
};

/// The templates of a story scene's messages and figures. The first entry that matches counts, and
/// a look-up that finds nothing gives none.
class StoryTemplateManager : public Behaviour {
public:
    static Ref<StoryTemplateManager> Instance();
    /// The one of the story scene that `part` stands in; failing that, `Instance`.
    static Ref<StoryTemplateManager> Of(const Component& part);

    Ref<Template> GetDialogueMessageTemplate(StoryMessagePresenterType presenter, int format) const;
    Ref<Template> GetDecisionMessageTemplate(int format) const;
    Ref<Template> GetCharacter(int character) const;
    /// Falls back, with an error logged, to the character's `DEFAULT` expression.
    Ref<Template> GetCharacterExpressionTemplate(int character,
                                                 StoryCharacterExpressionType expression) const;
    /// Whether there is a figure with a `DEFAULT` expression.
    bool CanShow(int character) const;

private:
    const CharacterTemplateItem* FindCharacter(int character) const;
    Ref<Template> FindExpression(int character, StoryCharacterExpressionType expression) const;

    static inline Ref<StoryTemplateManager> instance;

    /// A game's own figures, which come before the shared ones.
    std::vector<CharacterTemplateItem> ownCharacterTemplates;
    std::vector<CharacterTemplateItem> characterTemplates;
    std::vector<DialogueMessageTemplateItem> dialogueMessageTemplates;
    std::vector<DecisionMessageTemplateItem> decisionMessageTemplates;

    LUM_TYPE(StoryTemplateManager)
};

}
