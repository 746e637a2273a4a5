/*
 * Measures in screen coordinates whether the HUDs of the map games overlap the island's HUD, the
 * chat and the notice of the next game, at three screen sizes. The fixture enters a room and opens
 * the chat overlay. Each test then spawns one HUD at a time, sets the screen size, runs frames,
 * forces hidden parts to show, rebuilds the layout and compares rectangles. That order matters:
 * frames let components hide parts again, and rectangles read before the rebuild would not fit the
 * new texts.
 */
#include "engine/base/text.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/hud/main_screen.h"
#include "support/island_test.h"
#include "ui/screens/event_ui_screen.h"

using namespace Hub;

namespace {

const char* const MapGameHuds[] = {
    "world/map_games/chicken_chaser/hud", "world/map_games/falling_cheese/hud",
    "world/map_games/frozen_fight/hud",   "world/map_games/gem_hunt/hud",
    "world/map_games/hot_dogs/hud",       "world/map_games/spotlight_dodge/hud",
    "world/map_games/trivia/hud",         "world/map_games/vorpuff_mania/hud"};

/// A small, a wide and a very wide screen.
constexpr Vector2 Screens[] = {{1024, 768}, {1280, 720}, {2560, 1080}};

// The path serves the failure message alone; the comparisons use the rectangle.
struct Place {
    std::string path;
    Rect rect;
};

// Edges may touch, so a rectangle also holds one equal to itself.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.XMax() <= outer.XMax() &&
           inner.YMax() <= outer.YMax();
}

/// Whether the two share more than an edge.
bool Clash(const Rect& a, const Rect& b) {
    // Strict comparisons let neighbours touch: spans 0 to 100 and 100 to 200 do not clash, since
    // 100 < 100 is false.
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

bool IsBox(const Ref<SceneObject>& object) {
    // An image that is disabled, lets the pointer through or is drawn hollow takes no room here,
    // so a HUD may lie over it.
    const Ref<Image> image = object->GetComponent<Image>();
    return image && image->IsEnabled() && image->TakesPointer() && !image->GetStyle().hollow;
}

/// What the HUD says while the room connects: no game runs then.
constexpr std::string_view ConnectingNotice = "Connecting";

/// The boxes, buttons and texts that a screen shows.
void GatherPlaces(const Ref<SceneObject>& object, std::vector<Place>& places) {
    // Returning here drops the whole subtree, so active children of a hidden parent are not
    // gathered either.
    if (!object->IsActive() || object->GetName() == ConnectingNotice)
        return;
    const Ref<Text> text = object->GetComponent<Text>();
    // A button counts even without a label, as it still takes presses.
    const bool isText =
        (text && !Engine::Strings::IsBlank(text->GetPlainText())) || object->GetComponent<Button>();
    // An object that fails this test is merely left out itself; its children are still visited
    // below.
    if (object->GetComponent<RectTransform>() && (IsBox(object) || isText))
        places.push_back({object->GetPath(), ScreenPoints::GetScreenRect(object->GetRect())});
    // A label may hang out of its button.
    for (const Ref<SceneObject>& child : object->GetChildren())
        GatherPlaces(child, places);
}

/// Every part of a game's HUD, each shown, as at one moment or another of a round; a label that
/// the game fills as it runs, such as a banner's, says something.
void ShowEverything(const Ref<SceneObject>& object) {
    object->SetActive(true);
    // GatherPlaces passes over blank texts, so an unfilled label would escape the comparison.
    // Labels that already say something keep their words and thus their size.
    if (const Ref<Text> text = object->GetComponent<Text>();
        text && Engine::Strings::IsBlank(text->GetPlainText()))
        text->SetText("Walk behind a chicken to shoo it into the pen!");
    for (const Ref<SceneObject>& child : object->GetChildren())
        ShowEverything(child);
}

class MapGameHudLayout : public IslandTest {
protected:
    MapGameHudLayout() : m_Server(EnterRoom()) {
        // IslandPlaces reads the current main screen, so the fixture waits for it before a test
        // starts.
        EXPECT_TRUE(RunUntil([] { return bool(Play_Main_UIScreen::Current()); }));
        Assets::Load<vyxEventUI_ScreenObject>("hub/chat/overlay")->Open({});
        RunFrames(2);
        // The chat may be hidden while nothing connects, hence the search among inactive objects
        // too.
        m_Chat = FindObject("Safe Area/Chat", Search::WithInactive);
        EXPECT_TRUE(m_Chat);
        ShowClosedChat();
    }

    /// As once the chat is connected: the chat and its closed buttons, which hide again at the next
    /// frame while none connects.
    void ShowClosedChat() const {
        // The chat itself must be active as well, or GetScreenRect would measure children of a
        // hidden parent.
        m_Chat->SetActive(true);
        for (const char* shown : {"Closed", "Closed/Scope", "Closed/Emoji Button"})
            m_Chat->FindChild(shown)->SetActive(true);
    }

    /// What the island's HUD and its closed chat show, where a game's HUD must not lie.
    std::vector<Place> IslandPlaces() const {
        // Frames have run since the fixture showed the chat, and they hide it again, so it is
        // shown anew before each gathering.
        ShowClosedChat();
        std::vector<Place> places;
        GatherPlaces(Play_Main_UIScreen::Current()->GetObject(), places);
        const Ref<SceneObject> closed = m_Chat->FindChild("Closed");
        GatherPlaces(closed, places);
        // The lines' area is added by hand because GatherPlaces would leave it out while it holds
        // no box, button or text. Should it be gathered as well, the pair is just compared twice.
        const Ref<SceneObject> lines = closed->FindChild("Closed Lines");
        places.push_back({lines->GetPath(), ScreenPoints::GetScreenRect(lines->GetRect())});
        return places;
    }

    // A member, so that the server's end of the room lives as long as the test.
    Testing::WirePeer m_Server;
    Ref<SceneObject> m_Chat;
};

}

