#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/parts/textured_components.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture/picture.h"
#include "engine/render/texture.h"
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

/// Where the avatar builder shows an avatar from, nearly level, while its turntable turns it all
/// the way round: its wardrobe camera stands a little below a hat, its face camera and the
/// selfie's a little above.
constexpr float BuilderPitches[] = {-4, 3, 8};
/// The island's camera looks down on the players.
constexpr float IslandPitch = 28;

/// The direction from the avatar, which faces +z, to a camera `pitch` degrees above it and turned
/// `yaw` degrees round to its left.
Vector3 Toward(float pitch, float yaw) {
    return Quaternion::Euler(-pitch, yaw, 0) * Vector3::Forward;
}

/// Where a ray meets a surface, and whether it meets its front.
struct Meeting {
    float along;
    bool front;
};

/// The triangles of a model, ready for rays.
class Surfaces {
public:
    explicit Surfaces(const MeshData& model) : m_Model(model), m_Triangles(model.GetTriangles()) {
        m_Box = model.ComputeBounds();
        m_Box.Expand(0.01f);
    }

    /// Every meeting along the ray, nearest first.
    std::vector<Meeting> Along(const Ray& ray) const {
        std::vector<Meeting> meetings;
        if (!m_Box.Contains(ray.origin) && !m_Box.Raycast(ray))
            return meetings;
        const auto& at = m_Model.positions;
        const auto& normals = m_Model.normals;
        for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
            const uint32_t a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
            if (const auto along = Cross(ray, at[a], at[b], at[c])) {
                // The side that the model's own normals point to is its front.
                Vector3 side = Vector3::Cross(at[b] - at[a], at[c] - at[a]);
                if (Vector3::Dot(side, normals[a] + normals[b] + normals[c]) < 0)
                    side = side * -1;
                meetings.push_back({*along, Vector3::Dot(side, ray.direction) < 0});
            }
        }
        std::ranges::sort(meetings, {}, &Meeting::along);
        return meetings;
    }

    bool Meets(const Ray& ray) const { return !Along(ray).empty(); }

private:
    const MeshData& m_Model;
    std::vector<uint32_t> m_Triangles;
    Bounds m_Box;
};

/// The points along the open edges of a model, where a triangle has no neighbour across a side.
std::vector<Vector3> OpenEdges(const MeshData& model) {
    // Corners at one place are one, though their normals or texture places differ.
    const auto key = [&](uint32_t index) {
        const Vector3 at = model.positions[index] * 1e4f;
        return std::tuple{std::lround(at.x), std::lround(at.y), std::lround(at.z)};
    };
    std::map<std::pair<decltype(key(0)), decltype(key(0))>, std::pair<int, Vector3>> sides;
    const std::vector<uint32_t> triangles = model.GetTriangles();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = triangles[i + k], to = triangles[i + (k + 1) % 3];
            auto& side = sides[std::minmax(key(from), key(to))];
            side = {side.first + 1, (model.positions[from] + model.positions[to]) / 2};
        }
    }
    std::vector<Vector3> points;
    for (const auto& [ends, side] : sides) {
        if (side.first == 1)
            points.push_back(side.second);
    }
    return points;
}

/// Farther than this behind the inside of a hat, what shows through a gap is no part of it.
constexpr float HatThickness = 0.01f;
/// Rays pass this far to each side of an edge, through any gap beside it.
constexpr float BesideTheEdge = 0.005f;

/// Whether, with the insides of surfaces unseen as they are drawn, a ray from the camera shows
/// through the hat's inside to whatever lies beyond it.
bool ShowsThrough(const Ray& sight, const Surfaces& hat,
                  std::initializer_list<const Surfaces*> worn) {
    std::vector<Meeting> behind;
    for (const Surfaces* surfaces : worn) {
        std::ranges::copy(surfaces->Along(sight), std::back_inserter(behind));
    }
    const std::vector<Meeting> own = hat.Along(sight);
    if (own.empty() || own.front().front ||
        std::ranges::any_of(behind, [&](Meeting m) { return m.along <= own.front().along; }))
        return false;
    const auto shown = [&](Meeting m) {
        return m.front && m.along < own.front().along + HatThickness;
    };
    return std::ranges::none_of(own, shown) && std::ranges::none_of(behind, shown);
}

