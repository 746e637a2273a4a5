/*
 * Gives the story data its shared vocabulary: numbered choices, speaker and chapter numbers, and
 * the names of the story files. Speaker numbers from 0 upwards index the table of display names,
 * while -1 stands outside it for no speaker. File names are relative to the story folder, and the
 * loader fills a chapter's number into its name pattern.
 */
#pragma once

#include "floors.h"

#include <array>
#include <string_view>

/// The story engine.
namespace Decisions {
using namespace Lumtree;
}

namespace Decisions::Story {

// Story files hold these enumerations as numbers.

enum class StoryNodeType { ENTRY = 1, CONVERSATION, EXIT };
enum class StoryNodeConnectionOption { DEFAULT, IGNORED };
// An event marked BEFORE comes out of BeginEvents and one marked AFTER out of ExitEvents; records
// start out as BEFORE.
enum class StorySequenceType { BEFORE, AFTER };
enum class StoryNarrationType { DIALOGUE, ACTION };
enum class StoryDecisionType { TEXT, CUSTOM };
enum class StoryDialogueMessageToneType { DEFAULT, IMPACT, SOFTLY, SCARED };
/// A chapter may use further expressions, by number.
enum class StoryCharacterExpressionType { NONE = -1, DEFAULT };

namespace DecisionFormatOption {
// Plain integers, because a decision keeps its format as an int and compares it with these
// directly.
inline constexpr int DEFAULT = 0, IMAGE_SELECT = 1, CRITICAL = 2;
}

enum class StoryCharacterCategory { MAIN, SECONDARY, NARRATOR };
enum class StoryCharacterSpeakSide { NONE = -1, LEFT, CENTER, RIGHT };
enum class StoryCharacterFaceDirection { LEFT = -1, RIGHT = 1 };
// Centred on 0, unlike the speaking side above, where LEFT is 0 and CENTER is 1, so the two cannot
// be cast into each other.
enum class StoryMessageHorizAlign { LEFT = -1, CENTER, RIGHT };
enum class StoryFontSizeOption { DEFAULT, LARGE };

/// A plain enumeration, so that a speaker also serves as its number.
namespace StoryCharacterIds {
// The order must match StoryCharacterNames: MR__QUELLAN is 1 and the name at index 1 is "Mr.
// Quellan". A speaker put in the middle shifts the numbers after it, so add new ones at the end,
// in both places. The spelling is what GetConstantGeneratedString makes of the name.
enum Type : int {
    NONE = -1,
    NARRATOR,
    MR__QUELLAN,
    VESSA,
    MORVIK_101,
    MR__TARVISH,
    DR__QUINCEL,
    MR__BRELLOCK,
    MAELIS,
    CHIEF,
    DELPHA_ROOKE,
    TAMSEN,
    PELLASTRO,
    TRAP_PELLASTRO,
    DR__GRIBBLE,
    PROFESSOR_WENDEL,
    JOVETTE_ARNDELL,
    TAVINA_MERLOWE,
};
}
using StoryCharacterType = StoryCharacterIds::Type;

/// By speaker number.
inline constexpr std::array<std::string_view, 17> StoryCharacterNames = {
    "Narrator",        "Mr. Quellan",   "Vessa",          "Morvik 101",  "Mr. Tarvish",
    "Dr. Quincel",     "Mr. Brellock",  "Maelis",         "Chief",       "Delpha Rooke",
    "Tamsen",          "Pellastro",     "Trap Pellastro", "Dr. Gribble", "Professor Wendel",
    "Jovette Arndell", "Tavina Merlowe"};

namespace StoryChapterIds {
// Numbered from 0 without gaps, so a new entry in the middle would renumber the later chapters.
// Passed to ChapterPath, VANTRIX_MISSIONS, which is 2, leads to story_2.json.
enum Type : int {
    NONE = -1,
    VANTRIX_INTRO,
    VANTRIX_TUTORIAL,
    VANTRIX_MISSIONS,
    VANTRIX_CODEBREAK,
    VANTRIX_MISSIONLASER,
    VANTRIX_MINEDIVE,
    SKARNEL_FINDINGFRUIT,
    SKARNEL_RACING,
    SKARNEL_CAMOUFLAGE,
    SKARNEL_VENOMTARGETS,
    BRINKWELL_INTRO,
    BRINKWELL_CONSTELLATIONSNAVIGATION,
    BRINKWELL_MAZENAVIGATION,
    BRINKWELL_FIRERESCUE,
    BRINKWELL_WATERRESCUE,
    GORVANE_ESCAPEQUELMONT,
    TELLMOOR_MAGICCARPETRIDE,
    VORNASH_HOW2MAKE,
    STALLMERE_RUNAFAIR,
    PELLASTRO_VAVAVAREVOZS,
    VORNASH_ZOBORACERS,
    FENNICK_SUPERCOLLIDER,
    TULLOVA_BABYSITTERHEROES,
};
}
using StoryChapterType = StoryChapterIds::Type;

namespace StoryConstants {

/// Inside the content folder.
inline constexpr std::string_view STORY_FOLDER_PATH = "RudoZadaVarod";
inline constexpr std::string_view STORY_DIRECTORY = "storys/";
inline constexpr std::string_view STORY_CHARACTER_FILE_NAME = "storys/speakers.json";
// The {0} is filled in by fmt::format with the chapter number. Keep the stem in step with the
// search pattern below.
inline constexpr std::string_view STORY_FILE_NAME = "storys/story_{0}.json";
inline constexpr std::string_view STORY_SEARCH_PATTERN = "story_*";

/// A chapter's extra character has this much added to its id.
inline constexpr int SecondaryCharacterOffset = 100;
inline constexpr float defaultFontSizeFactor = 1;
inline constexpr float largeFontSizeFactor = 1.25f;

constexpr float FontSizeFactor(StoryFontSizeOption option) {
    // Every option other than DEFAULT gets the large factor, so a size added to the enumeration
    // needs its own case here.
    return option == StoryFontSizeOption::DEFAULT ? defaultFontSizeFactor : largeFontSizeFactor;
}

}

}
