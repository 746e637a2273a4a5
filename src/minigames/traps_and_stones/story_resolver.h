/*
 * Lets a story's dialogue nodes stage the game's scenes: a node raises an event by number, and a
 * handler reads that node's event data and moves the characters, the clue, the background or the
 * view. Private helpers hide the dialogue during a move and resume it at once or after some
 * seconds, while three accessors fetch the environment, the trap character and the hero. The entry
 * nodes and the level's place markers are held here as plain text, so they have to agree letter
 * for letter with the story and level content.
 */
#pragma once

#include "minigames/framework/brand/brand_story_resolver.h"
#include "minigames/traps_and_stones/game_data.h"

namespace TrapsAndStones {

// Declaring the names is enough here, since the class uses them only inside Ref return types. Code
// that calls members on them has to include their full headers.
class PellastroCharacter;
class SceneEnvironment;
class TrapCharacter;

/// The entry nodes of the game's story scenes.
namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char PICKED_WRONG_LETTER[] = "Picked Wrong Letter First Time Start";
inline constexpr char COMPLETED_FIRST_WORD[] = "Completed First Word Start";
inline constexpr char PASSED_FIRST_LEVEL[] = "Passed First Level Start";
/// {0} is the trap's number, 1 to 3.
inline constexpr char CAUGHT_UP_TO_TRAP[] = "Caught Up To Trap {0} Start";
// The pattern above written out: 2 in place of {0} gives exactly CAUGHT_UP_TO_TRAP_2. Change the
// pattern and these three together, or the two ways of naming a scene will part.
inline constexpr char CAUGHT_UP_TO_TRAP_1[] = "Caught Up To Trap 1 Start";
inline constexpr char CAUGHT_UP_TO_TRAP_2[] = "Caught Up To Trap 2 Start";
inline constexpr char CAUGHT_UP_TO_TRAP_3[] = "Caught Up To Trap 3 Start";
inline constexpr char FINAL_LEVEL_STARTED[] = "Level 10 Trap Chase Start";
inline constexpr char FINAL_LEVEL_ENDED[] = "Level 10 Trap Caught Start";
}

/// Gives the game's story scenes their staging: where the trap character stands, the hero's and
/// the trap's moves while the dialogue waits, the view sliding between them, and the game's
/// pause and interaction around the lines.
class VavavARevozsStoryResolver : public Dudu::BrandStoryEventResolver {
public:
    /// The game's own events, after the story's own six.
    enum EventId {
        TRAP_WAVING_GOODBYE = 6,
        // The explicit 8 skips the number 7. Without it SHOW_CLUE would become 7, and content that
        // refers to events by number would reach the wrong one.
        SHOW_CLUE = 8,
        SHAKE_CLUE = 9,
        TRAP_ESCAPES = 10,
        TRAP_JUMP_OUT_OF_HOLE = 11,
        CHARACTERS_RUN_OUT = 12,
        PELLASTRO_LOOKING_DOWN = 13,
        MOVE_SCENE_TO_TRAP = 14,
        MOVE_SCENE_TO_DEFAULT = 15,
        MOVE_SCENE_TO_PELLASTRO = 16,
        SET_BACKGROUND_FRAME_HIDDEN = 17,
        SET_BACKGROUND_FRAME_VISIBLE = 18,
        SET_BACKGROUND_HIDDEN = 19,
        TRAP_WAVING_FOR_HELP = 20,
    };
    enum CharacterSpeakAlignmentId { ALL_LEFT = 0, ALL_RIGHT = 1, TRAP_RIGHT = 2 };

    /// The place markers of the level content that the chase scenes use.
    struct CharacterLocationNames {
        static constexpr char TRAP_START[] = "TrapStartLocation";
        static constexpr char TRAP_JUMP_FROM_HOLE_START[] = "TrapJumpFromHoleStartLocation";
        static constexpr char TRAP_JUMP_FROM_HOLE_END[] = "TrapJumpFromHoleEndLocation";
    };

    Vector3 lastSceneTargetPosition;

    void Startup() override;

    // Handler names do not follow the event names word for word: there is TrapRunOutOfScene but no
    // TrapEscapes, and SetBackgroundFrameShown but no SetBackgroundFrameVisible.
    void SetCharacterAlignment(const Decisions::Story::StoryNodeEventData& eventData);
    void TrapWavingGoodbye(const Decisions::Story::StoryNodeEventData& eventData);
    void TrapWavingForHelp(const Decisions::Story::StoryNodeEventData& eventData);
    void ShowClue(const Decisions::Story::StoryNodeEventData& eventData);
    void ShakeClue(const Decisions::Story::StoryNodeEventData& eventData);
    void TrapRunOutOfScene(const Decisions::Story::StoryNodeEventData& eventData);
    void TrapJumpOutOfHole(const Decisions::Story::StoryNodeEventData& eventData);
    void CharactersRunOutOfScene(const Decisions::Story::StoryNodeEventData& eventData);
    void PellastroLookingDown(const Decisions::Story::StoryNodeEventData& eventData);
    void MoveSceneToTrapPosition(const Decisions::Story::StoryNodeEventData& eventData);
    void MoveSceneToDefaultPosition(const Decisions::Story::StoryNodeEventData& eventData);
    void MoveSceneToPellastroPosition(const Decisions::Story::StoryNodeEventData& eventData);
    void SetBackgroundFrameHidden(const Decisions::Story::StoryNodeEventData& eventData);
    void SetBackgroundFrameShown(const Decisions::Story::StoryNodeEventData& eventData);
    void SetBackgroundHidden(const Decisions::Story::StoryNodeEventData& eventData);

protected:
    void SetGameInteractionEnabled(bool value) override;
    void SetGamePaused(bool paused) override;

private:
    void OnDestroy() override;
    void PlaceTrap();
    void HideDialogue();
    void ResumeDialogue();
    void ResumeDialogueAfter(float seconds);
    void MoveSceneTo(Vector3 characterPosition, float startDelay);
    Ref<SceneEnvironment> Environment() const;
    Ref<TrapCharacter> Trap() const;
    Ref<PellastroCharacter> Hero() const;

    bool m_HasMovedScene = false;

    LUM_TYPE(VavavARevozsStoryResolver)
};

}
