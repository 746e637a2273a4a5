/*
 * Keeps trees of objects as content describes them and makes copies of them. Loading a tree only
 * records its node; the first `GetHolder` has a `TreeBuilder` make the objects, and later calls
 * return the same holder. The `Instantiate` functions end in the one in `Detail`, which clones
 * through `Cloner` and gives an id that the caller turns into a reference. `AllTrees` and
 * `TextTrees` are shared by all trees and grow in `Read`.
 */
#include "engine/content/template.h"

#include "engine/content/assets.h"
#include "engine/content/holding.h"
#include "engine/content/tree_builder.h"
#include "engine/content/yaml.h"
#include "engine/object/describe.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scenes.h"

LUM_DESCRIBE(Engine::TreeAsset, Engine::Asset)
LUM_DESCRIBE(Engine::Template, Engine::TreeAsset)
LUM_DESCRIBE(Engine::SceneFile, Engine::TreeAsset)
LUM_ASSET_FILES(Engine::Template, ".template.yaml")
LUM_ASSET_FILES(Engine::SceneFile, ".scene.yaml")

namespace Engine {
namespace {

std::vector<Ref<TreeAsset>> AllTrees;
/// Those of them written in text that code parsed.
std::vector<Ref<TreeAsset>> TextTrees;

/// The file name that the nodes of text which `Template::Parse` reads give.
constexpr std::string_view ParsedText = "text";

}

Template::~Template() = default;

// With one root, the file's own keys describe that object, and `GetRoot` finds it as child 0 of
// the holder.
bool Template::HasManyRoots() const {
    return false;
}

SceneFile::~SceneFile() = default;

bool SceneFile::HasManyRoots() const {
    return true;
}

// A tree that was destroyed after the last `Read` is still in the list as a null reference.
const std::vector<Ref<TreeAsset>>& TreeAsset::GetAll() {
    return AllTrees;
}

void TreeAsset::Read(const Node& node, Reader&) {
    // Those that have gone, whose content may be read again, leave the list.
    std::erase_if(AllTrees, [](const Ref<TreeAsset>& tree) { return !tree; });
    AllTrees.push_back(this);
    std::erase_if(TextTrees, [](const Ref<TreeAsset>& tree) { return !tree; });
    // `Where` gives a place such as `text:3` for a node of parsed text.
    if (GetAddress().empty() && node.Where().starts_with(fmt::format("{}:", ParsedText)))
        TextTrees.push_back(this);
    if (GetAddress().empty())
        m_OwnSource = node;
    m_Source = GetAddress().empty() ? &m_OwnSource : &node;
}

SceneObject& TreeAsset::GetHolder() {
    if (m_Holder)
        return *m_Holder;
    // What the tree refers to belongs to it.
    const Detail::ReadingFor reading(*this);
    TreeBuilder builder;
    // Kept before the tree is built, so that a reference back to this tree finds the holder
    // instead of starting to build again without end.
    m_Holder = builder.GetHolder();
    const Node& source = m_Source ? *m_Source : m_OwnSource;
    if (HasManyRoots())
        builder.AddScene(source);
    else
        builder.AddTemplate(source, GetName());
    // Fields come after all objects exist, since a reference may name an object that stands later
    // in the file.
    builder.ReadFields();
    Detail::NoteTree(*this, *m_Holder);
    return *m_Holder;
}

void TreeAsset::FinishDestruction() {
    DestroyNow(m_Holder);
    Asset::FinishDestruction();
}

Ref<Template> Template::Parse(std::string_view yaml) {
    return Assets::ReadInPlace(StaticType(), Yaml::Parse(yaml, std::string(ParsedText)))
        .As<Template>();
}

bool Detail::IsWrittenInText(const TreeAsset& tree) {
    return std::ranges::any_of(TextTrees,
                               [&](const Ref<TreeAsset>& each) { return each.Get() == &tree; });
}

// `wanted` is the id of something in the original, and the id given back is that of its
// counterpart in the copy: a component's id yields the copied component, the root's own id the
// copied root. Without a parent the copy goes under the holder of the active scene.
ObjectId Detail::Instantiate(Ref<SceneObject> original, ObjectId wanted, Ref<SceneObject> parent,
                             const Vector3* position, Quaternion rotation) {
    const Cloner::Pose pose{position ? *position : Vector3(), rotation};
    return Cloner::Clone(*original, parent ? *parent : Scenes::GetActive()->GetHolder(),
                         position ? &pose : nullptr, wanted);
}

void Detail::ThrowLacksComponent(const SceneObject& root, const std::type_info& type) {
    throw std::logic_error(
        fmt::format("The template '{}' has no {} on its root.", root.GetName(), NameOfType(type)));
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return Ref<SceneObject>::FromId(
        Detail::Instantiate(original, original.GetObjectId(), parent, nullptr, {}));
}

Ref<SceneObject> Instantiate(Ref<Template> original, Ref<SceneObject> parent) {
    return Instantiate(original->GetRoot(), parent);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 worldPosition,
                             Quaternion worldRotation, Ref<SceneObject> parent) {
    return Ref<SceneObject>::FromId(Detail::Instantiate(original, original.GetObjectId(), parent,
                                                        &worldPosition, worldRotation));
}

Ref<SceneObject> Instantiate(Ref<Template> original, Vector3 worldPosition,
                             Quaternion worldRotation, Ref<SceneObject> parent) {
    return Instantiate(original->GetRoot(), worldPosition, worldRotation, parent);
}

}
