#pragma once

#include "minigames/host/story/story_event_resolver.h"
#include "minigames/missions/hub/story_resolvers.h"

namespace Dudu {
class TutorialMessage;
class TutorialUIArrow;
}

namespace Dudu::Codebreak {
class CodeInputLabel;
/// The lesson's arrow over a letter, which pops in, bounces and fades as the kit's screen
/// pointer does: it is that pointer.
using CodebreakTutorialArrow = Dudu::TutorialUIArrow;
}

namespace Decisions::Story::Vantrix::Codebreak {

struct EventId {
    static constexpr int SHOW_PLACE_LETTER_MESSAGE = 0;
    static constexpr int CHARACTER_SPEAK_ALIGNMENTS = 1;
};

struct StoryNodeName : MissionGameStoryNodeName {
    static constexpr std::string_view CODE_ENTER_MISTAKE_START = "Code Enter In Mistake Start";
};

/// The code-breaking game's stories: Mr Quellan speaks from the left, and the training's lesson
/// waits until the player has dragged a first letter into place, pointing at the letter and
/// making its places on the code glow meanwhile.
class CodebreakStoryEventResolver : public StoryEventResolver {
public:
    Ref<Template> TutorialMessageTemplate;
    Ref<Template> TutorialArrowTemplate;

    void Startup() override;
    Ref<Dudu::TutorialMessage> ShowTutorialMessage(std::string label);
    Ref<Dudu::Codebreak::CodebreakTutorialArrow> ShowTutorialArrow(Vector3 localPosition,
                                                                   Quaternion localRotation);

private:
    void OnDestroy() override;
    void ShowPlaceLetterMessage(const StoryNodeEventData& eventData);
    void OnLetterPicked();
    void OnFirstLetterPlaced();

    Ref<Dudu::TutorialMessage> m_Message;
    Ref<Dudu::Codebreak::CodebreakTutorialArrow> m_Arrow;
    std::string m_Letter;

    LUM_TYPE(CodebreakStoryEventResolver)
};

}
