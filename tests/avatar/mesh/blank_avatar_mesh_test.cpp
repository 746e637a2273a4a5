/*
 * Dresses a blank avatar made from its template and checks what ends up on the slot renderers, in
 * the materials and in the appearance record. Parts go on one at a time through the change
 * methods, or all at once as a look through UpdateAppearance. The outcome is read both from the
 * record and from the meshes, because a hat or a new head may alter what is shown while the record
 * keeps the part that was chosen. Textures, faces and combined meshes arrive some frames later, so
 * those tests run frames before they look. Later tests cover trophies, animation listeners and the
 * icon exporter.
 */
#include "avatar/mesh/blank_avatar_mesh.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/avatar_face_generator.h"
#include "avatar/mesh/avatar_icon_exporter.h"
#include "avatar/mesh/outfit_trophies.h"
#include "avatar/mesh/part_skinning.h"
#include "avatar/mesh/preset_look.h"
#include "engine/object/census.h"
#include "engine/render/material.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/texture.h"
#include "hub/animation/animation_events.h"
#include "support/signed_in_test.h"

using namespace Avatar;
using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr,
    testing::IsEmpty, testing::Pair;
using enum AVATARPIECE;

namespace {

class BlankAvatarMeshTest : public SignedInTest {
protected:
    BlankAvatarMeshTest() {
        StartGame();
        PlayAsGuest();
        m_Avatar = MakeAvatar();
        // An avatar that is given no look at all stays hidden for some seconds, so the fixture
        // asks for one even though it has none to name.
        m_Avatar->UpdateAppearance(nullptr);
    }

    static Ref<BlankAvatarMesh> MakeAvatar() {
        return Instantiate<BlankAvatarMesh>(Assets::Load<Template>("avatar/blank_avatar"));
    }

    static Clothing Item(std::string_view id) {
        return AvatarAssetsManager::GetAvatarComponent<ClothingMeshComponent>(id);
    }

    // Fills the record directly, so the rules by which one item pushes off another do not apply.
    // Garments go to the place for their piece and everything else takes the accessory slots in
    // the order given, which leaves room for three.
    static AppearancePtr LookWith(std::vector<std::string> ids) {
        const auto look = std::make_shared<AvatarAppearanceData>();
        int slot = 0;
        for (const std::string& id : ids) {
            const AVATARPIECE piece = Item(id)->GetComponentType();
            (IsGarmentPiece(piece) ? look->Garment(piece) : look->Accessory(slot++)) = Item(id);
        }
        return look;
    }

    // True if the item went on. Wearing an item that is already on takes it off and gives false.
    bool Wear(std::string_view id) {
        return m_Avatar->ChangeWardrobeComponent(Item(id)->GetComponentType(), Item(id));
    }

    Ref<SkinnedMeshRenderer> Slot(std::string_view name) const {
        return m_Avatar->GetObject()->FindDescendant(name)->GetComponent<SkinnedMeshRenderer>();
    }

    std::vector<std::string> Accessories() const {
        std::vector<std::string> names;
        for (const Clothing& item : Worn().GetAccessories())
            names.push_back(NameOfPart(item));
        return names;
    }

    AvatarAppearanceData& Worn() const { return *m_Avatar->GetSetAppearanceData(); }
    Action<> Count() {
        return {this, [this] { ++m_Calls; }};
    }

