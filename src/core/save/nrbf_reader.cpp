/*
 * Turns a binary object graph into a Root in two passes. ReadStream first reads the records in
 * order into a table by id and leaves references as bare ids, because the record they name may
 * come later. After the end record, Resolve follows the ids from the root's members and builds
 * plain values, lists and maps. Both passes draw on one budget and have a depth limit, which
 * bounds the memory and the recursion that a stream can cause. The checks end in Damaged, which
 * throws.
 */
#include "core/data/engine_serializer.h"
#include "core/save/nrbf.h"
#include "engine/base/text.h"
#include "engine/base/vyx_bit_converter.h"

namespace Core::Nrbf {
namespace {

/// References and runs of nulls let a small stream describe a huge value. This is about how many
/// bytes of memory one may come to.
constexpr int64_t SizeBudget = 128 << 20;
// A rough price for one slot or value. The budget pays for 1,048,576 of them, reading and
// resolving together.
constexpr int64_t CostOfValue = 128;

[[noreturn]] void Damaged(std::string_view why) {
    throw std::runtime_error(fmt::format("The stream is damaged: {}.", why));
}

/// A member or an array's item: a value, or the id of a record that may come later.
struct Slot {
    // A default slot, with neither value nor reference, stands for null. ReadRecord returns one
    // for a null record, and a run of nulls adds several.
    Value value;
    std::optional<int32_t> reference;
};

/// A class instance (with a layout), an array (with slots) or a text or byte array (with a value).
struct Instance {
    // Resolve tests the layout first, then the value; with neither, the slots are an array. In a
    // class the slots follow the order of the layout's members.
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Slot> slots;
    Value value;
};

class Parser {
public:
    explicit Parser(ByteSpan stream) : m_Rest(stream) {}

    Root ReadStream() {
        if (Take<RecordType>() != RecordType::Header)
            Damaged("it has no header");
        const auto rootId = Take<int32_t>();
        // This is the header's own id, which is not needed. The major and minor version follow,
        // and only 1.0 is accepted.
        Take<int32_t>();
        if (Take<int32_t>() != 1 || Take<int32_t>() != 0)
            Damaged("its version is unknown");
        // The returned slots can be dropped, because ReadRecord has put each instance in the
        // table. Bytes after the end record are not looked at.
        for (RecordType type; (type = TakeRecordType()) != RecordType::End;)
            ReadRecord(type, 0);

        const Instance& root = Find({.reference = rootId});
        if (!root.layout)
            Damaged("its root is no class");
        Root result{root.layout->name};
        // The root's members are resolved one by one here, since Resolve itself accepts no class
        // but a dictionary.
        for (size_t i = 0; i < root.slots.size(); ++i)
            result.members[root.layout->members[i].first] = Resolve(root.slots[i], 0);
        return result;
    }

private:
    ByteSpan TakeBytes(size_t count) {
        if (count > m_Rest.size())
            Damaged("it ends too soon");
        // Moves m_Rest past the bytes and returns them from the old view: with 10 bytes left,
        // taking 4 returns those and leaves 6.
        return std::exchange(m_Rest, m_Rest.subspan(count)).first(count);
    }

    template <class T>
    T Take() {
        // An enum is read as one byte without a range check, so the code that uses it has to deal
        // with unknown numbers.
        if constexpr (std::is_enum_v<T>)
            return T(Take<uint8_t>());
        else
            return VyxBitConverter::To<T>(TakeBytes(sizeof(T)), 0);
    }

    size_t TakeCount() {
        const auto count = Take<int32_t>();
        // Turned into size_t, a negative count would become a huge one. A large positive count
        // passes, so the loops that use it must read or spend as they go.
        if (count < 0)
            Damaged("a count is negative");
        return count;
    }

    std::string TakeText() {
        size_t length = 0;
        // The length comes in groups of seven bits, lowest first, and a set top bit means that
        // more follow. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes are the most
        // allowed.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<uint8_t>();
            length |= size_t(byte & 0x7F) << shift;
            if (byte < 0x80)
                return ToText(TakeBytes(length));
        }
        Damaged("a text's length is too long");
    }

    /// Library records may stand before any other, and say nothing that a save needs.
    RecordType TakeRecordType() {
        RecordType type;
        while ((type = Take<RecordType>()) == RecordType::Library) {
            Take<int32_t>();
            TakeText();
        }
        return type;
    }

