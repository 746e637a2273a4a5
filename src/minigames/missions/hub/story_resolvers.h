#pragma once

#include "minigames/host/story/story_event_resolver.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Engine {
class Canvas;
}

namespace Dudu::Vantrix {
class ClueMissionDetailsInfo;
}

// The mission hub's three story scenes: the intro, which gives the player a family branch; the
// training's closing words; and the mission briefing, which shows the photo of the place.

namespace Decisions::Story::Vantrix {

using Dudu::Vantrix::FamilyBranchType;

struct CharacterSpeakAlignmentId {
    static constexpr int MR_QUELLAN_LEFT = 0;
};

struct CharacterSpeakAlignmentName {
    static constexpr std::string_view MR_QUELLAN_LEFT = "Mr Quellan Left";
};

/// The nodes that every mission game's stories hold.
struct MissionGameStoryNodeName {
    static constexpr std::string_view TUTORIAL_START = "Tutorial Start";
    static constexpr std::string_view COMPLETED_TUTORIAL_LEVEL_START =
        "Completed Tutorial Level Start";
    static constexpr std::string_view COMPLETED_CLUE_LEVEL_START = "Completed Clue Level Start";
    static constexpr std::string_view COLLECTED_ALL_CLUES_START = "Completed All Clues Start";
    static constexpr std::string_view GOT_FULL_MEDALS_START = "Got Full Medals Start";
    static constexpr std::string_view FIRST_TIME_CLUE_MISSION_START =
        "First Time Clue Mission Play Start";
    static constexpr std::string_view FAILED_CLUE_MISSION_START = "Failed Clue Mission Start";
};

/// Mr Quellan speaks from the left when the event asks for it.
void SetQuellanAlignment(StoryManager& story, const StoryNodeEventData& eventData);
/// Takes away every lesson's message and pointer, hidden ones too, as a game's story scene goes.
void RemoveLessonOverlays();

namespace Intro {

struct EventId {
    static constexpr int SET_CONDITION = 0;
    static constexpr int BRUNDT_CHOICE_SELECTED = 1;
    static constexpr int DETERMINE_BRANCH_TYPE = 2;
    static constexpr int SELWIC_CHOICE_SELECTED = 3;
    static constexpr int DRAV_CHOICE_SELECTED = 4;
    static constexpr int PELLION_CHOICE_SELECTED = 5;
    static constexpr int CHARACTER_SPEAK_ALIGNMENTS = 6;
};

struct ConditionId {
    static constexpr int BRANCH_TYPE = 1;
};

/// Counts the answers of the intro's questions by branch, and gives the player the branch with
/// the most; a tie is settled by chance among four of them.
class IntroStoryEventResolver : public StoryEventResolver {
public:
    Ref<Template> FamilyBranchSelectedMessageTemplate;
    /// As soon as the branch is known, before its message closes.
    Event<FamilyBranchType> onFamilyBranchSelected;
    /// Answers by branch, in the order each branch was first answered.
    std::vector<std::pair<FamilyBranchType, int>> selectedOptions;

    void Startup() override;
    void AddFamilySelected(FamilyBranchType branch);
    /// The branch that the answers so far give.
    FamilyBranchType ChooseBranch() const;
    /// The number that the story's branch condition takes for a branch.
    static int ConditionValueOf(FamilyBranchType branch);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void DetermineBranchType(const StoryNodeEventData& eventData);
    void OnBranchMessageClosed();

    std::vector<Ref<Canvas>> m_SceneCanvases;

    LUM_TYPE(IntroStoryEventResolver)
};

}

namespace Tutorial {

struct EventId {
    static constexpr int CHARACTER_SPEAK_ALIGNMENTS = 0;
};

/// A story whose only event places its speaker.
class TutorialStoryResolver : public StoryEventResolver {
public:
    void Startup() override;

private:
    LUM_TYPE(TutorialStoryResolver)
};

}

namespace Missions {

struct EventId {
    static constexpr int CHARACTER_SPEAK_ALIGNMENTS = 0;
    static constexpr int SHOW_PHOTO = 1;
};

struct StoryNodeName {
    static constexpr std::string_view CLUE_INTRO_START = "Clue {0} Start";
    static constexpr std::string_view ALL_CLUES_COLLECTED_START = "All Clues Collected Start";

    /// The briefing of the mission that awards clue `num`.
    static std::string ClueIntroStart(int num);
};

/// The briefing before a daily mission: it shows the photo of the clue's place until the story
/// reaches its end.
class ClueMissionsStoryResolver : public StoryEventResolver {
public:
    Ref<Template> MissionDetailsInfoTemplate;
    Ref<Dudu::Vantrix::VantrixDataAsset> appData;
    Ref<Dudu::Vantrix::ClueMissionDetailsInfo> clueDetailsInfo;

    void Startup() override;

private:
    void ShowPhoto(const StoryNodeEventData& eventData);
    void HidePhotoAtTheEnd();

    LUM_TYPE(ClueMissionsStoryResolver)
};

}

}
