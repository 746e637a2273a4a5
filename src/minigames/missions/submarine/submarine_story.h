#pragma once

#include "minigames/host/story/story_event_resolver.h"
#include "minigames/missions/hub/story_resolvers.h"

namespace Dudu {
class TutorialMessage;
class TutorialUIArrow;
}

namespace Decisions::Story::Vantrix::MineDive {

struct EventId {
    static constexpr int HIGHLIGHT_SELECT_MOVEMENT_COMMAND = 0;
    static constexpr int CHARACTER_SPEAK_ALIGNMENTS = 1;
    static constexpr int HIGHLIGHT_EXECUTE_COMMANDS = 2;
};

struct StoryNodeName : MissionGameStoryNodeName {
    static constexpr std::string_view TUTORIAL_ATTACK_START = "Tutorial Attack Start";
    static constexpr std::string_view TUTORIAL_HIDDEN_MINES_START = "Tutorial Hidden Mines Start";
};

struct CharacterSpeakAlignmentName {
    static constexpr std::string_view MR__QUELLAN_LEFT = "Mr. Quellan Left";
};

struct CharacterSpeakAlignmentId {
    static constexpr int MR__QUELLAN_LEFT = 0;
};

struct ConditionId {};
struct ActionId {};
struct ExtraCharacterNames {};
struct ExtraCharacterTypes {};

/// The submarine game's stories: Mr Quellan speaks from the left, and the training's lessons
/// wait until the player has put a first command into the program and then run it, pointing at
/// the command buttons and the execute button meanwhile.
class MinediveStoryEventResolver : public StoryEventResolver {
public:
    Ref<Template> TutorialMessageTemplate;
    Ref<Template> TutorialArrowTemplate;

    void Startup() override;
    Ref<Dudu::TutorialMessage> ShowTutorialMessage(std::string label, Vector2 position);
    Ref<Dudu::TutorialUIArrow> ShowTutorialArrow(Ref<SceneObject> parentTransform,
                                                 Vector2 anchoredPosition,
                                                 Quaternion localRotation);

private:
    void OnDestroy() override;
    void HighlightMovementSelectMenuCommand(const StoryNodeEventData& eventData);
    void HighlightExecuteCommands(const StoryNodeEventData& eventData);
    void OnFirstCommandAdded();
    void OnFirstExecute();
    void ContinueStory();

    Ref<Dudu::TutorialMessage> m_Message;
    Ref<Dudu::TutorialUIArrow> m_Arrow;

    LUM_TYPE(MinediveStoryEventResolver)
};

}
