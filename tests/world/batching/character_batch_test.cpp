#include "support/island_test.h"
#include "support/mesh_checks.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "core/quality/quality_adaption.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture/picture.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "world/batching/character_batch.h"
#include "world/batching/character_batch_manager.h"

namespace {

/// The triangles that the crowd draws at the level of detail now asked for.
size_t PosedTriangleCount(const Ref<SkinnedMeshRenderer>& crowd) {
    size_t indices = 0;
    for (const std::vector<uint32_t>& subMesh : crowd->GetMesh()->GetPosedTriangles())
        indices += subMesh.size();
    return indices / 3;
}

MATCHER_P(IsNear, tolerance, "") {
    return std::abs(int(std::get<0>(arg)) - int(std::get<1>(arg))) <= tolerance;
}

class CharacterBatchTest : public IslandTest {
protected:
    Ref<CharacterBatchManager> m_Batcher = FindComponent<CharacterBatchManager>();
    Testing::WirePeer m_Server =
        EnterRoom({Visitor(2, "left", {-8, 0, 0}), Visitor(3, "right", {8, 0, 0})});

    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return m_Batcher->IsIdle(); }));
    }

    static Ref<SkinnedMeshRenderer> Crowd() {
        return FindObject("Stage03Batch0")->GetComponent<SkinnedMeshRenderer>();
    }

    /// Keeps the level set: the island's picker would raise it after a few seconds of quick
    /// frames.
    void KeepTheLevel() {
        for (const Ref<Core::QualityAdaption>& adaption :
             FindComponents<Core::QualityAdaption>(Search::WithInactive))
            adaption->SetEnabled(false);
    }

    /// The crowd drawn at the lowest level on a screen `width` by `height` pixels, and the look
    /// of its last member.
    Ref<Avatar::BlankAvatarMesh> ShowTheLastAtTheLowestLevel(int width, int height) {
        Quality::SetLevel(0);
        Settle();
        Screen::SetSize(width, height);
        RunFrames(2);
        return Players()->GetIslandPlayer(3)->GetAvatarMesh();
    }

    /// Where in the crowd's merged mesh the own vertices of its last member, who wears `avatar`,
    /// begin: they end the mesh, before their accessories.
    static uint32_t FirstOwnVertexOfTheLast(Avatar::BlankAvatarMesh& avatar) {
        auto first = uint32_t(Crowd()->GetMesh()->GetData().positions.size() -
                              avatar.GetCombinedMeshStage2()->GetMesh()->GetVertexCount());
        for (const auto& worn : avatar.GetWornAccessories())
            first -= worn.renderer->GetMesh()->GetVertexCount();
        return first;
    }

    /// How many times the player is drawn: by the crowd, and by their own mesh.
    static int TimesDrawn(Ref<IslandPlayer> player) {
        const bool isInCrowd =
            Crowd()->IsEnabled() && std::ranges::any_of(Crowd()->Bake().positions, [&](Vector3 at) {
                return Vector3::Distance(at, player->GetPosition()) < 2;
            });
        const auto own = player->GetAvatarMesh();
        return isInCrowd + (own->IsCombining() || !own->IsHidden());
    }
};

}

TEST_F(CharacterBatchTest, RemotePlayersAreDrawnOnceAndCanHideAtOnce) {
    const Ref<IslandPlayer> left = Players()->GetIslandPlayer(2),
                            right = Players()->GetIslandPlayer(3);
    Settle();
    EXPECT_FALSE(m_Batcher->GetBatch(Local()));
    EXPECT_TRUE(left->GetAvatarMesh()->IsHidden());
    EXPECT_EQ(TimesDrawn(left), 1);

    left->HidePlayer(Players());
    EXPECT_EQ(std::pair(TimesDrawn(left), TimesDrawn(right)), std::pair(0, 1));
    left->ShowPlayer(Players());
    EXPECT_EQ(TimesDrawn(left), 1);
    // The crowd draws their accessories, whether they show or not.
    const auto worn = left->GetAvatarMesh()->GetWornAccessories();
    EXPECT_FALSE(worn.empty());
    EXPECT_TRUE(std::ranges::none_of(
        worn, [](const auto& accessory) { return accessory.renderer->IsEnabled(); }));

    m_Batcher->AddPlayerToCharacterBatcher(left);
    EXPECT_TRUE(m_Batcher->IsIdle());
    left->UpdateAppearance(IslandPlayer::UnpackAppearance(left->GetData()));
    for (int frames = 0; !m_Batcher->IsIdle() && frames < 100; ++frames, RunFrames())
        ASSERT_EQ(TimesDrawn(left), 1) << frames;
    EXPECT_TRUE(left->GetAvatarMesh()->IsHidden());
}

