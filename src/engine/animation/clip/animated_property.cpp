/*
 * Turns a name from a clip into something that can be read and written: an object's own pose or
 * active flag, or a field inside a component. ClipTarget::Find lists the possible readings of a
 * name, and the first one that binds wins. Binding to a field records a chain of offsets and list
 * indices, which is walked again at each access because lists can change in between. Values made
 * of numbers then pass through ReadNumbers and WriteNumbers as a Vector4, and other fields through
 * Parse, ReadValue and WriteValue as a copy of the field's own type.
 */
#include "engine/animation/clip/animated_property.h"

#include "engine/base/math/color.h"
#include "engine/content/reader.h"
#include "engine/object/describe.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

namespace {

/// Cuts off the text up to the next `separator`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // The extra character is the separator. The last piece has none, so the minimum keeps the cut
    // inside the text: "a/b" yields "a" and leaves "b", which then yields "b" and leaves nothing.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

// The whole text must be a number: "2" gives 2, while "", "2x", "-1" and a value too large for
// size_t give nothing.
std::optional<size_t> ParseIndex(std::string_view text) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), index);
    return error == std::errc() && end == text.end() ? std::optional(index) : std::nullopt;
}

/// "Type", or "Type#2" for the second one.
Ref<Component> FindComponentNamed(const SceneObject& object, std::string_view name) {
    const Type* type = Type::Find(TakeUntil(name, '#'));
    // With no '#' the rest is empty and counts as 1. For "Type#2" the ordinal drops to 1 at the
    // first match and to 0 at the second, which is returned.
    size_t ordinal = ParseIndex(name).value_or(1);
    for (Component* component : object.ComponentsInPlace()) {
        if (type && component->GetType().IsA(*type) && --ordinal == 0) {
            return component;
        }
    }
    return {};
}

template <class T>
bool HaveSameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}

// An empty path is `root` itself, and empty or "." steps stay where they are, so the trailing
// slash that Find passes does no harm. A step that leads nowhere makes the object null, which ends
// the walk.
Ref<SceneObject> ClipTarget::FindObject(SceneObject& root, std::string_view path) {
    Ref<SceneObject> object = &root;
    while (object && !path.empty()) {
        const std::string_view step = TakeUntil(path, '/');
        if (step == "..") {
            object = object->GetParent();
        } else if (step != "." && !step.empty()) {
            const Ref<SceneObject> child = object->FindChild(step);
            object = child ? child : object->FindDescendant(step);
        }
    }
    return object;
}

// The members are views into `name`, so its text must outlive the targets.
std::vector<ClipTarget> ClipTarget::Find(SceneObject& root, std::string_view name) {
    // Without a slash, rfind gives npos and adding 1 wraps round to 0, so the parent path is empty
    // and means `root`. For "Body/Arm.rotation" it is 5, which splits off "Body/".
    const size_t last = name.rfind('/') + 1;
    const Ref<SceneObject> parent = FindObject(root, name.substr(0, last));
    name.remove_prefix(last);
    if (!parent) {
        return {};
    }
    if (name.find('.') == name.npos) {
        return {{parent, {}, name}};
    }
    // Both a type's name and a chain of fields may hold dots, so every dot is tried.
    std::vector<ClipTarget> targets;
    // "A.B.c" is tried as component "A" with member "B.c", then as component "A.B" with member
    // "c".
    for (size_t dot = name.find('.'); dot != name.npos; dot = name.find('.', dot + 1)) {
        if (const Ref<Component> component = FindComponentNamed(*parent, name.substr(0, dot))) {
            targets.push_back({parent, component, name.substr(dot + 1)});
        }
    }
    // The last reading takes the text before the final dot as an object below the parent:
    // "Arm.rotation" looks for "Arm". Coming last, it loses to a component that binds.
    if (const Ref<SceneObject> child = FindObject(*parent, name.substr(0, name.rfind('.')))) {
        targets.push_back({child, {}, name.substr(name.rfind('.') + 1)});
    }
    return targets;
}

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& root, std::string_view name) {
    for (const ClipTarget& target : ClipTarget::Find(root, name)) {
        // Each reading gets a fresh property, because a failed BindToField leaves the steps it has
        // already taken behind.
        AnimatedProperty property;
        property.m_Object = target.object;
        property.m_Component = target.component;
        if (target.component ? property.BindToField(target.member)
                             : property.BindToObject(target.member)) {
            return property;
        }
    }
    return std::nullopt;
}