TEST_F(MapGameHudLayout, EveryPartOfEveryMapGameHudLeavesTheIslandHudAndChatInSight) {
    for (const char* address : MapGameHuds) {
        const Ref<SceneObject> hud = Spawn(fmt::format("from: {}", address));
        // The HUD's in-game parts hang under this object; the comparison starts at its children,
        // so its own rectangle is not taken for a part.
        const Ref<SceneObject> inGame = hud->FindChild("In Game");
        ASSERT_TRUE(inGame) << address;
        for (const Vector2 screen : Screens) {
            Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            RunFrames(2);
            // Its own component hides what the game's state does not show, at the next frame.
            ShowEverything(inGame);
            Layout::Rebuild(hud);
            // Gathered again for each size, since the island's HUD is laid out by the screen too.
            const std::vector<Place> island = IslandPlaces();
            // Guards against an empty pass: with no island places the loops below would compare
            // nothing and succeed.
            ASSERT_GT(island.size(), 10u);
            std::vector<Place> game;
            for (const Ref<SceneObject>& part : inGame->GetChildren())
                GatherPlaces(part, game);
            for (const Place& own : game) {
                for (const Place& theirs : island)
                    EXPECT_FALSE(Clash(own.rect, theirs.rect))
                        << own.path << " lies over " << theirs.path << " at " << screen.x << " x "
                        << screen.y;
            }
        }
        // The HUD goes, and a frame passes, before the next one is spawned, so two games' HUDs are
        // not up together.
        Destroy(hud);
        RunFrames();
    }
}

TEST_F(MapGameHudLayout, TheCountdownCoversTheNoticeThatThePlayerIsIn) {
    Assets::Load<vyxEventUI_ScreenObject>("hub/progress/popups/map_game")->Open({});
    RunFrames(2);
    // The part of the popup that the countdown has to cover; it is found once and measured anew at
    // each size.
    const Ref<SceneObject> joined = FindObject("Halves", Search::WithInactive);
    ASSERT_TRUE(joined);
    for (const char* address : MapGameHuds) {
        const Ref<SceneObject> hud = Spawn(fmt::format("from: {}", address));
        for (const Vector2 screen : Screens) {
            Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            RunFrames(2);
            const Ref<SceneObject> pregame = hud->FindChild("In Game/Pregame");
            ShowEverything(hud->FindChild("In Game"));
            Layout::Rebuild(hud);
            // The countdown is the outer rectangle and the notice the inner one; swapped, the
            // check would ask for the reverse.
            EXPECT_TRUE(Holds(ScreenPoints::GetScreenRect(pregame->GetRect()),
                              ScreenPoints::GetScreenRect(joined->GetRect())))
                << address << " at " << screen.x << " x " << screen.y;
        }
        Destroy(hud);
        RunFrames();
    }
}

TEST_F(MapGameHudLayout, TheOpenChatLeavesTheNoticeAndEveryCountdownInSight) {
    Assets::Load<vyxEventUI_ScreenObject>("hub/progress/popups/map_game")->Open({});
    RunFrames(2);
    const Ref<SceneObject> notice = FindObject("Halves", Search::WithInactive);
    ASSERT_TRUE(notice);
    // The test opens the chat by hand, with its emoji sheet, to get the largest extent that the
    // chat is checked for.
    const Ref<SceneObject> open = m_Chat->FindChild("Open");
    open->SetActive(true);
    open->FindChild("Emoji Sheet")->SetActive(true);
    const Ref<SceneObject> emoji = open->FindChild("Emoji Sheet/Emoji List");
    // The emoji list is checked apart from the open chat, because a child's rectangle can reach
    // beyond its parent's.
    const auto expectClear = [&](const Ref<SceneObject>& below, const std::string& what,
                                 Vector2 screen) {
        for (const Ref<SceneObject>& chat : {open, emoji}) {
            EXPECT_FALSE(Clash(ScreenPoints::GetScreenRect(chat->GetRect()),
                               ScreenPoints::GetScreenRect(below->GetRect())))
                << chat->GetPath() << " lies over " << what << " at " << screen.x << " x "
                << screen.y;
        }
    };
    for (const char* address : MapGameHuds) {
        const Ref<SceneObject> hud = Spawn(fmt::format("from: {}", address));
        for (const Vector2 screen : Screens) {
            Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            RunFrames(2);
            ShowEverything(hud->FindChild("In Game"));
            Layout::Rebuild(hud);
            // The emoji list belongs to the chat and not to the spawned HUD, so the rebuild above
            // does not reach it.
            Layout::Rebuild(emoji);
            expectClear(hud->FindChild("In Game/Pregame"), address, screen);
            expectClear(notice, "the notice of the next map game", screen);
        }
        Destroy(hud);
        RunFrames();
    }
}