TEST_F(CharacterBatchTest, AnAccessoryThatCannotBeWornBringsBackNoneThatWasTakenOff) {
    using namespace Avatar;
    Settle();
    const Ref<IslandPlayer> right = Players()->GetIslandPlayer(3);
    const auto dress = [&](Clothing second) {
        const auto look =
            std::make_shared<AvatarAppearanceData>(*right->GetAvatarMesh()->GetSetAppearanceData());
        look->Accessory(1) = second;
        right->SetAppearanceData(look);
        Settle();
    };
    dress(AvatarAssetsManager::GetAvatarComponent<ClothingMeshComponent>("LMTR_0056"));
    // Glasses modelled on a bone that the body does not have go in their place.
    const Clothing odd = CreateAsset<ClothingMeshComponent>();
    odd->SetComponentType(AVATARPIECE::FACE);
    odd->SetMesh(Spawn(
        "components: {SkinnedMeshRenderer: {mesh: {bones: {Tail: [0, 0, 0]}, shapes: [{box: 1}]}}}"));
    dress(odd);

    // The crowd draws the player, and nothing of their own shows.
    EXPECT_EQ(TimesDrawn(right), 1);
    for (const auto& renderer :
         right->GetAvatarMesh()->GetObject()->GetComponentsInChildren<SkinnedMeshRenderer>())
        EXPECT_FALSE(renderer->IsEnabled()) << renderer->GetObject()->GetName();
}

TEST_F(CharacterBatchTest, PlayersMayLeaveInTheMiddleOfARebuild) {
    Settle();
    Players()->SpawnPlayer(Visitor(4, "third"));
    ASSERT_TRUE(RunUntil([&] { return m_Batcher->GetEmptyBatch()->IsRebuilding(); }));
    for (const uint32_t id : {2, 4, 3}) {
        Players()->OnPlayerLeft(id, "");
        RunFrames(3);
    }
    Settle();
    EXPECT_FALSE(Crowd()->IsEnabled());
}

