#pragma once

// Describing a class to the engine, in its .cpp and outside any namespace:
//
//   LUM_DESCRIBE(World::Chest, Engine::Behaviour, Fields(m_Lid, m_Tokens), Methods(Open))
//   LUM_DESCRIBE_RECORD(World::Prize, Base(World::Item), Fields(tokens), Renamed(id, "prize-id"))
//   LUM_DESCRIBE_ENUM(World::Medal, Bronze, Silver, Gold)
//
// Fields   are loaded from content, cloned, written as JSON and animated. A trailing underscore is
//          dropped from the name; in the engine's own types `m_SortOrder` is named `sortOrder`.
// Watched  can only be read, by the driver's `get`.
// Methods  take one argument or none, and can be wired to events and reached by messages.
//
// A field's type must be complete here: include the header of every `Ref<T>` that is listed.

#include "engine/object/field_types.h"
#include "engine/object/registration.h"
#include "engine/scene/component.h"
#include "engine/scene/hook_walk.h"

namespace Engine {

class Routine;

/// Starts the routine that a method returned when it was called by name.
void StartReturnedRoutine(Object& host, Routine&& routine, const char* name);

/// Fills in one `Type`. Used by the macros below.
class TypeBuilder {
public:
    static bool Register(const std::type_info& type, const Type& (*getter)());
    static const Type& Build(const std::type_info& type, void (*describe)(TypeBuilder&));

    template <class T, class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        // No object is made: the cast only does the arithmetic of the class's layout.
        T* derived = reinterpret_cast<T*>(alignof(std::max_align_t) * 256);
        typename Base::Self* base = derived;
        Inherit(Base::StaticType(), uintptr_t(base) - uintptr_t(derived));
    }

    void SetFactory(Object* (*create)(), uint32_t hooks, const std::array<HookWalk, 3>& walks);
    void AddField(const char* member, size_t offset, const FieldType& type);
    void AddRenamedField(const char* name, size_t offset, const FieldType& type);
    void AddWatched(const char* member, size_t offset, const FieldType& type);

    template <class T, auto Callee>
    void AddMethod(const char* name) {
        using Parameter = decltype(ParameterOf(Callee));
        static const char* methodName = name;
        const auto invoke = [](Object& target, const void* argument) {
            const auto call = [&](auto&... arguments) {
                if constexpr (std::is_member_pointer_v<decltype(Callee)>)
                    return (static_cast<T&>(target).*Callee)(arguments...);
                else
                    return Callee(arguments...);
            };
            const auto callWithArgument = [&] {
                if constexpr (std::is_void_v<Parameter>)
                    return call();
                else
                    return call(*static_cast<const Parameter*>(argument));
            };
            if constexpr (std::is_same_v<decltype(callWithArgument()), Routine>)
                StartReturnedRoutine(target, callWithArgument(), methodName);
            else
                callWithArgument();
        };
        AddMethod(name, FieldTypeOrNull<Parameter>(), invoke);
    }

private:
    // A method with more than one parameter matches none of these.
    template <class R, class C>
    static void ParameterOf(R (C::*)());
    template <class R, class C>
    static void ParameterOf(R (C::*)() const);
    template <class R>
    static void ParameterOf(R (*)());
    template <class R, class C, class A>
    static std::decay_t<A> ParameterOf(R (C::*)(A));
    template <class R, class C, class A>
    static std::decay_t<A> ParameterOf(R (C::*)(A) const);
    template <class R, class A>
    static std::decay_t<A> ParameterOf(R (*)(A));

    void Inherit(const Type& base, size_t offset);
    void AddMethod(const char* name, const FieldType* parameter,
                   void (*invoke)(Object&, const void*));
    std::string NameInContent(std::string_view member) const;

    Type* m_Type = nullptr;
    bool m_IsEngineType = false;
};