/// The places along the hat's open edges that show through its inside, from each of the builder's
/// views in which some do.
std::string GapsSeen(const MeshData& hat, std::initializer_list<const Surfaces*> worn) {
    const Surfaces hatSurfaces(hat);
    const std::vector<Vector3> edges = OpenEdges(hat);
    std::string seen;
    for (const float pitch : BuilderPitches) {
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const Vector3 toward = Toward(pitch, yaw);
            const Vector3 across = Vector3::Cross(Vector3::Up, toward).Normalized();
            const Vector3 up = Vector3::Cross(toward, across);
            int gaps = 0;
            Vector3 example;
            for (const Vector3 edge : edges) {
                for (const Vector3 beside : {Vector3::Zero, across, across * -1, up, up * -1}) {
                    const Vector3 target = edge + beside * BesideTheEdge;
                    if (ShowsThrough({target + toward, toward * -1}, hatSurfaces, worn)) {
                        ++gaps;
                        example = target;
                    }
                }
            }
            if (gaps)
                seen += fmt::format("{} from {} degrees up, {} round, such as ({:.3f}, {:.3f}, "
                                    "{:.3f}); ",
                                    gaps, pitch, yaw, example.x, example.y, example.z);
        }
    }
    return seen;
}

/// Seen from below a hat is stepped where, from its rim in, the first thing above drops by more
/// than this, as the edge of a crown that pokes under a brim does.
constexpr float MostStepDown = 0.003f;
/// As wide as a brim's rim is thick.
constexpr float RimWidth = 0.005f;

/// The steps, along lines straight under the hat from each side across to its middle.
std::string StepsUnder(const MeshData& hat) {
    const Surfaces surfaces(hat);
    const Bounds box = hat.ComputeBounds();
    std::string steps;
    for (const float side : {1.f, -1.f}) {
        std::optional<float> before;
        std::optional<float> rim;
        for (float x = box.Max().x; x > 0; x -= 0.002f) {
            const Ray up{{side * x, box.Min().y - 0.5f, box.center.z}, Vector3::Up};
            const std::vector<Meeting> above = surfaces.Along(up);
            const std::optional<float> first =
                above.empty() ? std::nullopt : std::optional(above.front().along);
            if (first && !rim)
                rim = x;
            // At the very edge the first thing above is the rim's upper side.
            if (first && before && *rim - x > RimWidth && *first < *before - MostStepDown)
                steps += fmt::format("{:.3f} down at x {:.3f}; ", *before - *first, side * x);
            before = first;
        }
    }
    return steps;
}

/// A place on the head, and which way the head faces there.
struct Spot {
    Vector3 at;
    Vector3 normal;
};

/// The places on the head where any of the pictures is drawn: texture places are found on the
/// triangles that carry them.
std::vector<Spot> SpotsOf(const std::vector<Picture>& pictures, const MeshData& head) {
    // A few texels apart, the spots still find a covered lid.
    constexpr int Step = 3;
    const std::vector<uint32_t> triangles = head.GetTriangles();
    const auto& uvs = head.uvs[0];
    std::vector<Spot> spots;
    const Picture& first = pictures.front();
    for (int y = 0; y < first.GetHeight(); y += Step) {
        for (int x = 0; x < first.GetWidth(); x += Step) {
            if (std::ranges::none_of(pictures,
                                     [&](const Picture& p) { return p.At(x, y).a > 127; }))
                continue;
            const Vector2 place{(x + 0.5f) / first.GetWidth(), 1 - (y + 0.5f) / first.GetHeight()};
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const Vector2 a = uvs[triangles[i]], ab = uvs[triangles[i + 1]] - a,
                              ac = uvs[triangles[i + 2]] - a, ap = place - a;
                const float det = ab.x * ac.y - ac.x * ab.y;
                if (std::abs(det) < 1e-9f)
                    continue;
                const float u = (ap.x * ac.y - ac.x * ap.y) / det;
                const float v = (ab.x * ap.y - ap.x * ab.y) / det;
                if (u < 0 || v < 0 || u + v > 1)
                    continue;
                const auto blend = [&](const std::vector<Vector3>& channel) {
                    return channel[triangles[i]] * (1 - u - v) + channel[triangles[i + 1]] * u +
                           channel[triangles[i + 2]] * v;
                };
                spots.push_back({blend(head.positions), blend(head.normals).Normalized()});
                break;
            }
        }
    }
    return spots;
}

