/*
 * Starts the application as a guest at the main menu and checks where Play leads. The fixture
 * listens for the play event and counts it, so a test can tell entering the game from being sent
 * back to the tutorial. Saved preferences and the static tutorial flags decide which happens.
 */
#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/login/login_manager.h"
#include "core/save/vyx_prefs.h"
#include "hub/actions/scene_actions.h"
#include "hub/main_menu/main_menu_screen.h"
#include "hub/main_menu/menu_popups.h"
#include "support/backend_test.h"
#include "support/tutorial_flags_kept.h"
#include "world/tutorial/tutorial_flags.h"

using namespace Hub;
using World::TutorialFlags;

namespace {

/// A guest at the main menu.
class MainMenu : public BackendTest, public IEventListener, public Tracked {
protected:
    MainMenu() {
        // The address has to be set before the start, so that the application talks to the test's
        // own services from its first request.
        Application::SetServerAddress(m_Services.GetBaseUrl());
        Application::Start("Startup");
        EXPECT_TRUE(RunUntil([] { return bool(FindComponent<MainMenuScreen>()); }));
        m_Menu = FindComponent<MainMenuScreen>();
        LoginManager::CreateGuestAccount();
        RunFor(1);
        RegisterListener();
    }

    void RegisterListener() override {
        // The fixture registers itself as a listener, so each firing of the play event reaches
        // OnEventFire.
        Assets::Load<vyxEvent>("hub/actions/play")->RegisterListener(Ref<MainMenu>(this));
    }
    void UnregisterListener() override {}
    void OnEventFire(Ref<vyxEvent>, Ref<Behaviour>) override { ++m_Plays; }

    static void GiveAvatar() {
        using Avatar::AvatarAssetsManager;
        // The random look has to exist before it is read and saved; HasData then tells when the
        // avatar is ready.
        AvatarAssetsManager::InitialiseToRandom();
        AvatarAssetsManager::GetLocalAppearanceData(&AvatarAssetsManager::SaveLocalAppearanceData);
        ASSERT_TRUE(RunUntil(&AvatarAssetsManager::HasData));
    }

    Ref<MainMenuScreen> m_Menu;
    int m_Plays = 0;
    const TutorialFlagsKept m_TutorialFlags;
};

}

TEST_F(MainMenu, PlayActsOnceAndMarksATutorialThatWasNeverBegunAsDone) {
    GiveAvatar();
    m_Menu->OnPlayPressed();
    // A second press must not fire the event again.
    m_Menu->OnPlayPressed();
    EXPECT_EQ(m_Plays, 1);
    EXPECT_TRUE(vyxPrefs::GetValue<bool>(TutorialFlags::CompletedTutorialString));
    EXPECT_TRUE(Play_RegisterGuest_UIScreen::ShowRegisterPrompt);
}

TEST_F(MainMenu, PlayLeadsBackToATutorialThatWasBegun) {
    GiveAvatar();
    // Begun but never completed: this saved state is what makes Play return to the tutorial.
    vyxPrefs::Set(TutorialFlags::StartedTutorialString, true);
    TutorialFlags::PlayedTutorialMinigame = true;
    m_Menu->OnPlayPressed();
    EXPECT_EQ(m_Plays, 0);
    EXPECT_TRUE(TutorialFlags::TutorialActive);
    EXPECT_FALSE(TutorialFlags::PlayedTutorialMinigame);
    EXPECT_FALSE(vyxPrefs::HasKey(TutorialFlags::CompletedTutorialString));
}
