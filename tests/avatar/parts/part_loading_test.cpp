/*
 * Exercises delayed texture and icon loading for avatar parts, and the mapping between pieces and
 * slot bits. Requests are made first, frames are then run so that the loads can finish, and the
 * callbacks leave their marks in a shared list that shows who was answered and in which order.
 */
#include "avatar/parts/textured_components.h"

#include "engine/render/sprite.h"
#include "support/engine_test.h"

using namespace Avatar;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

namespace {

class PartLoadingTest : public EngineTest, public Tracked {
protected:
    // The label is copied into the callback, which runs frames later when the argument is gone; a
    // null texture is noted as the label plus " without".
    Action<Ref<Texture>> Note(std::string label) {
        return {this, [this, label](Ref<Texture> texture) {
                    m_Calls.push_back(label + (texture ? "" : " without"));
                }};
    }

    std::vector<std::string> m_Calls;
};

TEST_F(PartLoadingTest, OneLoadServesAllWhoWaitInOrderAndIsLetGo) {
    const auto top = Assets::Load<ClothingMeshComponent>("avatar/parts/LMTR_0001");
    top->LoadTextureFromAddressables(Note("first"));
    top->LoadTextureFromAddressables(Note("second"), false);
    EXPECT_THAT(m_Calls, IsEmpty());
    RunFrames(2);

    EXPECT_THAT(m_Calls, ElementsAre("first", "second"));
    EXPECT_FALSE(top->HasTextureBeenLoaded());
}

TEST_F(PartLoadingTest, FailuresLeaveThePartReadyForTheNextRequest) {
    const auto part = CreateAsset<TextureComponent>();
    part->LoadTextureFromAddressables(Note("first"));
    part->LoadTextureFromAddressables([] { throw std::runtime_error("broken"); });
    part->LoadTextureFromAddressables(Note("skipped"));
    RunFrames(2);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Async load status"),
                                                HasSubstr("load texture callback [broken]")));

    part->LoadTextureFromAddressables(Note("again"));
    RunFrames(2);
    // "skipped" is missing because the exception from the second callback ends that round; the
    // next request starts afresh.
    EXPECT_THAT(m_Calls, ElementsAre("first without", "again without"));
    EXPECT_THAT(m_Log.TakeErrors(), SizeIs(1));
}

TEST_F(PartLoadingTest, AtMost32IconsLoadAtOnce) {
    // 40 parts with 2 requests each make 80 answers, while the count of requests under way stops
    // at 32 and the rest wait for a place.
    for (int i = 0; i < 40; ++i) {
        const auto part = CreateAsset<TextureComponent>();
        part->SetIconAddressableID("shapes/circle");
        for (int request = 0; request < 2; ++request)
            part->LoadIconFromAddressables(
                {this, [this](Ref<Sprite> icon) { m_Calls.push_back(icon->GetName()); }});
    }
    EXPECT_EQ(AvatarComponentWithIcon::GetSimultaneousRequestCount(), 32);

    RunFor(12);
    EXPECT_THAT(m_Calls, SizeIs(80));
    EXPECT_EQ(AvatarComponentWithIcon::GetSimultaneousRequestCount(), 0);
}

TEST(BitFlagHelperTest, MapsPiecesToTheirSlots) {
    using namespace BitFlagHelper;
    EXPECT_EQ(int(SetFlag(SlotMask::HAIR, AVATARPIECE::HAT)), 520);
    EXPECT_EQ(SetFlag(SlotMask::NONE, AVATARPIECE::FRONT), SlotMask::FRONT);
    EXPECT_EQ(SetFlag(SlotMask::SHOES, AVATARPIECE::HAIR), SlotMask::SHOES);
    // 7 is 4 + 2 + 1; taking out the 4 leaves 3, and taking out the 1 on the next line leaves 6.
    EXPECT_EQ(RemoveFlag(SlotMask(7), AVATARPIECE::SHOES), SlotMask(3));
    EXPECT_EQ(RemoveFlag(SlotMask(7), AVATARPIECE::HAIR), SlotMask(6));
    EXPECT_EQ(GetBinary(SlotMask::FACE), "0 0001 0000");
    EXPECT_EQ(GetBinary(SlotMask(3)), "0 0000 0000");
}

}