    Ref<BlankAvatarMesh> m_Avatar;
    // Shared by all actions from Count, so a test that hands out several sees their sum.
    int m_Calls = 0;
};

TEST_F(BlankAvatarMeshTest, EveryPartFitsTheRigAndHasItsPictures) {
    const auto parts = AvatarAssetsManager::GetGlobalLoadedComponents();
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_GT(parts.size(), 250u);
    for (const Ref<AvatarComponent>& part : parts) {
        const AVATARPIECE piece = part->GetComponentType();
        // Faces, hair and the like go through one method and clothes through another. The result
        // must be true, so a part that is refused is named in the failure.
        EXPECT_TRUE(IsPersonalPiece(piece) ? m_Avatar->ChangePersonalComponenet(piece, part)
                                           : Wear(part->GetName()))
            << part->GetName();
        if (const auto pictured = part.As<AvatarComponentWithIcon>())
            pictured->LoadIconFromAddressables({});
    }
    // Whatever is missing logs an error.
    RunFrames(30);
}

TEST_F(BlankAvatarMeshTest, ADressedAvatarStaysLight) {
    size_t triangles = 0;
    constexpr int Looks = 40;
    for (int i = 0; i < Looks; ++i) {
        const auto look = std::make_shared<AvatarAppearanceData>();
        AvatarAssetsManager::RandomiseWardrobe(look.get());
        m_Avatar->UpdateAppearance(look);
        for (const auto& renderer : m_Avatar->GetComponentsInChildren<SkinnedMeshRenderer>())
            triangles +=
                renderer->IsEnabled() ? renderer->GetMesh()->GetData().GetTriangleCount() : 0;
    }
    // An average over 40 random outfits, so a single heavy one may go over the limit. The whole
    // sum has to stay below 68000.
    EXPECT_LT(triangles / Looks, 1700u);
}

TEST_F(BlankAvatarMeshTest, AOnePieceAndBottomsPushEachOtherOff) {
    Wear("SKRL_0029");
    EXPECT_FALSE(Worn().SelectedBottoms);
    EXPECT_FALSE(Slot("Bottom Slot")->IsEnabled());

    // The one-piece gives way to the bottoms, and the avatar is left in a top that excludes other
    // tops and nothing more.
    Wear("LMTR_0020");
    EXPECT_EQ(Worn().SelectedTops->GetIncompatibleClothing(), SlotMask::TOP);

    Wear("SKRL_0029");
    // A plain top after a one-piece brings bottoms back, so the legs are not left bare.
    Wear("LMTR_0001");
    EXPECT_TRUE(Worn().SelectedBottoms && Slot("Bottom Slot")->IsEnabled());
}

TEST_F(BlankAvatarMeshTest, AccessoriesToggleReplaceTheirKindAndTakeTurns) {
    for (const char* id : {"LMTR_0042", "LMTR_0056", "LMTR_0054", "LMTR_0057"})
        EXPECT_TRUE(Wear(id));
    // The first three items fill the slots in turn. LMTR_0057 then takes the place of LMTR_0056 in
    // slot 2, while the others stay where they are.
    EXPECT_THAT(Accessories(), ElementsAre("LMTR_0042", "LMTR_0057", "LMTR_0054"));

    EXPECT_TRUE(Wear("LMTR_0055"));
    // The item is already on, so this takes it off. Its slot is left empty and the item in slot 3
    // does not move up.
    EXPECT_FALSE(Wear("LMTR_0057"));
    EXPECT_THAT(Accessories(), ElementsAre("LMTR_0042", "", "LMTR_0055"));
    EXPECT_FALSE(Slot("Accessory Slot 2")->IsEnabled());
}

TEST_F(BlankAvatarMeshTest, HatsHideOrReplaceTheHairUntilTheyComeOff) {
    // Kept for comparison, because the first hat clears the hair from the record and the second
    // has to bring the same hair back.
    const Ref<SkinnedMeshComponent> hair = Worn().SelectedHair;
    Wear("SKRL_0028");
    EXPECT_FALSE(Worn().SelectedHair || Slot("Hair Slot")->IsEnabled());

    Wear("TLMR_0063");
    const auto braids = Item("TLMR_0063").As<ClothingHatMeshComponent>()->GetCustomHairMesh();
    EXPECT_EQ(Slot("Hair Slot")->GetMesh()->GetData().positions,
              braids->GetMesh()->GetData().positions);
    // The slot shows the braids that belong to the hat, while the record still names the avatar's
    // own hair. Storing the braids there would lose the hair when the hat comes off.
    EXPECT_EQ(Worn().SelectedHair, hair);

    // Choosing hair takes the hat off, even when it is the hair that the record already holds.
    m_Avatar->ChangePersonalComponenet(HAIR, hair);
    EXPECT_FALSE(m_Avatar->GetWardrobeComponent(HAT));
}

TEST_F(BlankAvatarMeshTest, ABandIsFittedToTheHairThatItGoesOn) {
    const Ref<ClothingHatMeshComponent> bow = Item("LMTR_0046").As<ClothingHatMeshComponent>();
    const auto positions = [](Ref<SkinnedMeshRenderer> renderer) {
        return renderer->GetMesh()->GetData().positions;
    };
    // There is a model fitted to the bob and none for the crop, which gets the plain bow.
    for (const auto& [id, fitted] : {std::pair("LMTR_Hair_Bob", true), {"LMTR_Hair_Crop", false}}) {
        const auto hair = AvatarAssetsManager::GetAvatarComponent<SkinnedMeshComponent>(id);
        m_Avatar->ChangePersonalComponenet(HAIR, hair);
        // This has to be true in the second round too, so the bow cannot still be on from the
        // first. Choosing the hair has taken it off.
        ASSERT_TRUE(Wear("LMTR_0046"));
        EXPECT_EQ(positions(Slot("Accessory Slot 1")), positions(bow->GetMeshOver(hair))) << id;
        // Checks that the bob's model really differs from the plain one. If both were alike, the
        // line above could not tell which was worn.
        EXPECT_EQ(positions(bow->GetMeshOver(hair)) != positions(bow->GetClothingMesh()), fitted)
            << id;
    }
}

TEST_F(BlankAvatarMeshTest, AHoodIsFittedAgainToEachNewHead) {
    const Ref<ClothingHatMeshComponent> hood = Item("LMTR_0050").As<ClothingHatMeshComponent>();
    const auto head = [](std::string_view id) {
        return AvatarAssetsManager::GetAvatarComponent<SkinnedMeshComponent>(id);
    };
    const auto worn = [&] {
        const auto accessories = Worn().GetAccessories();
        // The hood may sit in any accessory slot, so its place is looked up. Slot names count from
        // 1, hence the added one. The hood has to be worn, or the index would run past the last
        // slot.
        const auto slot = std::ranges::find(accessories, Clothing(hood)) - accessories.begin();
        return Slot(fmt::format("Accessory Slot {}", slot + 1))->GetMesh()->GetData().positions;
    };
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, head("LMTR_Head_Square")));
    ASSERT_TRUE(Wear("LMTR_0050"));
    // The square head has no model of its own for the hood, so the plain one is expected.
    EXPECT_EQ(worn(), hood->GetClothingMesh()->GetMesh()->GetData().positions);

    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, head("LMTR_Head_Pixie")));
    const auto overPixie = hood->GetMeshOver(nullptr, head("LMTR_Head_Pixie"));
    // If no model were fitted to this head, the comparison below would hold without proving
    // anything.
    EXPECT_NE(overPixie, hood->GetClothingMesh());
    EXPECT_EQ(worn(), overPixie->GetMesh()->GetData().positions);
    // A new head keeps the hat on and refits it, whereas new hair takes it off.
    EXPECT_EQ(m_Avatar->GetWardrobeComponent(HAT), hood);

    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, head("LMTR_Head_Square")));
    EXPECT_EQ(worn(), hood->GetClothingMesh()->GetMesh()->GetData().positions);
}