/// A band rests on what it goes over: its inside stands off the outermost hair by no more than
/// this, the room that fitting it leaves.
constexpr float MostBandGap = 0.015f;
/// Up from the ears, where the band runs clear of what stands on it and of the headphones' cups.
constexpr float BandSides[] = {16, 21, 26};

/// Where a band stands off the hair or the head under it, seen from the skull's middle along its
/// sides.
std::string GapsUnder(const Mesh& band, std::initializer_list<const Mesh*> under) {
    const std::vector<uint32_t> bandTriangles = band.GetData().GetTriangles();
    std::string gaps;
    for (const float side : {1.f, -1.f}) {
        for (const float angle : BandSides) {
            const float up = Math::DegToRad * angle;
            const Ray sight{SkullMiddle + Vector3{0, 0, 0.04f},
                            {side * std::cos(up), std::sin(up), 0}};
            const std::vector<float> inside = Crossings(sight, band, bandTriangles);
            float outermost = 0;
            for (const Mesh* mesh : under) {
                const std::vector<float> crossings =
                    Crossings(sight, *mesh, mesh->GetData().GetTriangles());
                outermost = std::max(outermost, crossings.empty() ? 0 : crossings.back());
            }
            if (!inside.empty() && inside.front() - outermost > MostBandGap)
                gaps += fmt::format("{:.3f} at {} degrees up on the {}; ",
                                    inside.front() - outermost, angle, side > 0 ? "left" : "right");
        }
    }
    return gaps;
}

bool IsBand(Ref<ClothingHatMeshComponent> hat) {
    const Vector3 size = hat->GetClothingMesh()->GetMesh()->GetBounds().Size();
    return size.z < size.x * MostBandDepth;
}

/// One part of each hair style, and one of each hat that keeps the hair or brings its own, by
/// their models' names; all those that bring their own or hide the hair, and of those the ones that
/// come down over the brow; and the bare head.
struct Wardrobe {
    std::map<std::string, Ref<SkinnedMeshComponent>> hairs;
    std::map<std::string, Ref<ClothingHatMeshComponent>> hats;
    std::map<std::string, Ref<ClothingHatMeshComponent>> styled;
    std::map<std::string, Ref<ClothingHatMeshComponent>> own;
    std::map<std::string, Ref<ClothingHatMeshComponent>> overTheBrow;
    Ref<SkinnedMeshRenderer> bare = AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HEAD)
                                        .front()
                                        .As<SkinnedMeshComponent>()
                                        ->GetAvatarMesh();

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
            if (!hat)
                continue;
            const std::string name = hat->GetClothingMesh()->GetMesh()->GetName();
            const bool hides =
                BitFlagHelper::IsFlagSet(hat->GetIncompatibleClothing(), SlotMask::HAIR);
            if (hides || hat->GetCustomHairMesh())
                own.emplace(name, hat);
            if ((hides || hat->GetCustomHairMesh()) && !IsBand(hat) &&
                hat->GetClothingMesh()->GetMesh()->GetBounds().Min().y < AboveTheBrow)
                overTheBrow.emplace(name, hat);
            if (!hides)
                (hat->GetCustomHairMesh() ? styled : hats).emplace(name, hat);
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

    /// The pictures of every part of a kind of face layer.
    std::vector<Picture> PicturesOf(AVATARPIECE kind) {
        std::vector<Picture> pictures;
        for (const Ref<AvatarComponent>& part : AvatarAssetsManager::GetAllAvatarComponents(kind)) {
            Ref<Texture> texture;
            part.As<TextureComponent>()->LoadTextureFromAddressables(
                {Forever, [&](Ref<Texture> got) { texture = got; }});
            EXPECT_TRUE(RunUntil([&] { return bool(texture); })) << part->GetName();
            pictures.push_back(texture->GetPicture());
        }
        return pictures;
    }
};

/// From the island's camera a brim may shade the upper lids, no more.
constexpr float MostOfTheEyesShaded = 0.05f;