// m_FieldType stays null here. IsAlive and WriteNumbers tell an object's own member from a field
// by that.
bool AnimatedProperty::BindToObject(std::string_view member) {
    constexpr std::pair<std::string_view, Kind> Members[] = {{"position", Kind::Position},
                                                             {"rotation", Kind::Rotation},
                                                             {"scale", Kind::Scale},
                                                             {"active", Kind::Active}};
    for (const auto& [name, kind] : Members) {
        if (name == member) {
            m_Kind = kind;
            m_ChannelCount = kind == Kind::Active ? 1 : 3;
            return true;
        }
    }
    return false;
}

// Follows a dotted chain such as "points.2.x": the offset of a field, item 2 of a list, then a
// field of that item. `record` is null while the current value has no named fields. On the first
// pass m_FieldType is null and so is `list`, so a chain has to begin with a field.
bool AnimatedProperty::BindToField(std::string_view members) {
    const Type* record = &m_Component->GetType();
    while (!members.empty()) {
        const std::string_view name = TakeUntil(members, '.');
        const Field* field = record ? record->FindField(name) : nullptr;
        const auto* list = dynamic_cast<const ListFieldType*>(m_FieldType);
        if (field) {
            m_Steps.push_back({field->offset});
            m_FieldType = field->type;
        } else if (const std::optional<size_t> index = ParseIndex(name); list && index) {
            m_Steps.push_back({*index, list});
            m_FieldType = &list->GetItemType();
        } else {
            return false;
        }
        record = m_FieldType->GetRecordType();
    }
    ClassifyField();
    // Empty text never enters the loop, which leaves the type null and makes the binding fail.
    return m_FieldType != nullptr;
}

// Types are matched by address. One that is not in the table keeps Kind::Other and 0 channels, so
// GetChannels gives (1 << 0) - 1 = 0 and marks it as not made of numbers. Kind::Floats is copied
// with memcpy, so a type listed that way must begin with that many floats in a row.
void AnimatedProperty::ClassifyField() {
    const std::tuple<const FieldType*, Kind, int> numeric[] = {
        {&FieldTypeOf<float>(), Kind::Floats, 1},   {&FieldTypeOf<Vector2>(), Kind::Floats, 2},
        {&FieldTypeOf<Vector3>(), Kind::Floats, 3}, {&FieldTypeOf<Vector4>(), Kind::Floats, 4},
        {&FieldTypeOf<Color>(), Kind::Floats, 4},   {&FieldTypeOf<Rect>(), Kind::Floats, 4},
        {&FieldTypeOf<Color32>(), Kind::Bytes, 4},  {&FieldTypeOf<int>(), Kind::Whole, 1},
        {&FieldTypeOf<bool>(), Kind::Flag, 1}};
    for (const auto& [type, kind, count] : numeric) {
        if (type == m_FieldType) {
            m_Kind = kind;
            m_ChannelCount = count;
        }
    }
}

// The name plays no part, so two spellings that lead to the same field are equal. The written
// rotation is left out too, as it does not say what the property points at.
bool AnimatedProperty::IsSameAs(const AnimatedProperty& other) const {
    return m_Kind == other.m_Kind && m_Object == other.m_Object &&
           m_Component == other.m_Component && m_FieldType == other.m_FieldType &&
           m_Steps == other.m_Steps;
}

/// Null once the component is gone, or while a list is too short.
void* AnimatedProperty::Address() const {
    void* address = m_Component ? AddressOf(*m_Component) : nullptr;
    for (const Step& step : m_Steps) {
        // The index is checked at every list step, before the item is asked for, since the list
        // may have shrunk since binding.
        if (!address || (step.list && step.offsetOrIndex >= step.list->GetCount(address))) {
            return nullptr;
        }
        address = step.list ? step.list->GetItem(address, step.offsetOrIndex)
                            : static_cast<char*>(address) + step.offsetOrIndex;
    }
    return address;
}