TEST_F(BlankAvatarMeshTest, HairAndAHatsOwnHairAreFittedAgainToEachNewHead) {
    const auto part = [](std::string_view id) {
        return AvatarAssetsManager::GetAvatarComponent<SkinnedMeshComponent>(id);
    };
    const auto hair = [&] { return Slot("Hair Slot")->GetMesh()->GetData().positions; };
    const auto positions = [](Ref<SkinnedMeshRenderer> renderer) {
        return renderer->GetMesh()->GetData().positions;
    };
    const auto bob = part("LMTR_Hair_Bob");
    const auto bigEars = part("LMTR_Head_BigEars");
    const auto square = part("LMTR_Head_Square");
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, square));
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HAIR, bob));
    EXPECT_EQ(hair(), positions(bob->GetAvatarMesh()));

    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, bigEars));
    // The bob must have a separate model for this head, or the next check would pass with the
    // plain one.
    EXPECT_NE(bob->GetAvatarMeshOn(bigEars), bob->GetAvatarMesh());
    EXPECT_EQ(hair(), positions(bob->GetAvatarMeshOn(bigEars)));
    // The record names the part that was chosen and not the model fitted to the head, so the hair
    // can be fitted afresh to the next head.
    EXPECT_EQ(Worn().SelectedHair, bob);

    // The ribbon brings a bob of its own, which is fitted likewise, and the avatar's comes back.
    const auto ribbon = Item("TLMR_0046").As<ClothingHatMeshComponent>();
    ASSERT_TRUE(Wear("TLMR_0046"));
    EXPECT_EQ(hair(), positions(ribbon->GetCustomHairMeshOn(bigEars)));
    // The avatar's own hair is covered while the head changes. It is the ribbon's hair that has to
    // follow, to the square head and back again.
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, square));
    EXPECT_EQ(hair(), positions(ribbon->GetCustomHairMesh()));
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, bigEars));
    EXPECT_EQ(hair(), positions(ribbon->GetCustomHairMeshOn(bigEars)));
    // The ribbon is already on, so giving it again takes it off. The avatar's bob then returns in
    // the form that suits the present head, not the one it had when it was covered.
    m_Avatar->ChangeWardrobeComponent(HAT, ribbon);
    EXPECT_FALSE(m_Avatar->GetWardrobeComponent(HAT));
    EXPECT_EQ(hair(), positions(bob->GetAvatarMeshOn(bigEars)));

    // A hidden avatar stays hidden as its head changes.
    m_Avatar->ShowPlayerModel(false);
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, square));
    EXPECT_FALSE(Slot("Hair Slot")->IsEnabled());
    // The mesh is changed even though it is not shown, so the right hair is there once the avatar
    // appears again.
    EXPECT_EQ(hair(), positions(bob->GetAvatarMesh()));
}

