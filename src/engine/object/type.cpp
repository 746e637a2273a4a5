/*
 * Builds and serves the tables that describe classes by name. Loading the program collects a
 * getter for each class; the first look-up by name sorts them into a map, and `TypeBuilder` fills
 * a table when its getter asks for it. Fields are then written and copied through their
 * `FieldType` at an offset, and methods called with an `Argument` converted to their parameter. A
 * `CloneMap` turns references within a cloned tree to the new objects.
 */
#include "engine/object/type.h"

#include "engine/base/value.h"
#include "engine/content/node.h"
#include "engine/content/reader.h"
#include "engine/object/census.h"
#include "engine/object/describe.h"

#include <cxxabi.h>

namespace Engine {
namespace {

using TypeGetter = const Type& (*)();

/// While a walk asks what fields refer to, the copy it makes of each notes every reference here.
std::vector<ObjectId>* Noting = nullptr;

/// Tables are built when first asked for, so start-up only collects these.
std::vector<std::pair<const std::type_info*, TypeGetter>>& Registered() {
    static std::vector<std::pair<const std::type_info*, TypeGetter>> registered;
    return registered;
}

const std::map<std::string, TypeGetter, std::less<>>& TypesByName() {
    // Filled once, at the first look-up: a class registered later is not found, and of two with
    // one name the first registered stays, as `emplace` does not replace.
    static const auto byName = [] {
        std::map<std::string, TypeGetter, std::less<>> types;
        for (const auto& [type, getter] : Registered())
            types.emplace(NameOfType(*type), getter);
        return types;
    }();
    return byName;
}

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    // From the back, so that a class's own entry hides its base's.
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
        if (entry->name == name)
            return &*entry;
    }
    return nullptr;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

}

std::string NameOfType(const std::type_info& type) {
    // The returned text comes from `malloc`, hence the `free`. On failure it is null, which `free`
    // accepts, and the raw name serves.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    free(readable);
    // Goes before the next step, which would break up the `::` that it searches for.
    // `Engine::Detail::Slot` ends as Detail.Slot, and `World::PrizeChest` as World.PrizeChest.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name.starts_with("Engine.") ? name.substr(name.find('.') + 1) : name;
}

std::string_view Type::GetShortName() const {
    return std::string_view(m_Name).substr(m_Name.rfind('.') + 1);
}

const Field* Type::FindField(std::string_view name) const {
    return FindNamed(m_Fields, name);
}

const Field* Type::FindReadableField(std::string_view name) const {
    const Field* field = FindField(name);
    return field ? field : FindNamed(m_Watched, name);
}

const Method* Type::FindMethod(std::string_view name) const {
    return FindNamed(m_Methods, name);
}

Object* Type::Create() const {
    if (!m_Create)
        throw std::logic_error(
            fmt::format("{} is abstract or has no default constructor.", m_Name));
    return m_Create();
}

const Type* Type::Find(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : &found->second();
}

std::vector<const Type*> Type::All() {
    std::vector<const Type*> types;
    for (const auto& [name, getter] : TypesByName())
        types.push_back(&getter());
    return types;
}

std::vector<std::string_view> Type::AllNames() {
    std::vector<std::string_view> names;
    names.reserve(TypesByName().size());
    for (const auto& [name, getter] : TypesByName())
        names.push_back(name);
    return names;
}

void Type::CopyFields(void* to, const void* from, const CloneMap& clones) const {
    for (const Field& field : m_Fields)
        field.type->Copy(field.In(to), field.In(from), clones);
}

Value Type::WriteFields(const void* instance, JsonStyle style) const {
    ValueMap map;
    // A derived field with the name of a base's comes later and overwrites it, so the result
    // agrees with `FindField`.
    for (const Field& field : m_Fields)
        map[field.name] = field.type->Write(field.In(instance), style);
    return map;
}

