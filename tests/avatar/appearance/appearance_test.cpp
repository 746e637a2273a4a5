/*
 * Tests how the avatar manager writes, reads, saves, fetches, grants and randomises looks, and
 * when it answers. The main fixture adds a group that loads late and signs a player in, and its
 * callback collects the answers in `m_Looks`. Tests clear that list to count only the answers that
 * follow. `Play` lets game time pass, so an answer checked before it must have come during the
 * call itself. Wardrobe loading has its own fixture, because there the game must start without a
 * signed-in player.
 */
#include "avatar/appearance/avatar_assets_manager.h"

#include "engine/base/json.h"
#include "engine/content/catalogue.h"
#include "support/signed_in_test.h"

using namespace Avatar;
using testing::AllOf, testing::AnyOf, testing::Contains, testing::ElementsAre, testing::HasSubstr,
    testing::IsEmpty, testing::Not, testing::NotNull, testing::SizeIs, testing::StartsWith;
using Manager = AvatarAssetsManager;
using enum AVATARPIECE;

namespace {

class AppearanceTest : public SignedInTest {
protected:
    AppearanceTest() {
        // A group without the label, which arrives only when a look asks for it.
        AddContent("avatar/groups/LATE.asset.yaml", R"(class: Avatar.AvatarComponentsReference
m_TopTemplates: [{name: LATE_0001, m_componentType: TOP}])");
        StartGame();
        PlayAs("bluefox1");
    }

    // Only the top is chosen here. The other parts come from the constructor, and the tests count
    // on it to give a whole look.
    static AppearancePtr LookWearing(std::string_view top) {
        const auto look = std::make_shared<AvatarAppearanceData>();
        look->SelectedTops = Manager::GetAvatarComponent<ClothingMeshComponent>(top);
        return look;
    }

    // Changes one member of an otherwise good text, so a case can fail only through that member. A
    // name that the text lacks is added.
    static std::string TextWith(const std::string& member, Value value) {
        const Value text =
            Json::Parse(AvatarAppearanceSaveData(LookWearing("LMTR_0001").get()).ToJson());
        text.AsMap()[member] = value;
        return Json::Write(text);
    }

    // Writes to the preferences directly, past the manager, to set up a look that the manager has
    // yet to read.
    static void StoreTop(const char* name) {
        vyxPrefs::Set("appearance_data", Json::Parse(TextWith("SelectedTops", name)));
    }

    static std::string StoredTop() {
        return vyxPrefs::GetValue<ValueMap>("appearance_data")["SelectedTops"].AsText();
    }

    // Null answers are kept too, so "no look" can be told from "no answer yet".
    Manager::AppearanceCallback Keep() {
        return {this, [this](const AppearancePtr& look) { m_Looks.push_back(look); }};
    }

    // Relies on the manager answering before the call returns. On an empty list `back()` would be
    // undefined.
    AppearancePtr LocalLook() {
        Manager::GetLocalAppearanceData(Keep());
        return m_Looks.back();
    }

    // Changes the player without restarting the game, so whatever the manager holds on to from the
    // last player would show up.
    void SignInAgainAs(const std::string& name) {
        LoginManager::Logout();
        Play();
        PlayAs(name);
    }