TEST_F(BlankAvatarMeshTest, HeadphonesAreFittedToTheHeadAndTheHairTogether) {
    const Ref<ClothingHatMeshComponent> headphones =
        Item("LMTR_0048").As<ClothingHatMeshComponent>();
    const auto part = [](std::string_view id) {
        return AvatarAssetsManager::GetAvatarComponent<SkinnedMeshComponent>(id);
    };
    const auto positions = [](Ref<SkinnedMeshRenderer> renderer) {
        return renderer->GetMesh()->GetData().positions;
    };
    const auto worn = [&] {
        const auto accessories = Worn().GetAccessories();
        const auto slot =
            std::ranges::find(accessories, Clothing(headphones)) - accessories.begin();
        return positions(Slot(fmt::format("Accessory Slot {}", slot + 1)));
    };
    const auto bob = part("LMTR_Hair_Bob");
    const auto pixie = part("LMTR_Head_Pixie");
    const auto square = part("LMTR_Head_Square");
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, square));
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HAIR, bob));
    ASSERT_TRUE(Wear("LMTR_0048"));
    // On the square head the hair alone decides which model is used.
    EXPECT_EQ(worn(), positions(headphones->GetMeshOver(bob)));

    // On the pixie's head the cups are its own, and the band still rests on the bob.
    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, pixie));
    const auto both = positions(headphones->GetMeshOver(bob, pixie));
    EXPECT_EQ(worn(), both);
    // The four others are the plain model, the one for the hair alone, the one for the head alone,
    // and the one for the same head with other hair. The fit for both has to differ from all of
    // them, or a choice that ignores one part could pass unnoticed.
    for (const Ref<SkinnedMeshRenderer>& other :
         {headphones->GetClothingMesh(), headphones->GetMeshOver(bob),
          headphones->GetMeshOver(nullptr, pixie),
          headphones->GetMeshOver(part("LMTR_Hair_Crop"), pixie)})
        EXPECT_NE(both, positions(other));

    ASSERT_TRUE(m_Avatar->ChangePersonalComponenet(HEAD, square));
    EXPECT_EQ(worn(), positions(headphones->GetMeshOver(bob)));
}

/// A bow whose model fitted to the bob names a mesh that is not there, and whose one fitted to the
/// crop has no renderer.
class BrokenFitTest : public BlankAvatarMeshTest {
protected:
    // Runs before any test of the suite builds its fixture, so the part is among the content by
    // the time the constructor starts the game.
    static void SetUpTestSuite() {
        AddContent("avatar/parts/TEST_0001.asset.yaml", R"(
class: Avatar.ClothingHatMeshComponent
name: TEST_0001
m_componentType: HAT
m_TextureAddressableID: avatar/textures/LMTR_0046
m_ClothingMesh: {name: bow, components: {SkinnedMeshRenderer: {mesh: avatar/models/bow}}}
m_FitsOverHair:
  - {m_Hairs: [avatar/models/hair_bob], m_Model: {name: lost, components: {SkinnedMeshRenderer: {mesh: avatar/models/bow_over_lost}}}}
  - {m_Hairs: [avatar/models/hair_crop], m_Model: {name: bare}}
)");
    }
};

TEST_F(BrokenFitTest, AFittedModelThatCannotBeHadLeavesThePlainOneOn) {
    // Loaded by its path, where the suite put it.
    const auto bow = Assets::Load<ClothingMeshComponent>("avatar/parts/TEST_0001");
    for (const char* id : {"LMTR_Hair_Bob", "LMTR_Hair_Crop"}) {
        m_Avatar->ChangePersonalComponenet(
            HAIR, AvatarAssetsManager::GetAvatarComponent<SkinnedMeshComponent>(id));
        EXPECT_TRUE(m_Avatar->ChangeWardrobeComponent(HAT, bow)) << id;
        const auto worn = m_Avatar->GetWornAccessories();
        ASSERT_EQ(worn.size(), 1u) << id;
        // The bow still goes on in both rounds, in its plain form. A failed fit must not leave the
        // slot empty or the item refused.
        EXPECT_EQ(worn[0].renderer->GetMesh()->GetData().positions,
                  bow->GetClothingMesh()->GetMesh()->GetData().positions)
            << id;
    }
    // One error for two rounds: a mesh that cannot be found is reported, and a model with no
    // renderer is passed over quietly.
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(HasSubstr("no Mesh 'avatar/models/bow_over_lost'")));
}

TEST_F(BlankAvatarMeshTest, ANewLookLeavesNothingOfTheOldOne) {
    // Fills all three accessory slots, so that anything the next look fails to clear will show.
    m_Avatar->UpdateAppearance(LookWith({"LMTR_0042", "LMTR_0056", "LMTR_0051"}));
    const AppearancePtr look = LookWith({"LMTR_0004"});
    // Put in the third slot with the first two empty. The avatar moves it up to slot 1.
    look->SelectedAccessory3 = Item("LMTR_0052");
    // A copy by value, to show below that the look which was passed in is not changed. The moving
    // up happens in the avatar's own record.
    const AvatarAppearanceData given = *look;
    m_Avatar->UpdateAppearance(look, Count());
    m_Avatar->ApplySetAppearanceData();
    RunFrames(3);

    // The look was applied a second time by ApplySetAppearanceData, and the action must not run
    // again for that.
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(*look, given);
    EXPECT_THAT(Accessories(), ElementsAre("LMTR_0052", "", ""));
    EXPECT_FALSE(Slot("Accessory Slot 2")->IsEnabled() || Slot("Accessory Slot 3")->IsEnabled());
}

TEST_F(BlankAvatarMeshTest, ATextureThatArrivesLateDoesNotReplaceTheWornOne) {
    // Lets the textures of the starting look arrive first, so that the ones asked for below are
    // the ones that compete.
    RunFrames(3);
    // Asked for ahead of LMTR_0001, so this texture can be ready first. The one for LMTR_0001 may
    // then arrive when LMTR_0004 is already back on, and has to be ignored.
    Item("LMTR_0004")->LoadTextureFromAddressables({});
    Wear("LMTR_0001");
    Wear("LMTR_0004");
    RunFrames(3);
    EXPECT_EQ(m_Avatar->GetStage1Material()->GetTexture("_TopTex")->GetName(), "LMTR_0004");
}