/// Reaches the private side of a described class.
struct TypeAccess {
    template <class T>
    static void SetFactory(TypeBuilder& builder) {
        if constexpr (requires { new T; })
            builder.SetFactory([]() -> Object* { return new T(); }, HooksOf<T>(), WalksOf<T>());
    }

private:
// A hook that cannot be named from here was overridden privately.
#define LUM_HOOK_BIT(Name)                                                                         \
    (requires {                                                                                    \
        requires std::is_same_v<decltype(&T::On##Name), decltype(&Component::On##Name)>;           \
    } ? 0 : BitOf(Hook::Name))

    template <class T>
    static constexpr uint32_t HooksOf() {
        if constexpr (std::is_base_of_v<Component, T>)
            return LUM_HOOK_BIT(Frame) | LUM_HOOK_BIT(LateFrame) | LUM_HOOK_BIT(PhysicsStep) |
                   LUM_HOOK_BIT(Start) | LUM_HOOK_BIT(TransformChanged);
        else
            return 0;
    }
#undef LUM_HOOK_BIT

// The class's own hook where it can be named from here, else the virtual one.
#define LUM_HOOK_WALK(Name)                                                                        \
    [] {                                                                                           \
        if constexpr (!(HooksOf<T>() & BitOf(Hook::Name)))                                         \
            return HookWalk(nullptr);                                                              \
        else if constexpr (requires { &T::On##Name; })                                             \
            return HookWalk(&WalkHook<+[](Component& c) { static_cast<T&>(c).T::On##Name(); }>);   \
        else                                                                                       \
            return HookWalk(&WalkHook<+[](Component& c) { c.On##Name(); }>);                       \
    }()

    template <class T>
    static std::array<HookWalk, 3> WalksOf() {
        static_assert(int(Hook::Frame) == 0 && int(Hook::LateFrame) == 1 &&
                      int(Hook::PhysicsStep) == 2);
        if constexpr (std::is_base_of_v<Component, T>)
            return {LUM_HOOK_WALK(Frame), LUM_HOOK_WALK(LateFrame), LUM_HOOK_WALK(PhysicsStep)};
        else
            return {};
    }
#undef LUM_HOOK_WALK
};

}

// clang-format off
#define LUM_PARENS ()

// Each rescan lets a list macro take one more item: up to 86 items in a list.
#define LUM_RESCAN(...) LUM_RESCAN_16(LUM_RESCAN_16(LUM_RESCAN_16(LUM_RESCAN_16(__VA_ARGS__))))
#define LUM_RESCAN_16(...) LUM_RESCAN_4(LUM_RESCAN_4(LUM_RESCAN_4(LUM_RESCAN_4(__VA_ARGS__))))
#define LUM_RESCAN_4(...) LUM_RESCAN_1(LUM_RESCAN_1(LUM_RESCAN_1(LUM_RESCAN_1(__VA_ARGS__))))
#define LUM_RESCAN_1(...) __VA_ARGS__

#define LUM_EACH(macro, ...) __VA_OPT__(LUM_RESCAN(LUM_EACH_STEP(macro, __VA_ARGS__)))
#define LUM_EACH_STEP(macro, item, ...) macro(item) __VA_OPT__(LUM_EACH_AGAIN LUM_PARENS(macro, __VA_ARGS__))
#define LUM_EACH_AGAIN() LUM_EACH_STEP

// Up to eight sections.
#define LUM_SECTIONS(...) __VA_OPT__(LUM_SECTIONS_1(__VA_ARGS__))
#define LUM_SECTIONS_1(section, ...) LUM_SECTION_##section __VA_OPT__(LUM_SECTIONS_2(__VA_ARGS__))
#define LUM_SECTIONS_2(section, ...) LUM_SECTION_##section __VA_OPT__(LUM_SECTIONS_3(__VA_ARGS__))
#define LUM_SECTIONS_3(section, ...) LUM_SECTION_##section __VA_OPT__(LUM_SECTIONS_4(__VA_ARGS__))
#define LUM_SECTIONS_4(section, ...) LUM_SECTION_##section __VA_OPT__(LUM_SECTIONS_5(__VA_ARGS__))
#define LUM_SECTIONS_5(section, ...) LUM_SECTION_##section __VA_OPT__(LUM_SECTIONS_6(__VA_ARGS__))
#define LUM_SECTIONS_6(section, ...) LUM_SECTION_##section __VA_OPT__(LUM_SECTIONS_7(__VA_ARGS__))
#define LUM_SECTIONS_7(section, ...) LUM_SECTION_##section __VA_OPT__(LUM_SECTIONS_8(__VA_ARGS__))
#define LUM_SECTIONS_8(section) LUM_SECTION_##section

#define LUM_MEMBER(member) __builtin_offsetof(Self, member), ::Engine::FieldTypeOf<decltype(Self::member)>()
#define LUM_FIELD(member) builder.AddField(#member, LUM_MEMBER(member));
#define LUM_WATCHED(member) builder.AddWatched(#member, LUM_MEMBER(member));
#define LUM_METHOD(method) builder.AddMethod<Self, &Self::method>(#method);
#define LUM_ENUM_ENTRY(name) {#name, static_cast<int64_t>(Enum::name)},

#define LUM_SECTION_Fields(...) LUM_EACH(LUM_FIELD, __VA_ARGS__)
#define LUM_SECTION_Watched(...) LUM_EACH(LUM_WATCHED, __VA_ARGS__)
#define LUM_SECTION_Methods(...) LUM_EACH(LUM_METHOD, __VA_ARGS__)
#define LUM_SECTION_Renamed(member, name) builder.AddRenamedField(name, LUM_MEMBER(member));
#define LUM_SECTION_Base(...) builder.Inherit<Self, __VA_ARGS__>();

#define LUM_DEFINE_STATIC_TYPE(Class)                                                              \
    const ::Engine::Type& Class::StaticType() {                                                    \
        static const ::Engine::Type& type = ::Engine::TypeBuilder::Build(typeid(Class), &DescribeType); \
        return type;                                                                               \
    }

/// `Base` is the nearest base class; a class template in between may be skipped.
#define LUM_DESCRIBE(Class, Base, ...)                                                             \
    LUM_DEFINE_STATIC_TYPE(Class)                                                                  \
    void Class::DescribeType(::Engine::TypeBuilder& builder) {                                     \
        builder.Inherit<Self, Base>();                                                             \
        ::Engine::TypeAccess::SetFactory<Self>(builder);                                           \
        LUM_SECTIONS(__VA_ARGS__)                                                                  \
    }                                                                                              \
    LUM_AT_LOAD(::Engine::TypeBuilder::Register(typeid(Class), &Class::StaticType))

#define LUM_DESCRIBE_RECORD(Class, ...)                                                            \
    LUM_DEFINE_STATIC_TYPE(Class)                                                                  \
    void Class::DescribeType(::Engine::TypeBuilder& builder) { LUM_SECTIONS(__VA_ARGS__) }

#define LUM_DESCRIBE_ENUM(Name, ...)                                                               \
    [[maybe_unused]] static const bool LUM_JOIN(EnumIsRegistered, __COUNTER__) = [] {              \
        using Enum = Name;                                                                         \
        return ::Engine::EnumTable::Register(typeid(Enum), {LUM_EACH(LUM_ENUM_ENTRY, __VA_ARGS__)}); \
    }();
// clang-format on