// IsAlive() must hold, because the object is dereferenced and the field cases use Address() as it
// comes.
Vector4 AnimatedProperty::ReadNumbers() const {
    switch (m_Kind) {
    case Kind::Position: {
        const Vector3 local = m_Object->GetLocalPosition();
        const Ref<RectTransform> rect = m_Object->GetRect();
        return {rect ? rect->GetAnchoredPosition().WithZ(local.z) : local, 0};
    }
    case Kind::Rotation: {
        const Quaternion rotation = m_Object->GetLocalRotation();
        // A written angle of 360 is read back as 360, not as whichever equal set ToEuler picks.
        // Once something else turns the object, the bits differ and the real rotation counts
        // again.
        const bool isAsWritten = m_WrittenRotation && HaveSameBits(*m_WrittenRotation, rotation);
        return {isAsWritten ? m_WrittenAngles : rotation.ToEuler(), 0};
    }
    case Kind::Scale:
        return {m_Object->GetLocalScale(), 0};
    case Kind::Active:
        return {float(m_Object->IsActiveSelf()), 0, 0, 0};
    case Kind::Floats: {
        Vector4 numbers;
        std::memcpy(&numbers, Address(), m_ChannelCount * sizeof(float));
        return numbers;
    }
    case Kind::Bytes:
        return Color(*static_cast<Color32*>(Address())).ToVector();
    case Kind::Whole:
        return {float(*static_cast<int*>(Address())), 0, 0, 0};
    case Kind::Flag:
        return {float(*static_cast<bool*>(Address())), 0, 0, 0};
    case Kind::Other:
        break;
    }
    return {};
}

void AnimatedProperty::WriteNumbers(Vector4 numbers) {
    // Rounding comes before the comparison below, so that it is made with what would be stored:
    // 2.4 over a stored 2 becomes 2 and writes nothing. A flag is on from 0.5 upwards.
    if (m_Kind == Kind::Active || m_Kind == Kind::Flag || m_Kind == Kind::Whole) {
        numbers.x = m_Kind == Kind::Whole ? Math::Round(numbers.x) : float(numbers.x >= 0.5f);
    }
    // A held pose must not make canvases and colliders rebuild in every frame.
    if (HaveSameBits(numbers, ReadNumbers())) {
        return;
    }
    if (m_FieldType) {
        WriteToField(numbers);
    } else {
        WriteToObject(numbers);
    }
}

void AnimatedProperty::WriteToObject(Vector4 numbers) {
    if (m_Kind == Kind::Active) {
        m_Object->SetActive(numbers.x != 0);
    } else if (m_Kind == Kind::Scale) {
        m_Object->SetLocalScale(numbers.XYZ());
    } else if (m_Kind == Kind::Rotation) {
        m_Object->SetLocalEulerAngles(m_WrittenAngles = numbers.XYZ());
        // Read back from the object, so that ReadNumbers later compares with exactly what the
        // object reports.
        m_WrittenRotation = m_Object->GetLocalRotation();
    } else if (const Ref<RectTransform> rect = m_Object->GetRect()) {
        // The z goes first, because SetLocalPosition also carries the old x and y along; the
        // anchored position then sets those two.
        if (const Vector3 local = m_Object->GetLocalPosition(); local.z != numbers.z) {
            m_Object->SetLocalPosition(local.WithZ(numbers.z));
        }
        rect->SetAnchoredPosition(numbers.XY());
    } else {
        m_Object->SetLocalPosition(numbers.XYZ());
    }
}

void AnimatedProperty::WriteToField(Vector4 numbers) const {
    if (m_Kind == Kind::Floats) {
        std::memcpy(Address(), &numbers, m_ChannelCount * sizeof(float));
    } else if (m_Kind == Kind::Bytes) {
        *static_cast<Color32*>(Address()) = Color(numbers.x, numbers.y, numbers.z, numbers.w);
    } else if (m_Kind == Kind::Whole) {
        *static_cast<int*>(Address()) = Math::RoundToInt(numbers.x);
    } else {
        *static_cast<bool*>(Address()) = numbers.x != 0;
    }
    // The value was written straight into the component's memory, so the component has to be told
    // afterwards.
    m_Component->NotifyFieldsChanged();
}

// Builds a separate value and leaves the component alone until WriteValue. It does not use
// Address(), so it works even while a list is too short.
std::shared_ptr<void> AnimatedProperty::Parse(const Node& value) const {
    const FileScope scope{m_Object->GetRoot()};
    Reader reader(scope, m_Object);
    std::shared_ptr<void> parsed = m_FieldType->Create();
    m_FieldType->Read(parsed.get(), value, reader);
    return parsed;
}

// A copy, so that it survives later writes to the field. Unlike Parse, it needs a live address.
std::shared_ptr<void> AnimatedProperty::ReadValue() const {
    std::shared_ptr<void> copy = m_FieldType->Create();
    m_FieldType->Copy(copy.get(), Address(), {});
    return copy;
}

// `value` must be of this field's type, such as a result of Parse or ReadValue, since a void
// pointer cannot be checked. Unlike WriteNumbers, this copies and notifies even when nothing
// differs.
void AnimatedProperty::WriteValue(const void* value) const {
    m_FieldType->Copy(Address(), value, {});
    m_Component->NotifyFieldsChanged();
}

}