void Method::Call(Object& target, const Argument& argument) const {
    // The converted argument is a temporary that lives until `invoke` returns, so a method must
    // copy what it keeps. An argument given to a method without a parameter is ignored.
    if (parameter)
        invoke(target, argument.ConvertedTo(*parameter).GetData());
    else
        invoke(target, nullptr);
}

Argument::Argument(bool value) : Argument(Of(value)) {}
const Type* FieldType::GetRecordType() const {
    return nullptr;
}

bool FieldType::IsReference() const {
    return false;
}

Argument::Argument(int value) : Argument(Of(value)) {}
Argument::Argument(float value) : Argument(Of(value)) {}
Argument::Argument(const char* text) : Argument(std::string(text)) {}
Argument::Argument(std::string text) : Argument(Of(std::move(text))) {}
Argument::Argument(const RefBase& object)
    : Argument(Of(Ref<Object>::FromId(object.GetObjectId()))) {}
Argument::Argument(const Object* object) : Argument(Ref<const Object>(object)) {}
Argument::Argument(const FieldType& type, std::shared_ptr<void> value)
    : m_Type(&type), m_Data(std::move(value)) {}

Argument Argument::Borrow(const FieldType* type, const void* value) {
    Argument argument;
    argument.m_Type = type;
    // Shares ownership with an empty pointer, so it holds the address, counts nothing and deletes
    // nothing.
    argument.m_Data = std::shared_ptr<const void>(std::shared_ptr<void>(), value);
    return argument;
}

Argument Argument::Read(const FieldType& type, const Node& node, Reader& reader) {
    std::shared_ptr<void> value = type.Create();
    type.Read(value.get(), node, reader);
    return {type, std::move(value)};
}

Argument Argument::ConvertedTo(const FieldType& type) const {
    if (m_Type == &type)
        return *this;
    if (!m_Type)
        return {type, type.Create()};
    // A `Ref` adds no data to `RefBase`, so the data is passed on as it is, still under its own
    // type. A reference that is unset or gone finds no object and passes unchecked.
    if (m_Type->IsReference() && type.IsReference()) {
        const Tracked* object = static_cast<const RefBase*>(GetData())->GetObjectId().Find();
        if (object && !static_cast<const RefFieldType&>(type).Accepts(*object))
            throw std::logic_error(
                fmt::format("A {} was passed to a method that takes another type.",
                            NameOfType(typeid(*object))));
        return *this;
    }
    // Other types meet by way of a general value, read back by the JSON rules: an int 3 for a
    // float becomes 3.0, an int 2 for a bool becomes true, and an int 300 for a `uint8_t` fails as
    // out of range.
    const Value value = m_Type->Write(GetData(), JsonStyle::General);
    Reader reader(Reader::Source::Json);
    return Read(type, Node::FromValue(value), reader);
}

Argument Argument::Cloned(const CloneMap& clones) const {
    if (!m_Type)
        return {};
    std::shared_ptr<void> copy = m_Type->Create();
    m_Type->Copy(copy.get(), GetData(), clones);
    return {*m_Type, std::move(copy)};
}

void CloneMap::Add(ObjectId original, ObjectId copy) {
    if (original.slot >= m_BySlot.size())
        m_BySlot.resize(original.slot * 2 + 1);
    m_BySlot[original.slot] = {original, copy};
    m_UsedSlots.push_back(original.slot);
}

ObjectId CloneMap::Remap(ObjectId original) const {
    if (Noting) [[unlikely]]
        Noting->push_back(original);
    // The whole id is compared, so an entry for another generation in the slot does not match. An
    // unset id equals the blank entry at slot 0 and comes back unset.
    const bool known =
        original.slot < m_BySlot.size() && m_BySlot[original.slot].original == original;
    return known ? m_BySlot[original.slot].copy : original;
}