TEST_F(CharacterBatchTest, EachSectionIsMovedIntoItsPlaceInItsPlayersBlockOfOneAtlas) {
    Settle();
    const auto avatar = Players()->GetIslandPlayer(3)->GetAvatarMesh();
    const std::vector<Vector2>& own = avatar->GetCombinedMeshStage2()->GetMesh()->GetData().uvs[0];
    const std::vector<Vector2>& crowd = Crowd()->GetMesh()->GetData().uvs[0];
    const auto worn = avatar->GetWornAccessories();
    ASSERT_THAT(worn, testing::SizeIs(1));
    const std::vector<Vector2>& beanie = worn[0].renderer->GetMesh()->GetData().uvs[0];
    const size_t first = crowd.size() - own.size() - beanie.size();
    // Where each piece lies in a player's block: head, top, bottom, shoes. Two players fill
    // the first two blocks of the one row.
    const std::map<float, Rect> places{{0.0f, {0, 0.25f, 1, 0.25f}},
                                       {1.0f, {0, 0, 1, 0.25f}},
                                       {2.0f, {0, 0.5f, 0.5f, 0.25f}},
                                       {3.0f, {0.5f, 0.5f, 0.5f, 0.25f}}};
    std::set<float> textures;
    for (size_t i = 0; i < own.size(); ++i) {
        const float texture = std::floor(own[i].x);
        textures.insert(texture);
        if (texture < 0) {
            ASSERT_EQ(crowd[first + i], own[i]) << i;
            continue;
        }
        const Rect& place = places.at(texture);
        const Vector2 inSecondBlock((1 + place.x + place.width * (own[i].x - texture)) / 8,
                                    place.y + place.height * Math::Clamp01(own[i].y));
        ASSERT_NEAR(crowd[first + i].x, texture + inSecondBlock.x, 1e-5f) << i;
        ASSERT_NEAR(crowd[first + i].y, inSecondBlock.y, 1e-5f) << i;
    }
    EXPECT_THAT(textures, testing::IsSupersetOf({0, 1, 3}));
    // Drawn only into the atlas, the player's own pictures are no longer on the device.
    const auto ownMaterial = avatar->GetCombinedMeshStage2()->GetSharedMaterial();
    for (const char* name : {"_TopTex", "_BottomTex", "_ShoeTex"})
        EXPECT_FALSE(ownMaterial->GetTexture(name)->GetContent()->IsOnDevice()) << name;
    const auto material = Crowd()->GetSharedMaterial();
    for (const char* name : {"_TopTex", "_BottomTex", "_ShoeTex"})
        EXPECT_EQ(material->GetTexture(name), material->GetTexture("_MainTex")) << name;

    // The accessory follows, as cloth of the same atlas, in the place of its slot; the crowd draws
    // it, and its own renderer rests.
    EXPECT_FALSE(worn[0].renderer->IsEnabled());
    const std::array<Rect, 3> wornPlaces{
        {{0, 0.75f, 0.5f, 0.125f}, {0.5f, 0.75f, 0.5f, 0.125f}, {0, 0.875f, 0.5f, 0.125f}}};
    const Rect beaniePlace = wornPlaces.at(worn[0].slot);
    for (size_t i = 0; i < beanie.size(); ++i) {
        const Vector2 at = crowd[first + own.size() + i];
        ASSERT_NEAR(at.x,
                    CharacterBatch::WornPart +
                        (1 + beaniePlace.x + beaniePlace.width * Math::Clamp01(beanie[i].x)) / 8,
                    1e-5f)
            << i;
        ASSERT_NEAR(at.y, beaniePlace.y + beaniePlace.height * Math::Clamp01(beanie[i].y), 1e-5f)
            << i;
    }
    // Its texture is in that place: each of its plain swatches along its lower edge. A picture's
    // top row comes first, and stands at v = 1.
    const Picture atlas = material->GetTexture("_MainTex")->GetPicture();
    Ref<Texture> texture;
    worn[0].item->LoadTextureFromAddressables({Forever, [&](Ref<Texture> got) { texture = got; }});
    ASSERT_TRUE(RunUntil([&] { return bool(texture); }));
    const Picture source = texture->GetPicture();
    const auto pixelAt = [](const Picture& picture, Vector2 uv) {
        return picture.At(int(uv.x * float(picture.GetWidth())),
                          int((1 - uv.y) * float(picture.GetHeight())));
    };
    for (int swatch = 0; swatch < 8; ++swatch) {
        const Vector2 within((swatch + 0.5f) / 8, 1 - 112.0f / 128);
        const Color32 expected = pixelAt(source, within);
        const Color32 drawn =
            pixelAt(atlas, {(1 + beaniePlace.x + beaniePlace.width * within.x) / 8,
                            beaniePlace.y + beaniePlace.height * within.y});
        EXPECT_THAT((std::array{drawn.r, drawn.g, drawn.b, drawn.a}),
                    testing::Pointwise(IsNear(24),
                                       std::array{expected.r, expected.g, expected.b, expected.a}))
            << swatch;
    }
}

