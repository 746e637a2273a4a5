/*
 * Drives the chat overlay of a signed-in player and checks its join notices, its open and closed
 * message rows and its refusal to open or send without a connection. The fixture opens the overlay
 * and looks up the chat and the notice popup, which the tests feed by calling the handlers for
 * joins and received messages directly. Notices are also checked on screen: what is drawn over
 * them, what they must keep clear of and where they return. They last three seconds of game time,
 * so the waits in these tests count towards their life.
 */
#include "engine/content/content_check.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/chat/chat_ui.h"
#include "hub/chat/chat_user_joined_popup.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/stack/popup_ui.h"
#include "world/fading/keep_clear_of_toasts.h"

using namespace Hub;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Chat : public SignedInTest {
protected:
    Chat() {
        StartGame();
        PlayAs("bluefox1");
        Assets::Load<vyxEventUI_ScreenObject>("hub/chat/overlay")->Open({});
        RunFrames(2);
        m_Chat = FindComponent<ChatUI>();
        m_Popup = FindComponent<ChatUIUserJoinedPopup>();
    }

    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (const Ref<ChatUIUserJoinedPopupEntry>& entry : m_Popup->GetEntries())
            ranks.push_back(entry->GetIndex());
        return ranks;
    }

    // Gives the bare messages, oldest first, without the sender: a row that shows "Kit: 200" gives
    // "200".
    std::vector<std::string> OpenLines(const std::string& channel) const {
        std::vector<std::string> lines;
        for (const Ref<MessageBox>& row : m_Chat->GetChannels().at(channel).openMessages)
            lines.push_back(row->GetMessage());
        return lines;
    }

    Ref<ChatUI> m_Chat;
    Ref<ChatUIUserJoinedPopup> m_Popup;
};

TEST_F(Chat, TheNewestThreeJoinNoticesShowAndOlderOnesFadeAway) {
    ASSERT_TRUE(m_Chat && m_Popup);
    const std::string room = ChatUI::LocalChannelName();
    m_Chat->onPlayerJoinedRoom("Global", "Nobody");
    EXPECT_THAT(Ranks(), IsEmpty());
    // The newest notice takes rank 3 and pushes the others down by one. The fourth join pushes the
    // first notice out, so the ranks stay 1, 2, 3.
    const std::vector<std::vector<int>> expected = {{3}, {2, 3}, {1, 2, 3}, {1, 2, 3}};
    for (size_t joined = 0; joined < expected.size(); ++joined) {
        m_Chat->onPlayerJoinedRoom(room, "Pip " + std::to_string(joined));
        EXPECT_EQ(Ranks(), expected[joined]) << joined + 1 << " joined";
    }
    // The front notice is the oldest, with rank 1. Clicking removes it at once and the others keep
    // their ranks.
    m_Popup->GetEntries().front()->OnClicked();
    EXPECT_THAT(Ranks(), ElementsAre(2, 3));
    RunFor(4);
    EXPECT_THAT(Ranks(), IsEmpty()) << "each notice lasts three seconds";
}

