/*
 * Tests the hunt itself: medals, trait filters, clues, records kept in device settings, wiring
 * levels and several screens. Tests of the rules spawn a GameManager through Hunt and call it
 * directly, without frames in between, so that no scene change is carried out. Screen tests spawn
 * small object trees from inline text and run frames where layout or movement matters. Stored
 * values are checked both through the manager and under their raw keys, which fixes the storage
 * format as well.
 */
#include "engine/platform/device_settings.h"
#include "engine/render/sprite.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/spy_hunt/dialogs.h"
#include "minigames/word_puzzles/spy_hunt/game_manager.h"
#include "minigames/word_puzzles/spy_hunt/hint_ticker.h"
#include "minigames/word_puzzles/spy_hunt/light_bulbs.h"
#include "minigames/word_puzzles/spy_hunt/log_book.h"
#include "minigames/word_puzzles/spy_hunt/menu_camera_manager.h"
#include "minigames/word_puzzles/spy_hunt/puzzle_frame.h"
#include "minigames/word_puzzles/spy_hunt/suspect_screen.h"
#include "support/engine_test.h"

using namespace KarvexHunt;
using enum Minigames::MinigameMedal;
using testing::ElementsAre;

namespace {

// Both prefixes end in a slash, as asset names are appended to them directly.
constexpr const char* Suspects = "minigames/word_puzzles/spy_hunt/suspects/";
constexpr const char* Cities = "minigames/word_puzzles/spy_hunt/cities/";

class SpyHuntTest : public EngineTest {
protected:
    /// A hunt with the game's own suspects and cities, which loads no scene while no frame runs.
    static Ref<GameManager> Hunt() {
        // The text goes through fmt::format, with {0} for the suspects' folder and {1} for the
        // cities'. A literal brace added here would have to be doubled.
        return Spawn(fmt::format(R"(
components:
  KarvexHunt.GameManager:
    suspects: [{0}velma_quibble, {0}barnaby_fizzwick, {0}olga_nettlebury, {0}sid_crumpet,
               {0}mona_grizzle, {0}percy_wobblethorpe]
    m_Locations: [{1}marmalade_bay, {1}puddingham, {1}cactus_flats])",
                                 Suspects, Cities))
            ->GetComponent<GameManager>();
    }

    static Ref<Suspect> SuspectNamed(const char* key) {
        return Assets::Load<Suspect>(std::string(Suspects) + key);
    }

    // Ticks the box whose trait has this name. Ticks add up over calls, and a name that matches no
    // box changes nothing, without a failure.
    static void Tick(const Ref<GameManager>& hunt, std::string_view trait) {
        for (const auto& toggle : hunt->Traits) {
            if (toggle->Attribute->GetName() == trait)
                toggle->Toggle = true;
        }
    }

    // Lists, in the manager's order, the suspects that pass CheckSuspect with the boxes ticked at
    // that moment.
    static std::vector<std::string> Fitting(const Ref<GameManager>& hunt) {
        std::vector<std::string> names;
        for (const Ref<Suspect>& suspect : hunt->Suspects()) {
            if (hunt->CheckSuspect(suspect))
                names.push_back(suspect->GetName());
        }
        return names;
    }
};

TEST_F(SpyHuntTest, TheMedalFollowsTheTimeAndTheMistakes) {
    // The worse of time and mistakes decides. Gold needs at most 240 seconds and no mistake,
    // silver less than 360 and at most 2, bronze less than 480 and at most 4. So 100 seconds with
    // 3 mistakes is bronze, and with 5 earns nothing.
    const std::tuple<int, int, Minigames::MinigameMedal> cases[] = {
        {240, 0, GOLD}, {241, 0, SILVER}, {359, 2, SILVER}, {360, 0, BRONZE}, {479, 4, BRONZE},
        {480, 0, NONE}, {100, 5, NONE},   {100, 1, SILVER}, {100, 3, BRONZE}};
    for (const auto& [score, mistakes, medal] : cases)
        EXPECT_EQ(HuntMedal(score, mistakes), medal) << score << " s, " << mistakes << " mistakes";
    EXPECT_EQ(HuntTimeText(65), "1 min 5 s");
    // Under a minute the minutes are left out altogether.
    EXPECT_EQ(HuntTimeText(59), "59 s");
    // Fractions are cut, not rounded: 75.9 becomes 75 seconds.
    EXPECT_EQ(PuzzleTimeText(75.9f), "1 min 15 s");
}

