#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Engine {

class ListFieldType;

/// What a name in a clip points at: "Body/Arm.rotation" is the member "rotation" of an object, and
/// "Label/Text.color" the member "color" of a component.
struct ClipTarget {
    Ref<SceneObject> object;
    /// None when the object itself is meant.
    Ref<Component> component;
    std::string_view member;

    /// The ways in which `name` can be read below `root`, components first.
    static std::vector<ClipTarget> Find(SceneObject& root, std::string_view name);
    /// Each step is "..", a child, or failing that the first descendant of that name.
    static Ref<SceneObject> FindObject(SceneObject& root, std::string_view path);
};

/// One thing that a clip can change: an object's pose or active flag, or a declared field.
class AnimatedProperty {
public:
    static std::optional<AnimatedProperty> Find(SceneObject& root, std::string_view name);

    bool IsAlive() const { return m_Object && (!m_FieldType || Address()); }
    bool IsSameAs(const AnimatedProperty& other) const;
    bool IsAngles() const { return m_Kind == Kind::Rotation; }

    /// One bit for each of its numbers; none when it is not made of numbers.
    unsigned GetChannels() const { return (1 << m_ChannelCount) - 1; }
    Vector4 ReadNumbers() const;
    void WriteNumbers(Vector4 numbers);

    // For a field that is not made of numbers.
    std::shared_ptr<void> Parse(const Node& value) const;
    std::shared_ptr<void> ReadValue() const;
    void WriteValue(const void* value) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Floats, Bytes, Whole, Flag, Other };

    /// A field of a record, or an item of a list.
    struct Step {
        size_t offsetOrIndex = 0;
        const ListFieldType* list = nullptr;

        bool operator==(const Step&) const = default;
    };

    bool BindToObject(std::string_view member);
    bool BindToField(std::string_view members);
    void ClassifyField();
    void* Address() const;
    void WriteToObject(Vector4 numbers);
    void WriteToField(Vector4 numbers) const;

    Kind m_Kind = Kind::Other;
    int m_ChannelCount = 0;
    Ref<SceneObject> m_Object;
    Ref<Component> m_Component;
    std::vector<Step> m_Steps;
    const FieldType* m_FieldType = nullptr;
    /// A rotation has many sets of angles. While it stays as written, the written set is kept.
    std::optional<Quaternion> m_WrittenRotation;
    Vector3 m_WrittenAngles;
};

}
