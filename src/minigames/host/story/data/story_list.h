#pragma once

#include <algorithm>
#include <deque>

namespace Decisions::Story {

/// The lists of a story. Appending leaves the entries where they are, so pointers to them hold.
template <class T>
using StoryList = std::deque<T>;

/// The first entry whose member has that value, or null.
template <class List, class Wanted, class Member>
auto FindEntry(List& list, const Wanted& wanted, Member member) -> decltype(&*list.begin()) {
    const auto found = std::ranges::find(list, wanted, member);
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto FindById(List& list, int id) {
    return FindEntry(list, id, [](const auto& entry) { return entry.id; });
}

/// One more than the highest id.
template <class List>
int NextId(const List& list, int idOfFirst = 0) {
    if (list.empty())
        return idOfFirst;
    return std::ranges::max_element(list, {}, [](const auto& entry) { return entry.id; })->id + 1;
}

}