TEST_F(SpyHuntTest, EachTraitHasOneBoxInOrderOfFirstAppearance) {
    const Ref<GameManager> hunt = Hunt();
    const auto names = [](const auto& toggles) {
        std::vector<std::string> found;
        for (const auto& toggle : toggles)
            found.push_back(toggle->Attribute->GetName());
        return found;
    };
    EXPECT_THAT(names(hunt->GenderOptions), ElementsAre("female", "male"));
    EXPECT_THAT(names(hunt->HairColourOptions), ElementsAre("red", "black", "purple", "blond"));
    EXPECT_EQ(hunt->TalentOptions.size(), 5u);
    EXPECT_EQ(hunt->InterestOptions.size(), 5u);
    EXPECT_EQ(hunt->TrademarkOptions.size(), 4u);
    // The five groups add up: 2 + 4 + 5 + 5 + 4 = 20. The combined list starts with the genders
    // and ends with the trademarks, sharing the same toggle objects, so a tick in one list shows
    // in the other.
    EXPECT_EQ(hunt->Traits.size(), 20u);
    EXPECT_EQ(hunt->Traits.front(), hunt->GenderOptions.front());
    EXPECT_EQ(hunt->Traits.back(), hunt->TrademarkOptions.back());
}

TEST_F(SpyHuntTest, TicksAreJoinedByAnd) {
    const Ref<GameManager> hunt = Hunt();
    // With nothing ticked, no suspect is ruled out.
    EXPECT_EQ(Fitting(hunt).size(), 6u);
    Tick(hunt, "female");
    Tick(hunt, "red");
    EXPECT_THAT(Fitting(hunt), ElementsAre("Velma Quibble"));
    // Two hair colours do not widen the search: a suspect would need both, and none of the six has
    // them.
    Tick(hunt, "black");
    EXPECT_THAT(Fitting(hunt), ElementsAre());

    // Against this target only "red" is wrong; the ticks for "female" and "black" fit her and are
    // not reported.
    hunt->TargetKarvex = SuspectNamed("mona_grizzle");
    std::vector<std::string> wrong;
    for (const Ref<SuspectAttribute>& trait : hunt->GetIncorrectFilters())
        wrong.push_back(trait->GetName());
    EXPECT_THAT(wrong, ElementsAre("red"));
}

TEST_F(SpyHuntTest, NoSuspectHasAllTheTraitsOfAnother) {
    const Ref<GameManager> hunt = Hunt();
    for (const Ref<Suspect>& one : hunt->Suspects()) {
        for (const Ref<Suspect>& other : hunt->Suspects()) {
            if (one == other)
                continue;
            const auto traits = other->Attributes();
            // If one suspect's traits were all held by another, ticking every one of them would
            // still leave two suspects and the hunt could not be decided. Each pair is tried in
            // both directions. A suspect without traits would fail too, since all_of is true for
            // an empty range.
            const bool holdsAll = std::ranges::all_of(
                one->Attributes(), [&](const auto& trait) { return other->Has(trait); });
            EXPECT_FALSE(holdsAll) << other->GetName() << " has all of " << one->GetName();
        }
        for (const Ref<SuspectAttribute>& trait : one->Attributes())
            EXPECT_FALSE(trait->GetFlavourText().empty()) << trait->GetName();
    }
}