TEST_F(Chat, JoinNoticesStandOverTheGamesHudUnderEveryWindowAndHideWithTheChat) {
    Screen::SetSize(1280, 720);
    // A map game's HUD, with a panel over the whole screen.
    const Ref<SceneObject> game = Spawn(
        "{from: ui/screens/game_hud, children: [{name: Game Panel, from: ui/panel, rect: fill}]}");
    Instantiate(Assets::Load<Template>("ui/dialogs/popup_ui"));
    m_Chat->onPlayerJoinedRoom(ChatUI::LocalChannelName(), "Pip");
    RunFor(1);
    const Ref<SceneObject> entry = m_Popup->GetEntries().back()->GetObject();
    const Ref<Graphic> pill = entry->FindChild("Mask/Pill")->GetComponent<Graphic>();
    const std::vector<ShownGraphic> shown = Canvas::GetShownGraphics();
    const auto seen = std::ranges::find(shown, pill, &ShownGraphic::graphic);
    ASSERT_NE(seen, shown.end());
    // The point is fixed once, so the later checks ask what lies in front at this same spot even
    // while windows cover the pill.
    const Vector2 middle = seen->screenRect.Center();
    const auto frontAt = [middle] {
        const std::vector<GraphicHit> hits = Canvas::HitTest(middle);
        return hits.empty() ? Ref<SceneObject>() : hits.front().graphic->GetObject();
    };
    EXPECT_EQ(frontAt(), pill->GetObject()) << "over the game's HUD";

    // A window that the player opens, or a popup, covers the notice and takes the tap there.
    const Ref<vyxEventUI_ScreenObject> options =
        Assets::Load<vyxEventUI_ScreenObject>("hub/options/screen");
    options->Open({});
    RunFor(0.5);
    EXPECT_TRUE(frontAt()->IsUnder(options->GetUIScreenCanvas()->GetObject())) << "the options";
    options->Close();
    RunFor(0.5);
    Popup_UI::Instance()->ShowOneButtonPopup({Forever, [] {}}, "Offline", "Try later", "OK");
    RunFor(0.5);
    const Ref<SceneObject> popup = FindObject("Popup_UI");
    EXPECT_TRUE(frontAt()->IsUnder(popup)) << "the one-button popup";
    // The popup is dismissed by its own answer button, found by name, so that the pill can come to
    // the front again.
    for (const Ref<Button>& button : popup->GetComponentsInChildren<Button>())
        if (button->GetObject()->GetName() == "Answer")
            button->OnClick();
    RunFor(0.5);
    // The waits since the join add up to 3 seconds here (1 + 4 x 0.5), the length of a notice's
    // life, so a longer wait above could leave no pill to find.
    EXPECT_EQ(frontAt(), pill->GetObject());

    const Ref<vyxEventUI_ScreenObject> overlay =
        Assets::Load<vyxEventUI_ScreenObject>("hub/chat/overlay");
    overlay->Close();
    RunFrames(2);
    EXPECT_EQ(frontAt()->GetName(), "Game Panel") << "the notices hide with the chat";
    Destroy(game);
}

TEST_F(Chat, JoinNoticesStandClearOfTheNoticesOfEventsAtEverySize) {
    const Ref<SceneObject> mapGame =
        Assets::Load<vyxEventUI_ScreenObject>("hub/progress/popups/map_game")
            ->Open({})
            ->GetObject();
    const Ref<SceneObject> special =
        Assets::Load<vyxEventUI_ScreenObject>("hub/progress/popups/special_event")
            ->Open({})
            ->GetObject();
    // With no event of the calendar to show, it closes itself, and keeps its place.
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Event was null")));
    for (int joined = 0; joined < 3; ++joined)
        m_Chat->onPlayerJoinedRoom(ChatUI::LocalChannelName(), "Pip " + std::to_string(joined));
    const std::pair<Ref<SceneObject>, const char*> events[] = {
        {mapGame->FindChild("Safe Area/Halves"), "the next map game"},
        {special->FindChild("Safe Area/Offer"), "a special event"}};
    // Three shapes of screen: 4:3, 16:9 and an ultrawide one. At half a second each they take 1.5
    // seconds, so the notices are still up at the last size.
    for (const Vector2 screen : {Vector2(1024, 768), Vector2(1280, 720), Vector2(2560, 1080)}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunFor(0.5);
        for (const auto& [event, name] : events) {
            ASSERT_TRUE(event) << name;
            const Rect notice = ScreenPoints::GetScreenRect(event->GetRect());
            for (const Ref<ChatUIUserJoinedPopupEntry>& entry : m_Popup->GetEntries()) {
                const Rect pill = ScreenPoints::GetScreenRect(entry->GetObject()->GetRect());
                EXPECT_FALSE(pill.Overlaps(notice)) << "a join notice lies over that of " << name
                                                    << " at " << screen.x << " x " << screen.y;
            }
        }
    }
}

