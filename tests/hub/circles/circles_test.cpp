/*
 * Drives the circle tiles, popups, board and group page in a started game with bluefox1 signed in,
 * and checks the text, buttons and state they end up with. Tests of one widget spawn its template
 * and hand it a model, while tests of the whole screen open the screen asset and feed it hand-made
 * circles through ViewGroup. What a player may do depends on the membership status and on whether
 * circleOwner names bluefox1, so the tests vary those two fields. Frames are run between a change
 * and its check wherever the screen needs time to settle.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/circles/group_page.h"
#include "hub/circles/group_popups.h"
#include "hub/circles/groups_board.h"
#include "hub/circles/groups_screen.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"

using namespace Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using Kind = CircleCard::GroupDisplayButtonType;
using Status = CircleMemberStatus;

class Circles : public SignedInTest {
protected:
    // The game has to be running before a player is chosen. GoogleTest builds a new fixture for
    // each test, so every test body starts with bluefox1 signed in.
    Circles() {
        StartGame();
        PlayAs("bluefox1");
    }

    // The owner is bluefox9, so the signed-in player does not lead the circle until a test
    // overwrites circleOwner. With a limit of 50, passing members = 50 makes a full circle.
    static CircleModel Circle(Status status, CircleType type, int members = 3) {
        return {.circleId = 42,
                .circleName = "Owl Watchers",
                .circleType = type,
                .circleCategory = CircleCategory::Friend,
                .circleOwner = "bluefox9",
                .circleMaxMembers = 50,
                .circleCurrentMemberCount = members,
                .myMembershipStatus = status};
    }

    // Uses the same id as Circle(), so the members belong to the circle they are put into.
    static CircleMemberModel Member(const std::string& name, Status status) {
        return {.circleID = 42, .username = name, .memberStatus = status};
    }

    // Returns whatever Instance() holds after three frames, which can be empty if the screen did
    // not come up. Tests that assert on the result stop there instead of going on with an empty
    // reference.
    static Ref<Play_Groups_UIScreen> OpenScreen() {
        Assets::Load<vyxEventUI_ScreenObject>("hub/circles/screen")->Open({});
        RunFrames(3);
        return Play_Groups_UIScreen::Instance();
    }
};

TEST_F(Circles, ATilesButtonFollowsTheMembershipTheVisibilityAndTheRoomLeft) {
    const Ref<Play_Groups_GroupDisplay> tile =
        Spawn("from: hub/circles/tile")->GetComponent<Play_Groups_GroupDisplay>();
    const Ref<Button> button = tile->GetObject()->FindChild("Action")->GetComponent<Button>();
    // One row of the table: the first three fields build the circle, the last two are what the
    // button must show for it.
    struct Case {
        Status status;
        CircleType type;
        int members;
        Kind kind;
        bool enabled;
    };
    // A request that is already sent matters only for a private circle: there the button is
    // Request and disabled, while a public circle still offers Join. The last row has 50 of 50
    // members, so the kind stays Join but the button is disabled.
    for (const Case& test :
         {Case{Status::Joined, CircleType::Private, 3, Kind::View, true},
          {Status::Invited, CircleType::Private, 3, Kind::Accept, true},
          {Status::PendingModeration, CircleType::Public, 3, Kind::Pending, false},
          {Status::RequestedJoin, CircleType::Public, 3, Kind::Join, true},
          {Status::RequestedJoin, CircleType::Private, 3, Kind::Request, false},
          {Status::Removed, CircleType::Private, 3, Kind::Request, true},
          {Status::None, CircleType::Public, 50, Kind::Join, false}}) {
        // The same tile takes each case in turn, so anything left from the case before would show.
        // The disabled Pending row, for example, is followed by a Join row that must be enabled
        // again.
        tile->Initialise(
            std::make_shared<CircleModel>(Circle(test.status, test.type, test.members)));
        SCOPED_TRACE(EnumName(test.status) + " " + EnumName(test.type));
        EXPECT_EQ(tile->GetButtonType(), test.kind);
        EXPECT_EQ(button->IsInteractable(), test.enabled);
        const Color shown = button->GetComponent<Image>()->GetColor();
        // Being disabled decides the colour before the kind does: grey for any disabled button,
        // yellow for an enabled Accept, and blue for the other enabled kinds.
        EXPECT_EQ(shown, !test.enabled               ? CircleCard::BUTTON_GREY
                         : test.kind == Kind::Accept ? CircleCard::BUTTON_YELLOW
                                                     : CircleCard::BUTTON_BLUE);
    }
}

TEST_F(Circles, ThePopupOffersAWayInWhileAModeratorLooksAtTheCircle) {
    const Ref<Play_Groups_GroupPopup> popup =
        Spawn("from: hub/circles/circle_popup")->GetComponent<Play_Groups_GroupPopup>();
    const Ref<Button> button =
        popup->GetObject()->FindChild("Window/Body/Action")->GetComponent<Button>();
    // Differs from the tile for PendingModeration, where the tile shows a disabled Pending and the
    // popup an enabled Join. Only the first entry spells out std::tuple; the list takes its
    // element type from it, and the braced entries convert to that type.
    for (const auto& [status, kind, enabled] : {std::tuple(Status::Joined, Kind::View, true),
                                                {Status::Invited, Kind::Accept, true},
                                                {Status::PendingModeration, Kind::Join, true},
                                                {Status::RequestedJoin, Kind::Join, true}}) {
        popup->Show(Circle(status, CircleType::Public), {}, {});
        EXPECT_EQ(popup->GetButtonType(), kind) << EnumName(status);
        EXPECT_EQ(button->IsInteractable(), enabled) << EnumName(status);
    }
    EXPECT_TRUE(popup->GetObject()->IsActiveSelf());
    // Circle() was called with its default of 3 members and a limit of 50, hence 3/50.
    EXPECT_EQ(
        popup->GetObject()->FindChild("Window/Body/Members/Count")->GetComponent<Text>()->GetText(),
        "3/50");
    // Return hides the popup object without destroying it, so its active flag can still be read
    // afterwards.
    popup->Return();
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf());
}

TEST_F(Circles, TagsAreLowerCaseWithSpacesAndANumberForAnUnofferedCategory) {
    // The tag is not just the enum name in lower case: WritingGroup gets a space and says circle
    // instead of group, while RolePlay stays one word.
    EXPECT_EQ(CircleCard::CategoryTag(CircleCategory::WritingGroup), "#writing circle");
    EXPECT_EQ(CircleCard::CategoryTag(CircleCategory::RolePlay), "#roleplay");
    // Classroom has no words of its own here, so its tag falls back to a number.
    EXPECT_EQ(CircleCard::CategoryTag(CircleCategory::Classroom), "#2");
    EXPECT_EQ(CircleCard::VisibilityTag(CircleType::Private), "#private");
}

TEST_F(Circles, ALateNicknameDoesNotLandOnATileThatShowsAnotherCircle) {
    const Ref<Play_Groups_GroupDisplay> tile =
        Spawn("from: hub/circles/tile")->GetComponent<Play_Groups_GroupDisplay>();
    // Both models carry the id 42 from Circle(), so the id cannot tell a late answer for the first
    // from one for the second. Only the streak holder differs.
    CircleModel first = Circle(Status::None, CircleType::Public);
    first.srcHighestStreakUsername = "cosypuffin2918";
    CircleModel second = Circle(Status::None, CircleType::Public);
    second.srcHighestStreakUsername = "bluefox1";
    // No frame is run between the two calls, so a name asked for by the first can still be on its
    // way when the second takes over the tile. Play() comes after both.
    tile->Initialise(std::make_shared<CircleModel>(first));
    tile->Initialise(std::make_shared<CircleModel>(second));
    Play();
    EXPECT_EQ(tile->GetObject()->FindChild("Reading/Streak/Name")->GetComponent<Text>()->GetText(),
              "by bluefox1");
}

TEST_F(Circles, TheSelectorCutsLongNamesAndAnswersEveryChoice) {
    // The limit counts the letters kept, not the dots added: a limit of 5 turns Owl Watchers into
    // Owl W plus three dots. A name of exactly 5 letters is left whole, and a limit of 0 or below
    // means no cutting.
    for (const auto& [name, limit, shown] : {std::tuple("Owl Watchers", 5, "Owl W..."),
                                             {"Owlet", 5, "Owlet"},
                                             {"Owl Watchers", 0, "Owl Watchers"},
                                             {"Owl Watchers", -1, "Owl Watchers"}})
        EXPECT_EQ(GroupSelectorButton::ShortenName(name, limit), shown);

    const Ref<GroupSelectorButton> selector = Spawn<GroupSelectorButton>();
    int raised = 0;
    // The handler holds a reference to the local counter, so the counter has to outlive every
    // selection made below.
    selector->OnCircleSelected.Add(this,
                                   [&raised](const std::optional<CircleModel>&) { ++raised; });
    const CircleModel circle = Circle(Status::Joined, CircleType::Public);
    selector->SetSelectedCircle(circle);
    // Choosing the circle that is already selected must raise the event again, so two equal
    // choices count as 2 and not 1.
    selector->SetSelectedCircle(circle);
    EXPECT_EQ(raised, 2);
}

TEST_F(Circles, ThePageListsTheLeaderFirstAndOpensTheIslandFromFiveWithRequests) {
    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    ASSERT_TRUE(screen);
    CircleWithMembersModel circle{Circle(Status::Joined, CircleType::Private)};
    circle.circleModel.circleOwner = "bluefox1";
    // The leader is put last so that finding it first proves the page reorders the list. The
    // invited bluefox4 stands among the joined members to show that it is left out without
    // disturbing the others.
    circle.circleMembers = {Member("bluefox2", Status::Joined), Member("bluefox3", Status::Joined),
                            Member("bluefox4", Status::Invited), Member("bluefox5", Status::Joined),
                            Member("bluefox1", Status::Joined)};
    screen->ViewGroup(circle);
    RunFrames();
    const Ref<Play_Groups_MyGroupScreen> page = screen->GetMyGroupScreen();
    // Collects the names from the row widgets, not from the page's own list, so it checks what is
    // really laid out.
    const auto rowNames = [&page] {
        std::vector<std::string> names;
        for (const Ref<Play_Groups_MemberDisplay>& row :
             page->GetComponentsInChildren<Play_Groups_MemberDisplay>())
            names.push_back(row->GetMember().username);
        return names;
    };
    EXPECT_THAT(rowNames(), ElementsAre("bluefox1", "bluefox2", "bluefox3", "bluefox5"));
    EXPECT_EQ(page->GetMembers().size(), 4u) << "the invited player does not count";
    const Ref<Button> island =
        page->GetObject()->FindChild("Header/Visit Island")->GetComponent<Button>();
    // Four joined members are one short of the five that open the island.
    EXPECT_FALSE(island->IsInteractable());

    // A request to join counts towards the five although it is not a membership: 4 joined + 1
    // request = 5. The invited bluefox4 still counts for nothing, or the island would have been
    // open before.
    circle.circleMembers.push_back(Member("bluefox6", Status::RequestedJoin));
    screen->ViewGroup(circle);
    RunFrames();
    EXPECT_TRUE(island->IsInteractable());
    // Only the request is pending; the invitation to bluefox4 is not.
    EXPECT_THAT(page->GetPendingMembers().size(), 1u);
    std::vector<bool> removable;
    for (const Ref<Play_Groups_MemberDisplay>& row :
         page->GetComponentsInChildren<Play_Groups_MemberDisplay>())
        removable.push_back(row->GetObject()->FindChild("Remove")->IsActive());
    // The leader may remove the others but not itself, and its row comes first, so only the first
    // flag is false. Four flags for six entries also show that neither the invitation nor the
    // request gets a member row.
    EXPECT_THAT(removable, ElementsAre(false, true, true, true));

    // Handing the lead to bluefox2 takes the remove button from every row, because the signed-in
    // bluefox1 no longer leads.
    circle.circleModel.circleOwner = "bluefox2";
    screen->ViewGroup(circle);
    RunFrames();
    // The vector still holds the four flags of the previous round and would otherwise grow to
    // eight.
    removable.clear();
    for (const Ref<Play_Groups_MemberDisplay>& row :
         page->GetComponentsInChildren<Play_Groups_MemberDisplay>())
        removable.push_back(row->GetObject()->FindChild("Remove")->IsActive());
    EXPECT_THAT(removable, ElementsAre(false, false, false, false));
}

TEST_F(Circles, ARefusedCircleKeepsWhatWasTypedAndAMadeOneShowsInTheOwnList) {
    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    const Ref<Play_Groups_GroupsHomeScreen> board = screen->GetGroupsHomeScreen();
    // Limits the board to the player's own circles, so the name found at the end comes from that
    // list.
    board->SetOnlyShowMyGroups(true);
    Play();
    // The popup stays inactive until Show, so a search that skips inactive objects would miss it.
    const auto popup = FindComponent<Play_Groups_CreateGroupPopup>(Search::WithInactive);
    const Ref<SceneObject> details = popup->GetObject()->FindChild("Window/Body/Details");
    const Ref<InputField> name = details->FindChild("Name")->GetComponent<InputField>();
    popup->Show();
    // Raises the field's limit above 100 letters. Otherwise the field could cut the name before it
    // is submitted, and the comparison with tooLong below would not hold.
    name->SetLimit(200);
    const std::string tooLong(100, 'o');
    name->SetText(tooLong);
    details->FindChild("About")->GetComponent<InputField>()->SetText("Night birds.");
    // Creating takes two steps, Confirm and then Submit, and the reply is given time to arrive by
    // Play().
    popup->Confirm();
    popup->Submit();
    Play();
    // The refusal logs exactly one error. The popup then stays open with the details showing, so
    // the player can correct the name instead of starting over.
    EXPECT_THAT(m_Log.TakeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(popup->GetObject()->IsActiveSelf());
    EXPECT_TRUE(details->IsActiveSelf());
    EXPECT_EQ(name->GetText(), tooLong);

    // Only the name is replaced. The description from the first try is still in its field and goes
    // along with the second.
    name->SetText("Owl Watchers");
    popup->Confirm();
    popup->Submit();
    Play();
    // Success closes the popup, the opposite of the refused try above.
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf());
    EXPECT_THAT(TextsOf(board), Contains("Owl Watchers"));
}

TEST_F(Circles, OnlyTheLeaderMayDeleteAndEditsStartFromTheDescriptionShown) {
    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    const Ref<Play_Groups_MyGroupScreen> page = screen->GetMyGroupScreen();
    const auto settings = FindComponent<Play_Groups_GroupSettingsPopup>(Search::WithInactive);
    CircleWithMembersModel circle{Circle(Status::Joined, CircleType::Private)};
    circle.circleModel.circleDescription = "We look for owls at night.";
    // Both possible leaders are members in both rounds, so the only thing that changes between
    // rounds is who owns the circle.
    circle.circleMembers = {Member("bluefox9", Status::Joined), Member("bluefox1", Status::Joined)};
    for (const std::string leader : {"bluefox9", "bluefox1"}) {
        SCOPED_TRACE(leader);
        const bool leads = leader == "bluefox1";
        circle.circleModel.circleOwner = leader;
        screen->ViewGroup(circle);
        RunFrames();
        EXPECT_EQ(page->GetObject()->FindChild("Actions/Delete Circle")->IsActiveSelf(), leads);
        // Searches inactive objects too, so the field is found even when it is not on show. Its
        // text must already be the circle's description, so that editing starts from the current
        // words.
        EXPECT_EQ(
            FindObject("About Field", Search::WithInactive)->GetComponent<InputField>()->GetText(),
            circle.circleModel.circleDescription);
        // ShowForPage takes no circle, so the page has to be showing the right one first.
        settings->ShowForPage();
        const Ref<SceneObject> body = settings->GetObject()->FindChild("Window/Body");
        // Exactly one of the two rows is up: a leader gets the visibility choice, anyone else gets
        // the Leader Only row.
        EXPECT_EQ(body->FindChild("Visibility")->IsActiveSelf(), leads);
        EXPECT_EQ(body->FindChild("Leader Only")->IsActiveSelf(), !leads);
    }
}

// The top and the bottom of what an object covers on the screen.
std::pair<float, float> Span(const Ref<SceneObject>& object) {
    // Corner 2 is an upper one and corner 0 a lower one. With y growing upwards, first is the
    // larger value, and first minus second is the height.
    const std::array<Vector3, 4> corners = object->GetRect()->GetWorldCorners();
    return {corners[2].y, corners[0].y};
}

TEST_F(Circles, TheSettingsWindowIsAsTallAsTheRowsItShowsWithNoGapsAmongThem) {
    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    const auto settings = FindComponent<Play_Groups_GroupSettingsPopup>(Search::WithInactive);
    const Ref<SceneObject> body = settings->GetObject()->FindChild("Window/Body");
    // The visibility and the leader are combined into four rounds, since the set of visible rows
    // can differ between them.
    for (const CircleType type : {CircleType::Public, CircleType::Private}) {
        for (const std::string leader : {"bluefox1", "bluefox9"}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " led by " << leader);
            CircleWithMembersModel circle{Circle(Status::Joined, type)};
            circle.circleModel.circleOwner = leader;
            circle.circleMembers = {Member(leader, Status::Joined),
                                    Member("bluefox1", Status::Joined)};
            screen->ViewGroup(circle);
            RunFrames();
            settings->ShowForPage();
            RunFrames();
            std::vector<std::pair<float, float>> rows;
            // Hidden rows are skipped because the window must close up over them; counting them
            // would hide the gap they leave.
            for (const Ref<SceneObject>& row : body->GetChildren())
                if (row->IsActiveSelf())
                    rows.push_back(Span(row));
            ASSERT_FALSE(rows.empty());
            // Sorting by the top edge from high to low puts the rows in reading order, whatever
            // their order among the children. The gap loop below relies on this.
            std::ranges::sort(rows, std::greater{});
            const auto [top, bottom] = Span(body);
            // Starts at the height of the whole body, so any row inside it can only lower the
            // value.
            float shortest = top - bottom;
            for (const auto& [rowTop, rowBottom] : rows)
                shortest = std::min(shortest, rowTop - rowBottom);
            // Above the first row, between two, and below the last: no more than half a row.
            float above = top;
            for (const auto& [rowTop, rowBottom] : rows) {
                // With a body top at 100 and rows from 100 to 60 and 60 to 30, the shortest row is
                // 30 and a gap must stay under 15. A hidden row that still kept its place would
                // leave a gap of about a full row and fail.
                EXPECT_LT(above - rowTop, shortest / 2);
                above = rowBottom;
            }
            // After the loop, above holds the bottom of the last row. This check catches a window
            // that is too tall, and the next one a window that is too short, with one unit of
            // slack.
            EXPECT_LT(above - bottom, shortest / 2);
            EXPECT_GE(above, bottom - 1) << "the last row stands inside the window";
            // Closes the window so that the next round opens it anew for its own circle.
            settings->GetObject()->SetActive(false);
        }
    }
}

TEST_F(Circles, AMembersNameStandsInTheMiddleOfItsRowUnlessAReadingStatusSharesIt) {
    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    CircleWithMembersModel circle{Circle(Status::Joined, CircleType::Public)};
    circle.circleMembers = {Member("bluefox9", Status::Joined), Member("bluefox1", Status::Joined)};
    // Only the second member reads something, so one page shows both layouts: row 0 with a name
    // alone, row 1 with a name and a reading status.
    circle.circleMembers[1].readingBook = "The Owl Who Stayed Up";
    screen->ViewGroup(circle);
    RunFrames();
    const auto rows =
        screen->GetMyGroupScreen()->GetComponentsInChildren<Play_Groups_MemberDisplay>();
    // Stops the test here, because the checks below index rows 0 and 1.
    ASSERT_EQ(rows.size(), 2u);
    const auto middle = [](const Ref<SceneObject>& object) {
        const auto [top, bottom] = Span(object);
        return (top + bottom) / 2;
    };
    // Finds a text in one row by the name of its object. An empty result means the row has no such
    // text, so callers assert before using it.
    const auto words = [&](int row, const std::string& name) -> Ref<Text> {
        for (const Ref<Text>& text : rows[row]->GetObject()->GetComponentsInChildren<Text>())
            if (text->GetObject()->GetName() == name)
                return text;
        return nullptr;
    };
    const Ref<Text> alone = words(0, "Name");
    ASSERT_TRUE(alone);
    EXPECT_NEAR(middle(alone->GetObject()), middle(rows[0]->GetObject()), 2);
    const Ref<Text> name = words(1, "Name"), reading = words(1, "Reading");
    ASSERT_TRUE(name && reading);
    EXPECT_GT(middle(name->GetObject()), middle(rows[1]->GetObject()));
    EXPECT_LT(middle(reading->GetObject()), middle(rows[1]->GetObject()));
    // Compares the bottom of the name with the top of the reading status and allows one unit of
    // overlap for rounding.
    EXPECT_GT(Span(name->GetObject()).second, Span(reading->GetObject()).first - 1)
        << "the name stands above the reading status, clear of it";
}

TEST_F(Circles, ReopeningTheBoardListsCirclesForTheFiltersItShows) {
    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    const Ref<Play_Groups_GroupsHomeScreen> board = screen->GetGroupsHomeScreen();
    board->SetOnlyShowMyGroups(false);
    Play();
    // Two filters away from their defaults, so that going back changes both.
    for (const char* filter : {"Filters/Category", "Filters/Visibility"})
        board->GetObject()->FindChild(filter)->GetComponent<Dropdown>()->SetValue(2);
    Play();
    // Proves that the filters took effect. If #public were still listed here, finding it after
    // reopening would say nothing about the reset.
    ASSERT_THAT(TextsOf(board), Not(Contains("#public")));
    screen->ViewGroupsBoardTab(false);
    Play();
    // The filter's value and the listed circles are checked separately, because a filter could be
    // reset without the list being fetched again for it.
    EXPECT_EQ(board->GroupVisibility(), CircleType::Any);
    EXPECT_THAT(TextsOf(board), Contains("#public"));
}

TEST_F(Circles, TheScreensMessagesWaitForItAndShowOnceItIsThere) {
    // A reply that comes in while the screen is not there shows nothing and fails nothing, and
    // asking for the screen before it opens does not hide it once it has.
    CirclesScreen::SetLoading(true);
    CirclesScreen::ShowError("No room left.", true);
    CirclesScreen::ShowInfo("Invite Player", "Your invite has been sent!");
    EXPECT_FALSE(Play_Groups_UIScreen::Instance());

    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The same call that did nothing before the screen opened must reach it now, and the flag has
    // to go both ways.
    CirclesScreen::SetLoading(true);
    EXPECT_TRUE(screen->IsLoading());
    CirclesScreen::SetLoading(false);
    EXPECT_FALSE(screen->IsLoading());

    const auto popup = FindComponent<Play_Groups_InfoPopup>(Search::WithInactive);
    CirclesScreen::ShowInfo("Invite Player", "Your invite has been sent!");
    RunFrames(1);
    EXPECT_THAT(TextsOf(popup), Contains("Your invite has been sent!"));

    bool answered = false;
    // The callback is passed together with the screen and must run when the popup is answered, not
    // when it is shown; answered stays false until the click.
    CirclesScreen::ShowError("No room left.", false, {screen, [&answered] { answered = true; }});
    RunFrames(1);
    EXPECT_THAT(TextsOf(popup), Contains("No room left."));
    // The two ShowError calls in this test, one before the screen opened and one after, leave a
    // single error between them.
    EXPECT_THAT(m_Log.TakeErrors(), testing::SizeIs(1));
    popup->GetObject()->GetComponentInChildren<Button>()->Click();
    RunFrames(1);
    EXPECT_TRUE(answered);
}

TEST_F(Circles, TheScreenOfANewSceneIsTheOneThatAnswers) {
    // Each scene has a screen of its own; the one left behind with the old scene is gone.
    ASSERT_TRUE(OpenScreen());
    Scenes::LoadNow("UI Gallery");
    RunFrames(2);
    // Instance() has to turn empty once its scene is gone. The static CirclesScreen calls would
    // otherwise go on talking to the old screen.
    EXPECT_FALSE(Play_Groups_UIScreen::Instance());
    const Ref<Play_Groups_UIScreen> screen = OpenScreen();
    ASSERT_TRUE(screen);
    CirclesScreen::SetLoading(true);
    EXPECT_TRUE(screen->IsLoading());
    const auto popup = FindComponent<Play_Groups_InfoPopup>(Search::WithInactive);
    CirclesScreen::ShowInfo("Invite Player", "Your invite has been sent!");
    RunFrames(1);
    EXPECT_THAT(TextsOf(popup), Contains("Your invite has been sent!"));
}

TEST_F(Circles, ACircleIslandIsNamedForItsCircle) {
    // Starts from the plain scene name that NameCircleIsland recognises; the id is then added at
    // its end.
    std::string name = Play_Groups_UIScreen::CircleIslandSceneName();
    // The id travels through a static member and not as an argument, so it must be set before the
    // name is built. It also keeps this value after the test.
    Play_Groups_UIScreen::CircleIslandToJoinID = 8606;
    Play_Groups_UIScreen::NameCircleIsland(name);
    EXPECT_EQ(name, "CIRCLE_island8606");
    std::string other = "MAIN_island";
    // The id is still set here, yet a scene that is not a circle island keeps its name unchanged.
    Play_Groups_UIScreen::NameCircleIsland(other);
    EXPECT_EQ(other, "MAIN_island");
}

}