TEST_F(BlankAvatarMeshTest, UnusableColoursAndForeignBonesAreRefused) {
    const Color before = m_Avatar->GetStage1Material()->GetColor("_HairColor");
    // A new component holds no usable colour. The change returns false, logs an error and leaves
    // the material as it was.
    EXPECT_FALSE(m_Avatar->ChangePersonalComponenet(HAIR_COLOR, CreateAsset<ColorComponent>()));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Error setting Hair Color")));
    EXPECT_EQ(m_Avatar->GetStage1Material()->GetColor("_HairColor"), before);
    // Garments do not belong in the method for personal parts. This is a mistake by the caller and
    // throws, whereas a bad colour merely returns false.
    EXPECT_THROW(m_Avatar->ChangePersonalComponenet(TOP, Item("LMTR_0001")), std::invalid_argument);

    // Makes a box that hangs on a single bone of the given name, fits it to the body, and returns
    // the name of the body's bone that the first vertex ends up on, or an empty name if no mesh
    // comes back.
    const auto wearOnBone = [&](std::string_view bone) {
        const Clothing top = CreateAsset<ClothingMeshComponent>();
        // The format call halves the doubled braces, so what reaches Spawn is a short scene text
        // with the bone's name in it.
        top->SetMesh(Spawn(fmt::format(
            "components: {{SkinnedMeshRenderer: {{mesh: {{bones: {{{}: [0, 0, 0]}}, shapes: {{box: 1}}}}}}}}",
            bone)));
        const auto mesh = PartSkinning::RemapSkinnedMeshRendererBones(
            Slot("Body"), top->GetClothingMesh(), BoneMap::Shared(Slot("Body")));
        return mesh ? Slot("Body")->GetBones()[mesh->boneWeights[0].indices[0]]->GetName() : "";
    };
    EXPECT_EQ(wearOnBone("LeftShin"), "LeftShin");
    // A name may be matched to a different bone, as Hand is to Head here. For Tail no match is
    // found and the whole mesh is refused.
    EXPECT_EQ(wearOnBone("Hand"), "Head");
    EXPECT_EQ(wearOnBone("Tail"), "");
}

TEST_F(BlankAvatarMeshTest, ManyChangesGiveOneFaceAndALostRequesterBlocksNobody) {
    RunFrames(4);
    const Ref<RenderTexture> first = m_Avatar->GetFaceTexture();
    const Ref<BlankAvatarMesh> lost = MakeAvatar();
    lost->UpdateAppearance(nullptr);
    // One frame lets the second avatar get its request in before it is destroyed, so a face is
    // left waiting for somebody who is gone.
    RunFrames();
    Destroy(lost->GetObject());

    m_Avatar->OnFaceGenerated.Add(Count());
    // Three changes with no frame between them. They have to be gathered into one face, so the
    // action runs once.
    for (const char* name : {"LMTR_Eyes_Lashes", "LMTR_Pupils_Wide", "LMTR_EyeColor_Green"}) {
        const auto part = AvatarAssetsManager::GetAvatarComponent(name);
        m_Avatar->ChangePersonalComponenet(part->GetComponentType(), part);
    }
    RunFrames(10);

    EXPECT_EQ(m_Calls, 1);
    // The old face texture is destroyed when the new one takes its place, and a reference to a
    // destroyed object tests as false.
    EXPECT_FALSE(first);
    Picture face = m_Avatar->GetFaceTexture()->GetPicture();
    // A point within the iris, where the green eye colour has to outweigh the red by more than 40.
    // The corner, by contrast, stays clear.
    const Color32 iris = face.At(170, 76);
    EXPECT_GT(iris.g, iris.r + 40);
    EXPECT_EQ(face.At(2, 2).a, 0);
    EXPECT_FALSE(m_Avatar->GetFaceTexture()->GetContent()->HasDepth());
    // The parts are drawn into faces only, and so hold no memory on the device afterwards.
    const Ref<Material> layers = AvatarFaceGenerator::Instance()->GetFaceMaterialInstance();
    for (const char* layer : {"_EyebrowTex", "_EyeShapeTex", "_EyeIrisTex", "_MouthTex"}) {
        const TextureContent* content = layers->GetTextureContent(layer);
        ASSERT_TRUE(content) << layer;
        EXPECT_FALSE(content->IsOnDevice()) << layer;
    }
}

