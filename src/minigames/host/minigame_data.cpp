/*
 * Keeps the saved records of the games, which live together in one stored map, and carries values
 * into and out of a round. An input object reads its game's entry once, when it is built. An
 * output object gathers the result in one map and the data to keep in another. Changes stay in
 * memory until SaveData writes the second map back under the game's key.
 */
#include "minigames/host/minigame_data.h"

#include "core/data/dict_helper.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "minigames/framework/data/stored_record.h"

namespace Minigames {
namespace {

constexpr const char* SavesKey = MinigameInputData::VYX_PREFS_MINIGAME_SAVES;
constexpr const char* TimesPlayedKey = MinigameInputData::TIMES_PLAYED_KEY;

ValueMap ReadAllSaves() {
    return Dudu::GetSavedMap(SavesKey);
}

std::optional<ValueMap> ReadSave(const std::string& saveId) {
    const ValueMap saves = ReadAllSaves();
    const Value* entry = saves.Find(saveId);
    // The optional holds its own copy, as the entry points into the local map. An entry that is
    // not a map counts as missing.
    return entry && entry->IsMap() ? std::optional(entry->AsMap()) : std::nullopt;
}

/// Old saves kept each game under a key of its own, as JSON text.
std::optional<ValueMap> ReadLegacySave(const std::string& saveId) {
    // For the save id "KRVQ" the key is "MinigameSavesKRVQ".
    const std::string key = SavesKey + saveId;
    if (!vyxPrefs::HasKey(key))
        return std::nullopt;
    // Text that does not parse, or parses to something other than a map, counts as no save.
    const std::optional<Value> parsed = Json::TryParse(vyxPrefs::GetValue<std::string>(key));
    return parsed && parsed->IsMap() ? std::optional(parsed->AsMap()) : std::nullopt;
}

}

MinigameInputData::MinigameInputData() : m_SavedData(std::make_shared<ValueMap>()) {}

// The delegated constructor creates the map that the body then fills. A game without an entry
// starts with a count of 0.
MinigameInputData::MinigameInputData(const std::string& a_minigameKey) : MinigameInputData() {
    *m_SavedData = ReadSave(a_minigameKey).value_or(ValueMap{{TimesPlayedKey, 0}});
}

ValueMap MinigameInputData::GetSavedData() const {
    return *m_SavedData;
}

int MinigameInputData::GetTimesPlayed() const {
    return DictHelper::GetIntValue(*m_SavedData, TimesPlayedKey, 0);
}

void MinigameInputData::IncrementTimesPlayed() {
    // This changes the map in memory, which copies of this object share; nothing is stored.
    m_SavedData->insert_or_assign(TimesPlayedKey, GetTimesPlayed() + 1);
    Log::Info("[MinigameInputData] Incrementing times played, only for debug!!");
}

MinigameOutputData::MinigameOutputData()
    : m_outputData(std::make_shared<ValueMap>()), m_SavedData(std::make_shared<ValueMap>()) {}

MinigameOutputData::MinigameOutputData(std::string a_minigameKey) : MinigameOutputData() {
    m_minigameKey = std::move(a_minigameKey);
}

MinigameOutputData::MinigameOutputData(std::string a_minigameKey, int a_Score,
                                       MinigameMedal a_Medal, ValueMap a_ouputData)
    : MinigameOutputData(std::move(a_minigameKey)) {
    *m_outputData = std::move(a_ouputData);
    // Score and medal are set after the caller's values, so they win: a "score" of 5 in the map
    // and an a_Score of 12 leave 12.
    SetScore(a_Score);
    SetMedal(a_Medal);

    // The shared map goes first and the old key is read just when it has no entry. Once SaveData
    // has written one, the old key is no longer consulted.
    std::optional<ValueMap> stored = ReadSave(m_minigameKey);
    if (!stored)
        stored = ReadLegacySave(m_minigameKey);
    *m_SavedData = stored.value_or(ValueMap());
    // An existing count is kept. The key has to be there, because IncrementTimesPlayed skips a map
    // without it.
    m_SavedData->try_emplace(TimesPlayedKey, 0);
}

int MinigameOutputData::GetScore() const {
    return DictHelper::GetIntValue(*m_outputData, SCORE_KEY, 0);
}

MinigameMedal MinigameOutputData::GetMedal() const {
    // A missing medal also reads as NONE; HasMedal tells the two apart.
    return MinigameMedal(DictHelper::GetIntValue(*m_outputData, MEDAL_KEY, 0));
}

int MinigameOutputData::GetStars() const {
    return DictHelper::GetIntValue(*m_outputData, STARS_KEY, 0);
}

std::string MinigameOutputData::GetMessage() const {
    return DictHelper::GetValue<std::string>(*m_outputData, MESSAGE_KEY, "");
}

void MinigameOutputData::SetScore(int score) {
    SetOutputValue(SCORE_KEY, score);
}

void MinigameOutputData::SetMedal(MinigameMedal medal) {
    SetOutputValue(MEDAL_KEY, int(medal));
}

void MinigameOutputData::SetStars(int stars) {
    SetOutputValue(STARS_KEY, stars);
}

void MinigameOutputData::SetMessage(std::string message) {
    SetOutputValue(MESSAGE_KEY, std::move(message));
}

bool MinigameOutputData::HasScore() const {
    return m_outputData->contains(SCORE_KEY);
}

bool MinigameOutputData::HasMedal() const {
    return m_outputData->contains(MEDAL_KEY);
}

bool MinigameOutputData::HasStars() const {
    return m_outputData->contains(STARS_KEY);
}

bool MinigameOutputData::HasMessage() const {
    return m_outputData->contains(MESSAGE_KEY);
}

bool MinigameOutputData::IsLost() const {
    // HasStars is needed because a missing star count reads as 0. A medal of NONE alone is no
    // loss: it takes a message as well.
    return (HasStars() && GetStars() <= 0) ||
           (HasMedal() && GetMedal() == MinigameMedal::NONE && HasMessage());
}

ValueMap MinigameOutputData::GetOutputData() const {
    return *m_outputData;
}

ValueMap MinigameOutputData::GetSavedData() const {
    return *m_SavedData;
}

void MinigameOutputData::SetOutputValue(const std::string& key, Value value) {
    m_outputData->insert_or_assign(key, std::move(value));
}

void MinigameOutputData::SetSavedValue(const std::string& key, Value value) {
    m_SavedData->insert_or_assign(key, std::move(value));
}

void MinigameOutputData::IncrementTimesPlayed() {
    // Going through text accepts a number or a numeric string: "4" becomes 5, and unreadable text
    // becomes 1.
    if (Value* count = m_SavedData->Find(TimesPlayedKey))
        *count = Strings::TryParseInt(count->ToString()).value_or(0) + 1;
}

void MinigameOutputData::SaveData() const {
    // Without a key there is no entry to write to.
    if (m_minigameKey.empty())
        return;
    // The whole map is read afresh and written back, so the other games keep their entries. This
    // game's entry is replaced, not merged.
    ValueMap saves = ReadAllSaves();
    saves.insert_or_assign(m_minigameKey, *m_SavedData);
    vyxPrefs::Set(SavesKey, saves);
}

}
