/*
 * Takes selfies by calling NotifySelfieTaken directly and judges each one by how far a trophy's
 * stored progress moves. Quest objects are spawned from YAML text, placed relative to the main
 * camera or the player, and share one trophy id per kind. What counts may depend on the clothes
 * the local player wears, so a test dresses the player first and then takes its selfies.
 */
#include "support/island_test.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/render/camera.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/cameras/selfie_camera.h"

using namespace Avatar;

namespace {

class SelfieQuests : public IslandTest {
protected:
    // Builds a new look from scratch, so nothing from an earlier call is carried into it. The
    // short wait lets the avatar take the look on before a selfie is judged.
    static void Wear(std::vector<std::string> ids) {
        const auto look = std::make_shared<AvatarAppearanceData>();
        int slot = 0;
        for (const std::string& id : ids) {
            const Clothing item =
                AvatarAssetsManager::GetAvatarComponent<ClothingMeshComponent>(id);
            // Garments are filed by their piece type, so a second one of the same type replaces
            // the first. Other pieces take numbered slots, and slot advances only when that branch
            // runs.
            const AVATARPIECE piece = item->GetComponentType();
            (IsGarmentPiece(piece) ? look->Garment(piece) : look->Accessory(slot++)) = item;
        }
        Local()->GetAvatarMesh()->UpdateAppearance(look);
        Pass(0.5);
    }

    /// Gives the quest's progress from one selfie, with its box in the main camera's sight or far
    /// behind it.
    static int TakeSelfie(const std::string& checks, bool inSight = true) {
        const Ref<SceneObject> camera = Camera::Main()->GetObject();
        const Vector3 ahead = camera->GetRotation() * Vector3::Forward;
        // The extra checks bring their own leading comma, so an empty string still leaves a
        // well-formed mapping.
        const Ref<SceneObject> quest = Spawn(fmt::format(
            "components: {{BoxCollider: {{size: [1, 1, 1]}}, World.CheckObjectInSelfie: "
            "{{m_CheckCollider: ., m_TrophyToUnlock: QUEST{}}}}}",
            checks.empty() ? "" : ", " + checks));
        quest->SetPosition(camera->GetPosition() + ahead * (inSight ? 12.0f : -12.0f));
        Pass();
        // Progress adds up over the calls of a test, so only the difference belongs to this
        // selfie.
        const int before = Hub::TrophyProgress::Current()->GetProgress("QUEST");
        World::SelfieCamera::NotifySelfieTaken();
        const int gained = Hub::TrophyProgress::Current()->GetProgress("QUEST") - before;
        // A quest left in the scene would answer the next selfie too, under the same trophy.
        DestroyNow(quest);
        return gained;
    }
};

}

TEST_F(SelfieQuests, TheObjectMustBeInSightAndTheFirstCheckThatIsSetDecides) {
    Wear({"BRKW_0002"});
    EXPECT_EQ(TakeSelfie(""), 1);
    EXPECT_EQ(TakeSelfie("", false), 0);
    EXPECT_EQ(TakeSelfie("m_SharkShirtCheck: true"), 1);
    // The shirt is worn, but the wings come first.
    EXPECT_EQ(TakeSelfie("m_SharkShirtCheck: true, m_MatchinDragonWingsCheck: true"), 0);
    EXPECT_EQ(TakeSelfie("m_SlothOnesieCheck: true"), 0);
}

TEST_F(SelfieQuests, ASitterOutfitCountsEachMatchingPiece) {
    // One outfit needs three pieces and the other four: 0012, 0013 and 0015 gain nothing until
    // 0014 joins them.
    const struct {
        std::vector<std::string> worn;
        bool isOlissa;
        int gained;
    } cases[] = {{{"TVLC_0005", "TVLC_0006", "TVLC_0008"}, true, 1},
                 {{"TVLC_0005", "TVLC_0006"}, true, 0},
                 {{"TVLC_0012", "TVLC_0013", "TVLC_0015"}, false, 0},
                 {{"TVLC_0012", "TVLC_0013", "TVLC_0014", "TVLC_0015"}, false, 1}};
    for (const auto& [worn, isOlissa, gained] : cases) {
        Wear(worn);
        EXPECT_EQ(
            TakeSelfie(fmt::format("m_BabySittersCheck: true, m_IsBabySitterOlissa: {}", isOlissa)),
            gained)
            << worn.front() << " " << worn.size();
    }
}

TEST_F(SelfieQuests, AZoneNeedsThePlayerInsideAndEnoughOthersBeside) {
    Testing::WirePeer server =
        EnterRoom({Visitor(9, "redowl2", {3, 0, 3}), Visitor(10, "greencat3", {-12, 0, -12})});
    Pass(1);
    // At x and z of 3 with a width of 5, the box covers 0.5 to 5.5 on both axes. That holds the
    // first visitor at (3, 3) and leaves out the second at (-12, -12).
    const auto zone = [](int others) {
        return Spawn(fmt::format(R"(
position: [3, 0, 3]
components:
  BoxCollider: {{size: [5, 4, 5], center: [0, 2, 0], isTrigger: true}}
  World.CheckPlayerSelfieInTrigger: {{m_CheckCollider: ., m_TrophyToUnlock: ZONE, m_MinOtherPlayersRequired: {}}})",
                                 others));
    };
    const auto gained = [] {
        const int before = Hub::TrophyProgress::Current()->GetProgress("ZONE");
        World::SelfieCamera::NotifySelfieTaken();
        return Hub::TrophyProgress::Current()->GetProgress("ZONE") - before;
    };
    const Ref<SceneObject> one = zone(1);
    const Ref<SceneObject> two = zone(2);
    Pass(0.5);
    // A visitor is already inside, yet neither zone counts while the local player is outside.
    EXPECT_EQ(gained(), 0);

    Local()->SetPosition(3, 3);
    Pass(1);
    // One other player stands in the zone, the second far away.
    EXPECT_EQ(gained(), 1);
    // Both zones feed the same trophy, so removing the first shows that the gain came from it and
    // that the zone asking for two others gives nothing.
    DestroyNow(one);
    EXPECT_EQ(gained(), 0);
    DestroyNow(two);
}
