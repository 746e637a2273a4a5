/*
 * Works the developer's tools by actions, pointer drags and text fields, and checks what reaches
 * the objects behind them. The fixture sets an environment variable to make the build a
 * developer's; the first test leaves it out and expects neither panel nor bot. Tunable supplies
 * the panel's controls and holds the values they change. The last two tests follow log lines into
 * the capture and frame samples to a local server.
 */
#include "engine/base/json.h"
#include "engine/platform/device_info.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/http_listener.h"
#include "support/pointer_test.h"
#include "ui/developer/cheats/vyx_cheats.h"
#include "ui/developer/console/message_windows.h"
#include "ui/developer/console/vyx_control_window.h"
#include "ui/developer/logging/vyx_logging_tool_manager.h"
#include "ui/developer/test_bot/test_bot.h"

using testing::HasSubstr;

namespace {

// DrawCheatMenu is true throughout, so a panel that stays away does so for another reason than its
// owner.
class Tunable : public Behaviour, public ICheatMenuDrawer {
public:
    bool DrawCheatMenu() const override { return true; }
    void CheatMenuDraw() override {
        vyxCheats::Button("Jump", {this, [this] { ++jumps; }}, "Player");
        vyxCheats::IntSlider(
            "Speed", [this] { return speed; }, {this, [this](int value) { speed = value; }}, 1, 10,
            "Player");
        vyxCheats::Toggle(
            "Fly", [this] { return flies; }, {this, [this](bool value) { flies = value; }},
            "Player");
        vyxCheats::Label("Nothing to press", "Notes");
    }

    int jumps = 0;
    int speed = 3;
    bool flies = false;

    LUM_TYPE(Tunable)
};

class DeveloperTools : public PointerTest {
protected:
    static void MakeDeveloperBuild() { setenv("LUMTREE_DEVELOPER", "1", 1); }

    // The pause comes before each action because one that follows at once is not taken: the
    // panel's test sends a second CONFIRM without it and still counts one jump.
    static void Send(std::initializer_list<UIInputAction> actions) {
        for (UIInputAction action : actions) {
            RunFor(0.3);
            vyxCheats::SendInputAction(action);
        }
    }
};

}

LUM_DESCRIBE(Tunable, Engine::Behaviour)

TEST_F(DeveloperTools, CheatsAndTheBotDoNothingInAPlayersBuild) {
    Spawn<Tunable>();
    vyxCheats::Draw();
    EXPECT_FALSE(vyxCheats::IsShowing());
    EXPECT_EQ(vyxCheatsMenu::AddButton([] {}, "Win"), -1);
    const Ref<SceneObject> bot = Spawn("from: ui/developer/test_bot");
    RunFrames();
    EXPECT_FALSE(bot);
}

TEST_F(DeveloperTools, TheCheatsPanelIsWorkedByActionsAndFields) {
    using enum UIInputAction;
    MakeDeveloperBuild();
    const Ref<Tunable> player = Spawn<Tunable>();
    vyxCheats::Draw();
    Send({CONFIRM});
    vyxCheats::SendInputAction(CONFIRM);
    EXPECT_EQ(player->jumps, 1);
    // Of the three CONFIRMs here, one flips the toggle and one adds a jump, 1 + 1 = 2; the other
    // must change neither.
    Send({UP, CONFIRM, TAB_RIGHT, TAB_RIGHT, CONFIRM, TAB_LEFT, CONFIRM});
    EXPECT_TRUE(player->flies);
    EXPECT_EQ(player->jumps, 2);

    const Ref<InputField> speed = FindComponent<InputField>();
    EXPECT_EQ(speed->GetText(), "3");
    // 25 is above the slider's top and is cut to 10; "many" is no number and leaves that 10
    // standing.
    speed->OnEndEdit("25");
    speed->OnEndEdit("many");
    EXPECT_EQ(player->speed, 10);
    // The panel still holds callbacks bound to the player, so the frames after this check that it
    // outlasts their owner.
    DestroyNow(player);
    RunFrames();
}

TEST_F(DeveloperTools, ResizingTheCheatsPanelLeavesTheFarEdgeInPlace) {
    MakeDeveloperBuild();
    vyxCheats::Draw();
    RunFrames();
    const Ref<RectTransform> panel = FindObject("Cheats/Panel")->GetRect();
    const float right = panel->GetWorldCorners()[2].x;
    const Vector2 handle = At("Panel/Left");
    Press(handle);
    MoveTo(handle + Vector2(200, 0));
    Release();
    EXPECT_FLOAT_EQ(panel->GetWidth(), 500);
    EXPECT_FLOAT_EQ(panel->GetWorldCorners()[2].x, right);
}