TEST_F(SpyHuntTest, CluesRevealEachTraitOnceBeforeAnyIsRepeated) {
    const Ref<GameManager> hunt = Hunt();
    hunt->TargetKarvex = SuspectNamed("velma_quibble");
    // Hunter and suspect start in the same city, so the first move has a known place to leave.
    hunt->CurrentPlayerLocation = hunt->CurrentKarvexLocation = hunt->Locations().front();
    std::set<Ref<SuspectAttribute>> revealed;
    // Five rounds, one for each trait of this target. Every move must reach a different city, and
    // the clue must carry the city the suspect is in by then.
    for (int i = 0; i < 5; ++i) {
        const Ref<Location> before = hunt->CurrentKarvexLocation;
        hunt->RandomizeKarvexLocation();
        EXPECT_NE(hunt->CurrentKarvexLocation, before);
        hunt->AddClue();
        const Clue clue = hunt->Clues().back();
        EXPECT_EQ(clue.Location, hunt->CurrentKarvexLocation);
        // The insertion reports false for a trait already in the set, so a repeat within the first
        // five clues fails here.
        EXPECT_TRUE(revealed.insert(clue.Attribute).second) << clue.Attribute->GetName();
        EXPECT_THAT(clue.Attribute->GetFlavourText(), testing::Contains(clue.AttributeFlavourText));
    }
    // All traits are used up, so a sixth clue can only repeat one; it is still added to the list.
    hunt->AddClue();
    EXPECT_TRUE(revealed.contains(hunt->Clues().back().Attribute));
    EXPECT_EQ(hunt->Clues().size(), 6u);
}

TEST_F(SpyHuntTest, BestTimesStayOnTheDeviceUnderTheHuntsPrefix) {
    const Ref<GameManager> hunt = Hunt();
    // 9999 stands for no time stored yet, so any real time is better.
    EXPECT_EQ(hunt->GetHighScore("pprefsHSLB"), 9999);
    hunt->SetHighScore("pprefsHSLB", 31.5f);
    EXPECT_EQ(hunt->GetHighScore("pprefsHSLB"), 31.5f);
    // The raw key is the user id followed by the name, which keeps the times of different users on
    // one device apart.
    EXPECT_EQ(DeviceSettings::GetFloat(hunt->GetUserID() + "pprefsHSLB"), 31.5f);
    EXPECT_EQ(hunt->GetHighScore("pprefsHSMem"), 9999);
}

TEST_F(SpyHuntTest, AllyListsShrinkWithoutLeavingOldEntries) {
    const Ref<GameManager> hunt = Hunt();
    std::vector<Backup> five;
    for (int i = 0; i < 5; ++i)
        five.emplace_back(i, 100 + i, i == 0 ? "Perrin" : "perrin", i % 2 == 0,
                          Ally("agent", "Sly", {"a", "b", "c", "d", "e", "f"}));
    hunt->SaveLocalBackups(five);
    // Saving the shorter list has to erase entries 2 to 4 of the longer one, besides lowering the
    // count.
    hunt->SaveLocalBackups({five[0], five[1]});
    const std::string key = hunt->GetUserID() + "pprefsBackupsName";
    EXPECT_TRUE(DeviceSettings::Has(key + "1"));
    for (int i = 2; i < 5; ++i)
        EXPECT_FALSE(DeviceSettings::Has(key + std::to_string(i))) << i;
    const std::vector<Backup> loaded = hunt->LoadLocalBackups();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].m_Type, BackupType::PERRIN);
    EXPECT_EQ(loaded[1].m_Type, BackupType::GENERIC);
    // The six image names are told apart by letter; the large front image must come back as the
    // fifth, so a mix-up in the order of fields would show.
    EXPECT_EQ(loaded[0].m_ReceivedFrom->m_CardImage.m_XLargeImageFront, "e");
    EXPECT_EQ(loaded[1].m_PlayerID, 101);
    // Counts altered by hand name only the entries that are there.
    for (const int count : {2000000000, -3}) {
        DeviceSettings::SetInt(hunt->GetUserID() + "pprefsBackupsCount", count);
        // A count that is too high stops at the two stored entries, and a negative one gives an
        // empty list. Both leave a warning, which is taken from the log in each round.
        EXPECT_EQ(hunt->LoadLocalBackups().size(), count < 0 ? 0u : 2u);
        EXPECT_THAT(m_Log.TakeWarnings(), testing::Contains(testing::HasSubstr("are kept")));
    }

    // Each ally is written as image id, name and giftable flag joined by ^, with a colon after
    // every entry, the last included.
    EXPECT_EQ(BackupUseText({Backup(3, 0, "Teodor", true), Backup(7, 0, "Ovelia", false)}),
              "3^Teodor^1:7^Ovelia^0:");
    const auto parsed = BackupSaveStringToObject("12^Brasswick^0");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at("name"), Value("Brasswick"));
    EXPECT_EQ(parsed->at("giftable"), Value(false));
    EXPECT_EQ(parsed->at("imageId"), Value(12));
    // The id must be a number; a word in its place gives no object at all.
    EXPECT_FALSE(BackupSaveStringToObject("twelve^Brasswick^0"));
    m_Log.TakeWarnings();
}

