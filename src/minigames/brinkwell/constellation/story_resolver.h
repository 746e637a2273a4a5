#pragma once

#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/base/story_tutorial.h"
#include "minigames/brinkwell/constellation/game_data.h"

namespace Dudu {
class TutorialConnectPointsInstruction;
class TutorialMessage;
class TutorialUIArrow;
}

namespace Brinkwell::ConstellationNavigation {

class ConstellationNavigationConstellation;
class ConstellationNavigationGameManager;

/// The constellation game's story scenes: their events pause the game, hide the HUD, move the
/// sky to a constellation, guide the first line and the first look at the star map, and reload
/// the level once the tutorial is over; at start their conditions say which difficulty is still
/// to finish.
class ConstellationsNavigationStoryEventResolver
    : public BrinkwellHudStoryEventResolver<ConstellationNavigationGameManager> {
public:
    /// The game's own events, after the story's own six.
    enum EventId {
        HIGHLIGHT_CONSTELLATION_STAR = 6,
        HIGHLIGHT_STARMAP = 7,
        MOVE_TO_CONSTELLATION = 8,
        HIDE_HUD = 9,
        SHOW_HUD = 10,
        UPDATE_CONSTELLATION_DIALOGUE = 11,
        CONSTELLATION_FOUND = 12,
    };
    enum CharacterSpeakAlignmentId { ALL_LEFT = 0, ALL_CENTER = 1, ALL_RIGHT = 2 };
    static constexpr float GoOnDelay = 1;
    static constexpr Vector2 MessagePlace{0, -615};
    static constexpr Vector2 ArrowPlace{0, 50};

    Ref<Template> TutorialConnectPointsInstructionTemplate;

    void Startup() override;

    void SetCharacterAlignment(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightConstellationStar(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightStarMap(const Decisions::Story::StoryNodeEventData& eventData);
    void MoveToConstellation(const Decisions::Story::StoryNodeEventData& eventData);
    void HideHud(const Decisions::Story::StoryNodeEventData& eventData);
    void ShowHud(const Decisions::Story::StoryNodeEventData& eventData);
    void UpdateConstellationDialogue(const Decisions::Story::StoryNodeEventData& eventData);
    void ConstellationFound(const Decisions::Story::StoryNodeEventData& eventData);

private:
    /// The middle copy of the first constellation that the attempt asks for.
    Ref<ConstellationNavigationConstellation> FirstRequired() const;
    void OnFirstLine();
    void OnStarMapOpened();
    void OnGuidedConstellation(int id);
    void ReloadAfterTutorial();

    Ref<Dudu::TutorialConnectPointsInstruction> m_Instruction;
    Ref<Dudu::TutorialMessage> m_Message;
    Ref<Dudu::TutorialUIArrow> m_Arrow;

    LUM_TYPE(ConstellationsNavigationStoryEventResolver)
};

}
