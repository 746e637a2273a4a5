/*
 * Gives each C++ type that a field may have one stateless FieldType, which reads, writes, copies
 * and creates values behind void pointers. FieldTypeOf picks it at compile time: built-in values
 * go to ValueField, the rest to the specialisation of FieldTypeFor whose constraints fit.
 * References, events, lists and maps split in two: a plain base class does the work once, through
 * a few virtual questions, and a thin template answers them for the real type. Since the pointers
 * carry no type, a caller has to pair each field with the FieldType of exactly its own type.
 */
#pragma once

// What a declared field can be: bool, numbers, std::string, enumerations, the maths values,
// DateTime, Value, Node, Ref, Event, records (LUM_RECORD), and std::vector, std::array,
// std::optional, std::shared_ptr, OrderedMap and std::map of these.
//
// A type with a member `void Read(const Node&, Reader&)` reads itself, which allows short forms in
// content; if it is not a record it is cloned by assignment, and written by `Value Write() const`
// where it has one.

#include "engine/base/value.h"
#include "engine/object/enums.h"
#include "engine/object/event.h"
#include "engine/object/type.h"

#include <array>
#include <map>
#include <optional>

namespace Engine {

class Asset;
class SceneObject;

/// Numbers, text and the maths values: compiled once, in value_fields.cpp.
template <class T>
struct ValueField {
    static const FieldType& Get();
};

template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);

// The struct and class keywords declare these types on the spot, so the list needs none of their
// definitions. A type added here also needs its ValueField<T>::Get defined, or the link fails.
template <class T>
concept BuiltInValue =
    OneOf<T, bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
          float, double, std::string, struct Vector2, struct Vector3, struct Vector4,
          struct Vector2Int, struct Vector3Int, struct Quaternion, struct Color, struct Color32,
          struct Rect, struct Bounds, struct Curve, struct Gradient, class DateTime, Value, Node>;

// Classes derived from Object have a StaticType too, through LUM_TYPE, but they have an identity
// and are held by Ref, so they must not be copied in place as records.
template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires { T::StaticType(); };

template <class T>
concept ReadsItself =
    requires(T value, const Node& node, Reader& reader) { value.Read(node, reader); };

namespace Detail {
/// Shares `value`, which `deleter` frees: compiled once for every field type.
std::shared_ptr<void> Own(void* value, void (*deleter)(void*));
}

/// The part of every field type that needs the C++ type itself.
template <class T, class Base = FieldType>
class TypedField : public Base {
public:
    // The brackets in new T() matter: they give numbers and enumerations zero in place of an
    // undefined value.
    std::shared_ptr<void> Create() const override { return Detail::Own(new T(), &Delete); }

protected:
    // Unchecked: the pointer must be to a T itself, as nothing at run time would notice another
    // type.
    static T& Cast(void* field) { return *static_cast<T*>(field); }
    static const T& Cast(const void* field) { return *static_cast<const T*>(field); }

private:
    static void Delete(void* value) { delete static_cast<T*>(value); }
};

// Declared without a body, so a field of a type that no specialisation fits fails to compile.
template <class T>
class FieldTypeFor;

template <class T>
const FieldType& FieldTypeOf() {
    if constexpr (BuiltInValue<T>) {
        return ValueField<T>::Get();
    } else {
        // Being constexpr, it is ready before any code runs, so statics in other files may use it
        // while they are made. There is one for each T, and its address stays valid for the whole
        // program. A field type must therefore hold no state that needs run-time set-up.
        static constexpr FieldTypeFor<T> type;
        return type;
    }
}

template <class T>
const FieldType* FieldTypeOrNull() {
    // Without the branch, void would ask for FieldTypeFor<void>, which does not exist.
    if constexpr (std::is_void_v<T>)
        return nullptr;
    else
        return &FieldTypeOf<T>();
}

namespace Detail {
// Enumerations pass through as int64_t, so one compiled function serves them all, with the
// type_info to find the names.
int64_t ReadEnum(const std::type_info& type, int64_t current, const Node& node, Reader& reader);
void ReadRecord(const Type& type, void* record, const Node& node, Reader& reader);
bool IsNull(const Node& node);
}

template <class T>
    requires std::is_enum_v<T>
