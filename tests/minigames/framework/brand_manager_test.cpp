/*
 * Drives the shared brand manager code through TitledBrandManager, a small manager spawned from
 * inline scene text. Its public methods pass calls on to the base, handing over the manager itself
 * where a shared screen needs its HUD, canvas or resume. The results land in plain fields,
 * hudRecord, isInteractive and ownResumes, which the tests read back. The tests cover instance
 * lookup, the title, the quit question, clearing and playing stories, the quit event and the
 * physics settings.
 */
#include "engine/physics2d/physics2d.h"
#include "engine/web/web.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/pauseable.h"
#include "minigames/host/story/story_manager.h"
#include "support/engine_test.h"

namespace Dudu {

/// A brand's manager with a HUD of its own, as the games have, to show the shared screens.
class TitledBrandManager : public BrandMiniGameBaseManager, public SceneLookup<TitledBrandManager> {
public:
    using SceneLookup<TitledBrandManager>::Instance;
    using SceneLookup<TitledBrandManager>::IsAvailable;

    /// Stands in for a game's HUD: it says when its title has gone.
    struct Hud {
        // Kept so that a test can end the title at a moment of its own choosing; no animation runs
        // here.
        Action<> onTitleGone;
        // Starts at a value no test passes, so reading 0.5 later proves that ShowTitleScreen was
        // called with that delay.
        float delay = -1;

        // The middle callback has no name and is dropped, so this HUD reports nothing but the end
        // of the title's way out.
        void ShowTitleScreen(float startDelay, Action<>, Action<> onAnimateOutCompleted) {
            delay = startDelay;
            onTitleGone = std::move(onAnimateOutCompleted);
        }
    };

    Hud hudRecord;
    Hud* hud = &hudRecord;
    bool isInteractive = true;
    /// A game that keeps more than the brand's pause resumes through its own.
    int ownResumes = 0;
    // Must be set before AskToQuit, since the question is expected to become a child of this
    // object.
    Ref<SceneObject> canvasTransform;

    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}
    void SetInteractionEnabled(bool value) { isInteractive = value; }
    // The base resumes first and then the count goes up, so ownResumes tells a resume that came
    // through this method from one done by the base code alone.
    void Resume() {
        BrandMiniGameBaseManager::Resume();
        ++ownResumes;
    }

    void ShowTitle(Action<> onComplete) { ShowBrandTitleScreen(this, 0.5f, std::move(onComplete)); }
    Ref<AcceptMessage> AskToQuit(std::string_view acceptText) {
        return AskToQuitGame(this, acceptText);
    }
    void Leave() { LeaveGame(); }
    void KeepPhysics() { SavePhysicsSettings(); }
    void PutPhysicsBack() { RestorePhysicsSettings(); }

private:
    // Takes this manager out of the instance lookup before the base cleans up. The lookup test
    // depends on it: IsAvailable has to be false again once the object is gone, and the next
    // manager has to be the one found.
    void OnDestroy() override {
        ForgetInstance(this);
        BrandMiniGameBaseManager::OnDestroy();
    }

    LUM_TYPE(TitledBrandManager)
};

