#pragma once

#include "engine/object/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CloneMap;
struct HookEntry;
class Node;
class Reader;
class Value;

/// Calls one per-frame hook of the listed components from `from`, for as long as they are of one
/// class, and returns where it stopped; see hook_walk.h.
using HookWalk = std::size_t (*)(std::vector<HookEntry>& list, std::size_t from, std::size_t end);

/// The two JSON forms of a record.
enum class JsonStyle {
    /// Nothing is null: absent text is "", an absent list [] and an absent record its defaults.
    Plain,
    /// What is absent is null.
    General,
};

/// How values of one C++ type are read, written and copied. See field_types.h.
class FieldType {
public:
    virtual void Read(void* field, const Node& node, Reader& reader) const = 0;
    virtual Value Write(const void* field, JsonStyle style) const = 0;
    virtual void Copy(void* to, const void* from, const CloneMap& clones) const = 0;
    /// A value of this type with its default.
    virtual std::shared_ptr<void> Create() const = 0;
    /// The table of a plain record; null for all other types.
    virtual const Type* GetRecordType() const;
    virtual bool IsReference() const;

protected:
    ~FieldType() = default;
};

/// Defined in describe.h.
template <class T>
const FieldType& FieldTypeOf();

/// The one optional argument of a call by name.
class Argument {
public:
    Argument() = default;
    Argument(bool value);
    Argument(int value);
    Argument(float value);
    Argument(const char* text);
    Argument(std::string text);
    Argument(const RefBase& object);
    Argument(const Object* object);
    Argument(const FieldType& type, std::shared_ptr<void> value);

    /// Any type that could be a declared field. Needs describe.h.
    template <class T>
    static Argument Of(T value) {
        return {FieldTypeOf<T>(), std::make_shared<T>(std::move(value))};
    }
    /// Points at a value that outlives the argument. Empty when `type` is null.
    static Argument Borrow(const FieldType* type, const void* value);
    /// The node as a value of `type`.
    static Argument Read(const FieldType& type, const Node& node, Reader& reader);

    explicit operator bool() const { return m_Type != nullptr; }
    /// The default of `type` when empty. Throws when the value does not fit.
    Argument ConvertedTo(const FieldType& type) const;
    Argument Cloned(const CloneMap& clones) const;
    const void* GetData() const { return m_Data.get(); }

private:
    const FieldType* m_Type = nullptr;
    std::shared_ptr<const void> m_Data;
};

struct Field {
    std::string name;
    size_t offset = 0;
    const FieldType* type = nullptr;

    /// `instance` is a record's address, or `AddressOf` an object.
    void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* In(const void* instance) const { return In(const_cast<void*>(instance)); }
};

inline void* AddressOf(const Object& object) {
    return const_cast<void*>(dynamic_cast<const void*>(&object));
}

struct Method {
    std::string name;
    /// Null when the method takes nothing.
    const FieldType* parameter = nullptr;
    void (*invoke)(Object& target, const void* argument) = nullptr;

    void Call(Object& target, const Argument& argument = {}) const;
};

/// The one table of a class: it serves content loading, cloning, JSON and calls by name.
class Type {
public:
    /// "World.PrizeChest". The engine's own types have no prefix.
    const std::string& GetName() const { return m_Name; }
    /// "PrizeChest".
    std::string_view GetShortName() const;
    const Type* GetBase() const { return m_Base; }
    /// One look-up, however deep the class lies: component searches ask it of every component.
    bool IsA(const Type& other) const {
        return other.m_Depth < m_Line.size() && m_Line[other.m_Depth] == &other;
    }

    /// The base's first, then in the order of the description.
    const std::vector<Field>& GetFields() const { return m_Fields; }
    const Field* FindField(std::string_view name) const;
    /// A declared field, or one that is only watched.
    const Field* FindReadableField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// One bit for each `Hook` that the class overrides.
    uint32_t GetHooks() const { return m_Hooks; }
    /// The walk of the frame, late frame or physics step hook, by its `Hook` number; null for one
    /// that the class does not override.
    HookWalk GetHookWalk(int hook) const { return m_HookWalks[hook]; }
    bool CanCreate() const { return m_Create != nullptr; }
    /// A bare instance, attached to nothing.
    Object* Create() const;

    /// By full name; null when unknown.
    static const Type* Find(std::string_view name);
    /// Every described scene object, component and asset class, by name.
    static std::vector<const Type*> All();
    /// Their full names, in order, without building their tables.
    static std::vector<std::string_view> AllNames();

    void CopyFields(void* to, const void* from, const CloneMap& clones) const;
    Value WriteFields(const void* instance, JsonStyle style) const;

private:
    std::string m_Name;
    const Type* m_Base = nullptr;
    /// The root class first and this one last, so that a class's base at any depth is one index.
    std::vector<const Type*> m_Line;
    size_t m_Depth = 0;
    std::vector<Field> m_Fields;
    std::vector<Field> m_Watched;
    std::vector<Method> m_Methods;
    uint32_t m_Hooks = 0;
    HookWalk m_HookWalks[3] = {};
    Object* (*m_Create)() = nullptr;

    friend class TypeBuilder;
};

/// The dotted name of any C++ type, described or not.
std::string NameOfType(const std::type_info& type);

/// Which copy stands for which original while a tree is cloned.
class CloneMap {
public:
    void Add(ObjectId original, ObjectId copy);
    /// What lies outside the cloned tree stays as it is.
    ObjectId Remap(ObjectId original) const;
    void Clear();

private:
    struct Entry {
        ObjectId original;
        ObjectId copy;
    };
    std::vector<Entry> m_BySlot;
    std::vector<uint32_t> m_UsedSlots;
};

}
