#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/parts/textured_components.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/signed_in_test.h"

using namespace Avatar;

namespace {

/// Where players look at an avatar from: in front and from the front corners, a little above, as
/// the island's camera does.
const Vector3 Views[] = {Vector3{0, 0.35f, 1}.Normalized(), Vector3{0.7f, 0.35f, 0.7f}.Normalized(),
                         Vector3{-0.7f, 0.35f, 0.7f}.Normalized()};
/// The share of a hat that may lie behind the hair, where curls or buns tuck round its band.
constexpr float MostHidden = 0.55f;

/// How far along the ray the triangle lies, if it is crossed.
std::optional<float> Cross(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(ray.direction, ac);
    const float det = Vector3::Dot(ab, p);
    if (std::abs(det) < 1e-9f)
        return std::nullopt;
    const Vector3 s = ray.origin - a;
    const float u = Vector3::Dot(s, p) / det;
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(ray.direction, q) / det;
    if (u < 0 || v < 0 || u + v > 1)
        return std::nullopt;
    const float t = Vector3::Dot(ac, q) / det;
    return t > 0 ? std::optional(t) : std::nullopt;
}

bool IsBehind(const Ray& sight, const MeshData& hair, const std::vector<uint32_t>& triangles) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (Cross(sight, hair.positions[triangles[i]], hair.positions[triangles[i + 1]],
                  hair.positions[triangles[i + 2]]))
            return true;
    }
    return false;
}

/// The share of the hat's sides that face a player that the hair hides from them.
float HiddenShare(const Mesh& hat, const Mesh& hair) {
    const std::vector<uint32_t> triangles = hair.GetData().GetTriangles();
    const MeshData& data = hat.GetData();
    int facing = 0;
    int hidden = 0;
    for (const Vector3 view : Views) {
        for (size_t i = 0; i < data.positions.size(); ++i) {
            if (Vector3::Dot(data.normals[i], view) <= 0)
                continue;
            ++facing;
            // From just off the surface, so that the hat does not hide itself.
            hidden +=
                IsBehind({data.positions[i] + view * 0.002f, view}, hair.GetData(), triangles);
        }
    }
    return static_cast<float>(hidden) / static_cast<float>(std::max(facing, 1));
}

class Headwear : public SignedInTest {
protected:
    Headwear() {
        StartGame();
        PlayAsGuest();
    }
};

}

TEST_F(Headwear, EveryHatThatKeepsTheHairStaysInSightOverEachHairStyle) {
    std::map<std::string, Ref<Mesh>> hairs;
    for (const Ref<AvatarComponent>& part :
         AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HAIR)) {
        if (const Ref<SkinnedMeshRenderer> renderer =
                part.As<SkinnedMeshComponent>()->GetAvatarMesh())
            hairs.emplace(renderer->GetMesh()->GetName(), renderer->GetMesh());
    }
    std::map<std::string, Ref<Mesh>> hats;
    for (const Ref<AvatarComponent>& part :
         AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HAT)) {
        const Ref<ClothingHatMeshComponent> hat = part.As<ClothingHatMeshComponent>();
        if (!hat || hat->GetCustomHairMesh() ||
            BitFlagHelper::IsFlagSet(hat->GetIncompatibleClothing(), SlotMask::HAIR))
            continue;
        hats.emplace(hat->GetClothingMesh()->GetMesh()->GetName(),
                     hat->GetClothingMesh()->GetMesh());
    }
    ASSERT_GE(hairs.size(), 10u);
    ASSERT_GE(hats.size(), 5u);
    for (const auto& [hatName, hat] : hats) {
        for (const auto& [hairName, hair] : hairs)
            EXPECT_LE(HiddenShare(*hat, *hair), MostHidden) << hatName << " behind " << hairName;
    }
}
