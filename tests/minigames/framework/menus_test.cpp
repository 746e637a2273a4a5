/*
 * Works the shared menus as a player would, with taps, keys and swipes, and checks the callbacks,
 * the layout and the stored settings. The tests make menus from templates on the fixture's canvas,
 * let the opening animation run, act on objects by name and compare the calls noted so far. The
 * waits matter: closing callbacks come when an animation ends, and places are measured once the
 * layout rests. Taking the noted calls also empties the list, so each check covers what happened
 * since the last.
 */
#include "engine/platform/device_settings.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "hub/audio/audio_manager.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/menu_test.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/popover_content_view.h"
#include "minigames/framework/menus/scroll_area_rect.h"
#include "minigames/framework/menus/title_screen.h"

namespace Dudu {
namespace {

/// The least that a manager needs for the brand's options menu; it notes what it is asked.
class NotingManager : public Behaviour {
public:
    Ref<Template> OptionsMenuTemplate = Assets::Load<Template>("minigames/framework/menus/options");
    Ref<SceneObject> canvasTransform;
    BrandOptionsMenuStyle style;
    std::vector<std::string> calls;

    void Pause() { calls.push_back("pause"); }
    void Resume() { calls.push_back("resume"); }
    void RestartGame() { calls.push_back("restart"); }
    // Closes at once instead of showing a message, so the step that follows the closing runs
    // within the same call.
    void ShowObjectivesMessage(float, Action<> onClosed) {
        calls.push_back("objectives");
        onClosed();
    }
    // Notes the call before opening, so "menu" comes ahead of the "pause" that the opening causes.
    // The callback given to it stands for the game's instructions: it records the delay it is
    // handed and then closes at once.
    void ShowOptionsMenu() {
        calls.push_back("menu");
        ShowBrandOptionsMenu(this, style, [this](float delay, Action<> onClosed) {
            calls.push_back(fmt::format("instructions after {}", delay));
            onClosed();
        });
    }