/// The spots that face the camera and that the head does not hide.
std::vector<Ray> SightsOf(const std::vector<Spot>& spots, Vector3 toward, const Surfaces& head) {
    std::vector<Ray> sights;
    for (const Spot& spot : spots) {
        const Ray sight{spot.at + toward * 0.002f, toward};
        if (Vector3::Dot(spot.normal, toward) > 0.2f && !head.Meets(sight))
            sights.push_back(sight);
    }
    return sights;
}

/// The share of the sights that the hat hides.
float HiddenBy(const Surfaces& hat, const std::vector<Ray>& sights) {
    const auto hidden =
        std::ranges::count_if(sights, [&](const Ray& sight) { return hat.Meets(sight); });
    return static_cast<float>(hidden) / static_cast<float>(std::max(sights.size(), size_t{1}));
}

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
    int bands = 0;
    for (const auto& [hatName, hat] : wardrobe.hats) {
        if (!IsBand(hat))
            continue;
        ++bands;
        EXPECT_EQ(SunkInto(Model(hat->GetClothingMesh()), Model(wardrobe.bare)), "")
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

TEST_F(Headwear, EveryHatThatComesDownOverTheBrowMeetsTheHeadWithNoGap) {
    const Wardrobe wardrobe;
    const Surfaces head(Model(wardrobe.bare).GetData());
    // A hood's collar comes down to the shoulders.
    const Surfaces body(Assets::Load<Mesh>("avatar/rig/body")->GetData());
    ASSERT_GE(wardrobe.overTheBrow.size(), 10u);
    for (const auto& [hatName, hat] : wardrobe.overTheBrow) {
        const Mesh& model = Model(hat->GetClothingMesh());
        if (const Ref<SkinnedMeshRenderer> hair = hat->GetCustomHairMesh()) {
            const Surfaces own(Model(hair).GetData());
            EXPECT_EQ(GapsSeen(model.GetData(), {&head, &body, &own}), "") << hatName;
        } else {
            EXPECT_EQ(GapsSeen(model.GetData(), {&head, &body}), "") << hatName;
        }
    }
}

TEST_F(Headwear, NoCrownShowsUnderABrim) {
    const Wardrobe wardrobe;
    int hats = 0;
    for (const auto& [hatName, hat] : wardrobe.overTheBrow) {
        // Hoods have no brim, and hang down round the face.
        if (!hat->GetCustomHairMesh())
            continue;
        ++hats;
        EXPECT_EQ(StepsUnder(Model(hat->GetClothingMesh()).GetData()), "") << hatName;
    }
    EXPECT_GE(hats, 7);
}

TEST_F(Headwear, EveryHatLeavesEveryEyeShapeAndEyebrowsInSight) {
    const Wardrobe wardrobe;
    const Surfaces head(Model(wardrobe.bare).GetData());
    const std::vector<Spot> eyes =
        SpotsOf(PicturesOf(AVATARPIECE::EYE_SHAPE), Model(wardrobe.bare).GetData());
    const std::vector<Spot> brows =
        SpotsOf(PicturesOf(AVATARPIECE::EYEBROWS), Model(wardrobe.bare).GetData());
    ASSERT_GT(eyes.size(), 100u);
    ASSERT_GT(brows.size(), 20u);
    // Each model once, the fitted ones too.
    std::map<const Mesh*, std::string> models;
    for (const Ref<AvatarComponent>& part :
         AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HAT)) {
        const Ref<ClothingHatMeshComponent> hat = part.As<ClothingHatMeshComponent>();
        if (!hat)
            continue;
        models.emplace(&Model(hat->GetClothingMesh()), part->GetName());
        for (const Ref<AvatarComponent>& head :
             AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HEAD)) {
            for (const auto& [hairName, hair] : wardrobe.hairs)
                models.emplace(
                    &Model(hat->GetMeshOver(hair, head.As<SkinnedMeshComponent>())),
                    fmt::format("{} over {} on {}", part->GetName(), hairName, head->GetName()));
        }
    }
    // From the builder's views, nothing of them is hidden; from the island's, little of the eyes.
    std::vector<std::tuple<std::string, std::vector<Ray>, float>> views;
    for (const float pitch : {BuilderPitches[1], BuilderPitches[2]}) {
        for (const float yaw : {0.f, 30.f, 60.f}) {
            const std::string view = fmt::format("{} degrees up, {} round", pitch, yaw);
            views.emplace_back("the eyes from " + view, SightsOf(eyes, Toward(pitch, yaw), head),
                               0.f);
            views.emplace_back("the eyebrows from " + view,
                               SightsOf(brows, Toward(pitch, yaw), head), 0.f);
        }
    }
    // Each eye by itself: turned, the far one shows less, and a brim that hides little of both
    // may cut off the top of it. Hats are mirror images, so one way round is enough.
    std::vector<Spot> nearEye, farEye;
    for (const Spot& spot : eyes)
        (spot.at.x > 0 ? nearEye : farEye).push_back(spot);
    for (const float yaw : {0.f, 30.f, 45.f, 60.f}) {
        for (const auto& [which, spots] : {std::pair("near", &nearEye), {"far", &farEye}})
            views.emplace_back(
                fmt::format("the {} eye from the island, {} degrees round", which, yaw),
                SightsOf(*spots, Toward(IslandPitch, yaw), head), MostOfTheEyesShaded);
    }
    for (const auto& [model, name] : models) {
        const Surfaces hat(model->GetData());
        for (const auto& [view, sights, most] : views)
            EXPECT_LE(HiddenBy(hat, sights), most) << name << " hides " << view;
    }
}

