/*
 * Turns a root object with named members into one MS-NRBF byte stream. The header, the library and
 * the root class come first, then the root's member values. A map, list or byte array is not
 * written where it occurs: a reference with a fresh id stands there, and its body waits in a queue
 * that is worked off from the front until no body adds another. The id counter, the known class
 * layouts and the shared comparer belong to one Writer, so each stream needs a new one.
 */
#include "core/data/engine_serializer.h"
#include "core/save/nrbf.h"
#include "engine/base/vyx_bit_converter.h"

namespace Core::Nrbf {
namespace {

constexpr int32_t RootId = 1;
constexpr int32_t LibraryId = 2;
// Lower bound for the HashSize that PutDictionary writes: a map of 0 entries gets 3, a map of 5
// gets 5.
constexpr int32_t SmallestHashSize = 3;

// Builds the .NET name of a generic type whose first argument is a string. Without a value type
// the brackets hold that one argument, as for the comparer; with one, a comma and the second
// argument follow.
std::string Generic(std::string_view name, std::string_view valueType = {}) {
    const auto argument = [](std::string_view type) {
        return fmt::format(
            "[{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]",
            type);
    };
    return fmt::format("System.Collections.Generic.{}[{}{}]", name, argument("System.String"),
                       valueType.empty() ? "" : "," + argument(valueType));
}

std::string_view ValueTypeOf(const Value& map) {
    return map.IsFloatMap() ? SingleTypeName : ObjectTypeName;
}

MemberType SystemClass(std::string name) {
    return {MemberKind::SystemClass, {}, std::move(name)};
}

/// As in the format's own writer, a member refers to a dictionary or array, which follows later.
class Writer {
public:
    Bytes WriteStream(const Root& root, std::string_view libraryName) {
        Put(RecordType::Header, RootId, int32_t(-1), int32_t(1), int32_t(0));
        Put(RecordType::Library, LibraryId);
        PutText(libraryName);

        ClassLayout layout{root.className};
        for (const auto& [name, value] : root.members) {
            // The type declared here for a map must be the class name that PutDictionary later
            // writes for it, so both build it from Generic and ValueTypeOf.
            layout.members.emplace_back(
                name, value.IsText()  ? MemberType{MemberKind::String}
                      : value.IsMap() ? SystemClass(Generic("Dictionary`2", ValueTypeOf(value)))
                                      : MemberType{});
        }
        BeginClass(RecordType::ClassWithMembersAndTypes, RootId, layout);
        for (const auto& [name, value] : root.members)
            PutValue(value, 0);
        // A running body may push further bodies. Adding to the end of a deque leaves references
        // to its elements valid, so the function at the front can finish before it is popped.
        for (; !m_Later.empty(); m_Later.pop_front())
            m_Later.front()();
        Put(RecordType::End);
        return std::move(m_Bytes);
    }

private:
    // Writes its arguments from left to right. An enum takes one byte; for the rest the argument's
    // type picks the conversion, so sizes and counts must be cast to int32_t before they are
    // passed.
    template <class... Values>
    void Put(Values... values) {
        const auto put = [this]<class T>(T value) {
            if constexpr (std::is_enum_v<T>)
                m_Bytes.push_back(uint8_t(value));
            else
                std::ranges::copy(VyxBitConverter::GetBytes(value), std::back_inserter(m_Bytes));
        };
        (put(values), ...);
    }

    // The length in bytes goes first, in groups of seven bits with the lowest group first; a set
    // high bit means that another group follows. A length of 300 gives 0xAC, then 300 >> 7 = 2
    // gives 0x02.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(uint8_t(length | 0x80));
        Put(uint8_t(length));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    }

    void PutString(std::string_view text) {
        Put(RecordType::String, m_NextId++);
        PutText(text);
    }

    // Writes the head of a class record; the caller must then write the member values in the order
    // of the layout. The layout is written out only for the first record of a class name. Later
    // records give their own id and that first record's id, so one name must always come with the
    // same layout.
    void BeginClass(RecordType record, int32_t id, const ClassLayout& layout) {
        const auto [known, isNew] = m_LayoutIds.emplace(layout.name, id);
        if (!isNew)
            return Put(RecordType::ClassWithId, id, known->second);
        Put(record, id);
        PutText(layout.name);
        Put(int32_t(layout.members.size()));
        // The format wants all names, then all kinds, then the extra type details, hence three
        // passes over the members. Only primitive and system class members have such details here.
        for (const auto& [name, type] : layout.members)
            PutText(name);
        for (const auto& [name, type] : layout.members)
            Put(type.kind);
        for (const auto& [name, type] : layout.members) {
            if (type.kind == MemberKind::Primitive)
                Put(type.primitive);
            else if (type.kind == MemberKind::SystemClass)
                PutText(type.className);
        }
        // System classes carry no library id; only the root's class refers to the library record.
        if (record == RecordType::ClassWithMembersAndTypes)
            Put(LibraryId);
    }

    // The id is drawn now, so that the reference can be written before the body exists. It is also
    // returned, for a caller that wants to refer to the same object again.
    int32_t PutLater(std::function<void(int32_t)> write) {
        const int32_t id = m_NextId++;
        Put(RecordType::Reference, id);
        m_Later.push_back([id, write = std::move(write)] { write(id); });
        return id;
    }

