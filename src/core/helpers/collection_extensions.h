/*
 * Offers small list operations in pairs, one that edits the caller's vector and one that returns a
 * new one. The copying form takes its list by value and runs the editing form on that copy, so
 * each rule is written once. Contains is the linear search beneath the adding, removing and
 * duplicate functions: items need only ==, but the cost grows with the product of both lengths.
 */
#pragma once

#include "engine/engine.h"

/// Those that take a list by reference change it; the others give a new one.
namespace Core::CollectionExtensions {

template <class Range>
int Count(const Range& a_Collection) {
    return static_cast<int>(std::ranges::distance(a_Collection));
}

template <class Range, class T>
bool Contains(const Range& collection, const T& item) {
    return std::find(std::begin(collection), std::end(collection), item) != std::end(collection);
}

/// Removes the empty texts.
inline std::vector<std::string>& Clean(std::vector<std::string>& a_List) {
    std::erase(a_List, "");
    return a_List;
}

inline std::vector<std::string> WithoutEmpties(std::vector<std::string> a_List) {
    return Clean(a_List);
}

template <class T>
std::vector<T>& AddUnique(std::vector<T>& a_List, const std::vector<T>& a_ItemsToAdd) {
    // Each item is checked against the list as it grows, so repeats among the new items go in
    // once: {1, 2} with {2, 3, 3} gives {1, 2, 3}. Duplicates that a_List already had stay.
    for (const T& item : a_ItemsToAdd) {
        if (!Contains(a_List, item))
            a_List.push_back(item);
    }
    return a_List;
}

template <class T>
std::vector<T> Combine(std::vector<T> a_List, const std::vector<T>& a_ItemsToAdd) {
    return AddUnique(a_List, a_ItemsToAdd);
}

template <class T>
std::vector<T>& RemoveAll(std::vector<T>& a_List, std::vector<T> a_ItemsToRemove) {
    // Every occurrence goes and the rest keep their order: {1, 2, 1, 3} without {1} gives {2, 3}.
    std::erase_if(a_List, [&](const T& item) { return Contains(a_ItemsToRemove, item); });
    return a_List;
}

template <class T>
std::vector<T> Without(std::vector<T> a_List, const std::vector<T>& a_ItemsToRemove) {
    return RemoveAll(a_List, a_ItemsToRemove);
}

template <class T>
std::vector<T> WithoutDuplicates(const std::vector<T>& a_List) {
    // Adding to an empty list keeps the first of each item, in order: {3, 1, 3, 2} gives {3, 1,
    // 2}.
    return Combine({}, a_List);
}

template <class T>
std::vector<T>& RemoveDuplicates(std::vector<T>& a_List) {
    return a_List = WithoutDuplicates(a_List);
}

// Order and repeats count: {1, 2} and {2, 1} differ.
template <class T>
bool IsIdentical(const std::vector<T>& a_List, const std::vector<T>& a_OtherList) {
    return a_List == a_OtherList;
}

}

namespace Core::DictionaryExtentions {

/// "{1=a,2=b}".
template <class Map>
std::string ToDebugString(const Map& dictionary) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary)
        entries.push_back(Value(key).ToString() + "=" + Value(value).ToString());
    // Doubled braces are fmt's escape for a literal one, so an empty map gives "{}". Entries come
    // in the map's own iteration order, which is unspecified for an unordered map.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

}