TEST_F(Chat, TheNoticesStepPastWhatKeepsClearOfThemAndComeBackOnceItIsGone) {
    Screen::SetSize(1280, 720);
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}");
    // The gap is written through the type's field table by name, so renaming m_Gap breaks this
    // test when it runs and not when it compiles.
    const Type& type = m_Popup->GetType();
    const float rest = m_Popup->GetObject()->GetLocalPosition().x;
    // A thing in the world over the left of the screen, where the notices stand.
    const Ref<SceneObject> thing =
        Spawn("{position: [-3, 0, 0], scale: [6, 20, 1], components: {MeshRenderer: {mesh: "
              "{plane: [1, 1]}}, World.KeepClearOfToasts: {}}}");
    // The thing spans x = -6 to 0, so it ends at the camera's own x, the middle of the screen. A
    // gap of -40 would pull the notices back over it if it were taken as it stands.
    for (const float gap : {10.0f, -40.0f}) {
        *static_cast<float*>(type.FindField("m_Gap")->In(AddressOf(*m_Popup))) = gap;
        m_Chat->onPlayerJoinedRoom(ChatUI::LocalChannelName(), "Pip");
        RunFrames(2);
        const std::optional<Rect> seen =
            thing->GetComponent<World::KeepClearOfToasts>()->FindScreenRect();
        ASSERT_TRUE(seen);
        const Rect notices = ScreenPoints::GetScreenRect(m_Popup->GetRect());
        EXPECT_FALSE(notices.Overlaps(*seen)) << "a gap of " << gap;
        // Stepping aside goes to the right, so the notices could leave a screen 1280 wide; half a
        // pixel is left for rounding.
        EXPECT_LE(notices.XMax(), 1280.5f) << "a gap of " << gap;
    }
    // Notices that fade away still show, where they stood, until they are gone.
    RunFor(3.1);
    // A notice leaves the list when its three seconds are up, but its object lives on while it
    // fades, which is why the components are searched for separately.
    EXPECT_THAT(m_Popup->GetEntries(), IsEmpty());
    ASSERT_FALSE(FindComponents<ChatUIUserJoinedPopupEntry>().empty()) << "fading";
    EXPECT_FALSE(ScreenPoints::GetScreenRect(m_Popup->GetRect())
                     .Overlaps(*thing->GetComponent<World::KeepClearOfToasts>()->FindScreenRect()))
        << "while they fade";
    thing->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(m_Popup->GetObject()->GetLocalPosition().x, rest) << "back in its own place";
}

TEST_F(Chat, ANoticeStandsWholeOverAnOpenListBesideItAndUnderItOnceItFolds) {
    Screen::SetSize(1280, 720);
    // A list that opens over the closed chat, as the HUD's of emotes does, where the notices stand.
    const Ref<SceneObject> sheet = Spawn(R"(
from: ui/sheet
components: {Canvas: {sortingOrder: -1}}
children:
  - {name: List, from: ui/panel, rect: {anchor: bottom-left, pivot: [0, 0], at: [500, 100], size: [300, 400]}, components: {Hub.CoversClosedChat: {}}}
)");
    m_Chat->onPlayerJoinedRoom(ChatUI::LocalChannelName(), "Pip");
    RunFor(1);
    // The list's canvas has order -1 and the player menu's has -2. With the list open the notices
    // rise above -1, and so above the menu; once it folds they drop below -2.
    const Ref<Canvas> notices = m_Popup->GetComponentInParent<Canvas>();
    EXPECT_TRUE(notices->IsDrawnOver(*sheet->GetComponent<Canvas>()))
        << "over the list's backdrop, which dims the rest";
    // Being drawn over the backdrop is not enough: the notices must also stand outside the list's
    // own rectangle, or they would cover part of it.
    const Rect list = ScreenPoints::GetScreenRect(sheet->FindChild("List")->GetRect());
    for (const Ref<ChatUIUserJoinedPopupEntry>& entry : m_Popup->GetEntries())
        EXPECT_FALSE(ScreenPoints::GetScreenRect(entry->GetObject()->GetRect()).Overlaps(list))
            << "beside the list";
    // The player menu comes up over the chat and its notices, and under an open list.
    const Ref<Canvas> menu = Spawn("{from: ui/canvas, order: -2}")->GetComponent<Canvas>();
    EXPECT_FALSE(menu->IsDrawnOver(*notices));

    sheet->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(menu->IsDrawnOver(*notices)) << "back in their own place once the list folds";
}

