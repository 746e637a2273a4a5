#pragma once

#include "engine/object/field_types.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>

namespace Decisions::Story {

/// A list of a story. Appending leaves the entries where they are, so pointers to them hold.
///
/// A copy of a list has entries of its own, but a list can be made to share another's entries, as
/// a copied line shares its events, narration and conditions with the line that it was copied from:
/// whatever is added through either then shows in both.
template <class T>
class StoryList {
public:
    using value_type = T;
    using iterator = typename std::deque<T>::iterator;
    using const_iterator = typename std::deque<T>::const_iterator;

    StoryList() = default;
    StoryList(std::initializer_list<T> items) : m_Items(std::make_shared<std::deque<T>>(items)) {}
    StoryList(const StoryList& other) : m_Items(std::make_shared<std::deque<T>>(*other.m_Items)) {}
    /// Fills the entries that this list holds, and so those of every list that shares them.
    StoryList& operator=(const StoryList& other) {
        if (m_Items != other.m_Items)
            *m_Items = *other.m_Items;
        return *this;
    }

    /// From now on holds the very entries of `other`.
    void ShareWith(const StoryList& other) { m_Items = other.m_Items; }
    bool IsSharedWith(const StoryList& other) const { return m_Items == other.m_Items; }

    iterator begin() { return m_Items->begin(); }
    iterator end() { return m_Items->end(); }
    const_iterator begin() const { return m_Items->begin(); }
    const_iterator end() const { return m_Items->end(); }
    size_t size() const { return m_Items->size(); }
    bool empty() const { return m_Items->empty(); }
    T& operator[](size_t index) { return (*m_Items)[index]; }
    const T& operator[](size_t index) const { return (*m_Items)[index]; }
    T& at(size_t index) { return m_Items->at(index); }
    const T& at(size_t index) const { return m_Items->at(index); }
    T& front() { return m_Items->front(); }
    const T& front() const { return m_Items->front(); }
    T& back() { return m_Items->back(); }
    const T& back() const { return m_Items->back(); }

    void push_back(T item) { m_Items->push_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... arguments) {
        return m_Items->emplace_back(std::forward<Args>(arguments)...);
    }
    iterator insert(const_iterator at, T item) { return m_Items->insert(at, std::move(item)); }
    iterator erase(const_iterator at) { return m_Items->erase(at); }
    iterator erase(const_iterator from, const_iterator to) { return m_Items->erase(from, to); }
    void clear() { m_Items->clear(); }
    void resize(size_t count) { m_Items->resize(count); }

private:
    std::shared_ptr<std::deque<T>> m_Items = std::make_shared<std::deque<T>>();
};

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

template <class T>
class Engine::FieldTypeFor<Decisions::Story::StoryList<T>> final
    : public Engine::TypedField<Decisions::Story::StoryList<T>, Engine::ListFieldType> {
    const FieldType& GetItemType() const override { return FieldTypeOf<T>(); }
    size_t GetCount(const void* list) const override { return this->Cast(list).size(); }
    void Reset(void* list, size_t count) const override {
        auto& items = this->Cast(list);
        items.clear();
        items.resize(count);
    }
    void* GetItem(const void* list, size_t index) const override {
        return const_cast<T*>(&this->Cast(list)[index]);
    }
};