TEST_F(BlankAvatarMeshTest, AFaceIsDrawnOnceForAllWhoShowItAndAgainWhenItCouldNotBeWhole) {
    const auto look = std::make_shared<AvatarAppearanceData>();
    // A fresh record gets random parts. The defaults are set once here, so that both avatars ask
    // for exactly the same face.
    AvatarAssetsManager::InitialiseDefaultAppearanceData(look.get());
    const auto bytesOf = [](const Ref<BlankAvatarMesh>& avatar) {
        const Picture face = avatar->GetFaceTexture()->GetPicture();
        return std::vector<uint8_t>(face.GetBytes().begin(), face.GetBytes().end());
    };
    // Six frames are enough for a new avatar to ask for its face and receive it.
    const auto faceOf = [&](const AppearancePtr& worn) {
        const Ref<BlankAvatarMesh> avatar = MakeAvatar();
        avatar->UpdateAppearance(worn);
        RunFrames(6);
        return avatar;
    };
    const Ref<BlankAvatarMesh> first = faceOf(look);
    const std::vector<uint8_t> drawn = bytesOf(first);
    // Read after the first avatar is finished. Drawing the twin's face again would raise this
    // number.
    const int64_t drawsBefore = Gpu::GetStatistics().draws;
    const Ref<BlankAvatarMesh> twin = faceOf(look);
    EXPECT_EQ(Gpu::GetStatistics().draws, drawsBefore);
    // Both avatars hold a texture object of their own over the same content. That is what lets one
    // be destroyed without taking the picture from the other.
    EXPECT_EQ(twin->GetFaceTexture()->GetContent(), first->GetFaceTexture()->GetContent());
    EXPECT_NE(twin->GetFaceTexture(), first->GetFaceTexture());
    // Either avatar may go, or take another face, and leave the other's whole.
    Destroy(first->GetObject());
    RunFrames();
    EXPECT_EQ(bytesOf(twin), drawn);

    const auto other = std::make_shared<AvatarAppearanceData>(*look);
    other->SelectedMouth =
        AvatarAssetsManager::GetAvatarComponent<TextureComponent>("LMTR_Mouth_Bunny");
    // If the part were missing, or were the default mouth, the faces below would be alike for the
    // wrong reason.
    ASSERT_TRUE(other->SelectedMouth);
    ASSERT_NE(other->SelectedMouth, look->SelectedMouth);
    const Ref<BlankAvatarMesh> smiling = faceOf(other);
    EXPECT_NE(smiling->GetFaceTexture()->GetContent(), twin->GetFaceTexture()->GetContent());
    EXPECT_NE(bytesOf(smiling), drawn);
    smiling->UpdateAppearance(look);
    RunFrames(6);
    // Going back to the first look finds the face that the twin still shows and does not make
    // another.
    EXPECT_EQ(smiling->GetFaceTexture()->GetContent(), twin->GetFaceTexture()->GetContent());

    // A face drawn without its hair colour is refused each time that it is asked for.
    const auto colourless = std::make_shared<AvatarAppearanceData>(*look);
    colourless->HairColor = nullptr;
    // Asked twice, because a failed face that was kept and handed out again would log no error the
    // second time.
    for (int time = 0; time < 2; ++time) {
        faceOf(colourless);
        EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("Error setting Hair Color"))) << time;
    }
}

TEST_F(BlankAvatarMeshTest, CombiningNamesItsSectionsAndDefersHiding) {
    Wear("SKRL_0029");
    EXPECT_TRUE(m_Avatar->CombineSkinnedMeshesToOneAsync(Count()));
    // One combine is already under way, so a second request is turned down. Its action is empty,
    // so nobody waits for an answer.
    EXPECT_FALSE(m_Avatar->CombineSkinnedMeshesToOneAsync({}));
    m_Avatar->ShowPlayerModel(false);
    // The body parts are still needed as the source of the combine, so hiding waits until it is
    // done. Twelve frames later the avatar is hidden.
    EXPECT_FALSE(m_Avatar->IsHidden());
    RunFrames(12);

    ASSERT_TRUE(m_Avatar->IsSuccessfulCombine());
    EXPECT_EQ(m_Calls, 1);
    EXPECT_TRUE(m_Avatar->IsHidden());
    EXPECT_FALSE(Slot("Body")->IsEnabled());

    const MeshData& merged = m_Avatar->GetCombinedMeshStage2()->GetMesh()->GetData();
    std::vector<std::pair<AVATARPIECE, int>> wholeUs;
    // The whole part of u tells the sections apart. The top's coordinates lie from 1 up to 2, so
    // floor gives 1, and the hair's from -2 up to -1, which gives -2. Reading the first vertex is
    // enough, as a section keeps to one whole number.
    for (const auto& section : m_Avatar->GetMeshSections())
        wholeUs.emplace_back(section.piece, std::floor(merged.uvs[0][section.firstVertex].x));
    // There is no section for bottoms, because the one-piece has pushed them off. The first
    // section and the nose share -1.
    EXPECT_THAT(wholeUs, ElementsAre(Pair(INVALID, -1), Pair(TOP, 1), Pair(SHOES, 3), Pair(HEAD, 0),
                                     Pair(HAIR, -2), Pair(NOSE, -1)));
    // The skin colour is carried by the vertices of the first section, while those of the top are
    // white.
    EXPECT_EQ(merged.colors.front(), Worn().SkinColor->GetColor());
    EXPECT_EQ(merged.colors[m_Avatar->GetMeshSections()[1].firstVertex], Color::White);
}