TEST_F(CharacterBatchTest, WhereTheLevelAsksForLessDetailTheCrowdDrawsAboutHalfItsTriangles) {
    Settle();
    const size_t full = Crowd()->GetMesh()->GetData().GetTriangleCount();
    EXPECT_EQ(PosedTriangleCount(Crowd()), full);
    Quality::SetLevel(0);
    Settle();
    EXPECT_EQ(Crowd()->GetMesh()->GetData().GetTriangleCount(), full);
    // The tolerance stops the thinning short of half: this look keeps 60% of them, others up to
    // about 64%.
    EXPECT_LE(PosedTriangleCount(Crowd()), full * 2 / 3);
    EXPECT_GE(PosedTriangleCount(Crowd()), full * 4 / 10);
    // The last member's beanie, at the end of the mesh, is thinned as well, and keeps a shape.
    const MeshData& beanie = Players()
                                 ->GetIslandPlayer(3)
                                 ->GetAvatarMesh()
                                 ->GetWornAccessories()
                                 .at(0)
                                 .renderer->GetMesh()
                                 ->GetData();
    const uint32_t beanieStart =
        uint32_t(Crowd()->GetMesh()->GetData().positions.size() - beanie.positions.size());
    const std::vector<uint32_t>& kept = Crowd()->GetMesh()->GetPosedTriangles()[0];
    const auto beanieCorners =
        size_t(std::ranges::count_if(kept, [&](uint32_t index) { return index >= beanieStart; }));
    EXPECT_LT(beanieCorners, beanie.GetTriangleCount() * 3);
    EXPECT_GT(beanieCorners, beanie.GetTriangleCount() * 3 / 4);
    // Every player keeps a share, each in their place, as others come and go.
    const auto expectShares = [&](std::vector<uint32_t> ids) {
        const std::vector<Vector3> posed = Crowd()->Bake().positions;
        const std::vector<uint32_t>& coarse = Crowd()->GetMesh()->GetPosedTriangles()[0];
        for (const uint32_t id : ids) {
            const Vector3 at = Players()->GetIslandPlayer(id)->GetPosition();
            EXPECT_GT(std::ranges::count_if(
                          coarse,
                          [&](uint32_t index) { return Vector3::Distance(posed[index], at) < 2; }),
                      300)
                << id;
        }
    };
    expectShares({2, 3});
    Players()->SpawnPlayer(Visitor(4, "third", {0, 0, 8}));
    RunFrames(3);
    Settle();
    expectShares({2, 3, 4});
    Players()->OnPlayerLeft(2, "");
    RunFrames(3);
    Settle();
    expectShares({3, 4});
    Quality::SetLevel(2);
    Settle();
    EXPECT_EQ(PosedTriangleCount(Crowd()), Crowd()->GetMesh()->GetData().GetTriangleCount());
}

TEST_F(CharacterBatchTest, GlassesUnderABigHatKeepTheirShapeWhereTheLevelAsksForLessDetail) {
    using namespace Avatar;
    Settle();
    const Ref<IslandPlayer> right = Players()->GetIslandPlayer(3);
    const auto look =
        std::make_shared<AvatarAppearanceData>(*right->GetAvatarMesh()->GetSetAppearanceData());
    look->Accessory(0) =
        AvatarAssetsManager::GetAvatarComponent<ClothingMeshComponent>("TLMR_0001");
    look->Accessory(1) =
        AvatarAssetsManager::GetAvatarComponent<ClothingMeshComponent>("LMTR_0056");
    look->Accessory(2) = nullptr;
    right->SetAppearanceData(look);
    Quality::SetLevel(0);
    Settle();
    // The last member's accessories end the crowd's mesh, in the order of their slots; each keeps
    // at least half of its own triangles, however many the others have to give, and drawn small
    // at least half of those again.
    const auto worn = right->GetAvatarMesh()->GetWornAccessories();
    ASSERT_THAT(worn, testing::SizeIs(2));
    const auto cornersOfEach = [&] {
        const std::vector<uint32_t>& kept = Crowd()->GetMesh()->GetPosedTriangles()[0];
        auto end = uint32_t(Crowd()->GetMesh()->GetData().positions.size());
        std::vector<size_t> corners;
        for (auto item = worn.rbegin(); item != worn.rend(); ++item) {
            const auto start =
                uint32_t(end - item->renderer->GetMesh()->GetData().positions.size());
            corners.push_back(size_t(std::ranges::count_if(
                kept, [&](uint32_t index) { return index >= start && index < end; })));
            end = start;
        }
        return corners;
    };
    // Large on screen, and then small.
    Screen::SetSize(3840, 2160);
    RunFrames(2);
    const std::vector<size_t> near = cornersOfEach();
    for (size_t item = 0; item < worn.size(); ++item) {
        const MeshData& own = worn[worn.size() - 1 - item].renderer->GetMesh()->GetData();
        EXPECT_GE(near[item] * 2, own.GetTriangleCount() * 3) << "item " << item;
    }
    Screen::SetSize(160, 90);
    RunFrames(2);
    const std::vector<size_t> far = cornersOfEach();
    EXPECT_LT(std::reduce(far.begin(), far.end()), std::reduce(near.begin(), near.end()));
    for (size_t item = 0; item < worn.size(); ++item)
        EXPECT_GE(far[item] * 2, near[item]) << "item " << item;
    Quality::SetLevel(2);
    Settle();
}