    std::vector<AppearancePtr> m_Looks;
};

TEST_F(AppearanceTest, TextKeepsTheHairUnderAHood) {
    const AppearancePtr look = LookWearing("SKRL_0029");
    // The hair moves from the selected slot to the remembered one, which leaves the selected slot
    // empty.
    look->LastEquippedHair = std::exchange(look->SelectedHair, nullptr);
    look->SelectedAccessory2 = Manager::GetAvatarComponent<ClothingMeshComponent>("SKRL_0028");
    const std::string text = AvatarAppearanceSaveData(look.get()).ToJson();
    EXPECT_THAT(text, AllOf(StartsWith(R"({"SelectedEyebrows":")"),
                            HasSubstr(R"("SelectedHair":"NOT_EQUIPPED","HairColor":)")));
    // Pins the number of members, so adding or dropping one in the saved text fails here.
    EXPECT_EQ(Json::Parse(text).AsMap().size(), 17u);

    Manager::GetAppearanceDataFromJSON(text, Keep());
    ASSERT_THAT(look->LastEquippedHair, NotNull());
    EXPECT_TRUE(IsSameLook(m_Looks.at(0), look));

    // Only a hair is kept, and a look without a known one is still whole.
    look->LastEquippedHair = nullptr;
    const std::string nose = look->SelectedNose->GetName();
    // A known part of the wrong kind, an unknown name and a null: each must leave the remembered
    // hair empty, yet the look is still answered at once.
    for (const Value& kept : {Value(nose), Value("LMTR_Nothing"), Value(nullptr)}) {
        m_Looks.clear();
        Manager::GetAppearanceDataFromJSON(TextWith("LastEquippedHair", kept), Keep());
        ASSERT_THAT(m_Looks, SizeIs(1));
        EXPECT_EQ(m_Looks[0]->LastEquippedHair, nullptr);
    }

    // Missing eyebrows are written as null, unlike missing hair, which is written as
    // "NOT_EQUIPPED".
    look->SelectedEyebrows = nullptr;
    EXPECT_THAT(AvatarAppearanceSaveData(look.get()).ToJson(),
                StartsWith(R"({"SelectedEyebrows":null,)"));
}

TEST_F(AppearanceTest, OnlyAWholeLookIsAnsweredAtOnce) {
    // True means that the callback ran before the call returned. False means only that it had not
    // run by then, since no time passes here. Empty text, an empty hair and an unknown member all
    // pass, but a missing mouth or an unknown skin colour does not.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {TextWith("SelectedHair", ""), true},
        {TextWith("Unknown", 5), true},
        {TextWith("SelectedMouth", nullptr), false},
        {TextWith("SkinColor", "LMTR_Nothing"), false},
        {"{not json", false},
        {"[1, 2]", false},
        {TextWith("SelectedTops", ValueList{1}), false},
    };
    for (const auto& [text, isAnswered] : cases) {
        m_Looks.clear();
        Manager::GetAppearanceDataFromJSON(text, Keep());
        // The flag serves as the expected count, 0 or 1, so a second answer would fail as well.
        EXPECT_EQ(m_Looks.size(), size_t(isAnswered)) << text;
    }
}

TEST_F(AppearanceTest, APeersPartNameCannotReachAnotherFolder) {
    // Drops the messages logged so far, so that the last check sees only what these names cause.
    m_Log.TakeInfos();
    // Two names contain a slash and one is just two letters. Each must log exactly one error, and
    // none may lead to a bundle request.
    for (const char* name : {"../x_0001", "AB", "A/BC_0001"}) {
        Manager::UnitTest_GetAppearanceDataFromJSON(TextWith("SelectedTops", name));
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Invalid name format")));
    }
    EXPECT_THAT(m_Log.TakeInfos(), Not(Contains(HasSubstr("Requesting asset bundle"))));
}

TEST_F(AppearanceTest, AWaitingLookGetsItsGroupOrElsePlaceholders) {
    Manager::GetAppearanceDataFromJSON(TextWith("SelectedTops", "LATE_0001"), Keep());
    Manager::GetAppearanceDataFromJSON(TextWith("SelectedTops", "GONE_0001"), Keep());
    // Long enough for the late group to arrive, but not for the manager to give up on the group
    // that does not exist.
    Play(9.5);
    ASSERT_THAT(m_Looks, SizeIs(1));
    EXPECT_TRUE(m_Looks[0]->Wears("LATE_0001"));

    Play(7);
    // After 16.5 seconds in all, the second look has been answered two or three times, on top of
    // the one answer already held. Only the last is checked for the placeholder top.
    EXPECT_THAT(m_Looks, SizeIs(AnyOf(3, 4)));
    EXPECT_TRUE(m_Looks.back()->Wears("Default Blank Avatar Top"));
}

TEST_F(AppearanceTest, TheFirstRandomLookIsSavedUnchangedButOnlyOnce) {
    const AppearancePtr held = LocalLook();
    EXPECT_FALSE(Manager::HasData());
    m_Looks.clear();
    Manager::LocalAvatarAppearanceSavedEvent.Add(Keep());

    // Each pass saves a fresh copy with the same contents, so only the first may raise the event.
    for (int i = 0; i < 2; ++i)
        Manager::SaveLocalAppearanceData(std::make_shared<AvatarAppearanceData>(*held));
    EXPECT_TRUE(Manager::HasData());
    // Shared pointers compare by address, so this expects the very object that was handed out
    // before, not one of the copies.
    EXPECT_THAT(m_Looks, ElementsAre(held));
}