// A plain band leaves room for the thinnest hair; with none, a hood has hidden it.
TEST_F(Headwear, NoBandStandsOffTheHair) {
    const Wardrobe wardrobe;
    const Mesh& head = Model(wardrobe.bare);
    int bands = 0;
    for (const auto& [hatName, hat] : wardrobe.hats) {
        if (!IsBand(hat))
            continue;
        ++bands;
        for (const auto& [hairName, hair] : wardrobe.hairs) {
            EXPECT_EQ(
                GapsUnder(Model(hat->GetMeshOver(hair)), {&head, &Model(hair->GetAvatarMesh())}),
                "")
                << hatName << " over " << hairName;
        }
    }
    EXPECT_GE(bands, 5);
}

/// Beyond the skull's widest only the ears stand.
constexpr float EarsFrom = 0.345f;

namespace {

/// The ear's vertices of a head that stand out through a model: a ray from the skull's middle to
/// each of them must meet the model further out.
std::vector<Vector3> EarsThrough(const Mesh& model, const Mesh& head) {
    const std::vector<uint32_t> triangles = model.GetData().GetTriangles();
    std::vector<Vector3> out;
    for (const Vector3 vertex : head.GetData().positions) {
        if (std::abs(vertex.x) < EarsFrom)
            continue;
        const std::vector<float> crossings =
            Crossings({SkullMiddle, vertex - SkullMiddle}, model, triangles);
        if (crossings.empty() || crossings.back() < (vertex - SkullMiddle).Length())
            out.push_back(vertex);
    }
    return out;
}

}

TEST_F(Headwear, EveryHoodCoversTheEarsOfEachHead) {
    const Wardrobe wardrobe;
    int hoods = 0;
    for (const auto& [hatName, hat] : wardrobe.own) {
        if (!BitFlagHelper::IsFlagSet(hat->GetIncompatibleClothing(), SlotMask::HAIR))
            continue;
        ++hoods;
        for (const Ref<AvatarComponent>& part :
             AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HEAD)) {
            const Ref<SkinnedMeshComponent> head = part.As<SkinnedMeshComponent>();
            EXPECT_THAT(
                EarsThrough(Model(hat->GetMeshOver(nullptr, head)), Model(head->GetAvatarMesh())),
                testing::IsEmpty())
                << hatName << " on " << part->GetName();
        }
    }
    EXPECT_GE(hoods, 5);
}

