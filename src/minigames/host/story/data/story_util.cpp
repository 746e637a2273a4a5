/*
 * Loads the speakers and chapters of a story, and does the text and condition work that playing it
 * needs. Loading runs one file after another and gathers results and errors in shared objects
 * until one final callback. Raw text is cut into segments at its inline JSON events, whose kinds
 * are looked up by name or number. The filters return reduced lists and leave the chapter's own
 * lists as they are, and the generators turn display names into identifiers.
 */
#include "minigames/host/story/data/story_util.h"

#include "engine/base/text.h"
#include "engine/content/content_folder.h"
#include "hub/games/loader_util.h"

LUM_DESCRIBE_RECORD(Decisions::Story::StoryCheckpointData, Fields(id, nodeName))

namespace Decisions::Story {
namespace {

using enum StoryNodeTextResultCode;

/// What may stand in a generated name besides letters and digits: combining marks, format
/// characters and connectors.
constexpr std::pair<char32_t, char32_t> FurtherNameCharacters[] = {
    {'_', '_'},       {0x00AD, 0x00AD}, {0x0300, 0x036F}, {0x0483, 0x0487}, {0x1AB0, 0x1ABD},
    {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x203F, 0x2040}, {0x2054, 0x2054},
    {0x2060, 0x2064}, {0x20D0, 0x20DC}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFE33, 0xFE34}, {0xFE4D, 0xFE4F}, {0xFEFF, 0xFEFF}, {0xFF3F, 0xFF3F}};

// When no file is found, the path under the content root is returned all the same, so that the
// attempt to load it has a path to work with.
std::string PathOf(std::string_view fileName) {
    const std::string path = fmt::format("{}/{}", StoryConstants::STORY_FOLDER_PATH, fileName);
    return ContentFolder::FindFile(path).value_or(ContentFolder::Root() / path).string();
}

// Takes code points from `start` up to but not including `end`. An empty or reversed range gives
// "": for two events side by side, the text between them has its end before its start, and the
// subtraction would wrap around.
std::string TrimmedPart(std::u32string_view text, size_t start, size_t end) {
    return start < end ? Strings::Trim(Utf8::Encode(text.substr(start, end - start))) : "";
}

// Fills in the type and id of `event`; the rest keeps its defaults. A name takes precedence over a
// written type, but only if there is a list to look it up in; without one the name is ignored and
// the type decides.
StoryNodeTextResultCode ReadInlineEvent(std::string_view json,
                                        const StoryList<StoryEventData>* events,
                                        StoryNodeEventData& event) {
    const auto written = TryFromJson<StoryNodeTextEventData>(json);
    if (!written)
        return INVALID_JSON;
    event.type = written->type;
    // The written "value" becomes the id of the event, not its value.
    event.id = written->value;
    if (events && !written->name.empty()) {
        const StoryEventData* kind =
            FindEntry(*events, StoryUtil::GetStoryEventName(written->name),
                      [](const auto& each) { return StoryUtil::GetStoryEventName(each.name); });
        if (!kind)
            return INVALID_EVENT_NAME;
        event.type = kind->id;
        return SUCCESS;
    }
    // A type left out of the JSON stays -1 and is refused. Without a list, any other number is
    // accepted.
    const bool isKnown = event.type != -1 && (!events || FindById(*events, event.type));
    return isKnown ? SUCCESS : INVALID_EVENT_ID;
}

std::string_view WarningFor(StoryNodeTextResultCode failure) {
    switch (failure) {
    case INVALID_EVENT_NAME:
        return "Unable to parse text event from JSON. Invalid event name";
    case INVALID_EVENT_ID:
        return "Unable to parse text event from JSON. Invalid event ID";
    case INVALID_JSON:
        return "Unable to parse text event from JSON.";
    default:
        return "Unable to get text data";
    }
}

/// Trimmed, with underscores for the `separators`, and without what a name may not hold.
std::u32string NameCharactersOf(std::string_view source, std::u32string_view separators) {
    // Tested before trimming, so a text of spaces alone passes and ends up as an empty name.
    if (source.empty())
        throw std::invalid_argument("The argument 'source' is empty");
    std::u32string name = Utf8::Decode(Strings::Trim(source));
    // Must come before the erasing below, which would otherwise drop the separators; the
    // underscores put in their place are among the characters that are kept.
    std::ranges::replace_if(
        name, [&](char32_t each) { return separators.find(each) != separators.npos; }, U'_');
    std::erase_if(name, [](char32_t each) {
        const auto holds = [&](auto range) { return each >= range.first && each <= range.second; };
        return !Strings::IsLetterOrDigit(each) &&
               std::ranges::none_of(FurtherNameCharacters, holds);
    });
    return name;
}

}

