/*
 * Keeps three lists of things done, told and shown, and answers whether a value is among them.
 * Additions go through `AddOnce` and questions through `Holds`, both plain linear searches, so
 * setting a value twice changes nothing. Changes stay in memory until the caller stores the
 * record.
 */
#include "minigames/framework/data/brand_record.h"

LUM_DESCRIBE_RECORD(Dudu::BrandPlayerGameData,
                    Fields(tutorialProgress, storysPlayed, messagesShown))

namespace Dudu {
namespace {

// The value may be of another type than the elements, as long as the two compare equal with `==`.
template <class T, class V>
void AddOnce(std::vector<T>& list, const V& value) {
    if (std::ranges::find(list, value) == list.end())
        list.emplace_back(value);
}

template <class T, class V>
bool Holds(const std::vector<T>& list, const V& value) {
    return std::ranges::find(list, value) != list.end();
}

}

void BrandPlayerGameData::SetTutorialComplete(int gameType) {
    AddOnce(tutorialProgress, gameType);
}

bool BrandPlayerGameData::IsTutorialComplete(int gameType) const {
    return Holds(tutorialProgress, gameType);
}

void BrandPlayerGameData::RemoveTutorialComplete(int gameType) {
    std::erase(tutorialProgress, gameType);
}

void BrandPlayerGameData::SetStoryPlayed(std::string_view storyName) {
    AddOnce(storysPlayed, std::string(storyName));
}

bool BrandPlayerGameData::HasPlayedStory(std::string_view storyName) const {
    return Holds(storysPlayed, storyName);
}

// Rebuilding through `AddOnce` keeps the order and also drops repeats that were in the list:
// removing "b" from "a", "b", "a", "c" leaves "a", "c".
void BrandPlayerGameData::RemoveStoryPlayed(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& name : storysPlayed) {
        if (!Holds(names, name))
            AddOnce(kept, name);
    }
    storysPlayed = std::move(kept);
}

void BrandPlayerGameData::SetMessageShown(std::string_view messageName) {
    AddOnce(messagesShown, std::string(messageName));
}

bool BrandPlayerGameData::HasMessageShown(std::string_view messageName) const {
    return Holds(messagesShown, messageName);
}

std::string BrandPlayerGameData::StoryKey(std::string_view storyId, std::string_view nodeName) {
    // Story "s1" and node "intro" give "s1 intro", and both setting and asking must use that exact
    // text.
    return fmt::format("{} {}", storyId, nodeName);
}

}
