/*
 * Plays clips through the manager and reads the volume of the channel it holds for its music. The
 * expected volumes are the volume asked for times 0.6, so a request for 0.5 comes out as 0.3.
 */
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "support/engine_test.h"

namespace Brinkwell::FireRescue {
namespace {

/// The manager's music on the framework's sound system.
class FireRescueMusicTest : public EngineTest {
protected:
    FireRescueMusicTest() {
        Spawn("from: minigames/framework/audio_manager");
        manager = Spawn("{name: Manager, components: {Brinkwell.FireRescue.FireRescueGameManager: "
                        "{gameData: minigames/brinkwell/fire_rescue/game_data}}}")
                      ->GetComponent<FireRescueGameManager>();
        manager->audioObject = manager->GetObject();
    }

    // Looks the channel up anew on each call, so it follows the manager when another clip is put
    // on.
    float Volume() const { return manager->music.channel->GetVolume(); }

    Ref<FireRescueGameManager> manager;
    const Ref<AudioClip> menu = Assets::Load<AudioClip>("sounds/pop");
    const Ref<AudioClip> game = Assets::Load<AudioClip>("sounds/coin");
};

TEST_F(FireRescueMusicTest, TheClipPlayingAlreadyTakesOnlyTheNewVolumeAndLooping) {
    manager->PlayMusic(menu, 1, true);
    const Ref<Dudu::AudioChannel> first = manager->music.channel;
    RunFor(0.05);
    manager->PlayMusic(menu, 0.5f, false);
    EXPECT_EQ(manager->music.channel, first) << "not started again";
    EXPECT_FLOAT_EQ(Volume(), 0.6f * 0.5f);
    EXPECT_FALSE(first->audioSource->IsLooping());
}

TEST_F(FireRescueMusicTest, AFadeGivesWayToTheNextFadeAndEndsWithItsClip) {
    manager->PlayMusic(menu, 1, true);
    manager->FadeMusicTo(0.5f, 1);
    RunFor(0.2);
    // The second fade begins 0.2 seconds into a one-second one, and the wait outlasts both. A
    // first fade still running would pull the volume towards 0.3 instead of 0.72.
    manager->FadeMusicTo(1.2f, 0.5f);
    RunFor(1.5);
    EXPECT_NEAR(Volume(), 0.6f * 1.2f, 1e-3) << "the later fade alone";

    manager->FadeMusicTo(0.5f, 1);
    RunFor(0.2);
    // The fade has 0.8 seconds left when the clip changes, which the wait covers; the result must
    // be 0.42, not 0.3.
    manager->PlayMusic(game, 0.7f, true);
    RunFor(1.5);
    EXPECT_NEAR(Volume(), 0.6f * 0.7f, 1e-3) << "the new clip keeps its own volume";
}

}
}