TEST_F(BlankAvatarMeshTest, ACombineThatFailsStillAnswersAndShowsStageOne) {
    // A top without a mesh, put straight into the record, since the usual way of wearing it might
    // refuse it.
    Worn().SelectedTops = CreateAsset<ClothingMeshComponent>();
    m_Avatar->CombineSkinnedMeshesToOneAsync(Count());
    RunFrames(12);
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("Top is enabled but error setting")));

    m_Avatar->CombineSkinnedMeshesToOneAsync(Count());
    // Switching the object off breaks into the second combine. Its action has to run all the same,
    // or whoever waits for it would wait for good, so both requests are answered and the count is
    // 2.
    m_Avatar->GetObject()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(m_Calls, 2);
    // After a failure the separate parts have to be what is shown, and the avatar has to be free
    // to combine again.
    EXPECT_FALSE(m_Avatar->IsCombining() || m_Avatar->IsSuccessfulCombine() ||
                 m_Avatar->IsHidden());
}

TEST_F(BlankAvatarMeshTest, AnAvatarThatGetsNoLookShowsTheDefaultOne) {
    const Ref<BlankAvatarMesh> forgotten = MakeAvatar();
    forgotten->WhenReady(Count());
    // Still hidden after 2.5 seconds and shown by 3.5, so the limit lies between the two. Those
    // who wait are told then, although HasInitialised stays false.
    RunFor(2.5);
    EXPECT_TRUE(forgotten->IsHidden());
    RunFor(1);
    EXPECT_FALSE(forgotten->IsHidden() || forgotten->HasInitialised());
    EXPECT_EQ(m_Calls, 1);
}

/// The skinned meshes that the program holds, worn or not.
size_t HeldSkinnedMeshes() {
    size_t held = 0;
    // Walks the engine's own table of objects from slot 1. An empty slot has a null tenant, for
    // which the cast gives null, so it is not counted.
    for (uint32_t slot = 1; slot < Engine::Detail::SlotsHandedOut(); ++slot)
        held +=
            dynamic_cast<const SkinnedMeshRenderer*>(Engine::Detail::Slots[slot].tenant) != nullptr;
    return held;
}

TEST_F(BlankAvatarMeshTest, ANewAvatarMakesTheModelOfNoHeadButTheOneItWears) {
    // The record that a new avatar starts from has a random head, which the default head replaces:
    // the default hair goes on over the default head, and no model is made for the other.
    const size_t heads = AvatarAssetsManager::GetAllAvatarComponents(HEAD).size();
    ASSERT_GT(heads, 2u);
    // Four times as many seeds as there are heads, so that different heads are drawn.
    for (int seed = 0; seed < int(heads) * 4; ++seed) {
        Random::Seed(seed);
        const std::string drawn = NameOfPart(AvatarAppearanceData().SelectedHead);
        // Seeded again with the same number, so that the draw above, which is there to name the
        // head in a failure, does not change what the avatar draws.
        Random::Seed(seed);
        const size_t before = HeldSkinnedMeshes();
        const Ref<BlankAvatarMesh> avatar = MakeAvatar();
        // Everything that was added has to belong to the avatar itself. A model made for the
        // discarded head would be one too many.
        EXPECT_EQ(HeldSkinnedMeshes() - before,
                  avatar->GetComponentsInChildren<SkinnedMeshRenderer>(Search::WithInactive).size())
            << "a new record drew " << drawn;
        EXPECT_EQ(NameOfPart(avatar->GetSetAppearanceData()->SelectedHead),
                  "Default Blank Avatar Head");
        // No frame runs in this loop, so the avatar is destroyed at once and does not pile up with
        // those of later rounds.
        DestroyNow(avatar->GetObject());
    }
}

TEST_F(BlankAvatarMeshTest, APresetLookDrawsFromItsSeedAndLeavesTheGamesChanceAsItWas) {
    // Returns the first number drawn from the game's chance after the avatar is made, with or
    // without a preset look, along with the name of the top that the look gave.
    const auto nextDraw = [](bool dressed) {
        Random::Seed(4);
        const Ref<BlankAvatarMesh> avatar = MakeAvatar();
        if (dressed)
            avatar->GetObject()->AddComponent<PresetLook>();
        RunFrames(1);
        const AppearancePtr look = avatar->GetSetAppearanceData();
        return std::pair(Random::Range(0, 1000000),
                         dressed && look ? NameOfPart(look->Garment(TOP)) : "");
    };
    const auto [alone, noLook] = nextDraw(false);
    const auto [afterLook, top] = nextDraw(true);
    // Both runs start from seed 4. If the preset look drew from the same source, the next number
    // would be a different one.
    EXPECT_EQ(afterLook, alone);
    // Shows that the look was really applied, as one that did nothing would pass the check above.
    EXPECT_FALSE(top.empty());
}

