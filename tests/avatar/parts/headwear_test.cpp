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

/// How far along the ray the triangle lies, if it is crossed; `edge` widens it a little, so that
/// a ray along a seam between two triangles meets both.
std::optional<float> Cross(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float edge = 0) {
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
    if (u < -edge || v < -edge || u + v > 1 + edge)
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

/// The middle of the skull, from which the hair's outline is seen.
const Vector3 SkullMiddle{0, 1.14f, 0};
/// A band runs from ear to ear, so it is much wider than it is deep.
constexpr float MostBandDepth = 0.5f;
/// A crown's floor, inside its band, is open to the hair.
constexpr float CrownFloor = 0.15f;
/// A snug hat comes down over the brow and hides the top of its own hair; the others rest higher.
constexpr float AboveTheBrow = 1.4f;

/// Models are mirrored about x = 0, so rays from the skull's middle often run along seams.
constexpr float SeamWidth = 1e-4f;

/// The distances along the ray at which it meets the hair, each once, though it pass along a seam.
std::vector<float> Crossings(const Ray& sight, const Mesh& hair,
                             const std::vector<uint32_t>& triangles) {
    const std::vector<Vector3>& corners = hair.GetData().positions;
    std::vector<float> crossings;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (const auto along = Cross(sight, corners[triangles[i]], corners[triangles[i + 1]],
                                     corners[triangles[i + 2]], SeamWidth))
            crossings.push_back(*along);
    }
    std::ranges::sort(crossings);
    const auto [from, to] = std::ranges::unique(
        crossings, [](float first, float next) { return next - first < SeamWidth; });
    crossings.erase(from, to);
    return crossings;
}

/// Which vertices of a hat lie under a hair's outline, if any: where a ray from the skull's middle
/// meets the hair once, the hat must lie beyond it. Rays that meet the hair more often pass
/// through buns, puffs or spikes, which bands tuck under or through. Vertices within `open` of
/// the upright through the skull's middle may lie in the hair, as a crown's floor does.
std::string SunkInto(const Mesh& hat, const Mesh& hair, float open = 0) {
    const std::vector<uint32_t> triangles = hair.GetData().GetTriangles();
    std::vector<Vector3> sunk;
    for (const Vector3 vertex : hat.GetData().positions) {
        if (Vector2(vertex.x, vertex.z).Length() < open)
            continue;
        const Ray sight{SkullMiddle, (vertex - SkullMiddle).Normalized()};
        const std::vector<float> crossings = Crossings(sight, hair, triangles);
        if (crossings.size() == 1 && crossings[0] > (vertex - SkullMiddle).Length())
            sunk.push_back(vertex);
    }
    if (sunk.empty())
        return "";
    return fmt::format("{} vertices, such as ({:.3f}, {:.3f}, {:.3f})", sunk.size(), sunk[0].x,
                       sunk[0].y, sunk[0].z);
}

bool IsBand(Ref<ClothingHatMeshComponent> hat) {
    const Vector3 size = hat->GetClothingMesh()->GetMesh()->GetBounds().Size();
    return size.z < size.x * MostBandDepth;
}

/// One part of each hair style, and one of each hat that keeps the hair or brings its own, by
/// their models' names.
struct Wardrobe {
    std::map<std::string, Ref<SkinnedMeshComponent>> hairs;
    std::map<std::string, Ref<ClothingHatMeshComponent>> hats;
    std::map<std::string, Ref<ClothingHatMeshComponent>> styled;

    Wardrobe() {
        for (const Ref<AvatarComponent>& part :
             AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HAIR)) {
            const Ref<SkinnedMeshComponent> hair = part.As<SkinnedMeshComponent>();
            if (const Ref<SkinnedMeshRenderer> renderer = hair->GetAvatarMesh())
                hairs.emplace(renderer->GetMesh()->GetName(), hair);
        }
        for (const Ref<AvatarComponent>& part :
             AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HAT)) {
            const Ref<ClothingHatMeshComponent> hat = part.As<ClothingHatMeshComponent>();
            if (!hat || BitFlagHelper::IsFlagSet(hat->GetIncompatibleClothing(), SlotMask::HAIR))
                continue;
            (hat->GetCustomHairMesh() ? styled : hats)
                .emplace(hat->GetClothingMesh()->GetMesh()->GetName(), hat);
        }
    }
};

const Mesh& Model(Ref<SkinnedMeshRenderer> renderer) {
    return *renderer->GetMesh();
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
    const Wardrobe wardrobe;
    ASSERT_GE(wardrobe.hairs.size(), 10u);
    ASSERT_GE(wardrobe.hats.size(), 5u);
    for (const auto& [hatName, hat] : wardrobe.hats) {
        for (const auto& [hairName, hair] : wardrobe.hairs)
            EXPECT_LE(HiddenShare(Model(hat->GetMeshOver(hair)), Model(hair->GetAvatarMesh())),
                      MostHidden)
                << hatName << " behind " << hairName;
    }
}

TEST_F(Headwear, EveryBandSitsOnEachHairStyleAndTheBareHead) {
    const Wardrobe wardrobe;
    const Ref<SkinnedMeshRenderer> bare =
        AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HEAD)
            .front()
            .As<SkinnedMeshComponent>()
            ->GetAvatarMesh();
    int bands = 0;
    for (const auto& [hatName, hat] : wardrobe.hats) {
        if (!IsBand(hat))
            continue;
        ++bands;
        EXPECT_EQ(SunkInto(Model(hat->GetClothingMesh()), Model(bare)), "")
            << hatName << " in the bare head";
        for (const auto& [hairName, hair] : wardrobe.hairs) {
            EXPECT_EQ(SunkInto(Model(hat->GetMeshOver(hair)), Model(hair->GetAvatarMesh())), "")
                << hatName << " in " << hairName;
        }
    }
    for (const auto& [hatName, hat] : wardrobe.styled) {
        if (IsBand(hat)) {
            ++bands;
            EXPECT_EQ(SunkInto(Model(hat->GetClothingMesh()), Model(hat->GetCustomHairMesh())), "")
                << hatName << " in its own hair";
        }
    }
    EXPECT_GE(bands, 6);
}

TEST_F(Headwear, EveryCrownAndRingSitsOnEachHairStyle) {
    const Wardrobe wardrobe;
    int rings = 0;
    for (const auto& [hatName, hat] : wardrobe.hats) {
        if (IsBand(hat))
            continue;
        ++rings;
        for (const auto& [hairName, hair] : wardrobe.hairs) {
            EXPECT_EQ(
                SunkInto(Model(hat->GetMeshOver(hair)), Model(hair->GetAvatarMesh()), CrownFloor),
                "")
                << hatName << " in " << hairName;
        }
    }
    for (const auto& [hatName, hat] : wardrobe.styled) {
        if (!IsBand(hat) && Model(hat->GetClothingMesh()).GetBounds().Min().y > AboveTheBrow) {
            ++rings;
            EXPECT_EQ(SunkInto(Model(hat->GetClothingMesh()), Model(hat->GetCustomHairMesh()),
                               CrownFloor),
                      "")
                << hatName << " in its own hair";
        }
    }
    EXPECT_GE(rings, 4);
}
