/*
 * Reads a recipe's bones into two lists that run side by side, bones and joints, and spreads a
 * vertex's weight over the bones of a chain. Read comes first, since chains are looked up by name
 * in what it has stored. A chain is handed out as a number, which Mirrored and Weigh later turn
 * back into its bones.
 */
#include "engine/render/mesh/recipe/recipe_skeleton.h"

#include "engine/render/mesh/recipe/recipe_values.h"

namespace Engine::Recipe {

namespace {

/// How far to each side of a joint two bones share a vertex, as a share of the first one's length.
constexpr float BlendReach = 0.35f;

std::string OtherSide(std::string name) {
    using Words = std::pair<std::string_view, std::string_view>;
    // Returns at the first word found, so that a name turned from "Left" to "Right" is not turned
    // back by the second pair.
    for (const auto& [from, to] : {Words("Left", "Right"), Words("Right", "Left")}) {
        if (const size_t at = name.find(from); at != std::string::npos)
            return name.replace(at, from.size(), to);
    }
    return name;
}

}

void Skeleton::Read(const Node& bones) {
    if (!bones.IsMap())
        bones.Fail("expected a map from bone names to their places");
    for (const Node& bone : bones) {
        int parent = -1;
        if (bone.IsMap()) {
            bone.AllowOnly({"at", "parent"});
            const Node* parentName = bone.Find("parent");
            // The bone itself is not in the list yet, so a parent has a lower index than its
            // children and no bone can be its own ancestor.
            if (parentName && (parent = Find(parentName->AsText())) < 0)
                parentName->Fail(
                    fmt::format("no bone '{}' comes before this one", parentName->AsText()));
        }
        m_Bones.push_back({bone.GetKey(), parent});
        m_Joints.push_back(Point(bone.IsMap() ? bone.Require("at") : bone));
    }
}

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Bones, name, &MeshBone::name);
    return found == m_Bones.end() ? -1 : found - m_Bones.begin();
}

// Equal chains share a number; the same bones in another order make a new one.
int Skeleton::Number(const std::vector<int>& chain) {
    const int number = std::ranges::find(m_Chains, chain) - m_Chains.begin();
    if (number == std::ssize(m_Chains))
        m_Chains.push_back(chain);
    return number;
}

int Skeleton::ChainOf(const Node& names) {
    std::vector<int> chain;
    for (const Node* name : names.OneOrMany()) {
        chain.push_back(Find(name->AsText()));
        if (chain.back() < 0)
            name->Fail(fmt::format("unknown bone '{}'", name->AsText()));
    }
    if (chain.empty() || chain.size() > BoneWeight().indices.size())
        names.Fail("expected one to four bones");
    return Number(chain);
}

int Skeleton::Mirrored(int chain) {
    if (chain < 0)
        return chain;
    std::vector<int> mirrored = m_Chains[chain];
    for (int& bone : mirrored) {
        // A bone without a counterpart stays in the chain as it is.
        if (const int other = Find(OtherSide(m_Bones[bone].name)); other >= 0)
            bone = other;
    }
    return Number(mirrored);
}

BoneWeight Skeleton::Weigh(int chain, Vector3 point) const {
    BoneWeight weight{.weights = {1}};
    if (chain < 0)
        return weight;
    const std::vector<int>& bones = m_Chains[chain];
    // Slots past the chain's end then hold a valid bone, at weight 0.
    weight.indices.fill(bones.front());
    for (size_t i = 1; i < bones.size(); ++i) {
        const Vector3 joint = m_Joints[bones[i]], limb = joint - m_Joints[bones[i - 1]];
        const float past =
            Vector3::Dot(point - joint, limb) / std::max(limb.SquaredLength(), 1e-8f);
        weight.indices[i] = bones[i];
        // Weight is moved from the bone before, not added, so the sum stays 1. At the joint `past`
        // is 0 and half moves over; 0.35 limb lengths beyond it, 0.35 / 0.7 + 0.5 = 1 moves it
        // all.
        weight.weights[i] =
            weight.weights[i - 1] * Math::SmoothStep(0, 1, past / (2 * BlendReach) + 0.5f);
        weight.weights[i - 1] -= weight.weights[i];
    }
    return weight;
}

void Skeleton::WriteInto(MeshData& mesh) const {
    mesh.bones = m_Bones;
    for (const Vector3& joint : m_Joints)
        mesh.bindPoses.push_back(Matrix4::Translate(-joint));
}

}