TEST_F(CharacterBatchTest, AMemberSmallOnScreenDrawsFewerTrianglesUntilClearlyLargerAgain) {
    KeepTheLevel();
    Quality::SetLevel(0);
    Settle();
    const Ref<Camera> camera = Camera::Main();
    const Vector3 right = Players()->GetIslandPlayer(3)->GetPosition();
    const float distance = Vector3::Distance(camera->GetObject()->GetPosition(), right);
    // The screen's height sets how many pixels tall the member on the right stands.
    const auto standTall = [&](float pixels) {
        const float height = pixels * 2 * distance *
                             std::tan(Math::DegToRad * camera->GetFieldOfView() / 2) /
                             CharacterBatch::MemberHeight;
        Screen::SetSize(Math::RoundToInt(height * 16 / 9), Math::RoundToInt(height));
        RunFrames(2);
        const std::vector<Vector3> posed = Crowd()->Bake().positions;
        return std::ranges::count_if(Crowd()->GetMesh()->GetPosedTriangles()[0], [&](uint32_t i) {
            return Vector3::Distance(posed[i], right) < 2;
        });
    };
    const float between = (CharacterBatch::FarBelowPixels + CharacterBatch::NearAbovePixels) / 2;
    const auto large = standTall(CharacterBatch::NearAbovePixels * 1.5f);
    EXPECT_EQ(standTall(between), large) << "not yet small";
    const auto small = standTall(CharacterBatch::FarBelowPixels * 0.6f);
    EXPECT_LT(small, large * 95 / 100);
    EXPECT_GT(small, large / 2);
    EXPECT_EQ(standTall(between), small) << "not yet large";
    // A rebuild, as another joins, lays the coarser triangles again for a member not yet large.
    Players()->SpawnPlayer(Visitor(4, "third", {0, 0, 8}));
    RunFrames(3);
    Settle();
    EXPECT_EQ(standTall(between), small) << "after a rebuild";
    // One who grows clearly larger while a rebuild is under way, and then stands between again,
    // keeps the finer triangles as the new mesh comes to show.
    const Ref<IslandPlayer> member = Players()->GetIslandPlayer(3);
    const Ref<CharacterBatch> batch = m_Batcher->GetBatch(member);
    EXPECT_TRUE(batch->IsDrawnFar(member));
    Players()->SpawnPlayer(Visitor(5, "fourth", {0, 0, -8}));
    ASSERT_TRUE(RunUntil([&] { return batch->IsRebuilding(); }));
    EXPECT_EQ(standTall(CharacterBatch::NearAbovePixels * 1.5f), large);
    EXPECT_FALSE(batch->IsDrawnFar(member));
    standTall(between);
    ASSERT_TRUE(batch->IsRebuilding()) << "the rebuild spans the frames";
    Settle();
    EXPECT_FALSE(batch->IsDrawnFar(member)) << "as the new mesh shows";
    EXPECT_EQ(standTall(between), large);
    EXPECT_EQ(standTall(CharacterBatch::NearAbovePixels * 1.1f), large);
    // Above the lowest level every member draws all their triangles, at any size.
    Quality::SetLevel(2);
    Settle();
    EXPECT_EQ(PosedTriangleCount(Crowd()), Crowd()->GetMesh()->GetData().GetTriangleCount());
}