// The speakers come first, and if they fail no chapter is tried. A failed chapter does not stop
// the ones after it, so their errors are collected too. The ids are taken by value because the
// routine still needs them after it has been suspended.
Routine StoryUtil::LoadStoryData(Action<StoryData> onLoadComplete, Action<std::string> onLoadError,
                                 std::vector<int> storyIds) {
    // The callbacks hold copies of these pointers, so they fill the same objects that the routine
    // reads after each wait.
    const auto story = std::make_shared<StoryData>();
    const auto errors = std::make_shared<std::string>();
    // The added line break makes the text non-empty even for an empty message, which matters
    // because an empty text is the sign of success.
    const Action<std::string> noteError(Forever, [=](std::string line) { *errors += line + '\n'; });
    const Action<StoryCharacterListData> takeSpeakers(
        Forever, [=](StoryCharacterListData file) { story->characters = file.characters; });
    const Action<StoryChapterData> takeChapter(
        Forever, [=](StoryChapterData file) { story->stories.push_back(std::move(file)); });

    co_await Hub::LoaderUtil::LoadJson(PathOf(StoryConstants::STORY_CHARACTER_FILE_NAME),
                                       takeSpeakers, noteError);
    if (errors->empty()) {
        // Waiting for each file before asking for the next keeps the chapters in the order of
        // `storyIds`.
        for (const int id : storyIds) {
            co_await Hub::LoaderUtil::LoadJson(ChapterPath(id), takeChapter, noteError);
        }
    }
    if (errors->empty())
        onLoadComplete(std::move(*story));
    else
        onLoadError(*errors);
}

std::string StoryUtil::ChapterPath(int storyId) {
    return PathOf(fmt::format(StoryConstants::STORY_FILE_NAME, storyId));
}

// Works on decoded code points, so positions never fall inside a character. If an event cannot be
// read, `segments` keeps those found before it, and the caller must go by the result code.
StoryNodeTextResultCode StoryUtil::GetStoryNodeTextData(std::string_view rawText,
                                                        const StoryList<StoryEventData>* events,
                                                        std::vector<StoryNodeTextData>& segments) {
    const std::u32string text = Utf8::Decode(Strings::Trim(rawText));
    segments.clear();
    size_t start = 0;
    size_t lastEventEnd = 0;
    while (true) {
        const size_t open = text.find(U'{', lastEventEnd);
        // If there is no opening brace, this search starts at npos and finds nothing, so the one
        // test below covers both. An opening brace that is never closed stays as ordinary text.
        // The first closing brace ends the event, so its JSON cannot hold nested objects.
        const size_t close = text.find(U'}', open);
        if (close == text.npos)
            break;
        lastEventEnd = close + 1;
        StoryNodeEventData event;
        const auto result = ReadInlineEvent(TrimmedPart(text, open, lastEventEnd), events, event);
        if (result != SUCCESS)
            return result;
        // In `Look {"type": 4, "value": 1} there` the brace opens at 5 and the event ends at 28.
        // The segment takes 0 to 4, "Look", and the next text starts at 29, "there". An event at
        // the very start has nothing before it, and 0 - 1 would wrap around.
        segments.push_back({TrimmedPart(text, start, open == 0 ? 0 : open - 1), event});
        start = lastEventEnd + 1;
    }
    // An empty text still gives one empty segment, while a text that ends with an event gets no
    // empty one after it.
    if (segments.empty() || lastEventEnd < text.size())
        segments.push_back({.text = TrimmedPart(text, start, text.size())});
    return SUCCESS;
}