class FieldTypeFor<T> final : public TypedField<T> {
    void Read(void* field, const Node& node, Reader& reader) const override {
        T& value = this->Cast(field);
        // The present value goes in as well, because a null in JSON has to leave it unchanged.
        value = T(Detail::ReadEnum(typeid(T), int64_t(value), node, reader));
    }
    // Written as a number, not a name; ReadEnum takes numbers back.
    Value Write(const void* field, JsonStyle) const override { return int32_t(this->Cast(field)); }
    void Copy(void* to, const void* from, const CloneMap&) const override {
        this->Cast(to) = this->Cast(from);
    }
};

template <Record T>
class FieldTypeFor<T> final : public TypedField<T> {
    // A record derived from another inherits its Self and StaticType. Without this check, a
    // derived record that forgot the macro would be read, written and copied as its base, and its
    // own fields would be dropped silently.
    static_assert(std::is_same_v<typename T::Self, T>, "the record lacks its own LUM_RECORD");

    void Read(void* field, const Node& node, Reader& reader) const override {
        // A record's own Read comes before the type table, but writing and copying still go
        // through the table.
        if constexpr (ReadsItself<T>)
            this->Cast(field).Read(node, reader);
        else
            Detail::ReadRecord(T::StaticType(), field, node, reader);
    }
    Value Write(const void* field, JsonStyle style) const override {
        return T::StaticType().WriteFields(field, style);
    }
    // Hands the clone map on, so that references among the fields can be turned to the clones.
    void Copy(void* to, const void* from, const CloneMap& clones) const override {
        T::StaticType().CopyFields(to, from, clones);
    }
    const Type* GetRecordType() const override { return &T::StaticType(); }
};

// Excluding records keeps this from competing with the specialisation above for a record that has
// its own Read.
template <class T>
    requires(ReadsItself<T> && !Record<T>)
class FieldTypeFor<T> final : public TypedField<T> {
    void Read(void* field, const Node& node, Reader& reader) const override {
        this->Cast(field).Read(node, reader);
    }
    Value Write(const void* field, JsonStyle) const override {
        // Without a Write member the field is written as an empty Value.
        if constexpr (requires(const T value) { value.Write(); })
            return this->Cast(field).Write();
        else
            return {};
    }
    // The clone map goes unused, so a Ref inside such a type goes on naming what the original's
    // named.
    void Copy(void* to, const void* from, const CloneMap&) const override {
        this->Cast(to) = this->Cast(from);
    }
};

// The work is final here and needs just RefBase; a subclass for each target says what it accepts
// and which class it wants.
class RefFieldType : public FieldType {
public:
    void Read(void* field, const Node& node, Reader& reader) const final;
    /// The target's name, for the driver; null when there is none.
    Value Write(const void* field, JsonStyle style) const final;
    void Copy(void* to, const void* from, const CloneMap& clones) const final;
    std::shared_ptr<void> Create() const final;
    bool IsReference() const final;

    virtual bool Accepts(const Tracked& object) const = 0;
    virtual const std::type_info& GetTargetType() const = 0;
    /// Null unless the target is an asset class.
    virtual const Type* GetAssetType() const = 0;
};

template <class T>
class FieldTypeFor<Ref<T>> final : public RefFieldType {
    bool Accepts(const Tracked& object) const override {
        // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and
        // objects of classes derived from T are accepted too.
        return dynamic_cast<const T*>(&object) != nullptr;
    }
    const std::type_info& GetTargetType() const override { return typeid(T); }
    const Type* GetAssetType() const override {
        // The base test needs T complete, so a file that uses this for a class of its own has to
        // include that class's header.
        if constexpr (std::is_base_of_v<Asset, T>)
            return &T::StaticType();
        else
            return nullptr;
    }
};

// The engine's classes that the most fields point at, whose field types are compiled once, in
// field_types.cpp, in place of in every file that describes such a field.
class Animator;
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Template;
class Text;
// Each line relies on its counterpart in field_types.cpp, and has to come before the first use
// that would instantiate the same type.
extern template class FieldTypeFor<Ref<Animator>>;
extern template class FieldTypeFor<Ref<AudioClip>>;
extern template class FieldTypeFor<Ref<Button>>;
extern template class FieldTypeFor<Ref<CanvasGroup>>;
extern template class FieldTypeFor<Ref<Image>>;
extern template class FieldTypeFor<Ref<RectTransform>>;
extern template class FieldTypeFor<Ref<SceneObject>>;
extern template class FieldTypeFor<Ref<Sprite>>;
extern template class FieldTypeFor<Ref<Template>>;
extern template class FieldTypeFor<Ref<Text>>;