TEST_F(BlankAvatarMeshTest, OutfitsEarnTrophiesOnlyOnTheLocalPlayer) {
    // The same glasses earn a trophy in one scene and none in another. The dragon needs all four
    // of its items: the last case leaves out SKRL_0030 and earns nothing.
    const std::tuple<const char*, std::vector<std::string>, std::vector<std::string>> cases[] = {
        {"ZQVU_island", {"ZQVU_0022"}, {"ZQVU_SUNGLASSES"}},
        {"MAIN_island", {"ZQVU_0022", "VLMP_0001"}, {}},
        {"SKRL_island",
         {"SKRL_0031", "SKRL_0032", "SKRL_0030", "SKRL_0029"},
         {"SKRL_HYBRID_DRAGON"}},
        {"SKRL_island", {"SKRL_0048", "SKRL_0045", "SKRL_0047", "SKRL_0046"}, {}},
        {"SKRL_island", {"SKRL_0031", "SKRL_0032", "SKRL_0029"}, {}},
    };
    for (const auto& [scene, items, earned] : cases)
        EXPECT_EQ(OutfitTrophies::GetEarned(*LookWith(items), scene), earned) << items.back();

    m_Avatar->UpdateAppearance(LookWith({"VLMP_0001", "SKRL_0019"}));
    // The order matters, as trophies add up. With false first, the count has to stay at 0 and then
    // become 1 for the same outfit.
    for (const bool isOwn : {false, true}) {
        m_Avatar->SetLocalPlayersOwn(isOwn);
        m_Avatar->ShowPlayerAccessories(true);
        EXPECT_EQ(TrophyCount("VLMP_OUTFIT"), int(isOwn));
    }
}

/// A listener that never finishes would leave the player held.
TEST_F(BlankAvatarMeshTest, EveryActionRunsItsListenersAndEndsStanding) {
    const Ref<Animator> animator = m_Avatar->GetAnimator();
    // Clears the count, hooks the named listener if there is one, fires the triggers a second
    // apart and gives the last one six more seconds. There must be one call in all, and the avatar
    // must be back in Idle. The list may not be empty, because its first trigger names the run in
    // a failure.
    const auto expectRun = [&](const char* listener, std::vector<std::string> triggers) {
        m_Calls = 0;
        if (const auto events = Hub::AnimationEvents::Find(animator, listener))
            events->OnAnimationFinished.Add(Count());
        for (const std::string& trigger : triggers) {
            animator->SetTrigger(trigger);
            RunFor(1);
        }
        RunFor(6);
        EXPECT_EQ(m_Calls, 1) << triggers.front();
        EXPECT_EQ(animator->GetState().name, "Idle") << triggers.front();
    };
    // Hooked once, before the runs, and answers for all the emotes and the catapult below.
    for (const char* tag : {"Emote", "CatapultEnter"})
        m_Avatar->GetAnimationEventManager()->GetAnimationEvents(tag).OnAnimationEnded.Add(Count());
    for (const char* trigger : {"EmoteDance", "EmoteWave", "EmoteYes", "EmoteNo", "EmoteGood",
                                "EmoteClap", "EnterCatapult"})
        expectRun("", {trigger});
    expectRun("PortalEnter", {"EnterPortal", "ExitPortal"});
    expectRun("PortalExit", {"EnterPortal"});
    // The same listener was hooked in the run before. A count of 1 shows that the earlier action
    // does not answer a second time.
    expectRun("PortalExit", {"ExitPortal"});
    animator->SetBool("Mounted", true);
    expectRun("GetOffCarpet", {"EnterMount", "Departure", "Arrival"});

    animator->SetBool("Sitting", true);
    RunFor(1);
    animator->SetTrigger("EmoteWave");
    RunFor(3);
    // An emote made while sitting has to return to the seat and not to Idle.
    EXPECT_EQ(animator->GetState().name, "Seated");
    animator->SetBool("Sitting", false);
    // It is the change of Sitting to false that sets off getting up, and the listener is hooked
    // before any time has passed since then.
    expectRun("GetUp", {"None"});
}

TEST_F(BlankAvatarMeshTest, TheIconExporterWritesOnlyMissingPictures) {
    const auto exporter =
        Instantiate<AvatarIconExporter>(Assets::Load<Template>("avatar/icon_studio/mannequin"));
    // With this setting, pictures that are already there are left alone, which is what the second
    // export relies on.
    exporter->m_BundleSettings = {{Assets::Load<AvatarComponentsReference>("avatar/groups/YOWK"),
                                   IconGenerationSettingEnum::EXISTING_SKIP}};
    const auto runExport = [&] {
        exporter->Export();
        // The export goes on over several frames, and the list of new files is read once it is
        // done.
        RunUntil([&] { return !exporter->IsExporting(); });
        return exporter->GetNewFiles();
    };
    const std::vector<std::string> files = runExport();
    ASSERT_THAT(files, ElementsAre(EndsWith("YOWK_0008.png"), EndsWith("YOWK_0007.png")));
    Picture icon = Picture::Load(files[0]);
    // The middle of the picture is covered by the item and the left edge stays clear, so the icon
    // has a transparent background.
    EXPECT_EQ(icon.At(128, 128).a, 255);
    EXPECT_EQ(icon.At(2, 128).a, 0);
    EXPECT_THAT(runExport(), IsEmpty());
}

}