using JoinNotices = EngineTest;

TEST_F(JoinNotices, TheContentCheckNamesAGapBelowNought) {
    // Both names share "_notices", so one search covers them. A gap of 0 is the smallest allowed
    // and must not be reported.
    AddContent("far_notices.template.yaml",
               "components: {Hub.ChatUIUserJoinedPopup: {m_Gap: -40}}");
    AddContent("near_notices.template.yaml", "components: {Hub.ChatUIUserJoinedPopup: {m_Gap: 0}}");
    std::vector<std::string> faults = ContentFaultsNaming("_notices");
    EXPECT_THAT(faults, ElementsAre(HasSubstr("far_notices: far_notices has a gap of -40")));
}

TEST_F(Chat, EachViewKeepsTwoHundredLinesAndOnlyTheCurrentChannelShows) {
    // Lines "0" to "200" make 201, one over the limit of 200, so "0" is dropped and "1" becomes
    // the oldest.
    for (int line = 0; line < 201; ++line)
        m_Chat->AddNewlyReceivedChatMessage("Global", std::to_string(line), "bluefox2", "Kit",
                                            false);
    const std::vector<std::string> lines = OpenLines("Global");
    ASSERT_EQ(lines.size(), ChatUI::MAX_ON_SCREEN_MESSAGES);
    EXPECT_EQ(lines.front(), "1");
    const auto& rows = m_Chat->GetChannels().at("Global").openMessages;
    EXPECT_NE(rows[0]->ShowBackground(), rows[1]->ShowBackground()) << "stripes alternate";
    EXPECT_THAT(rows.back()->GetComponentInChildren<Text>()->GetPlainText(), "Kit: 200");

    m_Chat->AddNewlyReceivedChatMessage("MAIN_island 1", "psst", "bluefox2", "Kit", false);
    const Ref<MessageBox> roomRow = m_Chat->GetChannels().at("MAIN_island 1").openMessages.back();
    EXPECT_FALSE(roomRow->GetObject()->IsActiveSelf());
    m_Chat->SetChatScope(ChatUI::ChatScope::Local);
    // The local scope may settle on another room, so the row is compared with the current channel;
    // the global rows are hidden either way.
    EXPECT_EQ(roomRow->GetObject()->IsActiveSelf(), m_Chat->CurrentChannel() == "MAIN_island 1");
    EXPECT_FALSE(rows.back()->GetObject()->IsActiveSelf());
}