class EventFieldType : public FieldType {
public:
    void Read(void* field, const Node& node, Reader& reader) const final;
    /// The number of wired calls.
    Value Write(const void* field, JsonStyle style) const final;
    void Copy(void* to, const void* from, const CloneMap& clones) const final;
    std::shared_ptr<void> Create() const final;

    // Null when the event has no argument that can be passed on; a wired method with a parameter
    // then needs a fixed argument, or ReadWiredCall rejects it.
    virtual const FieldType* GetArgumentType() const = 0;
};

template <class... Args>
class FieldTypeFor<Event<Args...>> final : public EventFieldType {
    // The nullptr_t at the end gives Event<> a first element as well, and it matches none of the
    // kinds below, so the result is null. Event<const std::string&, int> decays to std::string and
    // gives its field type; arguments after the first are not considered.
    const FieldType* GetArgumentType() const override {
        using First = std::decay_t<std::tuple_element_t<0, std::tuple<Args..., std::nullptr_t>>>;
        // Lists, maps, optionals and other kinds not named here give null, even though they have
        // field types of their own.
        if constexpr (BuiltInValue<First> || std::is_enum_v<First> || Record<First> ||
                      std::is_base_of_v<RefBase, First>)
            return &FieldTypeOf<First>();
        else
            return nullptr;
    }
};

// Read, Write and Copy are built from the four questions below, so a new kind of list has to
// answer just these and Create.
class ListFieldType : public FieldType {
public:
    void Read(void* field, const Node& node, Reader& reader) const final;
    Value Write(const void* field, JsonStyle style) const final;
    void Copy(void* to, const void* from, const CloneMap& clones) const override;

    virtual const FieldType& GetItemType() const = 0;
    // For an array this is the fixed length whatever was asked of Reset, which is how Read notices
    // a wrong number of values.
    virtual size_t GetCount(const void* list) const = 0;
    /// Fills the list with `count` default items; a list of fixed length keeps its length.
    virtual void Reset(void* list, size_t count) const = 0;
    // Takes a const list but returns a pointer that can be written through, so that one accessor
    // serves reading and copying alike. Whoever passes a list that is really const must not write
    // to the item.
    virtual void* GetItem(const void* list, size_t index) const = 0;
};

template <class T>
class FieldTypeFor<std::vector<T>> final : public TypedField<std::vector<T>, ListFieldType> {
    // std::vector<bool> packs its flags into bits, so an item has no address for GetItem to
    // return; a deque keeps each bool as an object of its own.
    static_assert(!std::is_same_v<T, bool>, "declare a list of flags as std::deque<bool>");

    const FieldType& GetItemType() const override { return FieldTypeOf<T>(); }
    size_t GetCount(const void* list) const override { return this->Cast(list).size(); }
    void Reset(void* list, size_t count) const override {
        // A new vector, not a resize, so that no old item survives: fields that the input leaves
        // out start from their defaults.
        this->Cast(list) = std::vector<T>(count);
    }
    void* GetItem(const void* list, size_t index) const override {
        return const_cast<T*>(&this->Cast(list)[index]);
    }
};

template <class T>
class FieldTypeFor<std::deque<T>> final : public TypedField<std::deque<T>, ListFieldType> {
    const FieldType& GetItemType() const override { return FieldTypeOf<T>(); }
    size_t GetCount(const void* list) const override { return this->Cast(list).size(); }
    void Reset(void* list, size_t count) const override { this->Cast(list) = std::deque<T>(count); }
    void* GetItem(const void* list, size_t index) const override {
        return const_cast<T*>(&this->Cast(list)[index]);
    }
};

template <class T, size_t Count>
class FieldTypeFor<std::array<T, Count>> final
    : public TypedField<std::array<T, Count>, ListFieldType> {
    const FieldType& GetItemType() const override { return FieldTypeOf<T>(); }
    size_t GetCount(const void*) const override { return Count; }
    // The count is ignored, and every item goes back to its default, so items the input does not
    // reach hold no old values.
    void Reset(void* list, size_t) const override { this->Cast(list) = {}; }
    void* GetItem(const void* list, size_t index) const override {
        return const_cast<T*>(&this->Cast(list)[index]);
    }
};