TEST_F(CharacterBatchTest, AMemberSmallOnScreenKeepsTheirHairOverTheirHead) {
    using Avatar::AVATARPIECE;
    const Ref<Avatar::BlankAvatarMesh> avatar = ShowTheLastAtTheLowestLevel(160, 90);
    const MeshData& merged = Crowd()->GetMesh()->GetData();
    const uint32_t first = FirstOwnVertexOfTheLast(*avatar);
    const auto rangeOf = [&](AVATARPIECE piece) {
        const auto& sections = avatar->GetMeshSections();
        const auto section =
            std::ranges::find(sections, piece, &Avatar::BlankAvatarMesh::MeshSection::piece);
        EXPECT_NE(section, sections.end());
        return std::pair(first + section->firstVertex,
                         first + section->firstVertex + section->vertexCount);
    };
    const auto head = rangeOf(AVATARPIECE::HEAD), hair = rangeOf(AVATARPIECE::HAIR);
    Vector3 middle;
    for (uint32_t vertex = head.first; vertex < head.second; ++vertex)
        middle += merged.positions[vertex] / float(head.second - head.first);
    // How far from the middle of the head the line along `way` leaves the part through the
    // triangles among `indices`, at the nearest.
    const auto leaves = [&](const std::vector<uint32_t>& indices, Vector3 way,
                            std::pair<uint32_t, uint32_t> part) {
        return Testing::ReachAlong(merged.positions, indices, middle, way, part.first, part.second);
    };
    const std::vector<uint32_t>& drawn = Crowd()->GetMesh()->GetPosedTriangles()[0];
    int covered = 0, shown = 0;
    constexpr int Ways = 400;
    for (const Vector3& direction : Testing::WaysOverABall(Ways)) {
        const auto wholeHair = leaves(merged.subMeshes[0], direction, hair);
        const auto wholeHead = leaves(merged.subMeshes[0], direction, head);
        if (!wholeHair || !wholeHead || *wholeHair <= *wholeHead)
            continue;
        ++covered;
        const auto drawnHair = leaves(drawn, direction, hair);
        const auto drawnHead = leaves(drawn, direction, head);
        shown += drawnHair && drawnHead && *drawnHead >= *drawnHair;
    }
    EXPECT_GT(covered, Ways / 10);
    EXPECT_EQ(shown, 0) << "of " << covered << " ways where the hair covers the head";
}

TEST_F(CharacterBatchTest, AMemberLargeOnScreenKeepsTheFaceDrawnOnTheirHeadWhereItWas) {
    KeepTheLevel();
    // The last member's head's vertices are those of the head's texture, the first of the atlas.
    const Ref<Avatar::BlankAvatarMesh> avatar = ShowTheLastAtTheLowestLevel(3840, 2160);
    const MeshData& merged = Crowd()->GetMesh()->GetData();
    const uint32_t first = FirstOwnVertexOfTheLast(*avatar);
    const auto end = uint32_t(merged.positions.size());
    Vector3 middle;
    int headVertices = 0;
    for (uint32_t vertex = first; vertex < end; ++vertex) {
        if (std::floor(merged.uvs[0][vertex].x) == 0) {
            middle += merged.positions[vertex];
            ++headVertices;
        }
    }
    middle /= float(headVertices);
    // Looked at from the middle of the head over the face's lower half, where the mouth is drawn,
    // the texture shows much where it did: in pixels of the atlas, whose blocks are 256 wide and
    // 512 tall, one row of them here.
    const std::vector<uint32_t>& drawn = Crowd()->GetMesh()->GetPosedTriangles()[0];
    float worst = 0;
    int seen = 0;
    for (const Vector3& way : Testing::WaysOverABall(2000)) {
        if (way.z < 0.6f || way.y > 0.3f)
            continue;
        const auto whole =
            Testing::HitAlong(merged.positions, merged.subMeshes[0], middle, way, first, end);
        const auto thinned = Testing::HitAlong(merged.positions, drawn, middle, way, first, end);
        if (!whole || !thinned)
            continue;
        const Vector2 was = whole->UvIn(merged, merged.subMeshes[0]);
        const Vector2 is = thinned->UvIn(merged, drawn);
        if (std::floor(was.x) != 0 || std::floor(is.x) != 0)
            continue;
        ++seen;
        worst = std::max(worst, std::hypot((was.x - is.x) * 256 * CharacterBatch::GridSize,
                                           (was.y - is.y) * 512));
    }
    EXPECT_GT(seen, 100);
    EXPECT_LT(worst, 2.5f) << "pixels, at the most";
    EXPECT_LT(drawn.size(), merged.subMeshes[0].size() * 3 / 4) << "thinned all the same";
}