    void PutValue(const Value& value, int depth) {
        // Each container adds one to the depth of its items. Bodies are queued rather than called
        // recursively, so without this limit a map that contains itself would keep the queue
        // filled and the output growing forever.
        if (depth > MaxDepth)
            throw std::runtime_error("A value contains itself or is nested too deeply.");
        switch (value.GetKind()) {
        case Value::Kind::Null:
            return Put(RecordType::Null);
        case Value::Kind::Bool:
            return Put(RecordType::Primitive, PrimitiveType::Boolean, uint8_t(value.AsBool()));
        case Value::Kind::Int:
            return Put(RecordType::Primitive, PrimitiveType::Int32, value.AsInt());
        case Value::Kind::Long:
            return Put(RecordType::Primitive, PrimitiveType::Int64, value.AsLong());
        case Value::Kind::Float:
            return Put(RecordType::Primitive, PrimitiveType::Single, value.AsFloat());
        case Value::Kind::Double:
            return Put(RecordType::Primitive, PrimitiveType::Double, value.AsDouble());
        case Value::Kind::Date:
            return Put(RecordType::Primitive, PrimitiveType::DateTime,
                       ToBinaryDate(value.AsDate()));
        case Value::Kind::Text:
            return PutString(value.AsText());
        default:
            // The value is captured by copy, because the body runs after the caller's loop has
            // ended.
            PutLater([this, value, depth](int32_t id) { PutContainer(id, value, depth + 1); });
        }
    }

    void PutContainer(int32_t id, const Value& value, int depth) {
        if (value.IsMap())
            return PutDictionary(id, value, depth);
        if (value.IsBytes()) {
            // Bytes follow the count and element type directly, with no record for each item,
            // unlike the list below.
            Put(RecordType::PrimitiveArray, id, int32_t(value.AsBytes().size()),
                PrimitiveType::Byte);
            std::ranges::copy(value.AsBytes(), std::back_inserter(m_Bytes));
            return;
        }
        Put(RecordType::ObjectArray, id, int32_t(value.AsList().size()));
        for (const Value& item : value.AsList())
            PutValue(item, depth);
    }

    // The four members are written in the order of the layout. Version and HashSize are declared
    // as primitive, so their numbers stand bare, without a record type before them; the other two
    // are references.
    void PutDictionary(int32_t id, const Value& map, int depth) {
        const MemberType number{MemberKind::Primitive, PrimitiveType::Int32};
        const std::string comparer = Generic("GenericEqualityComparer`1");
        const std::string pair = Generic("KeyValuePair`2", ValueTypeOf(map));
        BeginClass(RecordType::SystemClassWithMembersAndTypes, id,
                   {Generic("Dictionary`2", ValueTypeOf(map)),
                    {{"Version", number},
                     {"Comparer", SystemClass(comparer)},
                     {"HashSize", number},
                     {"KeyValuePairs", SystemClass(pair + "[]")}}});
        const auto count = int32_t(map.AsMap().size());
        Put(count);
        // One comparer object serves all dictionaries in the stream. Zero means that none is
        // queued yet, which is clear because ids from the counter start at 3.
        if (m_ComparerId != 0)
            Put(RecordType::Reference, m_ComparerId);
        else
            m_ComparerId = PutLater([this, comparer](int32_t own) {
                BeginClass(RecordType::SystemClassWithMembersAndTypes, own, {comparer});
            });
        Put(std::max(count, SmallestHashSize));
        PutLater([this, map, pair, depth](int32_t own) { PutPairs(own, map, pair, depth); });
    }

    void PutPairs(int32_t id, const Value& map, const std::string& pairName, int depth) {
        constexpr uint8_t SingleDimension = 0;
        // One dimension, its length, then the element kind and class name. The pairs follow inside
        // the array itself.
        Put(RecordType::Array, id, SingleDimension, int32_t(1), int32_t(map.AsMap().size()),
            MemberKind::SystemClass);
        PutText(pairName);
        const MemberType valueType = map.IsFloatMap()
                                         ? MemberType{MemberKind::Primitive, PrimitiveType::Single}
                                         : MemberType{};
        const ClassLayout layout{pairName, {{"key", {MemberKind::String}}, {"value", valueType}}};
        for (const auto& [key, value] : map.AsMap()) {
            // A record that lies inside its array has a negative id.
            BeginClass(RecordType::SystemClassWithMembersAndTypes, -m_NextId++, layout);
            PutString(key);
            // The layout declares a float map's values as primitive, so they are written bare.
            // Other values need the record that PutValue writes.
            if (map.IsFloatMap())
                Put(value.AsFloat());
            else
                PutValue(value, depth);
        }
    }

    Bytes m_Bytes;
    // Ids 1 and 2 are the root and the library. For a root with a text and a map, the text gets 3,
    // the map 4, its comparer 5 and its pair array 6. The first pair is then -7 and its key 8; if
    // its value is a number, which takes no id, the second pair is -9 and names -7 as its layout.
    int32_t m_NextId = LibraryId + 1;
    int32_t m_ComparerId = 0;
    // Class name to the id of the first record that wrote its layout.
    std::map<std::string, int32_t> m_LayoutIds;
    std::deque<std::function<void()>> m_Later;
};

}

Bytes Write(const Root& root, std::string_view libraryName) {
    return Writer().WriteStream(root, libraryName);
}

}
