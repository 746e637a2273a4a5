/*
 * Carries declared fields in three directions: from parsed nodes into live memory, from memory out
 * to a Value, and from an original into its clone. A reader has two modes: content may wire
 * references and events, while JSON leaves both as they stand, since what is written for them is a
 * name or a count. Lists and maps do no typed work themselves; they walk their entries and hand
 * each to the field type of its item, key or value, so nested types recurse. Bad input ends in
 * Node's Fail, which ReadValue turns into a JsonError for callers that read JSON.
 */
#include "engine/object/field_types.h"

#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/json.h"
#include "engine/content/asset.h"
#include "engine/content/reader.h"
#include "engine/content/template.h"
#include "engine/object/record_json.h"
#include "engine/object/wired_call.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Engine {

// The definitions behind the extern template lines of the header. They need the target classes
// complete, for the dynamic_cast in Accepts and the base test in GetAssetType, hence the includes
// above. A class declared extern there without a line here leaves its field type undefined at link
// time.
template class FieldTypeFor<Ref<Animator>>;
template class FieldTypeFor<Ref<AudioClip>>;
template class FieldTypeFor<Ref<Button>>;
template class FieldTypeFor<Ref<CanvasGroup>>;
template class FieldTypeFor<Ref<Image>>;
template class FieldTypeFor<Ref<RectTransform>>;
template class FieldTypeFor<Ref<SceneObject>>;
template class FieldTypeFor<Ref<Sprite>>;
template class FieldTypeFor<Ref<Template>>;
template class FieldTypeFor<Ref<Text>>;

namespace {

// Tries the described names first and falls back to a plain number, so a described enumeration
// accepts either form.
int64_t ReadEnumName(const std::type_info& type, const Node& node) {
    const EnumTable& table = EnumTable::Of(type);
    if (const std::optional<int64_t> value = table.Parse(node.AsText(), true))
        return *value;
    // Looks just at which characters occur, so "3" and "-1" go on to AsLong, and so does empty
    // text; AsLong has the last word on whether they make a number.
    if (node.AsText().find_first_not_of("-0123456789") == std::string::npos)
        return node.AsLong();
    if (table.entries.empty())
        node.Fail(
            fmt::format("{} has no LUM_DESCRIBE_ENUM, so only numbers fit", NameOfType(type)));
    std::vector<std::string_view> names;
    for (const EnumTable::Entry& entry : table.entries)
        names.push_back(entry.name);
    // Nothing is returned after this, so the function relies on Fail not returning.
    node.Fail(fmt::format("'{}' is not one of {}", node.AsText(), fmt::join(names, ", ")));
}

/// "target->Method", "target->Method(argument)", or {call: target->Method, with: argument}.
WiredCall ReadWiredCall(const Node& node, Reader& reader, const FieldType* eventArgument) {
    // Applies to the map form alone; a misspelt key there is reported, not passed over.
    if (node.IsMap())
        node.AllowOnly({"call", "with"});
    const std::string& text = (node.IsMap() ? node.Require("call") : node).AsText();
    const size_t arrow = text.find("->");
    // The search starts at the arrow, so a bracket in the target's own text is not taken for the
    // argument's. Without an arrow it finds nothing, and the next check rejects the text.
    const size_t bracket = text.find('(', arrow);
    if (arrow == std::string::npos || (bracket != std::string::npos && !text.ends_with(')')))
        node.Fail(fmt::format("expected a call like $Object->Method(argument), not '{}'", text));
    // In "$Door->Open(fast)" the arrow is at 5 and the bracket at 11, so the name is the 4
    // characters from 7. With no bracket the count becomes huge, and substr cuts it at the end of
    // the text.
    const std::string name = text.substr(arrow + 2, bracket - (arrow + 2));

    WiredCall call;
    // The method name goes along because the receiver has to have it: the method found next is
    // used without a test for null.
    call.target = reader.ResolveReceiver(node.ScalarHere(text.substr(0, arrow)), name);
    call.method = call.target->GetType().FindMethod(name);
    std::optional<Node> argument;
    // `with` wins over an argument in brackets. Empty brackets count as no argument: in
    // "$Door->Open()" the bracket is at 11 and the size is 13, so 13 < 13 fails. With "(fast)" the
    // size is 17 and 17 - 11 - 2 leaves the 4 characters between the brackets.
    if (const Node* with = node.IsMap() ? node.Find("with") : nullptr)
        argument = *with;
    else if (bracket != std::string::npos && bracket + 2 < text.size())
        argument = node.ScalarHere(text.substr(bracket + 1, text.size() - bracket - 2));

    if (argument && !call.method->parameter)
        node.Fail(fmt::format("{} takes no argument", name));
    // A call without an argument of its own is accepted when the event supplies one.
    if (!argument && call.method->parameter && !eventArgument)
        node.Fail(fmt::format("{} needs an argument", name));
    if (argument)
        call.fixed = Argument::Read(*call.method->parameter, *argument, reader);
    return call;
}

}