namespace {

class BrandManagerTest : public EngineTest {};

TEST_F(BrandManagerTest, AGamesManagerIsFoundHiddenOrNotAndForgottenOnceGone) {
    EXPECT_FALSE(TitledBrandManager::IsAvailable());
    // Spawned inactive on purpose: the lookup has to find a manager whose object has not been
    // switched on.
    const Ref<SceneObject> object =
        Spawn("{name: Game, active: false, components: {Dudu.TitledBrandManager: {}}}");
    const Ref<TitledBrandManager> manager = object->GetComponent<TitledBrandManager>();
    EXPECT_EQ(TitledBrandManager::Instance(), manager);
    Destroy(object);
    RunFrames();
    EXPECT_FALSE(TitledBrandManager::IsAvailable());
    const Ref<TitledBrandManager> next =
        Spawn("{name: Next, components: {Dudu.TitledBrandManager: {}}}")
            ->GetComponent<TitledBrandManager>();
    EXPECT_EQ(TitledBrandManager::Instance(), next) << "the next scene's game";
}

TEST_F(BrandManagerTest, TheTitleHoldsTheGamesInputUntilItHasGone) {
    const Ref<TitledBrandManager> manager =
        Spawn("{name: Game, components: {Dudu.TitledBrandManager: {}}}")
            ->GetComponent<TitledBrandManager>();
    int closed = 0;
    // Input is already off when this call returns; no frame has to run first.
    manager->ShowTitle({Forever, [&closed] { ++closed; }});
    EXPECT_FALSE(manager->isInteractive);
    EXPECT_EQ(manager->hudRecord.delay, 0.5f);
    // Plays the part of the HUD finishing its animation. This one call both gives the input back
    // and runs the caller's completion, once.
    manager->hudRecord.onTitleGone();
    EXPECT_TRUE(manager->isInteractive);
    EXPECT_EQ(closed, 1);
}

TEST_F(BrandManagerTest, AskedToQuitYesQuitsAndNoResumesPlayOnceTheQuestionHasGone) {
    const Ref<TitledBrandManager> manager =
        Spawn("{name: Game, components: {Dudu.TitledBrandManager: "
              "{AcceptMessageTemplate: minigames/framework/messages/accept}}}")
            ->GetComponent<TitledBrandManager>();
    manager->canvasTransform = Spawn("from: minigames/framework/canvas");
    // A probe for the pause: it is disabled while the game is paused, so IsEnabled shows when play
    // really resumes.
    const auto held = Spawn<DisabledWhilePaused>();
    manager->Pause();
    ASSERT_FALSE(held->IsEnabled());

    const Ref<AcceptMessage> no = manager->AskToQuit("QUIT");
    EXPECT_EQ(no->GetObject()->GetParent(), manager->canvasTransform);
    EXPECT_EQ(no->labelTextField->GetText(), "Are you sure you want to quit?");
    EXPECT_EQ(no->acceptButtonTextField->GetText(), "QUIT");
    RunFor(1);
    // Answering no does not resume at once. The probe stays disabled while the question leaves,
    // and two seconds later play has resumed, exactly once, and the reference to the question
    // tests false because it has been destroyed.
    no->OnEventCancelPress();
    EXPECT_FALSE(held->IsEnabled()) << "the question is still on its way out";
    RunFor(2);
    EXPECT_TRUE(held->IsEnabled());
    EXPECT_EQ(manager->ownResumes, 1) << "the game's own resume, not only the brand's";
    EXPECT_FALSE(no);

    int quits = 0;
    manager->OnGameQuit.Add(manager, [&quits] { ++quits; });
    // With no accept text given, the button falls back to "Yes".
    const Ref<AcceptMessage> yes = manager->AskToQuit({});
    EXPECT_EQ(yes->acceptButtonTextField->GetText(), "Yes");
    RunFor(1);
    // Unlike the no answer, yes acts within the press itself: the quit is counted without another
    // frame being run.
    yes->OnEventOkPress();
    EXPECT_EQ(quits, 1);
    // Leaving for real tells the hub's daily goals, which no player here is signed in to.
    m_Log.TakeErrors();
}

TEST_F(BrandManagerTest, ClearingStoryScenesTakesHiddenOnesToo) {
    const Ref<TitledBrandManager> manager =
        Spawn("{name: Game, components: {Dudu.TitledBrandManager: {}}}")
            ->GetComponent<TitledBrandManager>();
    // A bare story of its own would start telling; a hidden one waits, as one whose scene is
    // put away does.
    const Ref<SceneObject> hidden = Spawn(
        "{name: Hidden Story, active: false, components: {Decisions.Story.StoryManager: {}}}");
    // The story's object is inactive, so a search limited to active objects would miss it and
    // leave it in the scene.
    manager->ClearStoryScenes();
    RunFrames();
    EXPECT_FALSE(hidden);
}

TEST_F(BrandManagerTest, AStoryFlagHoldsWhileAnyStoryIsToldAndAStoryWithoutOneLeavesItAlone) {
    // The first node ends at once; "Talk" waits on its line.
    AddContent("RudoZadaVarod/storys/story_1.json",
               R"({"id": 1, "nodes": [{"id": 0, "type": 3}, {"id": 1, "name": "Talk", "type": 3,
                   "dialogue": [{"character": 2, "text": "Hello"}]}]})");
    const Ref<SceneObject> owner = Spawn("{name: Game}");
    const Ref<Template> scene = Assets::Load<Template>("minigames/host/story/scene");
    bool isPlayingStory = false;
    int told = 0;
    // Plays one unnamed story to its end. The flag must be up as soon as the call returns, before
    // any frame. The loop stops at the first completion or after 200 frames, so a story that never
    // ends fails the check instead of hanging the test.
    const auto tell = [&] {
        PlayBrandStoryScene(owner, scene, "", &isPlayingStory, {Forever, [&told] { ++told; }});
        EXPECT_TRUE(isPlayingStory);
        for (int frame = 0; frame < 200 && told == 0; ++frame) {
            RunFrames();
            Web::FinishCalls(5);
        }
        // Checks for a single completion and sets the count back to 0, which lets the same lambda
        // be used twice.
        EXPECT_EQ(std::exchange(told, 0), 1);
    };

    // Started at the named node with a null flag. It waits on its line, so it is still there when
    // the story played by tell ends.
    const Ref<Decisions::Story::StoryManager> talk =
        PlayBrandStoryScene(owner, scene, "Talk", nullptr, {});
    tell();
    // The story that was given the flag has finished, yet the flag stays up because another story
    // remains.
    EXPECT_TRUE(isPlayingStory) << "the talk is still being told";
    ASSERT_TRUE(talk);
    ClearStoryScenes();
    RunFrames();
    EXPECT_FALSE(talk);
    // With the talk cleared away, the same steps now end with the flag down, so it was the talk
    // that held it before.
    tell();
    EXPECT_FALSE(isPlayingStory);
}

TEST_F(BrandManagerTest, LeavingTellsTheHubAndThePhysicsGoBackAsTheGameFoundThem) {
    const Ref<TitledBrandManager> manager =
        Spawn("{name: Game, components: {Dudu.TitledBrandManager: {}}}")
            ->GetComponent<TitledBrandManager>();
    int quits = 0;
    manager->OnGameQuit.Add(manager, [&quits] { ++quits; });
    manager->Leave();
    EXPECT_EQ(quits, 1);

    const Vector3 hubGravity = Physics2D::Settings().gravity;
    // Restoring before anything was saved must leave the settings as they are, not write empty
    // ones over them.
    manager->PutPhysicsBack();
    EXPECT_EQ(Physics2D::Settings().gravity, hubGravity) << "nothing was noted to put back";
    // Has to come before the change below, because it notes the values in force at the time of the
    // call. Gravity then goes to -30 and the restore brings back hubGravity.
    manager->KeepPhysics();
    Physics2D::Settings().gravity = {0, -30, 0};
    manager->PutPhysicsBack();
    EXPECT_EQ(Physics2D::Settings().gravity, hubGravity);
}

}

}

LUM_DESCRIBE(Dudu::TitledBrandManager, Dudu::BrandMiniGameBaseManager)