TEST_F(SpyHuntTest, UsedAllyIdsAndEndedHuntsAreKeptInOrder) {
    const Ref<GameManager> hunt = Hunt();
    hunt->AddLocallyUsedBackupIDToProcess(4);
    hunt->AddLocallyUsedBackupIDToProcess(9);
    EXPECT_THAT(hunt->LocallyUsedBackupIDsToProcess(), ElementsAre(4, 9));
    hunt->SaveLocallyUsedBackupIDsToProcess({9});
    EXPECT_THAT(hunt->LocallyUsedBackupIDsToProcess(), ElementsAre(9));
    // Removing 4 moves 9 into slot 0, so slot 1 must be gone and not hold a stale copy.
    EXPECT_FALSE(DeviceSettings::Has(hunt->GetUserID() + "pprefsUsedBackupId1"));
    // A count of about a billion must not be believed; reading ends at the single stored id.
    DeviceSettings::SetInt(hunt->GetUserID() + "pprefsUsedBackupsCount", 1 << 30);
    EXPECT_THAT(hunt->LocallyUsedBackupIDsToProcess(), ElementsAre(9));
    EXPECT_THAT(m_Log.TakeWarnings(), testing::Contains(testing::HasSubstr("are kept")));

    const DateTime ended(DateTime::UnixEpochTicks, DateTime::Kind::Utc);
    hunt->AddLocallyEndedGame(true, ended, {Backup(3, 0, "Teodor", true)}, 2);
    const std::string prefix = hunt->GetUserID() + "pprefsEndedHunts";
    EXPECT_EQ(DeviceSettings::GetInt(prefix + "Count"), 1);
    // The time is stored in the .NET binary form, where the upper two bits hold the kind: Utc sets
    // bit 62, and the ticks fill the bits below.
    EXPECT_EQ(DeviceSettings::GetText(prefix + "DateTime0"),
              std::to_string(DateTime::UnixEpochTicks | (int64_t(1) << 62)));
    EXPECT_EQ(DeviceSettings::GetText(prefix + "Backups0"), "3^Teodor^1:");
}

TEST_F(SpyHuntTest, EveryWiringLevelIsOneMazeWithAPlugAndFourBulbs) {
    const Ref<LightBulbLevelGenerator> generator = Spawn<LightBulbLevelGenerator>();
    int accepted = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string level = generator->Generate();
        // The generator may give up on a layout, and then says so by this text. That is accepted
        // only when the number of dead ends was not four.
        if (level == "ERROR") {
            EXPECT_NE(generator->m_Ends.size(), 4u);
            continue;
        }
        ++accepted;
        // One character for each square of the 5 x 5 board: a single '5' for the plug and a '1'
        // for each of the four bulbs.
        ASSERT_EQ(level.size(), 25u);
        EXPECT_EQ(std::ranges::count(level, '5'), 1) << level;
        EXPECT_EQ(std::ranges::count(level, '1'), 4) << level;
        EXPECT_EQ(generator->m_Ends.size(), 4u);
        EXPECT_TRUE(std::ranges::is_sorted(generator->m_Ends));
    }
    // Without this, a generator that rejected every layout would pass.
    EXPECT_GT(accepted, 0);
}