// Lets the templates in the header test a node without calling its members there.
bool Detail::IsNull(const Node& node) {
    return node.IsNull();
}

// A list is combined bit by bit: names worth 1 and 4 give 5, and an empty list gives 0. `current`
// matters just for a null in JSON, which keeps the value the field had.
int64_t Detail::ReadEnum(const std::type_info& type, int64_t current, const Node& node,
                         Reader& reader) {
    if (node.IsNull() && reader.IsJson())
        return current;
    if (!node.IsList())
        return ReadEnumName(type, node);
    int64_t flags = 0;
    for (const Node& flag : node)
        flags |= ReadEnumName(type, flag);
    return flags;
}

void Detail::ReadRecord(const Type& type, void* record, const Node& node, Reader& reader) {
    reader.ReadFields(node, type, record);
}

// The deleter keeps the knowledge of the real type that the void pointer has lost, so the right
// destructor still runs.
std::shared_ptr<void> Detail::Own(void* value, void (*deleter)(void*)) {
    return {value, deleter};
}

bool RefFieldType::IsReference() const {
    return true;
}

// Passes itself to the reader, which can ask it for the target class and what it accepts. The cast
// treats any Ref<T> as its RefBase, so that base has to lie at the address of the field.
void RefFieldType::Read(void* field, const Node& node, Reader& reader) const {
    if (!reader.IsJson())
        static_cast<RefBase*>(field)->m_Target = reader.Resolve(node, *this).GetObjectId();
}

// A component is written as the path of the object it sits on, and a target of another kind as its
// type's name. A target that can no longer be found gives an empty Value, like a reference that
// was never set.
Value RefFieldType::Write(const void* field, JsonStyle) const {
    const Tracked* target = static_cast<const RefBase*>(field)->m_Target.Find();
    if (auto* object = dynamic_cast<const SceneObject*>(target))
        return object->GetPath();
    if (auto* component = dynamic_cast<const Component*>(target))
        return component->GetObject()->GetPath();
    if (auto* asset = dynamic_cast<const Asset*>(target))
        return asset->GetName();
    return target ? Value(NameOfType(typeid(*target))) : Value();
}

void RefFieldType::Copy(void* to, const void* from, const CloneMap& clones) const {
    static_cast<RefBase*>(to)->m_Target = clones.Remap(static_cast<const RefBase*>(from)->m_Target);
}

// A bare RefBase serves for whichever Ref<T> was asked for, which holds as long as Ref<T> adds no
// data of its own.
std::shared_ptr<void> RefFieldType::Create() const {
    return std::make_shared<RefBase>();
}

void EventFieldType::Read(void* field, const Node& node, Reader& reader) const {
    if (reader.IsJson())
        return;
    auto wired = std::make_shared<WiredCalls>();
    // Set before the loop, because each call is checked against it.
    wired->eventArgument = GetArgumentType();
    for (const Node* call : node.OneOrMany())
        wired->calls.push_back(ReadWiredCall(*call, reader, wired->eventArgument));
    // Swapped in after all calls have been read, so a call that fails leaves the earlier wiring
    // whole. The new calls replace the old ones; they are not added to them.
    static_cast<EventBase*>(field)->m_Wired = std::move(wired);
}

Value EventFieldType::Write(const void* field, JsonStyle) const {
    return int32_t(static_cast<const EventBase*>(field)->GetWiredCount());
}