    LUM_TYPE(NotingManager)
};

using testing::ElementsAre;

// Lists the buttons whose selection image is enabled, by object name, so a test can tell both
// which option glows and that no other does.
std::vector<std::string> GetGlowing() {
    std::vector<std::string> names;
    for (const Ref<GlowingButton>& button : FindComponents<GlowingButton>()) {
        if (button->selectionImage->IsEnabled())
            names.push_back(button->GetName());
    }
    return names;
}

TEST_F(MenuTest, OneDimmedBackgroundLastsFromTheTitleToTheLastMenu) {
    const auto popover = Make<PopoverContentView>("popover");
    const auto title = Make<TitleScreen>("menus/title", popover->contentsTransform);
    Ref<DifficultySelectMenu> menu;
    title->onAmimateOutStarted = Note("leaving");
    // The next menu is made inside the title's closing callback, so the popover has new contents
    // before it could find itself empty.
    title->onClosed = {Forever, [&] {
                           menu = Make<DifficultySelectMenu>("menus/difficulty",
                                                             popover->contentsTransform);
                           menu->AnimateIn();
                       }};
    title->AnimateIn();
    RunFor(1.6);

    Tap("Play");
    EXPECT_TRUE(FindObject("clickAudio"));
    // The title is already leaving, so this second press must not start the leaving again.
    Strike(Key::Space);
    EXPECT_THAT(TakeCalls(), ElementsAre("leaving"));
    RunFor(1.3);
    EXPECT_TRUE(title && !menu);
    // Looks for a dip of the background below 0.59 for two seconds and expects none. The change
    // from title to menu happens within that time, as the next check confirms.
    EXPECT_FALSE(RunUntil([&] { return popover->backgroundImage->GetAlpha() < 0.59f; }, 2));
    EXPECT_TRUE(menu && !title);

    menu->onClose = Note("close");
    menu->AnimateOut(0, Note("complete"));
    RunFor(1.1);
    EXPECT_THAT(TakeCalls(), ElementsAre("close", "complete"));
    // The last contents have gone, and the popover must go with them.
    EXPECT_FALSE(popover);
}

TEST_F(MenuTest, ATitlesTaglineReadsOnOneLineAtItsSizeAndItsRibbonGrowsForALongOne) {
    const std::pair<std::string_view, bool> taglines[] = {
        {"Ready to play?", false},
        {"Race out of the factory and flip your way to three stars!", true},
    };
    for (const auto& [tagline, isLong] : taglines) {
        const Ref<SceneObject> title = Spawn(
            fmt::format("{{from: minigames/framework/menus/title, tagline: \"{}\"}}", tagline),
            m_Canvas);
        RunFrames(2);
        const Ref<SceneObject> ribbon = title->FindChild("Panel/Mask/Art/Ribbon");
        const Ref<Text> text = ribbon->FindChild("Tagline")->GetComponent<Text>();
        // The size must still be 30: a long tagline is to widen the ribbon, not shrink or wrap the
        // text.
        EXPECT_EQ(text->GetFontSize(), 30) << tagline;
        EXPECT_EQ(text->GetLayout().lines.size(), 1u) << tagline;
        EXPECT_FALSE(text->IsOverflowing()) << tagline;
        const float width = ribbon->GetRect()->GetWidth();
        // The short tagline keeps the ribbon within 600, and the long one must push it past that,
        // up to 940 at most.
        EXPECT_EQ(width > 600, isLong) << tagline << " on a ribbon of " << width;
        EXPECT_LE(width, 940) << tagline;
        DestroyNow(title);
    }
}

// Every game's title is one of these two, with its own words and pictures; the longest tagline
// gives the widest ribbon.
TEST_F(MenuTest, ATitlesPlayButtonKeepsClearOfItsRibbonAndTheMissionCardOnEveryScreen) {
    // The gap is a share of the screen's height, so it scales with it: 16 pixels at 768, 15 at 720
    // and 22.5 at 1080.
    constexpr float Clearance = 16.0f / 768;
    constexpr std::string_view LongestTagline =
        "Race out of the factory and flip your way to three stars!";
    const Vector2 screens[] = {{1024, 768}, {1280, 720}, {2560, 1080}};
    const std::pair<std::string_view, bool> titles[] = {{"title", false}, {"mission_title", true}};
    const auto rectOf = [](const Ref<SceneObject>& object) {
        return ScreenPoints::GetScreenRect(object->GetRect());
    };
    for (const auto& [source, hasCard] : titles) {
        for (const Vector2 screen : screens) {
            Screen::SetSize(int(screen.x), int(screen.y));
            const std::string where = fmt::format("{} at {} x {}", source, screen.x, screen.y);
            const Ref<SceneObject> card =
                hasCard
                    ? Spawn("from: minigames/framework/messages/objectives_range_card", m_Canvas)
                    : nullptr;
            // The tagline goes in as a further key after the template's address, since Make puts
            // the whole string inside one YAML map.
            const auto title =
                Make<TitleScreen>(fmt::format("menus/{}, tagline: \"{}\"", source, LongestTagline));
            title->AnimateIn();
            RunFor(1.6);
            const Ref<SceneObject> art = title->GetObject()->FindChild("Panel/Mask/Art");
            const Rect ribbon = rectOf(art->FindChild("Ribbon"));
            const Rect whole(0, 0, screen.x, screen.y);
            // Checks the lower and the upper corner of each part. The upper one is moved in by a
            // pixel, so a part that ends exactly on the screen's edge still passes.
            for (const std::string_view part : {"Board", "Emblem", "Ribbon", "Left", "Right"})
                EXPECT_TRUE(whole.Contains(rectOf(art->FindChild(part)).Min()) &&
                            whole.Contains(rectOf(art->FindChild(part)).Max() - Vector2(1, 1)))
                    << part << " of " << where;

            // The button breathes, so it is measured through a whole breath.
            float belowRibbon = Math::Infinity;
            float aboveCard = Math::Infinity;
            for (int frame = 0; frame < 100; ++frame) {
                RunFrames();
                const Rect play = rectOf(title->playButtonObject->FindChild("Play"));
                belowRibbon = std::min(belowRibbon, ribbon.y - play.YMax());
                if (card)
                    aboveCard =
                        std::min(aboveCard, play.y - rectOf(card->FindChild("Panel")).YMax());
            }
            EXPECT_GE(belowRibbon, Clearance * screen.y) << where;
            if (card)
                EXPECT_GE(aboveCard, Clearance * screen.y) << where;
            DestroyNow(title->GetObject());
            if (card)
                DestroyNow(card);
        }
    }
}

TEST_F(MenuTest, DifficultyIsPickedByTapAndConfirmedByKey) {
    const auto menu = Make<DifficultySelectMenu>("menus/difficulty");
    menu->SetOptionProgress(DifficultyOption::EASY, 5, 5);
    menu->SetOptionProgress(DifficultyOption::HARD, 1, 5);
    // No option stands for NONE, so this call must pass without harm.
    menu->SetOptionProgress(DifficultyOption::NONE, 0, 5);
    menu->SetSelectedValue(DifficultyOption::EASY);
    menu->onSelected = {Forever, [this] { Note("selected")(); }};
    menu->onNext = Note("next");
    menu->onBack = {Forever, [&] { menu->AnimateOut(0, Note("back")); }};
    menu->AnimateIn();
    RunFor(1.1);
    EXPECT_THAT(GetGlowing(), ElementsAre("Easy"));
    // Five of five gives Easy its completed mark; Hard, at one of five, must have none and shows
    // its count instead.
    EXPECT_TRUE(FindObject("Easy/Face/Complete") && !FindObject("Hard/Face/Complete"));
    EXPECT_EQ(FindObject("Hard/Face/Progress/Text")->GetComponent<Text>()->GetText(), "1/5 PASSED");

    Tap("Hard");
    RunFor(0.3);
    EXPECT_THAT(GetGlowing(), ElementsAre("Hard"));
    EXPECT_EQ(menu->selectedValue, DifficultyOption::HARD);
    Strike(Key::Return);
    Tap("Next");
    // Both keys go down together and Escape wins: the list below ends in "back" with no third
    // "next". That entry is noted when the closing animation ends, hence the wait.
    Strike(Key::Escape, Key::Return);
    RunFor(0.7);
    EXPECT_THAT(TakeCalls(), ElementsAre("selected", "next", "next", "back"));
}

TEST_F(MenuTest, LockedLevelsIgnoreTaps) {
    const auto menu = Make<LevelSelectMenu>("menus/levels");
    for (int id = 0; id < 4; ++id)
        menu->AddLevel(id, id < 2);
    menu->onNext = {Forever, [&] { menu->AnimateOut(0, Note("complete")); }};
    menu->onClose = Note("close");
    // An id without an option is reported in the log and leaves the menu usable.
    menu->SetSelectedValue(9);
    EXPECT_THAT(m_Log.TakeInfos(), testing::Contains("No menu option by id : 9"));
    menu->AnimateIn();
    RunFor(1.1);

    Tap("Level 1");
    // The locked level must leave both the selected value and the glow on level 1.
    Tap("Level 3");
    EXPECT_EQ(menu->selectedValue, 1);
    EXPECT_THAT(GetGlowing(), ElementsAre("Level 1"));
    Tap("Next");
    RunFor(0.7);
    // This menu reports the end of its animation before onClose, the other way round from the
    // difficulty menu.
    EXPECT_THAT(TakeCalls(), ElementsAre("complete", "close"));
    EXPECT_FALSE(menu);
}

TEST_F(MenuTest, LevelPagesTurnByArrowDotAndSwipe) {
    const auto menu = Make<ScrollableLevelSelectMenu>("menus/paged_levels");
    for (int id = 0; id < 25; ++id)
        menu->AddPagedLevel(id, true);
    menu->SetSelectedValue(21);
    // Level 21 is on the last of three pages, numbered from 0, so the menu must open on page 2.
    menu->SnapPageToSelectedOption();
    menu->AnimateIn();
    RunFor(1.1);
    const Ref<ScrollPageRect> pages = menu->scrollRect;
    // Waits for the page to settle, then asks that the page number, the lit dot and the offset
    // agree. The content moves left by a page width for each page, and the exact comparison means
    // it must stop right on the page.
    const auto restsOn = [&](int page) {
        RunFor(0.3);
        return pages->currentPageNum == page && FindObject(fmt::format("Dot {}/Selected", page)) &&
               menu->contentTransform->GetAnchoredPosition().x == -pages->pageSize * float(page);
    };
    EXPECT_TRUE(restsOn(2));
    // The arrows go round: next from the last page leads to the first, and previous from the first
    // to the last. Swipes do not, as the one past the last page shows.
    Tap("Next Page");
    EXPECT_TRUE(restsOn(0));
    Tap("Previous Page");
    EXPECT_TRUE(restsOn(2));
    Tap("Dot 1");
    EXPECT_TRUE(restsOn(1));

    // The swipes start on top of level buttons on purpose, to show that a drag does not select the
    // level under it.
    Swipe(At("Level 12"), {-60, 0});
    EXPECT_TRUE(restsOn(1)) << "too short a swipe";
    Swipe(At("Level 14"), {-400, 0});
    EXPECT_TRUE(restsOn(2));
    Swipe(At("Level 24"), {-600, 0});
    EXPECT_TRUE(restsOn(2)) << "past the last page";
    EXPECT_EQ(menu->selectedValue, 21) << "a swipe is no tap";
    Tap("Level 23");
    EXPECT_EQ(menu->selectedValue, 23);
}

TEST_F(MenuTest, AKeptMenuOfOnePageOpensAgain) {
    const auto menu = Make<ScrollableLevelSelectMenu>("menus/paged_levels");
    // Without this the closing animation would destroy the menu, and there would be nothing left
    // to open again.
    menu->destroyOnAnimateOutEnabled = false;
    menu->AddPagedLevel(0, true);
    menu->AnimateOut();
    RunFor(1);
    menu->AnimateIn();
    RunFor(1.1);
    Tap("Level 0");
    EXPECT_EQ(menu->selectedValue, 0);
    // With a single page there is nothing to turn to, so the arrow is not found.
    EXPECT_FALSE(FindObject("Next Page"));
}

TEST_F(MenuTest, OptionsChangeAndStoreTheVolumes) {
    Spawn("from: hub/audio/audio_manager");
    RunFrames();
    Hub::AudioManager::Instance()->SetMusicVolumeSetting(0.8f);
    const auto menu = Make<OptionsMenu>("menus/options");
    menu->AnimateIn();
    RunFor(0.6);
    EXPECT_FLOAT_EQ(menu->musicSlider->GetValue(), 0.8f);
    // Opening the menu reads the volume but must not write any preferences.
    EXPECT_FALSE(DeviceSettings::Has("playerPrefs"));

    // The tap lands in the middle of the slider and sets the volume to 0.5; the switch on the next
    // row turns the effects off. The checks below follow both into the stored record, the device
    // settings and the mixers.
    Tap("Music/Slider");
    Tap("Effects/Switch");
    const PlayerPreferenceData stored = PlayerPreferenceData::Current();
    EXPECT_NEAR(stored.musicVolume, 0.5, 0.01);
    EXPECT_TRUE(stored.isMusicEnabled && !stored.isSfxEnabled);
    EXPECT_NEAR(DeviceSettings::GetFloat("MUSIC_VOLUME"), 0.5, 0.01);
    // The fallback is 1, so reading 0 shows that the value was really written.
    EXPECT_EQ(DeviceSettings::GetFloat("SFX_VOLUME", 1), 0);
    const Ref<AudioManager> game = AudioManager::Instance();
    EXPECT_NEAR(game->GetMixerForLayer(AudioLayerType::MUSIC).GetGain(), 0.5, 0.01);
    EXPECT_EQ(game->GetMixerForLayer(AudioLayerType::SFX).GetGain(), 0);

    // A second menu must take its switches from the stored record, not from the template.
    const auto again = Make<OptionsMenu>("menus/options");
    RunFrames();
    EXPECT_FALSE(again->sfxOptionButton->isToggled);

    Tap("Music/Switch");
    for (const auto& shown : {menu, again})
        EXPECT_NEAR(shown->musicSlider->GetValue(), 0.5, 0.01) << "the switch leaves the slider";
    // Switching the music off silences the hub at 0, while the stored volume stays 0.5, so
    // switching it on again can bring the old level back.
    EXPECT_EQ(Hub::AudioManager::Instance()->GetMusicVolumeSetting(), 0);
    EXPECT_NEAR(PlayerPreferenceData::Current().musicVolume, 0.5, 0.01);
}

TEST_F(MenuTest, OptionsButtonsReachTheGame) {
    const auto menu = Make<OptionsMenu>("menus/options");
    menu->onInstructionsPress = Note("Instructions");
    menu->onRestartPress = Note("Restart");
    menu->onLevelSelectPress = Note("Levels");
    menu->onPlayTutorialPress = Note("Tutorial");
    menu->onQuitPress = Note("Quit");
    menu->onClosePress = Note("close");
    menu->AnimateIn();
    RunFor(0.6);
    // Remembers where the first button stands, to show that the next one moves up into its place
    // once the objectives are hidden.
    const Vector2 firstPlace = At("Objectives");
    menu->SetObjectivesVisible(false);
    EXPECT_EQ(At("Instructions"), firstPlace);
    // A disabled button must ignore its tap, which is why "Restart" is missing from the calls
    // below.
    menu->restartLevelButton.As<MenuButton>()->SetDisabled();

    for (const char* button : {"Instructions", "Restart", "Levels", "Tutorial", "Quit"})
        Tap(button);
    Strike(Key::Escape);
    // The menu is already closing, so a second Escape must not note another "close".
    Strike(Key::Escape);
    EXPECT_THAT(TakeCalls(), ElementsAre("Instructions", "Levels", "Tutorial", "Quit", "close"));
    RunFor(0.6);
    EXPECT_FALSE(menu);
}

TEST_F(MenuTest, OptionsWithoutSomeButtonsCloseUpAroundTheRowsLeft) {
    // From the last row of buttons to the button that resumes, in a menu laid out at rest.
    const auto gapBelowQuit = [&](std::string_view source) {
        const auto menu = Make<OptionsMenu>(source);
        menu->AnimateIn();
        RunFor(0.6);
        const float gap = At("Quit").y - At("Resume").y;
        const float height = menu->panelTransform->GetSize().y;
        Destroy(menu->GetObject());
        RunFrames();
        return std::pair{gap, height};
    };
    const auto [fullGap, fullHeight] = gapBelowQuit("menus/options");
    // The two extra keys leave out the rows for the levels and the tutorial. The distance from
    // Quit to Resume must stay the same while the panel gets shorter.
    const auto [gap, height] = gapBelowQuit("menus/options, levels: false, tutorial: false");
    EXPECT_FLOAT_EQ(gap, fullGap) << "no gap where the levels and the tutorial were";
    EXPECT_LT(height, fullHeight);
}

TEST_F(MenuTest, AnyManagerOpensTheBrandsOptionsWithItsObjectivesDimmedOrHidden) {
    const auto manager = Spawn<NotingManager>();
    manager->canvasTransform = m_Canvas;
    manager->ShowOptionsMenu();
    RunFor(0.6);
    const Vector2 firstPlace = At("Objectives");
    Tap("Objectives");
    RunFor(1.2);
    Tap("Instructions");
    RunFor(1.2);
    Tap("Restart");
    RunFor(1.2);
    // The objectives and the instructions close at once and bring the menu back, which pauses
    // again, so "menu", "pause" follows both. Restart ends the round without reopening it.
    EXPECT_THAT(manager->calls, ElementsAre("menu", "pause", "objectives", "menu", "pause",
                                            "instructions after 0.5", "menu", "pause", "restart"));

    for (const bool hides : {false, true}) {
        manager->calls.clear();
        // Without objectives the button is either dimmed in its place or hidden, and when it is
        // hidden Instructions moves up to the first place.
        manager->style = {.hasObjectives = false, .hidesObjectives = hides};
        manager->ShowOptionsMenu();
        RunFor(0.6);
        const Ref<OptionsMenu> menu = FindComponent<OptionsMenu>();
        EXPECT_EQ(menu->objectivesButton->GetObject()->IsActive(), !hides);
        EXPECT_EQ(At("Instructions") == firstPlace, hides);
        // The dimmed button can still be tapped but must do nothing; the expected calls go
        // straight from "pause" to "resume".
        if (!hides)
            Tap("Objectives");
        Strike(Key::Escape);
        RunFor(0.6);
        EXPECT_THAT(manager->calls, ElementsAre("menu", "pause", "resume")) << hides;
    }
}

TEST_F(MenuTest, AMapPansAndZoomsWithinItsBounds) {
    const auto area = Spawn(R"(
rect: {size: [1000, 1000]}
components: {Dudu.ScrollAreaRect: {containerTransform: ./Holder, isZoomEnabled: true}}
children: [{name: Holder}, {name: Map, rect: {size: [3000, 1000]}}])",
                            m_Canvas)
                          ->GetComponent<ScrollAreaRect>();
    const Ref<SceneObject> map = FindObject("Map");
    // The map is 3000 wide in an area of 1000, so it can move (3000 - 1000) / 2 = 1000 to either
    // side. It is as tall as the area, so the upward part of the swipe has no effect.
    area->SetContent(map->GetRect());
    Swipe(At("Holder"), {300, 100});
    EXPECT_NEAR(map->GetLocalPosition().x, 1000, 1);
    EXPECT_NEAR(map->GetLocalPosition().y, 0, 1);

    InputFeed::TurnWheel({0, -5});
    RunFor(2);
    EXPECT_NEAR(map->GetLocalScale().x, 0.7, 0.01);
    // At a scale of 0.7 the map is 2100 wide and may move 550 to either side, with 1 more allowed
    // for rounding. The map stood at 1000 before, so zooming out has to pull it back inside.
    EXPECT_LE(std::abs(map->GetLocalPosition().x), 551);
}

}
}

LUM_DESCRIBE(Dudu::NotingManager, Engine::Behaviour)