TEST_F(Chat, ClosedLinesStackWithoutOverlapWhateverTheirLengthAndStayInTheirArea) {
    const std::string wraps = "a long line that needs more than one row of words to be read, "
                              "so that it is taller than the others";
    // As once the chat is connected.
    FindObject("Safe Area/Chat", Search::WithInactive)->SetActive(true);
    for (const std::string& text : {"hi", wraps.c_str(), "hello", wraps.c_str(), "bye", "ok"})
        m_Chat->AddNewlyReceivedChatMessage("Global", text, "bluefox2", "Kit", false);
    const auto& rows = m_Chat->GetChannels().at("Global").closedMessages;
    // The closed view may hold fewer rows than were sent. Three are needed because the last check
    // reads the third from the end.
    ASSERT_GE(rows.size(), 3u);
    const float areaHeight =
        rows.back()->GetObject()->GetParent()->GetComponent<RectTransform>()->GetHeight();
    // The walk goes upwards from the newest row at the bottom, and this holds the top edge of the
    // row just passed. After a row at 0 with a height of 20, the next one has to start at 20 or
    // higher.
    float below = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const float bottom = (*row)->GetRect()->GetAnchoredPosition().y;
        EXPECT_GE(bottom, below) << (*row)->GetMessage() << " overlaps the line under it";
        below = bottom + (*row)->GetRowHeight();
        EXPECT_LE(below, areaHeight) << (*row)->GetMessage() << " reaches out of the area";
    }
    EXPECT_EQ(rows.back()->GetMessage(), "ok");
    // The last three messages are the long one, "bye" and "ok", so the third from the end is the
    // wrapped row.
    EXPECT_GT(rows[rows.size() - 3]->GetRowHeight(), rows.back()->GetRowHeight() * 1.5f);
}

TEST_F(Chat, SendersNamesAreDarkenedOnTheLightOpenRowsAndKeptOnTheDarkClosedOnes) {
    FindObject("Safe Area/Chat", Search::WithInactive)->SetActive(true);
    m_Chat->AddNewlyReceivedChatMessage("Global", "hi", "bluefox2", "Kit", false);
    const Ref<MessageBox> open = m_Chat->GetChannels().at("Global").openMessages.back();
    const Ref<MessageBox> closed = m_Chat->GetChannels().at("Global").closedMessages.back();
    // Reads the colour out of the text's markup, from the first # up to the closing bracket.
    // GetText keeps the markup that GetPlainText leaves out, and a text with no # makes substr
    // throw.
    const auto shownColor = [](const Ref<MessageBox>& row) {
        const std::string text = row->GetComponentInChildren<Text>()->GetText();
        const size_t start = text.find('#');
        return Color::Parse(text.substr(start, text.find('>') - start)).value_or(Color::Clear);
    };
    for (const std::string_view hex : ChatUI::CHAT_COLORS) {
        const Color given = *Color::Parse("#" + std::string(hex));
        for (const Ref<MessageBox>& row : {open, closed})
            row->Initialise("bluefox2", "Kit", "hi", false, std::string(hex),
                            MessageBox::Scope::Global);
        const Color onLight = shownColor(open);
        // On an open row a colour may lose brightness but must keep its hue to within 0.02,
        // whereas the closed row has to show it unchanged.
        EXPECT_LE(onLight.Brightness(), 0.46f) << hex << " is too light to read on the open rows";
        EXPECT_NEAR(onLight.ToHsv().h, given.ToHsv().h, 0.02f) << hex << " keeps its hue";
        EXPECT_EQ(shownColor(closed).ToHex(), hex);
    }
}

TEST_F(Chat, ThePanelStaysClosedUntilConnectedAndASendWithoutAConnectionIsDropped) {
    int changes = 0;
    m_Chat->onOpenStateChanged.Add(this, [&changes] { ++changes; });
    m_Chat->SetOpen(true);
    EXPECT_FALSE(m_Chat->IsOpen());
    EXPECT_EQ(changes, 0);

    const Ref<InputField> input = FindComponent<InputField>(Search::WithInactive);
    input->SetText("Hello?");
    m_Chat->SendChatMessage();
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Chat client is null")));
    // The text is cleared though nothing was sent, so the second send below starts from an empty
    // line.
    EXPECT_EQ(input->GetText(), "");
    m_Chat->SendChatMessage();
    EXPECT_THAT(m_Log.TakeErrors(), IsEmpty()) << "an empty line is only a warning";
}

TEST_F(Chat, TheVersionNamesTheEnvironment) {
    // The version is spelled out here, so the expected key has to follow when it changes.
    EXPECT_EQ(ChatUI::ChatVersionKey(), "LMTR_Live_2.8.1");
}

}