TEST_F(SpyHuntTest, DestroyingTheLogBookWithItsAssignmentOpenLoadsNothing) {
    const Ref<GameManager> hunt = Hunt();
    // Spawned inactive, so that the text and the zoom flag are in place before activation fills
    // the book.
    const Ref<SceneObject> book = Spawn(R"(
active: false
components:
  Canvas: {}
  KarvexHunt.LogBookManager: {canvas: ., listItemTemplate: minigames/word_puzzles/spy_hunt/log_entry, listItemParent: ./List/Viewport/Content, scrollRect: ./List}
children:
  - {name: List, from: ui/scroll_view})");
    const Ref<LogBookManager> log = book->GetComponent<LogBookManager>();
    log->SetInitialText("Start in Puddingham.");
    log->SetLoadCityZoomOnClose(true);
    book->SetActive(true);
    ASSERT_EQ(log->Items().size(), 1u);
    EXPECT_EQ(log->Items()[0]->Title(), "<color=#FFFF00>New Assignment</color>");
    // Destroying the book is not the same as closing it: the zoom requested for closing must not
    // start, so the manager's state and next level stay untouched.
    Destroy(book);
    EXPECT_EQ(hunt->State, GameState::START);
    EXPECT_EQ(hunt->LevelToLoad, "");
}

TEST_F(SpyHuntTest, ATickerWithoutAHintKeepsItsLineAndStartsAtTheRight) {
    const Ref<SceneObject> bar = Spawn(R"(
rect: {size: [600, 40]}
components:
  KarvexHunt.HintTicker: {scrollingText: ./Line, scrollingTextTransform: ./Line, m_BarTransform: .}
children:
  - {name: Line, rect: {anchor: [0.3, 1, 0.3, 1], size: [300, 40]}, components: {Text: {text: "Pick a city!"}}})");
    const Ref<HintTicker> ticker = bar->GetComponent<HintTicker>();
    // No hint keeps the text but still moves the line from its anchor of 0.3 to the right edge at
    // 1.
    ticker->Show(std::nullopt);
    EXPECT_EQ(ticker->GetText(), "Pick a city!");
    EXPECT_EQ(bar->FindChild("Line")->GetRect()->GetAnchorMin(), Vector2(1, 1));
    ticker->Show("was seen with a snorkel");
    // The hint is a sentence fragment; the ticker puts the subject before it and the full stop
    // after.
    EXPECT_EQ(ticker->GetText(), "Suspect was seen with a snorkel.");
    RunFor(1);
    const float afterOne = bar->FindChild("Line")->GetRect()->GetAnchorMin().x;
    RunFor(1);
    // Anchors are fractions of the bar, so the line moves left by a tenth of it each second: 60
    // units of 600.
    EXPECT_NEAR(afterOne - bar->FindChild("Line")->GetRect()->GetAnchorMin().x, 0.1f, 0.01f);
}

TEST_F(SpyHuntTest, ASuspectsNameSitsBelowThePortraitWhichRestsWhereAPointerLeavesIt) {
    const Ref<SceneObject> card = Spawn("from: minigames/word_puzzles/spy_hunt/suspect_card");
    RunFrames(1);
    // World corners run from the bottom left upwards and around: 0 is bottom left, 1 top left, 2
    // top right. The y axis points up, so "below" means a smaller y.
    const auto bottom = [](const Ref<SceneObject>& object) {
        return object->GetRect()->GetWorldCorners()[0].y;
    };
    const auto top = [](const Ref<SceneObject>& object) {
        return object->GetRect()->GetWorldCorners()[1].y;
    };
    const Ref<SceneObject> portrait = card->FindChild("Portrait");
    const Ref<SceneObject> picture = portrait->FindChild("Picture");
    EXPECT_LE(top(card->FindChild("Name")), bottom(portrait));
    EXPECT_LT(top(portrait), top(card));
    // Hovering lets the picture fill its frame; leaving puts it back at these offsets.
    EXPECT_EQ(picture->GetRect()->GetOffsetMin(), Vector2(10, 0));
    EXPECT_EQ(picture->GetRect()->GetOffsetMax(), Vector2(-10, -10));
}