/// Where a ray from the skull's middle meets the headphones on its way to a part of the ear, or of
/// the hair that lies out round it, that must end inside the cup or under it, not stand out
/// through it.
TEST_F(Headwear, TheHeadphonesCupsCoverTheEarsOfEachHeadOverEachHairStyle) {
    const Wardrobe wardrobe;
    const auto headphones = std::ranges::find_if(wardrobe.hats, [](const auto& entry) {
        return entry.second->GetClothingMesh()->GetMesh()->GetName() == "headphones";
    });
    ASSERT_NE(headphones, wardrobe.hats.end());
    const Ref<ClothingHatMeshComponent> hat = headphones->second;
    std::vector<Ref<SkinnedMeshComponent>> hairs{nullptr};
    for (const auto& [hairName, hair] : wardrobe.hairs)
        hairs.push_back(hair);
    int heads = 0;
    int roundEars = 0;
    for (const Ref<AvatarComponent>& part :
         AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HEAD)) {
        ++heads;
        const Ref<SkinnedMeshComponent> head = part.As<SkinnedMeshComponent>();
        for (const Ref<SkinnedMeshComponent>& hair : hairs) {
            std::vector<Vector3> ears = Model(head->GetAvatarMesh()).GetData().positions;
            if (hair && hair->GetAvatarMeshOn(head) != hair->GetAvatarMesh()) {
                ++roundEars;
                const auto& plain = Model(hair->GetAvatarMesh()).GetData().positions;
                for (const Vector3 vertex :
                     Model(hair->GetAvatarMeshOn(head)).GetData().positions) {
                    if (std::ranges::find(plain, vertex) == plain.end())
                        ears.push_back(vertex);
                }
            }
            const Mesh& model = Model(hat->GetMeshOver(hair, head));
            const std::vector<uint32_t> triangles = model.GetData().GetTriangles();
            std::set<std::string> through;
            for (const Vector3 vertex : ears) {
                const float reach = (vertex - SkullMiddle).Length();
                if (std::abs(vertex.x) < EarsFrom)
                    continue;
                const std::vector<float> crossings =
                    Crossings({SkullMiddle, (vertex - SkullMiddle).Normalized()}, model, triangles);
                if (!crossings.empty() && crossings.front() < reach && crossings.back() < reach)
                    through.insert(fmt::format("({:.3f}, {:.3f}, {:.3f}) {:.3f} out", vertex.x,
                                               vertex.y, vertex.z, reach - crossings.back()));
            }
            EXPECT_THAT(through, testing::IsEmpty())
                << part->GetName() << " under "
                << (hair ? Model(hair->GetAvatarMesh()).GetName() : "no hair");
        }
    }
    EXPECT_GE(heads, 6);
    EXPECT_GE(roundEars, 3);
}

/// Hair that hangs over the ears of the first head, a hat's own too, hangs over those of each head
/// that it is worn on, as it lies out round them; a pixie's tips stand out through it on purpose.
TEST_F(Headwear, HairThatHangsOverTheEarsCoversThoseOfEachHead) {
    const Wardrobe wardrobe;
    const auto heads = AvatarAssetsManager::GetAllAvatarComponents(AVATARPIECE::HEAD);
    using OnHead = std::function<Ref<SkinnedMeshRenderer>(Ref<SkinnedMeshComponent>)>;
    std::vector<std::pair<std::string, OnHead>> hairs;
    for (const auto& [hairName, hair] : wardrobe.hairs)
        hairs.emplace_back(hairName, [hair](auto head) { return hair->GetAvatarMeshOn(head); });
    for (const auto& [hatName, hat] : wardrobe.styled)
        hairs.emplace_back(hatName + "'s own hair",
                           [hat](auto head) { return hat->GetCustomHairMeshOn(head); });
    std::set<std::string> overTheEars;
    for (const auto& [name, onHead] : hairs) {
        if (!EarsThrough(Model(onHead(nullptr)), Model(wardrobe.bare)).empty())
            continue;
        overTheEars.insert(name);
        for (const Ref<AvatarComponent>& part : heads) {
            if (part->GetName() == "LMTR_Head_Pixie")
                continue;
            const Ref<SkinnedMeshComponent> head = part.As<SkinnedMeshComponent>();
            EXPECT_THAT(EarsThrough(Model(onHead(head)), Model(head->GetAvatarMesh())),
                        testing::IsEmpty())
                << name << " on " << part->GetName();
        }
    }
    EXPECT_THAT(overTheEars, testing::IsSupersetOf(
                                 {"hair_bob", "hair_long", "hair_flick", "ribbon's own hair"}));
}