/// `std::optional` and `std::shared_ptr`. A clone gets a record of its own.
template <class Holder, class T>
class NullableFieldType : public TypedField<Holder> {
    // Puts a fresh T in the holder and returns it. std::optional has emplace; std::shared_ptr does
    // not, and gets a new object, so others that share the old one keep it unchanged.
    static T& Fill(Holder& holder) {
        if constexpr (requires { holder.emplace(); })
            return holder.emplace();
        else
            return *(holder = std::make_shared<T>());
    }
    void Read(void* field, const Node& node, Reader& reader) const override {
        // Emptied first, so a null ends as an empty holder, and a value is read onto a default T,
        // not over the earlier one.
        this->Cast(field).reset();
        if (!Detail::IsNull(node))
            FieldTypeOf<T>().Read(&Fill(this->Cast(field)), node, reader);
    }
    Value Write(const void* field, JsonStyle style) const override {
        const FieldType& type = FieldTypeOf<T>();
        if (const Holder& holder = this->Cast(field))
            return type.Write(&*holder, style);
        // In the plain style an empty holder is written as a default T, so the shape of the record
        // still shows; other styles write null. The temporary from Create lives until the whole
        // expression is done, so its pointer holds during Write.
        return style == JsonStyle::Plain ? type.Write(type.Create().get(), style) : Value();
    }
    // Two fields that share one object in the original get one each in the clone. `to` must not be
    // `from`, since it is emptied first.
    void Copy(void* to, const void* from, const CloneMap& clones) const override {
        this->Cast(to).reset();
        if (const Holder& holder = this->Cast(from))
            FieldTypeOf<T>().Copy(&Fill(this->Cast(to)), &*holder, clones);
    }
};

template <class T>
class FieldTypeFor<std::optional<T>> final : public NullableFieldType<std::optional<T>, T> {};

template <class T>
class FieldTypeFor<std::shared_ptr<T>> final : public NullableFieldType<std::shared_ptr<T>, T> {};

class MapFieldType : public FieldType {
public:
    void Read(void* field, const Node& node, Reader& reader) const final;
    Value Write(const void* field, JsonStyle style) const final;
    void Copy(void* to, const void* from, const CloneMap& clones) const final;

    virtual const FieldType& GetKeyType() const = 0;
    virtual const FieldType& GetValueType() const = 0;
    virtual void Clear(void* map) const = 0;
    // Returns the value's slot for the key, made with a default value if the key is new. A key
    // that is already there gives its present slot, so a repeated key is read over the earlier
    // value.
    virtual void* Insert(void* map, const void* key) const = 0;
    // The pointers lead into the map itself, so the map must outlive them and not change while
    // they are used.
    virtual std::vector<std::pair<const void*, const void*>> GetEntries(const void* map) const = 0;
};

template <class Map, class Key, class T>
class TypedMapField : public TypedField<Map, MapFieldType> {
    const FieldType& GetKeyType() const override { return FieldTypeOf<Key>(); }
    const FieldType& GetValueType() const override { return FieldTypeOf<T>(); }
    void Clear(void* map) const override { this->Cast(map).clear(); }
    void* Insert(void* map, const void* key) const override {
        // The key has to point to a Key exactly, which holds for keys read or cloned through
        // GetKeyType.
        return &this->Cast(map)[*static_cast<const Key*>(key)];
    }
    std::vector<std::pair<const void*, const void*>> GetEntries(const void* map) const override {
        std::vector<std::pair<const void*, const void*>> entries;
        // Bound by reference because the addresses are kept after the loop; copies would leave
        // them dangling.
        for (const auto& [key, value] : this->Cast(map))
            entries.emplace_back(&key, &value);
        return entries;
    }
};

template <class Key, class T>
class FieldTypeFor<OrderedMap<Key, T>> final : public TypedMapField<OrderedMap<Key, T>, Key, T> {};

// std::map yields its entries in ascending key order, whatever the order in the content was.
template <class Key, class T>
class FieldTypeFor<std::map<Key, T>> final : public TypedMapField<std::map<Key, T>, Key, T> {};

}