void EventFieldType::Copy(void* to, const void* from, const CloneMap& clones) const {
    const std::shared_ptr<const WiredCalls>& original =
        static_cast<const EventBase*>(from)->m_Wired;
    if (!original)
        return;
    // The wiring is shared and const, so the clone needs its own copy before targets change;
    // otherwise the original would start calling the clone's objects. Fixed arguments are cloned
    // too, since they may hold references.
    auto wired = std::make_shared<WiredCalls>(*original);
    for (WiredCall& call : wired->calls) {
        call.target = Ref<Object>::FromId(clones.Remap(call.target.GetObjectId()));
        call.fixed = call.fixed.Cloned(clones);
    }
    static_cast<EventBase*>(to)->m_Wired = std::move(wired);
}

std::shared_ptr<void> EventFieldType::Create() const {
    return std::make_shared<EventBase>();
}

void ListFieldType::Read(void* field, const Node& node, Reader& reader) const {
    // Content may give one value where a list is meant, through OneOrMany; JSON has to give a list
    // or null.
    if (reader.IsJson() && !node.IsList() && !node.IsNull())
        node.Fail("expected a list");
    const std::vector<const Node*> items = node.OneOrMany();
    Reset(field, items.size());
    // Matters for lists of fixed length, as the others now have exactly the asked count. An array
    // of 3 given 2 values fails in content; in JSON the third stays default, and a fourth value
    // would be ignored.
    if (!reader.IsJson() && items.size() != GetCount(field))
        node.Fail(fmt::format("expected {} values", GetCount(field)));
    for (size_t i = 0; i < std::min(items.size(), GetCount(field)); ++i)
        GetItemType().Read(GetItem(field, i), *items[i], reader);
}

Value ListFieldType::Write(const void* field, JsonStyle style) const {
    ValueList list;
    for (size_t i = 0; i < GetCount(field); ++i)
        list.push_back(GetItemType().Write(GetItem(field, i), style));
    return list;
}

void ListFieldType::Copy(void* to, const void* from, const CloneMap& clones) const {
    const size_t count = GetCount(from);
    // Drops what `to` held, so `to` and `from` must be different lists.
    Reset(to, count);
    for (size_t i = 0; i < count; ++i)
        GetItemType().Copy(GetItem(to, i), GetItem(from, i), clones);
}

void MapFieldType::Read(void* field, const Node& node, Reader& reader) const {
    if (!node.IsMap() && !node.IsNull())
        node.Fail("expected a map, like {key: value}");
    Clear(field);
    for (const Node& entry : node) {
        // The key's text is read through the key's own field type into a temporary, which Insert
        // then looks up. The value is read straight into its slot before the next insertion, so no
        // slot address has to outlast one.
        const Argument key = Argument::Read(GetKeyType(), entry.ScalarHere(entry.GetKey()), reader);
        GetValueType().Read(Insert(field, key.GetData()), entry, reader);
    }
}

Value MapFieldType::Write(const void* field, JsonStyle style) const {
    ValueMap map;
    // Keys become text, so two keys that write alike end in one entry, the later one.
    for (const auto& [key, value] : GetEntries(field))
        map[GetKeyType().Write(key, style).ToString()] = GetValueType().Write(value, style);
    return map;
}

void MapFieldType::Copy(void* to, const void* from, const CloneMap& clones) const {
    Clear(to);
    for (const auto& [key, value] : GetEntries(from)) {
        // Borrow wraps the original key without owning it, and Cloned makes the copy in which
        // references are remapped. The original stays untouched, as the entries point into it.
        const Argument copiedKey = Argument::Borrow(&GetKeyType(), key).Cloned(clones);
        GetValueType().Copy(Insert(to, copiedKey.GetData()), value, clones);
    }
}

std::string Detail::WriteJson(const FieldType& type, const void* value, JsonStyle style,
                              bool pretty) {
    return Json::Write(type.Write(value, style), pretty);
}

void Detail::ReadJson(const FieldType& type, void* value, std::string_view json) {
    ReadValue(type, value, Json::Parse(json));
}

// Reads in place, with no way back: a list that fails at its third item keeps the first two
// already read. Errors from Json::Parse arise before this and pass through ReadJson unchanged.
void Detail::ReadValue(const FieldType& type, void* value, const Value& source) {
    Reader reader(Reader::Source::Json);
    try {
        type.Read(value, Node::FromValue(source), reader);
    } catch (const ContentError& error) {
        throw JsonError(error.what());
    }
}

}