TEST(CharacterBatchRemap, RowsFollowTheMembersAndTheWholePartOfUStaysAtTheFarEdge) {
    EXPECT_EQ(std::tuple(CharacterBatch::RowsFor(0), CharacterBatch::RowsFor(8),
                         CharacterBatch::RowsFor(9), CharacterBatch::RowsFor(64)),
              std::tuple(1, 1, 2, 8));
    // The shoes lie at the right of a block, and the last block of a row at the atlas's edge.
    std::vector<Vector2> uvs{{3, 0}, {4, 1}, {-1, 0.5f}};
    CharacterBatch::RemapSubsection(uvs, 2 * CharacterBatch::GridSize - 1, 3, 3);
    EXPECT_EQ(std::floor(uvs[0].x), 3);
    EXPECT_EQ(std::floor(uvs[1].x), 3);
    EXPECT_NEAR(uvs[1].x, 4, 1e-3f);
    EXPECT_NEAR(uvs[0].y, (1 + 0.5f) / 3, 1e-5f);
    EXPECT_NEAR(uvs[1].y, (1 + 0.75f) / 3, 1e-5f);
    EXPECT_EQ(uvs[2], Vector2(-1, 0.5f));

    // An accessory's coordinates span its texture, and may reach beyond it.
    std::vector<Vector2> worn{{0, 0}, {1, 1}, {1.2f, -0.1f}};
    CharacterBatch::RemapWorn(worn, 2 * CharacterBatch::GridSize - 1, 1, 3);
    EXPECT_EQ(std::floor(worn[0].x), CharacterBatch::WornPart);
    EXPECT_NEAR(worn[0].x, CharacterBatch::WornPart + (7 + 0.5f) / 8, 1e-5f);
    EXPECT_NEAR(worn[0].y, (1 + 0.75f) / 3, 1e-5f);
    EXPECT_EQ(std::floor(worn[1].x), CharacterBatch::WornPart);
    EXPECT_NEAR(worn[1].x, CharacterBatch::WornPart + 1, 1e-3f);
    EXPECT_NEAR(worn[1].y, (1 + 0.875f) / 3, 1e-5f);
    EXPECT_EQ(worn[2], Vector2(worn[1].x, worn[0].y));
}

TEST_F(CharacterBatchTest, TheSixtyFifthPlayerStartsASecondBatch) {
    for (uint32_t id = 10; id < 73; ++id)
        Players()->SpawnPlayer(Visitor(id, std::to_string(id)));
    RunFrames(4);
    EXPECT_FALSE(
        m_Batcher->RequestCombineSkinnedMeshesToOneAsync(Players()->GetIslandPlayer(72), {}));
    Settle();
    EXPECT_EQ(m_Batcher->GetBatch(Players()->GetIslandPlayer(71))->GetName(), "Stage03Batch0");
    EXPECT_EQ(m_Batcher->GetBatch(Players()->GetIslandPlayer(72))->GetName(), "Stage03Batch1");
}

TEST_F(CharacterBatchTest, ACrowdOfOtherLooksIsThinnedAsFarWhereTheLevelAsksForLessDetail) {
    KeepTheLevel();
    Players()->OnPlayerLeft(2, "");
    Players()->OnPlayerLeft(3, "");
    Quality::SetLevel(0);
    // Looks drawn at random, with hats, glasses, other tops and hair among them.
    for (int32_t seed = 1; seed <= 6; ++seed) {
        Random::SeedRun(seed);
        for (uint32_t id = 10; id < 13; ++id) {
            Avatar::AvatarAppearanceData look;
            Avatar::AvatarAssetsManager::RandomisePersonal(&look);
            Avatar::AvatarAssetsManager::RandomiseWardrobe(&look);
            NetworkObjectModel model =
                Visitor(id, fmt::format("visitor{}", id), {6 * (float(id) - 11), 0, 0});
            model.Data =
                IslandPlayer::PackAppearance(Avatar::AvatarAppearanceSaveData(&look).ToJson());
            Players()->SpawnPlayer(model);
        }
        RunFrames(3);
        Settle();
        const size_t full = Crowd()->GetMesh()->GetData().GetTriangleCount();
        EXPECT_LE(PosedTriangleCount(Crowd()), full * 2 / 3) << "seed " << seed;
        EXPECT_GE(PosedTriangleCount(Crowd()), full * 4 / 10) << "seed " << seed;
        for (uint32_t id = 10; id < 13; ++id)
            Players()->OnPlayerLeft(id, "");
        RunFrames(3);
        Settle();
    }
}