TEST_F(AppearanceTest, ASavedLookComesBackAndOthersCanFetchIt) {
    const AppearancePtr saved = LookWearing("LMTR_0004");
    LocalLook();
    Manager::SaveLocalAppearanceData(saved);
    // Gives the save time to go out before the player signs out.
    Play(10);

    SignInAgainAs("bluefox2");
    EXPECT_FALSE(Manager::HasData());
    m_Looks.clear();
    for (const char* user : {"bluefox1", "bluefox2"}) {
        Manager::GetAppearanceData(user, Keep());
        Play();
    }
    EXPECT_TRUE(IsSameLook(m_Looks.at(0), saved));
    // A player who has never saved a look is answered with null, not left without an answer.
    EXPECT_EQ(m_Looks.at(1), nullptr);

    SignInAgainAs("bluefox1");
    EXPECT_TRUE(Manager::HasData());
    EXPECT_TRUE(IsSameLook(LocalLook(), saved));
}

TEST_F(AppearanceTest, TheNextChildSeesAnotherPlayersLookAsItNowIs) {
    LocalLook();
    Manager::SaveLocalAppearanceData(LookWearing("LMTR_0004"));
    Play(10);
    SignInAgainAs("bluefox2");
    // This fetch gives the manager the older look to hold on to. The later one, made as bluefox3,
    // must return the newer top all the same.
    Manager::GetAppearanceData("bluefox1", Keep());
    Play();
    ASSERT_TRUE(m_Looks.back() && m_Looks.back()->Wears("LMTR_0004"));

    SignInAgainAs("bluefox1");
    Manager::SaveLocalAppearanceData(LookWearing("LMTR_0001"));
    Play(10);
    SignInAgainAs("bluefox3");
    Manager::GetAppearanceData("bluefox1", Keep());
    Play();
    ASSERT_TRUE(m_Looks.back());
    EXPECT_TRUE(m_Looks.back()->Wears("LMTR_0001"));
}

TEST_F(AppearanceTest, AStandInNeverReplacesALookWhosePartsAreOnTheirWay) {
    StoreTop("LATE_0001");
    EXPECT_FALSE(LocalLook()->Wears("LATE_0001"));
    EXPECT_FALSE(Manager::HasData());
    // Saved while the real parts are still loading: the stored top must survive, or the player
    // would lose the look for good.
    Manager::SaveLocalAppearanceData(LookWearing("LMTR_0004"));
    EXPECT_EQ(StoredTop(), "LATE_0001");

    Play();
    EXPECT_TRUE(Manager::HasData());
    EXPECT_TRUE(LocalLook()->Wears("LATE_0001"));
}

TEST_F(AppearanceTest, ALookThatCanNeverBeShownCanBeReplaced) {
    // The LMTR group exists but has no such part, so waiting cannot complete this look. Once that
    // is settled, a save must be accepted.
    StoreTop("LMTR_9999");
    // A copy is changed, so the look that the manager handed out stays as it was.
    const auto standIn = std::make_shared<AvatarAppearanceData>(*LocalLook());
    standIn->SelectedTops = Manager::GetAvatarComponent<ClothingMeshComponent>("LMTR_0007");
    Play();
    Manager::SaveLocalAppearanceData(standIn);
    EXPECT_TRUE(Manager::HasData());
    EXPECT_EQ(StoredTop(), standIn->SelectedTops->GetName());
}

TEST_F(AppearanceTest, APlayerWithoutALookGetsOneAfterTheRetries) {
    Manager::SubscribeOnAppearanceDataRetrieved(Keep());
    // Nothing may arrive within 13 seconds, and exactly one look must have come by 17. It is not
    // stored, so the player still counts as having none.
    Play(13);
    EXPECT_THAT(m_Looks, IsEmpty());
    Play(4);
    EXPECT_THAT(m_Looks, ElementsAre(NotNull()));
    EXPECT_FALSE(vyxPrefs::HasKey("appearance_data"));
}

TEST_F(AppearanceTest, PlayersWearWhatIsFreeOrGranted) {
    // Letter case does not matter, and a name containing "default" also passes.
    for (const char* name : {"LMTR_0001", "lmtr_0059", "VRNA_0001", "My DEFAULT top"})
        EXPECT_TRUE(Manager::IsLumtreeDefault(name)) << name;
    // The free LMTR numbers run from 0001 to 0059, so 0000 and 0060 lie just outside. The number
    // must also be four plain digits, which rules out "001" and "00+1".
    for (const char* name : {"LMTR_0000", "LMTR_0060", "LMTR_001", "LMTR_00+1", "SKRL_0001"})
        EXPECT_FALSE(Manager::IsLumtreeDefault(name)) << name;

    const Ref<AvatarComponent> wings = Manager::GetAvatarComponent("SKRL_0031");
    EXPECT_THAT(Manager::GetOwnedAvatarComponents(FACE), Not(Contains(wings)));
    EXPECT_TRUE(Manager::GrantItem("SKRL_0031"));
    EXPECT_TRUE(Manager::GrantItem("SKRL_0028"));
    // Granting an item that is already owned answers false.
    EXPECT_FALSE(Manager::GrantItem("SKRL_0031"));
    EXPECT_THAT(Manager::GetOwnedAvatarComponents(FACE), Contains(wings));

    // The part exists but is not a colour, so the result is null and one error is logged.
    EXPECT_FALSE(Manager::GetAvatarComponent<ColorComponent>("SKRL_0031"));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Error getting component")));
}

