/*
 * Keeps entries in a linked list, which gives the order, and a hash index from each key to its
 * list position, which gives fast lookup. Lookups go through the index and iteration through the
 * list. New entries go in by way of try_emplace and leave through erase or clear, which keep the
 * two containers in step. Copying rebuilds the index, since its iterators belong to one particular
 * list, while moving hands over both containers as they are.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A hash map that iterates in the order in which its keys were added. References and iterators
/// stay valid until their own entry is erased.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // The copying members are defined below the class, so that a map type that every unit uses can
    // be instantiated once, with `extern template`.
    OrderedMap(std::initializer_list<value_type> entries);
    OrderedMap(const OrderedMap& other);
    // Moving a std::list keeps its nodes, so the iterators in the moved index still point at the
    // right entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other);

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    bool contains(const K& key) const { return m_Index.contains(key); }

    iterator find(const K& key) {
        auto found = m_Index.find(key);
        // A miss has to return the list's end, as the index has an end of another type.
        return found == m_Index.end() ? end() : found->second;
    }
    // The cast saves a second copy of the lookup. It changes nothing, and the result is narrowed
    // to a const iterator again.
    const_iterator find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// The value under `key`, or null.
    V* Find(const K& key) {
        auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    V& at(const K& key) {
        if (V* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the map");
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Reading a missing key adds it at the end with a value-initialised V, such as 0 for an int.
    // Use Find or at to look without adding.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    /// Adds an entry unless the key is there already; the flag tells whether it did.
    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const K& key, Arguments&&... arguments) {
        // On a hit the arguments stay untouched, so an rvalue passed here has not been moved from.
        if (auto found = find(key); found != end())
            return {found, false};
        // The list entry comes first because the index stores its iterator. Piecewise construction
        // builds V in place, so V need not be copyable or movable for this.
        auto added =
            m_Entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        m_Index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const K& key, V value) {
        return try_emplace(key, std::move(value));
    }
    // Keeps the present value on a duplicate key, unlike insert_or_assign.
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }
    void insert_or_assign(const K& key, V value);

    /// Adds an entry; a key that is there already is an error.
    void Add(const K& key, V value);

    iterator erase(const_iterator position) {
        // The index goes first: `position->first` lives in the list entry and would dangle once
        // that is erased. The iterator must point at an entry and not be end().
        m_Index.erase(position->first);
        return m_Entries.erase(position);
    }
    size_t erase(const K& key) {
        const_iterator found = find(key);
        if (found == m_Entries.cend())
            return 0;
        erase(found);
        return 1;
    }
    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    std::vector<K> GetKeys() const;
    std::vector<V> GetValues() const;

    /// Equal maps hold the same entries, in any order.
    bool operator==(const OrderedMap& other) const;

private:
    // A repeated key takes the later value but keeps its first place: {a, 1}, {b, 2}, {a, 3} gives
    // a = 3, then b = 2.
    void AddAll(const auto& entries) {
        for (const value_type& entry : entries)
            insert_or_assign(entry.first, entry.second);
    }

    // A list, because its nodes stay put while others come and go; a vector would invalidate the
    // iterators that the index holds.
    std::list<value_type> m_Entries;
    // Holds exactly one iterator for each list entry. The key is stored here a second time.
    std::unordered_map<K, iterator, Hash> m_Index;
};

template <class K, class V, class Hash>
OrderedMap<K, V, Hash>::OrderedMap(std::initializer_list<value_type> entries) {
    AddAll(entries);
}

template <class K, class V, class Hash>
OrderedMap<K, V, Hash>::OrderedMap(const OrderedMap& other) {
    AddAll(other);
}

template <class K, class V, class Hash>
OrderedMap<K, V, Hash>& OrderedMap<K, V, Hash>::operator=(const OrderedMap& other) {
    // The copy is complete before anything is replaced, so a copy that throws leaves this map
    // unchanged, and assigning a map to itself works.
    return *this = OrderedMap(other);
}

template <class K, class V, class Hash>
void OrderedMap<K, V, Hash>::insert_or_assign(const K& key, V value) {
    // Overwriting leaves the entry at its old place in the order; erase it first to move it to the
    // end.
    if (V* present = Find(key))
        *present = std::move(value);
    else
        try_emplace(key, std::move(value));
}

template <class K, class V, class Hash>
void OrderedMap<K, V, Hash>::Add(const K& key, V value) {
    // When the key is present, the map keeps its old value and the exception follows.
    if (!try_emplace(key, std::move(value)).second)
        throw std::invalid_argument("The key is already in the map");
}

template <class K, class V, class Hash>
std::vector<K> OrderedMap<K, V, Hash>::GetKeys() const {
    std::vector<K> keys;
    for (const value_type& entry : m_Entries)
        keys.push_back(entry.first);
    return keys;
}

template <class K, class V, class Hash>
std::vector<V> OrderedMap<K, V, Hash>::GetValues() const {
    std::vector<V> values;
    for (const value_type& entry : m_Entries)
        values.push_back(entry.second);
    return values;
}

template <class K, class V, class Hash>
bool OrderedMap<K, V, Hash>::operator==(const OrderedMap& other) const {
    // Finding all of our entries in the other map is not enough: {a} against {a, b} passes the
    // loop, and the sizes 1 and 2 then tell them apart.
    for (const value_type& entry : m_Entries) {
        const V* theirs = other.Find(entry.first);
        if (!theirs || !(*theirs == entry.second))
            return false;
    }
    return size() == other.size();
}

}