// Success yields at least one segment, so an empty result means failure.
std::vector<StoryNodeTextData>
StoryUtil::GetStoryNodeTextData(std::string_view rawText, const StoryList<StoryEventData>* events) {
    std::vector<StoryNodeTextData> segments;
    const StoryNodeTextResultCode result = GetStoryNodeTextData(rawText, events, segments);
    if (result == SUCCESS)
        return segments;
    Log::Warning(WarningFor(result));
    return {};
}

// "Give Item" and "give_item" both become "giveitem".
std::string StoryUtil::GetStoryEventName(std::string_view name) {
    std::string plain = Strings::ToLower(name);
    std::erase_if(plain, [](char each) { return each == ' ' || each == '_'; });
    return plain;
}

int StoryUtil::GetCharacterType(int characterId, bool isSecondary) {
    return characterId + (isSecondary ? StoryConstants::SecondaryCharacterOffset : 0);
}

bool StoryUtil::IsNarrator(int characterId) {
    return characterId == StoryCharacterType::NARRATOR;
}

// No conditions means a match. A required condition that is not currently set fails, even if the
// required value is 0.
bool StoryUtil::MatchesAllConditions(const StoryList<StoryNodeConditionData>& nodeConditions,
                                     const GameStoryConditions& currentConditions) {
    return std::ranges::all_of(nodeConditions, [&](const StoryNodeConditionData& required) {
        const GameStoryConditionData* current = FindById(currentConditions, required.id);
        return current && current->value == required.value;
    });
}

// Only pointers are removed, from the caller's copy of the list; the lines themselves stay in the
// chapter.
StoryLines StoryUtil::GetValid(StoryLines nodes, const GameStoryConditions& currentConditions) {
    std::erase_if(nodes, [&](const StoryNodeDialogueData* line) {
        return !MatchesAllConditions(line->conditions, currentConditions);
    });
    return nodes;
}

StoryOptions StoryUtil::GetValidForConditions(const StoryList<StoryNodeOptionData>& nodes,
                                              const GameStoryConditions& currentConditions) {
    StoryOptions valid;
    for (const StoryNodeOptionData& option : nodes) {
        if (MatchesAllConditions(option.conditions, currentConditions))
            valid.push_back(option);
    }
    return valid;
}

// An option without a connection has the id -1, so it stays unless the played nodes contain -1.
StoryOptions StoryUtil::GetAvailableConnections(StoryOptions nodes,
                                                const std::vector<int>& playedNodes) {
    std::erase_if(nodes, [&](const StoryNodeOptionData& option) {
        return std::ranges::count(playedNodes, option.connection.id) > 0;
    });
    return nodes;
}

std::string StoryUtil::GetConstantGeneratedString(std::string_view source) {
    return Strings::ToUpper(Utf8::Encode(NameCharactersOf(source, U" .")));
}

std::string StoryUtil::GetGeneratedString(std::string_view source) {
    std::u32string name = NameCharactersOf(source, U".");
    // Turns the protected periods back, and with them any underscore of the source: "a_b" gives
    // "a.b".
    std::ranges::replace(name, U'_', U'.');
    // "3 Kings" gives "_3Kings", and an empty name gives "_". Added after the replacement above,
    // or this underscore would become a period too.
    if (name.empty() || !Strings::IsLetter(name.front()))
        name.insert(0, 1, U'_');
    return Utf8::Encode(name);
}

}

namespace Decisions {

// With "-" and "+", "a-b-c" gives "a+b-c". An empty `search` matches at the start, so the
// replacement is put in front.
std::string StoryEditor::ReplaceFirst(std::string text, std::string_view search,
                                      std::string_view replace) {
    const size_t place = text.find(search);
    return place == text.npos ? text : text.replace(place, search.size(), replace);
}

// With "-" and "+", "a-b-c" gives "a-b+c". An empty `search` matches at the end, so the
// replacement is appended.
std::string StoryEditor::ReplaceLast(std::string text, std::string_view search,
                                     std::string_view replace) {
    const size_t place = text.rfind(search);
    return place == text.npos ? text : text.replace(place, search.size(), replace);
}

}