TEST_F(AppearanceTest, RandomLooksCanBeWorn) {
    // Many rounds, since a clash between random parts may turn up only now and then.
    for (int i = 0; i < 300; ++i) {
        AvatarAppearanceData look;
        Manager::RandomiseWardrobe(&look);
        EXPECT_FALSE(look.SelectedMouth->IsBlockInRandom());
        SlotMask taken = SlotMask::NONE;
        for (const Clothing& item :
             {look.SelectedTops, look.SelectedBottoms, look.SelectedShoes, look.SelectedAccessory1,
              look.SelectedAccessory2, look.SelectedAccessory3}) {
            if (!item)
                continue;
            EXPECT_TRUE(Manager::IsLumtreeDefault(item->GetName()));
            ASSERT_TRUE(BitFlagHelper::IsCompatible(item->GetIncompatibleClothing(), taken))
                << look.LogSelections();
            // Added only after the check, or the item would be compared with its own slots.
            taken |= item->GetIncompatibleClothing();
        }
        EXPECT_EQ(Manager::GetRandomTop()->GetIncompatibleClothing(), SlotMask::TOP);
    }
}

TEST_F(AppearanceTest, DaysOfWearAndOfChangeAreCounted) {
    // Moves a stored time into the past, so that days can be tested without playing through them.
    const auto backdate = [](const char* key, double hours) {
        ValueMap record = vyxPrefs::GetValue<ValueMap>("appearance_trophy_data");
        record[key] = R2UServerManager::ServerTimeNow().AddHours(-hours).ToString("o");
        vyxPrefs::Set("appearance_trophy_data", record);
    };
    Manager::SaveLocalAppearanceData(LookWearing("LMTR_0004"));
    Manager::UpdateTrophyProgress();
    // 123 hours hold five whole days, and the three left over must not add a sixth.
    backdate("TOP_TIME_START_WEARING", 5 * 24 + 3);
    backdate("ACCESS0_TIME_START_WEARING", 9 * 24);
    Manager::UpdateTrophyProgress();
    EXPECT_EQ(TrophyCount("SAME_SHIRT_FIVE_DAYS"), 5);
    EXPECT_EQ(TrophyCount("SAME_ACCESSORY_WEEK"), 0);

    // The cases run in order, each building on the count before: 30 hours later the streak grows,
    // after 5 it stays the same, and after 50 it starts again at 1.
    for (const auto [hours, streak] : {std::pair(0, 1), {30, 2}, {5, 2}, {30, 3}, {50, 1}}) {
        backdate("LAST_CHANGE_OUTFIT_TIME", hours);
        Manager::WeeklyOutfitChangeTrophyCheck();
        EXPECT_EQ(TrophyCount("CHANGE_OUTFIT_WEEK"), streak) << hours;
    }
}

/// Starts at the title, where no wardrobe is shown.
class WardrobeLoadTest : public SignedInTest {};

TEST_F(WardrobeLoadTest, TheWardrobeIsReadWhenFirstWantedAndThenAtOnce) {
    ListContentAfresh();
    StartGame();
    Play();
    // The entry is held by pointer, so the same one can be seen unloaded now and loaded further
    // down.
    const CatalogueEntry* group =
        Catalogue::Find(AvatarComponentsReference::StaticType(), "avatar/groups/SKRL");
    ASSERT_THAT(group, NotNull());
    EXPECT_FALSE(group->loaded);
    EXPECT_FALSE(group->source);

    PlayAsGuest();
    ASSERT_TRUE(Manager::GetAvatarComponent<ClothingMeshComponent>("SKRL_0029"));
    EXPECT_TRUE(group->loaded);
    EXPECT_THAT(Manager::GetAllAvatarComponents(TOP), SizeIs(testing::Gt(20u)));
    bool isLoaded = false;
    // With the wardrobe already loaded, the callback has to run before this call returns.
    Manager::DoWhenAvatarComponentsLoaded({Forever, [&] { isLoaded = true; }});
    EXPECT_TRUE(isLoaded);
}

}