void Detail::AddReferencesIn(const Type& type, const void* instance, std::vector<ObjectId>& into) {
    // Every reference that a field holds passes through the map when the field is copied, so a
    // copy into a blank value of its type, which is then dropped, finds them all.
    const CloneMap none;
    // Stops the noting on the way out, even when a copy throws; otherwise later clones would write
    // into a list that may be gone.
    struct Done {
        ~Done() { Noting = nullptr; }
    } done;
    Noting = &into;
    for (const Field& field : type.GetFields()) {
        const std::shared_ptr<void> blank = field.type->Create();
        field.type->Copy(blank.get(), field.In(instance), none);
    }
    std::erase(into, ObjectId());
}

void CloneMap::Clear() {
    for (uint32_t slot : m_UsedSlots)
        m_BySlot[slot] = {};
    m_UsedSlots.clear();
}

bool TypeBuilder::Register(const std::type_info& type, const Type& (*getter)()) {
    Registered().emplace_back(&type, getter);
    return true;
}

const Type& TypeBuilder::Build(const std::type_info& cppType, void (*describe)(TypeBuilder&)) {
    TypeBuilder builder;
    builder.m_Type = new Type;
    builder.m_Type->m_Name = NameOfType(cppType);
    // Mangled names nested in a namespace start with N and the length of its name. Set before
    // `describe` runs, as `NameInContent` reads it.
    builder.m_IsEngineType = std::string_view(cppType.name()).starts_with("N6Engine");
    describe(builder);
    Type& type = *builder.m_Type;
    // Comes after `describe`, which sets the base through `Inherit`. For a class two steps below
    // the root, the copied line has 2 entries, so it gets depth 2 and sits at index 2, where `IsA`
    // looks.
    if (type.m_Base)
        type.m_Line = type.m_Base->m_Line;
    type.m_Depth = type.m_Line.size();
    type.m_Line.push_back(&type);
    return type;
}

void TypeBuilder::Inherit(const Type& base, size_t offset) {
    m_Type->m_Base = &base;
    // Replaces the list, so it must come before the class adds methods of its own. Fields are
    // appended with their place shifted to the derived object: 16 in a base that lies at 8 becomes
    // 24.
    m_Type->m_Methods = base.m_Methods;
    for (const Field& field : base.m_Fields)
        m_Type->m_Fields.push_back({field.name, field.offset + offset, field.type});
    for (const Field& field : base.m_Watched)
        m_Type->m_Watched.push_back({field.name, field.offset + offset, field.type});
}

void TypeBuilder::SetFactory(Object* (*create)(), uint32_t hooks,
                             const std::array<HookWalk, 3>& walks) {
    m_Type->m_Create = create;
    m_Type->m_Hooks = hooks;
    std::ranges::copy(walks, m_Type->m_HookWalks);
}

// `m_MaxSpeed` becomes maxSpeed in an engine class and stays as it is in others; `default_`
// becomes default in both.
std::string TypeBuilder::NameInContent(std::string_view member) const {
    // A member of a member, `m_Style.radius`, goes by its last part.
    member.remove_prefix(member.rfind('.') + 1);
    if (member.ends_with('_'))
        member.remove_suffix(1);
    if (!m_IsEngineType || !member.starts_with("m_"))
        return std::string(member);
    std::string name(member.substr(2));
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

void TypeBuilder::AddField(const char* member, size_t offset, const FieldType& type) {
    m_Type->m_Fields.push_back({NameInContent(member), offset, &type});
}

void TypeBuilder::AddRenamedField(const char* name, size_t offset, const FieldType& type) {
    m_Type->m_Fields.push_back({name, offset, &type});
}

void TypeBuilder::AddWatched(const char* member, size_t offset, const FieldType& type) {
    // Kept out of `m_Fields`, so `CopyFields` and `WriteFields` pass it by, while
    // `FindReadableField` still finds it.
    m_Type->m_Watched.push_back({NameInContent(member), offset, &type});
}

void TypeBuilder::AddMethod(const char* name, const FieldType* parameter,
                            void (*invoke)(Object&, const void*)) {
    m_Type->m_Methods.push_back({name, parameter, invoke});
}

}