    Value TakePrimitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean:
            return Take<uint8_t>() != 0;
        case PrimitiveType::Byte:
            return int32_t(Take<uint8_t>());
        case PrimitiveType::SByte:
            return int32_t(Take<int8_t>());
        case PrimitiveType::Int16:
            return int32_t(Take<int16_t>());
        case PrimitiveType::UInt16:
            return int32_t(Take<uint16_t>());
        case PrimitiveType::Int32:
            return Take<int32_t>();
        case PrimitiveType::UInt32:
            return Take<uint32_t>();
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
            return Take<int64_t>();
        case PrimitiveType::Single:
            return Take<float>();
        case PrimitiveType::Double:
            return Take<double>();
        case PrimitiveType::Decimal:
            // The format writes a decimal as a text with its length in front, not as a fixed
            // number of bytes.
            return Strings::TryParseDouble(TakeText());
        case PrimitiveType::DateTime:
            return TakeDate();
        case PrimitiveType::Char:
            // A character is in UTF-8, where the leading one bits of its first byte give its
            // length: 0x41 has none and takes 1 byte, 0xE2 has three and takes 3. With nothing
            // left it asks for 1 byte, so that TakeBytes reports the end.
            return ToText(TakeBytes(m_Rest.empty() ? 1 : std::max(std::countl_one(m_Rest[0]), 1)));
        default:
            Damaged("a primitive type is unknown");
        }
    }

    Value TakeDate() {
        try {
            return FromBinaryDate(Take<int64_t>());
        } catch (const std::out_of_range&) {
            // Turned into the error that Read promises for a damaged stream.
            Damaged("a date is out of range");
        }
    }

    void ReadTypeDetails(MemberType& type) {
        if (type.kind > MemberKind::PrimitiveArray)
            Damaged("a member's kind is unknown");
        if (type.kind == MemberKind::Primitive || type.kind == MemberKind::PrimitiveArray)
            type.primitive = Take<PrimitiveType>();
        if (type.kind == MemberKind::SystemClass || type.kind == MemberKind::Class)
            type.className = TakeText();
        // The id of the class's library follows the name, and is skipped.
        if (type.kind == MemberKind::Class)
            Take<int32_t>();
    }

    std::shared_ptr<const ClassLayout> ReadLayout(RecordType record, int32_t id) {
        // A later instance of a known class names the id of an instance that came with the
        // description, and shares its layout.
        if (record == RecordType::ClassWithId) {
            const auto known = m_Layouts.find(Take<int32_t>());
            if (known == m_Layouts.end())
                Damaged("a class is used before it is described");
            return known->second;
        }
        auto layout = std::make_shared<ClassLayout>(TakeText());
        for (size_t count = TakeCount(); count > 0; --count)
            layout->members.emplace_back(TakeText(), MemberType{});
        // The stream lists all the names, then all the kinds, then the details of each kind, so
        // the three loops cannot be merged.
        for (auto& [name, type] : layout->members)
            type.kind = Take<MemberKind>();
        for (auto& [name, type] : layout->members)
            ReadTypeDetails(type);
        // A class outside the system library ends its description with a library id; a system
        // class has none.
        if (record == RecordType::ClassWithMembersAndTypes)
            Take<int32_t>();
        return m_Layouts[id] = layout;
    }

    Slot ReadMember(const MemberType& type, int depth) {
        Spend(CostOfValue);
        // A primitive member stands in the stream as bare bytes, without a record type in front.
        // The other kinds are whole records.
        if (type.kind == MemberKind::Primitive)
            return {TakePrimitive(type.primitive)};
        return ReadRecord(TakeRecordType(), depth + 1);
    }

    Instance ReadClass(RecordType record, int32_t id, int depth) {
        // The layout is registered before the members are read, so a member may be another
        // instance of the same class that refers back to it.
        Instance instance{ReadLayout(record, id)};
        for (const auto& [name, type] : instance.layout->members)
            instance.slots.push_back(ReadMember(type, depth));
        return instance;
    }

    Instance ReadArray(RecordType record, int depth) {
        // The first byte is the kind of array, with 0 for a plain one, and the number after it is
        // the rank.
        if (record == RecordType::Array && (Take<uint8_t>() != 0 || Take<int32_t>() != 1))
            Damaged("an array has more than one dimension");
        const size_t count = TakeCount();
        MemberType type{record == RecordType::PrimitiveArray ? MemberKind::Primitive
                                                             : MemberKind::Object};
        if (record == RecordType::Array)
            type.kind = Take<MemberKind>();
        ReadTypeDetails(type);
        // Bytes are taken as one block, which costs no slot for each and cannot be longer than the
        // rest of the stream.
        if (type.kind == MemberKind::Primitive && type.primitive == PrimitiveType::Byte) {
            const ByteSpan bytes = TakeBytes(count);
            return {.value = Bytes(bytes.begin(), bytes.end())};
        }

        Instance array;
        while (array.slots.size() < count) {
            // Looks at the next record type without taking it, because a run of nulls fills
            // several items at once. Primitive items have no record type, and their data could
            // look like one; End serves here as the mark for no run.
            const auto next = m_Rest.empty() || type.kind == MemberKind::Primitive
                                  ? RecordType::End
                                  : RecordType(m_Rest[0]);
            if (next != RecordType::FewNulls && next != RecordType::ManyNulls) {
                array.slots.push_back(ReadMember(type, depth));
                continue;
            }
            // The short form holds its count in one byte, the long form in four.
            const size_t nulls =
                Take<RecordType>() == RecordType::FewNulls ? Take<uint8_t>() : TakeCount();
            // Checked before the slots are added: with 3 of 5 items filled, a run of 2 fits and a
            // run of 3 is an error.
            if (nulls > count - array.slots.size())
                Damaged("an array runs over");
            Spend(CostOfValue * nulls);
            array.slots.resize(array.slots.size() + nulls);
        }
        return array;
    }

    Slot ReadRecord(RecordType record, int depth) {
        // Nested records call this method again, so the limit also bounds the call stack.
        if (depth > MaxDepth)
            Damaged("it is nested too deeply");
        if (record == RecordType::Null)
            return {};
        if (record == RecordType::Primitive)
            return {TakePrimitive(Take<PrimitiveType>())};
        // Nulls and primitives carry no id, which is why they are dealt with above. For a
        // reference the number is the id of its target, and nothing more is read.
        const auto id = Take<int32_t>();
        if (record != RecordType::Reference &&
            !m_Instances.emplace(id, ReadInstance(record, id, depth)).second)
            Damaged("an id is used twice");
        return {.reference = id};
    }

    Instance ReadInstance(RecordType record, int32_t id, int depth) {
        switch (record) {
        case RecordType::String:
            return {.value = TakeText()};
        case RecordType::ClassWithId:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
            return ReadClass(record, id, depth);
        case RecordType::Array:
        case RecordType::PrimitiveArray:
        case RecordType::ObjectArray:
        case RecordType::StringArray:
            return ReadArray(record, depth);
        default:
            Damaged("a record is unknown or out of place");
        }
    }

    const Instance& Find(const Slot& slot) const {
        // A slot without a reference, such as a null, is reported like an id that no record has.
        const auto found = slot.reference ? m_Instances.find(*slot.reference) : m_Instances.end();
        if (found == m_Instances.end())
            Damaged("a record is missing");
        return found->second;
    }

    const Slot* FindMember(const Instance& instance, std::string_view name) {
        // The search is paid for by the number of slots, so looking through one wide class many
        // times uses up the budget.
        Spend(instance.slots.size());
        for (size_t i = 0; instance.layout && i < instance.slots.size(); ++i) {
            if (instance.layout->members[i].first == name)
                return &instance.slots[i];
        }
        return nullptr;
    }

    Value Resolve(const Slot& slot, int depth) {
        // Reading stops at an id, so a list that refers to itself is read without trouble;
        // following it here would never end without this limit.
        if (depth > MaxDepth + 1)
            Damaged("a value contains itself");
        // A record that is referred to twice is built twice, so its cost is charged on each visit
        // and not once for each record.
        Spend(CostOfValue);
        if (!slot.reference)
            return slot.value;
        const Instance& instance = Find(slot);
        if (instance.layout)
            return ResolveDictionary(instance, depth);
        if (!instance.value.IsNull()) {
            // An instance's value is a text or a byte array, as other primitives stay in slots.
            // Its size is charged because it is copied into the result.
            Spend(instance.value.IsText() ? instance.value.AsText().size()
                                          : instance.value.AsBytes().size());
            return instance.value;
        }
        ValueList list;
        for (const Slot& item : instance.slots)
            list.push_back(Resolve(item, depth + 1));
        return list;
    }

    Value ResolveDictionary(const Instance& dictionary, int depth) {
        const std::string& name = dictionary.layout->name;
        // A stream can refer to one long name, or one wide class, a great many times.
        Spend(name.size());
        if (!name.starts_with(DictionaryPrefix))
            Damaged(fmt::format("a save cannot hold a {}", name));
        ValueMap map;
        // The format's own writer leaves the pairs out of an empty dictionary.
        if (const Slot* pairs = FindMember(dictionary, "KeyValuePairs")) {
            // The dictionary's other members are not looked up. Each pair is a class instance with
            // a key and a value.
            for (const Slot& pair : Find(*pairs).slots) {
                const Slot* key = FindMember(Find(pair), "key");
                const Slot* value = FindMember(Find(pair), "value");
                if (!key || !value)
                    Damaged("a dictionary's entry is no pair");
                // If a key occurs twice, the later pair wins.
                map[Resolve(*key, depth + 1).AsText()] = Resolve(*value, depth + 1);
            }
        }
        // The second type argument in the name tells a map of floats from other maps. An empty map
        // passes the test of its entries, so the name alone decides and its type is kept.
        const bool holdsFloats =
            name.find(fmt::format("],[{},", SingleTypeName)) != std::string::npos &&
            std::ranges::all_of(map, [](const auto& entry) {
                return entry.second.GetKind() == Value::Kind::Float;
            });
        return holdsFloats ? Value::FloatMap(std::move(map)) : Value(std::move(map));
    }

    void Spend(int64_t cost) {
        // The budget is signed so that it can drop below zero. Even a run of 2147483647 nulls
        // costs 274877906816, which int64_t holds.
        if ((m_Budget -= cost) < 0)
            Damaged("it describes more than any save holds");
    }

    // The part not yet read. It is a view, so the caller's bytes must stay alive while the parser
    // works.
    ByteSpan m_Rest;
    int64_t m_Budget = SizeBudget;
    std::unordered_map<int32_t, Instance> m_Instances;
    // Kept apart from the instances, because a layout is needed while the instance that described
    // it is still being read and has no entry yet.
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> m_Layouts;
};

}

Root Read(ByteSpan stream) {
    return Parser(stream).ReadStream();
}

}