TEST_F(SpyHuntTest, ASuspectsFileListsTheTalentsAndInterestsWithoutATrailingComma) {
    const Ref<SceneObject> file = Spawn(R"(
components:
  KarvexHunt.SuspectProfileGUI:
    {_Image: ./Picture, _Name: ./Name, _BirthLocation: ./Born, _Gender: ./Gender,
     _HairColour: ./Hair, _Talents: ./Talents, _Interests: ./Interests, _Trademark: ./Trademark}
children:
  - {name: Picture, components: {Image: {}}}
  - {name: Name, components: {Text: {}}}
  - {name: Born, components: {Text: {}}}
  - {name: Gender, components: {Text: {}}}
  - {name: Hair, components: {Text: {}}}
  - {name: Talents, components: {Text: {}}}
  - {name: Interests, components: {Text: {}}}
  - {name: Trademark, components: {Text: {}}})");
    file->GetComponent<SuspectProfileGUI>()->Initialise(SuspectNamed("velma_quibble"));
    const auto text = [&](const char* name) {
        return file->FindChild(name)->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(text("Name"), "Velma Quibble");
    // A list of one entry shows the bare word, since a separator belongs only between entries.
    EXPECT_EQ(text("Talents"), "disguises");
    EXPECT_EQ(text("Interests"), "pastries");
    EXPECT_EQ(text("Trademark"), "always whistling");
}

TEST_F(SpyHuntTest, AViewChosenWithoutTheMenuRoomWaitsForIt) {
    // The test means something only while no camera manager exists; the chosen view then has to be
    // held statically.
    ASSERT_FALSE(MenuCameraManager::Instance());
    MenuCameraManager::SetCurrentState(MenuCameraManager::State::Globe);
    EXPECT_EQ(MenuCameraManager::CurrentState(), MenuCameraManager::State::Globe);
}

TEST_F(SpyHuntTest, AHuntWithoutAMedalShowsItsTimeInTheMiddleOfTheWindow) {
    const Ref<SceneObject> canvas = Spawn("from: ui/canvas");
    const Ref<GotMedalGUI> medal =
        Spawn("from: minigames/word_puzzles/spy_hunt/medal", canvas)->GetComponent<GotMedalGUI>();
    medal->Initialise("Good Job", "Good job! Your time was 8:05");
    const Ref<SceneObject> body = medal->GetObject()->FindChild("Window")->FindChild("Body");
    const Ref<SceneObject> words = body->FindChild("Message");
    const Ref<SceneObject> award = body->FindChild("Award");
    const auto left = [](const Ref<SceneObject>& object) {
        return object->GetRect()->GetWorldCorners()[0].x;
    };
    const auto right = [](const Ref<SceneObject>& object) {
        return object->GetRect()->GetWorldCorners()[2].x;
    };
    // The second round shows that the layout recovers after the medal was hidden, and is not right
    // only the first time.
    for (int round = 0; round < 2; ++round) {
        medal->SetImage(Assets::Load<Sprite>("emoji:🥈"));
        // The layout needs a frame to follow the change before the corners are measured.
        RunFrames(1);
        EXPECT_TRUE(award->IsActive());
        EXPECT_GE(left(words), right(award)) << "the words stand beside the medal";
        medal->SetImage(nullptr);
        RunFrames(1);
        EXPECT_FALSE(award->IsActive());
        // Equal gaps on both sides, to within half a unit, mean that the text is centred.
        EXPECT_NEAR(left(words) - left(body), right(body) - right(words), 0.5f)
            << "alone, they stand in the middle";
    }
}

}
