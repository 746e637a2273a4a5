#pragma once

#include "engine/engine.h"

/// Where the minigames draw their chances. A range of whole numbers includes both ends, and each
/// end comes half as often as a number between them.
namespace Dudu::RandomUtil {

inline void SetInitStateSeed(int seed) {
    Random::Seed(seed);
}
inline void RemoveInitStateSeed() {
    Random::Seed(0);
}

inline bool GetChance(float chance) {
    return Random::Value() < chance;
}
inline bool GetDecision() {
    return GetChance(0.5f);
}

inline int GetValue(int range) {
    return Math::RoundToInt(Random::Value() * float(range));
}
inline float GetValue(float range = 1) {
    return Random::Value() * range;
}
inline int GetRange(int start, int end) {
    return start + GetValue(end - start);
}
inline float GetRange(float start, float end) {
    return start + GetValue(end - start);
}

/// `magnitude` with a random sign.
inline float GetDirection(float magnitude) {
    return GetDecision() ? -magnitude : magnitude;
}
inline int GetDirection() {
    return GetDecision() ? -1 : 1;
}
inline float GetRangeDirection(float start, float end) {
    return GetDirection(GetRange(start, end));
}

/// One element, at an index up to `limit` if there is one; of an empty list, the default value.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetValue(const List& values, int limit = -1) {
    if (std::empty(values))
        return {};
    const int last = int(std::size(values)) - 1;
    return values[GetValue(limit < 0 ? last : std::min(limit, last))];
}

/// The `id` of one of `records`, drawn as `GetValue` draws, so the first and the last come half
/// as often as the others; `none` when there are none.
template <class Records>
int GetRandomId(const Records& records, int none) {
    std::vector<int> ids;
    for (const auto& record : records)
        ids.push_back(record.id);
    return ids.empty() ? none : GetValue(ids);
}

/// The `id` of one of `records`, each as likely; `none` when there are none.
template <std::ranges::random_access_range Records>
int GetEvenRandomId(const Records& records, int none) {
    return std::empty(records) ? none : records[Random::Range(0, int(std::size(records)))].id;
}

template <class List>
void Shuffle(List& list) {
    for (int index = int(std::size(list)) - 1; index >= 0; --index)
        std::swap(list[index], list[GetValue(index)]);
}

}
