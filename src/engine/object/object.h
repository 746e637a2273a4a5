#pragma once

#include "engine/object/ref.h"

namespace Engine {

class Type;
class TypeBuilder;
struct TypeAccess;

/// Goes last in a scene object, component or asset class; `LUM_DESCRIBE` in the .cpp completes it.
#define LUM_TYPE(Class)                                                                            \
public:                                                                                            \
    using Self = Class;                                                                            \
    static const ::Engine::Type& StaticType();                                                     \
    const ::Engine::Type& GetType() const override {                                               \
        return StaticType();                                                                       \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    static void DescribeType(::Engine::TypeBuilder& builder);                                      \
    friend struct ::Engine::TypeAccess;

/// Goes last in a plain record; `LUM_DESCRIBE_RECORD` in the .cpp completes it.
#define LUM_RECORD(Class)                                                                          \
public:                                                                                            \
    using Self = Class;                                                                            \
    static const ::Engine::Type& StaticType();                                                     \
    static void DescribeType(::Engine::TypeBuilder& builder);

/// The base of scene objects, components and assets: things that the engine owns and destroys.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    using Self = Object;
    static const Type& StaticType();
    virtual const Type& GetType() const;

    /// Whether it will be destroyed at the end of this frame.
    bool IsDoomed() const { return m_IsDoomed; }

    /// To be called after writing declared fields through the type table.
    virtual void NotifyFieldsChanged();

    /// Adds to `into` the assets that it holds outside its declared fields, as a sprite its picture
    /// or a sound source what it plays once, so that what the content gave stays while it is used.
    virtual void AddHeld(std::vector<ObjectId>& into) const;

protected:
    /// Runs inside `Destroy`.
    virtual void BeginDestruction();
    /// Runs the last hooks and then calls `Bury`.
    virtual void FinishDestruction();
    /// Turns references false now, and frees the memory at the end of the frame.
    void Bury();

    bool m_IsDoomed = false;

private:
    bool m_DestructionBegun = false;
    bool m_DestructionFinishing = false;

    static void DescribeType(TypeBuilder& builder);
    friend class Graveyard;
    friend class Lifecycle;
};

/// Destroys at the end of the frame, or `delay` seconds of game time later. From this call on the
/// object is doomed: it gets no more frames, routines or messages, and its own disable hooks run
/// now, but references to it hold until the frame ends. None is ignored.
void Destroy(Ref<Object> object, float delay = 0);

/// Runs the destroy hooks and turns references false inside the call.
void DestroyNow(Ref<Object> object);

/// Destroys `object` once `owner` is gone: for assets that a component makes at run time.
void DestroyWith(const RefBase& owner, Ref<Object> object);

/// Where destroyed things wait. The frame loop empties it.
class Graveyard {
public:
    static void Doom(Object& object);
    static void Finish(Object& object);
    static void FinishDoomed();
    static void FreeMemory();
};

}