TEST_F(DeveloperTools, AMenuWithOnlyItsCloseButtonShutsWhileOthersAreDrawn) {
    // The menus and the log window last as long as the program, with what earlier tests left in
    // them.
    static int ended;
    ended = 0;
    vyxControlWindow& empty = vyxCheatsMenu::GetCheatsMenu(0, "Empty");
    vyxControlWindow& full = vyxCheatsMenu::GetCheatsMenu(1, "Full");
    const Action<> win = [] {};
    EXPECT_EQ(full.AddButton(win, "Win"), full.AddButton(win, "Win again"));
    EXPECT_FLOAT_EQ(full.GetCurrentRect().y, 72);
    // Dragged away, a menu asked for again goes back to its own place, not over the first.
    full.SetupCustomRect({300, 300, 100, 100});
    EXPECT_FLOAT_EQ(vyxCheatsMenu::GetCheatsMenu(1, "Full").GetCurrentRect().y, 72);
    EXPECT_FLOAT_EQ(vyxCheatsMenu::GetCheatsMenu(0, "Empty").GetCurrentRect().y, 0);
    RunFor(1);
    // Counted first because earlier lines may still be there: of the two printed next, the one
    // given -1 stays and the one given half a second goes, which leaves one more.
    const size_t messages = vyxDebug::GetLogWindow().GetMessageCount();
    vyxDebug::GetLogWindow().Print("stays", -1);
    vyxDebug::GetLogWindow().Print("goes", 0.5f);
    // The callback deletes the subtitles from within their own ending, and must still run just
    // once.
    vyxSubtitles::ShowSubtitle("Hello", 0.5f, [] {
        ++ended;
        vyxSubtitles::Delete();
    });
    RunFor(1);
    EXPECT_EQ(empty.GetWindowID(), vyxConsoleWindow::NotRegistered);
    EXPECT_EQ(full.GetWindowID(), 2);
    EXPECT_EQ(vyxDebug::GetLogWindow().GetMessageCount(), messages + 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(DeveloperTools, TheBotPressesButtonsUntilItIsPaused) {
    static int presses;
    presses = 0;
    MakeDeveloperBuild();
    SpawnScreen("- {name: Bell, from: ui/button}");
    FindComponent<Button>()->OnClick.Add([] { ++presses; });
    Spawn("from: ui/developer/test_bot");
    ASSERT_TRUE(RunUntil([] { return presses == 2; }, 120));
    TestBot::Instance()->Pause();
    RunFor(20);
    EXPECT_EQ(presses, 2);
}

TEST_F(DeveloperTools, TheCaptureKeepsTheLatestLinesAndShortensAllButErrors) {
    Log::StopPrinting();
    Application::SetServerAddress("http://127.0.0.1:1/");
    const Ref<VyxLoggingToolManager> manager = VyxLoggingToolManager::Instance();
    Log::Info("the oldest");
    // With the oldest, the warning and the error, 1 + 998 + 2 = 1001 lines are logged, enough to
    // push out the first.
    for (int i = 0; i < 998; ++i)
        Log::Info("filler");
    Log::Warning(std::string(250, 'w'));
    // Logged from another thread, which is joined so that the line is in before the contents are
    // read.
    std::thread([] { Log::Error(std::string(250, 'e')); }).join();
    EXPECT_THAT(*manager->GetLogFileContents(),
                testing::AllOf(testing::Not(HasSubstr("oldest")),
                               HasSubstr("[Warning] " + std::string(200, 'w') + "...\n"),
                               HasSubstr(std::string(250, 'e'))));
    m_Log.TakeErrors();
}

TEST_F(DeveloperTools, AListedDeviceSendsTwelveSamplesAfterThreeMinutes) {
    // Declared before the server, whose handler adds to it by reference, so that it is still there
    // while the server goes.
    std::atomic<size_t> samples = 0;
    const HttpListener server(0, [&](const auto& request, auto&) {
        samples += Json::Parse(request.body)["m_FrameLogData"].AsList().size();
    });
    Application::SetServerAddress(server.GetAddress());
    vyxLoggingToolInfo::Instance()->ALLOWED_DEVICE_GUIDS = {DeviceInfo::GetIdentifier()};
    const double start = Time::Now();
    VyxLoggingToolManager::InitialiseOnLoad();
    // The samples are summed over all requests, so it does not matter how many carry the twelve;
    // 200 leaves room beyond the 180 expected.
    ASSERT_TRUE(RunUntil([&] { return samples == 12; }, 200));
    EXPECT_NEAR(Time::Now() - start, 180, 1);
}
