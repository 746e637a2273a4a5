/*
 * Runs the tutorial by letting story events drive the game and game events drive the story.
 * Startup maps event ids to handlers; some just change the HUD or the hints, while the waiting
 * ones lock the story, give the player control and subscribe to actions of the game manager. When
 * the awaited thing happens, the subscription removes itself, control is taken back and the story
 * is unlocked after a delay. Subscriptions are removed by owner, not singly, so a removal on one
 * action also covers what other steps of this resolver added to that action.
 */
#include "minigames/fennick/story_resolver.h"

#include "minigames/fennick/balls.h"
#include "minigames/fennick/clay.h"
#include "minigames/fennick/cursor.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/launcher_areas.h"
#include "minigames/fennick/level_button.h"
#include "minigames/fennick/local_player.h"
#include "minigames/fennick/professor.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_background_frame.h"

// The clay length that the two drawing steps compare against is a described field, unlike the
// delays below, which are constants.
LUM_DESCRIBE(Fennick::SuperColliderEventResolver, Dudu::BrandStoryEventResolver,
             Fields(clayDrawPathDesiredLength))

namespace Fennick {
namespace {

using Decisions::Story::StoryCharacterType;
namespace Extensions = Dudu::ComponentExtensions;

// Seconds between the end of a step and the next dialogue. SwitchDrawOptionMenu uses it too, as
// the time the player gets to see the menu change.
constexpr float ContinueDelay = 1;
/// The car's lever starts wobbling this long after the tutorial asks for a pull.
constexpr float CarShakeDelay = 1;
// Passed to PlayShake as the count, so the lever wobbles until StopShake is called.
constexpr int EndlessShake = -1;
// Counted in unscaled seconds by ContinueAfterCollision.
constexpr float CollisionContinueDelay = 1.5f;
// Gap between the play press and the retry scene; the player's interaction is off meanwhile.
constexpr float RetryStoryDelay = 0.3f;
constexpr float BounceDelay = 0.5f;
// Must stay below ContinueDelay, or the highlight in SwitchDrawOptionMenu would come after control
// has been taken back.
constexpr float EraseHighlightDelay = 0.5f;
// Together with the next value this staggers the HUD: the play menu comes in at 0, the drawing
// menu at 0.2 and the clear button at 0.4 seconds.
constexpr float DrawMenuInDelay = 0.2f;
constexpr float ClearButtonInDelay = 0.4f;
/// More than this many points in the guide area is drawing where the tutorial asked.
constexpr int GuidePointsNeeded = 9;

// The manager is looked up afresh on each call. Delayed callbacks and subscriptions call this
// again when they run, rather than relying on what was found when they were set up.
Ref<SuperColliderGameManager> Manager() {
    return SuperColliderGameManager::Instance();
}

}

// Until this has run, no event id leads to a handler. A new tutorial step needs its entry here as
// well as its method.
void SuperColliderEventResolver::Startup() {
    using Self = SuperColliderEventResolver;
    eventItems = {
        {SHOW_HELP_MESSAGE, {this, &Self::ShowHelpMessage}},
        {WAIT_FOR_POWER_SET_FOR_LAUNCHER, {this, &Self::WaitForPowerSet}},
        {WAIT_FOR_CLAY_DRAWN, {this, &Self::WaitForClayDrawn}},
        {WAIT_FOR_COLLISION, {this, &Self::WaitForCollision}},
        {SWITCH_DRAW_OPTION_MENU, {this, &Self::SwitchDrawOptionMenu}},
        {HIGHLIGHT_CLEAR_MENU, {this, &Self::HighlightClearMenu}},
        {BOUNCE_PLAY_BUTTON, {this, &Self::BouncePlayButton}},
        {BOUNCE_BLUEPRINT_LEVEL_BUTTON, {this, &Self::BounceBlueprintLevelButton}},
        {TRANSITION_IN_BLUEPRINT_LEVEL_BUTTON, {this, &Self::TransitionInBlueprintLevelButton}},
        {SET_HUD_HIDDEN, {this, &Self::SetHudHidden}},
        {SET_HUD_SHOWN, {this, &Self::SetHudShown}},
        {SET_ALL_HUD_ANIMATED_OUT, {this, &Self::SetAllHudAnimatedOut}},
        {SET_BACKGROUND_FRAME_HIDDEN, {this, &Self::SetBackgroundFrameHidden}},
        {SET_BACKGROUND_FRAME_SHOWN, {this, &Self::SetBackgroundFrameShown}},
        {REMOVE_LEVEL_CLAY, {this, &Self::RemoveLevelClay}},
        {WAIT_FOR_CLAY_DRAWN_AGAIN, {this, &Self::WaitForClayDrawnAgain}},
        {SHOW_DRAW_PATH_AGAIN, {this, &Self::ShowDrawPathAgain}},
    };
    AddStoryEvents({this, &Self::SetCharacterAlignment});
}

// An unknown label gives an empty string, which ShowHelpMessage takes as nothing to show. A new
// message therefore needs a branch here, or its event passes silently.
std::string SuperColliderEventResolver::HelpText(std::string_view label) {
    if (label == HelpMessages::SET_CAR_LAUNCHER)
        return "Pull the lever all the way back on the <i>Fennick Remote Controlled Car "
               "Launcher</i> to set the amount of impact force applied to the <i>red ball</i>";
    if (label == HelpMessages::DRAW_CLAY)
        return "Draw clay within the outlined area, to guide the <i>red ball</i> over the hole";
    if (label == HelpMessages::MAKE_BALLS_COLLIDE)
        return "Make the red and blue ball collide to pass the level";
    return {};
}

// Counts the points of the clay paths that lie over the guide area. With no manager, level or
// guide area the answer is 0, which the caller treats the same as clay drawn in the wrong place.
int SuperColliderEventResolver::ClayPointsInGuideArea() {
    const Ref<SuperColliderGameManager> manager = Manager();
    if (!manager || !manager->sceneEnvironment)
        return 0;
    const std::vector<Ref<ClayGuideArea>> areas =
        manager->sceneEnvironment->GetAll<ClayGuideArea>();
    // Has to come before front(), which is undefined on an empty vector.
    if (areas.empty())
        return 0;
    // Just the first guide area counts, so a second one in a level would be ignored.
    const Bounds bounds = areas.front()->ColliderBounds();
    int inside = 0;
    for (const Ref<ClayPath>& path : manager->sceneEnvironment->ClayPaths()) {
        for (const Vector3 point : path->WorldPoints()) {
            // The point takes the z of the box's centre, so x and y alone decide. With a centre at
            // z 0, a point at (1, 2, 5) is tested as (1, 2, 0).
            const Vector3 flat{point.x, point.y, bounds.center.z};
            if (bounds.Contains(flat))
                ++inside;
        }
    }
    return inside;
}

// Stops the dialogue and clears it off the screen while the player acts. A step that calls this
// must lead to UnlockAndPlayNextDialogue or to another scene, or the story stays where it is.
void SuperColliderEventResolver::LockStory() {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    storyManager->RemoveCurrentMessages();
}

// Gives the game to the player; TakeBack is its mirror image. Both use the manager unchecked, so
// one must exist.
void SuperColliderEventResolver::HandOver() {
    const Ref<SuperColliderGameManager> manager = Manager();
    manager->Resume();
    manager->SetInteractionEnabled(true);
}

void SuperColliderEventResolver::TakeBack() {
    const Ref<SuperColliderGameManager> manager = Manager();
    manager->Pause();
    manager->SetInteractionEnabled(false);
}

// The other half of LockStory. The canvas was hidden there, so it is shown again before the next
// dialogue plays. Control should already have been taken back, as this does not pause anything.
void SuperColliderEventResolver::ContinueStory() {
    Extensions::DelayCallback(this, ContinueDelay, {this, [this] {
                                                        storyManager->SetCanvasVisible(true);
                                                        storyManager->UnlockAndPlayNextDialogue();
                                                    }});
}

// Pass true where the game has been or is about to be paused, so that the outgoing message is
// resumed by itself. A run that has just started passes false.
void SuperColliderEventResolver::HideHudHelp(bool resume) {
    const Ref<SuperColliderHelpMessage> message = Manager()->hud->HideHelpMessage();
    if (message && resume)
        message->Resume();
}

// Switches a level's message and pointer together. Ids with no match are ignored, and the search
// stops at the first match, so ids should be unique within a level.
void SuperColliderEventResolver::SetLevelHintsVisible(std::string_view message,
                                                      std::string_view pointer, bool visible) {
    const Ref<SuperColliderGameManager> manager = Manager();
    if (!manager->sceneEnvironment)
        return;
    for (const Ref<GameHelpMessage>& hint : manager->sceneEnvironment->GetAll<GameHelpMessage>()) {
        if (hint->id == message) {
            hint->SetVisible(visible);
            break;
        }
    }
    SetPointerVisible(pointer, visible);
}

// Separate from the message because the steps drop the pointer at the player's first action but
// keep the message until the goal is met.
void SuperColliderEventResolver::SetPointerVisible(std::string_view pointer, bool visible) {
    const Ref<SuperColliderGameManager> manager = Manager();
    if (!manager->sceneEnvironment)
        return;
    for (const Ref<GameHelpPointerAnimation>& hint :
         manager->sceneEnvironment->GetAll<GameHelpPointerAnimation>()) {
        if (hint->id == pointer) {
            hint->SetVisible(visible);
            break;
        }
    }
}

void SuperColliderEventResolver::SetCharacterAlignment(const EventData& eventData) {
    SetSpeakingSide(eventData, {StoryCharacterType::PROFESSOR_WENDEL});
}

// Not symmetrical: switching on also resumes the game, while switching off leaves it running.
void SuperColliderEventResolver::SetGameInteractionEnabled(bool value) {
    Manager()->SetInteractionEnabled(value);
    if (value)
        Manager()->Resume();
}

void SuperColliderEventResolver::SetGamePaused(bool paused) {
    if (paused)
        Manager()->Pause();
    else
        Manager()->Resume();
}

void SuperColliderEventResolver::ShowHelpMessage(const EventData& eventData) {
    const std::string text = HelpText(eventData.label);
    if (!text.empty())
        Manager()->hud->ShowHelpMessage(text, 0);
}

// Waits for the car's lever to be pulled all the way. The power handler runs on every change, so
// it first removes the prompts and then decides whether the step is over.
void SuperColliderEventResolver::WaitForPowerSet(const EventData&) {
    const Ref<SuperColliderGameManager> manager = Manager();
    LockStory();
    HandOver();
    // This step is about the lever, so the clay tool is kept off while the rest of the game
    // accepts input.
    if (manager->localPlayer)
        if (IPlayerClayModifyAction* tool = manager->localPlayer->ModifyClayAction())
            tool->SetInteractionEnabled(false);
    if (manager->sceneEnvironment)
        for (const Ref<CarLauncherInteractionArea>& area :
             manager->sceneEnvironment->GetAll<CarLauncherInteractionArea>())
            area->PlayShake(CarShakeDelay, EndlessShake);
    SetLevelHintsVisible(GameHelpMessageName::SET_POWER, GameHelpPointerAnimationName::SET_POWER,
                         true);
    if (manager->sceneEnvironment) {
        for (const Ref<ISceneInteractable>& control :
             manager->sceneEnvironment->SceneInteractables()) {
            // Covers the level's controls in general, not just the car's lever.
            control->SetVisible(true);
            control->SetInteractionEnabled(true);
            control->PlayAnimateIn(0);
        }
    }
    manager->onLauncherPowerChanged.Add(this, [this](BallLauncherType type, float power) {
        const Ref<SuperColliderGameManager> owner = Manager();
        // Any change of power is enough to send the pointer and the wobble away, even one that
        // falls short of the goal.
        SetPointerVisible(GameHelpPointerAnimationName::SET_POWER, false);
        if (owner->sceneEnvironment) {
            for (const Ref<CarLauncherInteractionArea>& area :
                 owner->sceneEnvironment->GetAll<CarLauncherInteractionArea>())
                area->StopShake();
        }
        // Full power on the car is exactly 1. A pull to 0.8 returns here with the message still up
        // and the handler still listening; a later pull to 1 goes on.
        if (type != BallLauncherType::CAR || power != 1)
            return;
        // Removed before the closing steps, so a further power change cannot end the step twice
        // and play two dialogues.
        owner->onLauncherPowerChanged.RemoveAllOf(Ref<SuperColliderEventResolver>(this));
        SetLevelHintsVisible(GameHelpMessageName::SET_POWER,
                             GameHelpPointerAnimationName::SET_POWER, false);
        TakeBack();
        // Follows TakeBack on purpose: the game is now paused, and the launcher areas are set
        // going again on their own.
        if (owner->sceneEnvironment)
            for (const Ref<CarLauncherInteractionArea>& area :
                 owner->sceneEnvironment->GetAll<CarLauncherInteractionArea>())
                area->Resume();
        HideHudHelp(true);
        ContinueStory();
    });
}

// Waits for enough clay and also watches the first run, so that playing too early or missing leads
// to a story scene of its own. The step can thus end by clay length, by a press with too little
// clay in the area, or by a run that ends without a collision.
void SuperColliderEventResolver::WaitForClayDrawn(const EventData&) {
    const Ref<SuperColliderGameManager> manager = Manager();
    LockStory();
    SetLevelHintsVisible(GameHelpMessageName::DRAW_CLAY_HERE,
                         GameHelpPointerAnimationName::DRAW_CLAY, true);
    SuperColliderHud& hud = *manager->hud;
    if (hud.drawingModeMenu) {
        hud.drawingModeMenu->SetVisible(true);
        hud.drawingModeMenu->AnimateIn(DrawMenuInDelay);
    }
    if (hud.clearDrawingButton) {
        hud.clearDrawingButton->SetVisible(true);
        hud.clearDrawingButton->AnimateIn(ClearButtonInDelay);
    }
    if (hud.playOptionMenu) {
        hud.playOptionMenu->SetVisible(true);
        hud.playOptionMenu->AnimateIn(0);
    }
    // Comes once the hints and menus are up, so the player gets control with the tools already on
    // screen.
    HandOver();
    const Ref<SuperColliderEventResolver> self(this);
    manager->onClayUsedChanged.Add(this, [this, self](float amount) {
        const Ref<SuperColliderGameManager> owner = Manager();
        // The first clay drawn sends the pointing hand away; the message stays until enough.
        SetPointerVisible(GameHelpPointerAnimationName::DRAW_CLAY, false);
        // Reaching the length is enough here: with a desired length of 5, an amount of 4.9 waits
        // and 5 ends the step. Where the clay lies is not looked at until play is pressed.
        if (amount < clayDrawPathDesiredLength)
            return;
        owner->onClayUsedChanged.RemoveAllOf(self);
        TakeBack();
        if (owner->localPlayer)
            if (IPlayerClayModifyAction* tool = owner->localPlayer->ModifyClayAction())
                tool->SetCursorPointVisible(false);
        SetLevelHintsVisible(GameHelpMessageName::DRAW_CLAY_HERE,
                             GameHelpPointerAnimationName::DRAW_CLAY, false);
        HideHudHelp(true);
        ContinueStory();
    });
    // Held by pointer so that copies of the handler share one flag. The exchange returns the old
    // value: false on the first press, which goes on, and true on later ones, which return.
    const auto onPlay = std::make_shared<bool>(false);
    manager->onSimulationPlayPressed.Add(this, [this, onPlay] {
        if (std::exchange(*onPlay, true))
            return;
        // Ten points in the area let the run go ahead; nine or fewer lead to the retry scene.
        if (ClayPointsInGuideArea() > GuidePointsNeeded)
            return;
        const Ref<SuperColliderGameManager> owner = Manager();
        if (owner->localPlayer)
            owner->localPlayer->SetInteractionEnabled(false);
        Extensions::DelayCallback(this, RetryStoryDelay,
                                  {this, [] {
                                       // Time has passed since the press, so manager and player
                                       // are fetched and checked again. Interaction is given back
                                       // before the scene plays, undoing the switch-off above.
                                       const Ref<SuperColliderGameManager> later = Manager();
                                       if (later->localPlayer)
                                           later->localPlayer->SetInteractionEnabled(true);
                                       later->PlayStoryScene(
                                           StoryNames::TUTORIAL_CLAY_NOT_DRAWN_IN_AREA_START);
                                   }});
    });
    const auto started = std::make_shared<bool>(false);
    manager->onSimulationStarted.Add(this, [this, started] {
        if (std::exchange(*started, true))
            return;
        HideHudHelp(false);
        SetLevelHintsVisible(GameHelpMessageName::DRAW_CLAY_HERE,
                             GameHelpPointerAnimationName::DRAW_CLAY, false);
    });
    // Only the first run that ends counts as a failure. A collision before that removes this
    // handler, so a successful run does not play the failure scene.
    const auto ended = std::make_shared<bool>(false);
    manager->onSimulationEnded.Add(this, [ended] {
        if (std::exchange(*ended, true))
            return;
        const Ref<SuperColliderGameManager> owner = Manager();
        owner->PlayStoryScene(StoryNames::TUTORIAL_FAILED_COLLISION_START, {},
                              {owner, [owner] {
                                   // The play menu and its stop button are resumed one by one, and
                                   // either may be absent.
                                   if (owner->hud->playOptionMenu) {
                                       owner->hud->playOptionMenu->Resume();
                                       if (owner->hud->playOptionMenu->stopButton)
                                           owner->hud->playOptionMenu->stopButton->Resume();
                                   }
                               }});
    });
    // A collision makes the watches above pointless. This handler just clears them; carrying the
    // story on is the work of WaitForCollision.
    manager->onBallCollision.Add(this, [self] {
        const Ref<SuperColliderGameManager> owner = Manager();
        owner->onBallCollision.RemoveAllOf(self);
        owner->onSimulationStarted.RemoveAllOf(self);
        owner->onSimulationEnded.RemoveAllOf(self);
        owner->onClayUsedChanged.RemoveAllOf(self);
    });
}

// Lighter than WaitForClayDrawn: it neither locks the story nor touches control, and just keeps
// the drawing hints in step with what the player does. They go when a run starts and return when
// it ends without a collision.
void SuperColliderEventResolver::WaitForClayDrawnAgain(const EventData&) {
    const Ref<SuperColliderGameManager> manager = Manager();
    const Ref<SuperColliderEventResolver> self(this);
    const auto hints = [this](bool visible) {
        SetLevelHintsVisible(GameHelpMessageName::DRAW_CLAY_HERE,
                             GameHelpPointerAnimationName::DRAW_CLAY, visible);
    };
    hints(true);
    manager->onClayUsedChanged.Add(this, [this, self, hints](float amount) {
        SetPointerVisible(GameHelpPointerAnimationName::DRAW_CLAY, false);
        // The amount has to exceed the desired length here, so one exactly equal to it keeps the
        // message up.
        if (amount <= clayDrawPathDesiredLength)
            return;
        hints(false);
        Manager()->onClayUsedChanged.RemoveAllOf(self);
    });
    // Start and end handlers remove themselves when called, so the hints are hidden and brought
    // back for one run.
    manager->onSimulationStarted.Add(this, [self, hints] {
        Manager()->onSimulationStarted.RemoveAllOf(self);
        hints(false);
    });
    manager->onSimulationEnded.Add(this, [self, hints] {
        Manager()->onSimulationEnded.RemoveAllOf(self);
        hints(true);
    });
    manager->onBallCollision.Add(this, [self, hints] {
        hints(false);
        const Ref<SuperColliderGameManager> owner = Manager();
        owner->onSimulationStarted.RemoveAllOf(self);
        owner->onSimulationEnded.RemoveAllOf(self);
        owner->onClayUsedChanged.RemoveAllOf(self);
        owner->onBallCollision.RemoveAllOf(self);
    });
}

// Waits for the balls to meet. Input stops at the collision, but the game is paused only later, in
// ContinueAfterCollision, so the meeting can be seen.
void SuperColliderEventResolver::WaitForCollision(const EventData&) {
    const Ref<SuperColliderGameManager> manager = Manager();
    const Ref<SuperColliderEventResolver> self(this);
    LockStory();
    HandOver();
    if (manager->localPlayer)
        if (IPlayerClayModifyAction* tool = manager->localPlayer->ModifyClayAction())
            tool->SetCursorPointVisible(true);
    const auto started = std::make_shared<bool>(false);
    manager->onSimulationStarted.Add(this, [started] {
        if (std::exchange(*started, true))
            return;
        const Ref<SuperColliderGameManager> owner = Manager();
        if (owner->hud->playOptionMenu && owner->hud->playOptionMenu->playButton) {
            // Ends the highlight and bounce that BouncePlayButton starts with a count of -1; once
            // the simulation runs, the prompt has done its job.
            owner->hud->playOptionMenu->playButton->PlayHighlightReset();
            owner->hud->playOptionMenu->playButton->PlayBounceReset();
        }
    });
    manager->onBallCollision.Add(this, [this, self] {
        const Ref<SuperColliderGameManager> owner = Manager();
        owner->onBallCollision.RemoveAllOf(self);
        owner->onSimulationStarted.RemoveAllOf(self);
        owner->SetInteractionEnabled(false);
        HideHudHelp(true);
        // Real time: the slow motion of the meeting stretches the game's clock.
        StartRoutine(ContinueAfterCollision());
    });
}

// Polls the unscaled clock frame by frame. At a quarter of normal speed, a wait of 1.5 seconds on
// the game's clock would take 6 real seconds.
Routine SuperColliderEventResolver::ContinueAfterCollision() {
    const double until = Time::UnscaledNow() + CollisionContinueDelay;
    while (Time::UnscaledNow() < until)
        co_await NextFrame();
    Manager()->Pause();
    storyManager->SetCanvasVisible(true);
    // The slow motion is taken off after the pause, so the game does not jump back to full speed
    // in view, and before the dialogue starts.
    Extensions::RemoveComponents<GameTimeSpeedBehaviour>(Manager());
    storyManager->UnlockAndPlayNextDialogue();
}

// Shows the player the erase mode by switching to it for them. Interaction is turned on but the
// game is not resumed, unlike in HandOver.
void SuperColliderEventResolver::SwitchDrawOptionMenu(const EventData&) {
    const Ref<SuperColliderGameManager> manager = Manager();
    LockStory();
    if (manager->localPlayer && manager->localPlayer->currentCursor)
        manager->localPlayer->currentCursor->ClearContents();
    manager->SetInteractionEnabled(true);
    const Ref<SuperColliderDrawingModeMenu> menu = manager->hud->drawingModeMenu;
    // Holds the menu by value because it may run half a second later, and does nothing if there is
    // no menu or item.
    const auto highlight = [menu] {
        if (menu && menu->drawingItem) {
            menu->drawingItem->PlayHighlight();
            menu->drawingItem->PlayBounce();
        }
    };
    // Already in erase mode, there is no change to wait for and the highlight plays at once.
    // Otherwise the mode switches first and the highlight follows at 0.5 seconds.
    if (menu && menu->drawMode == DrawPathMode::ERASE) {
        highlight();
    } else if (menu) {
        menu->SetMode(DrawPathMode::ERASE, true);
        Extensions::DelayCallback(this, EraseHighlightDelay, {this, highlight});
    }
    // ContinueStory is not used because TakeBack has to wait for the same delay; calling it
    // earlier would cut the highlight short.
    Extensions::DelayCallback(this, ContinueDelay, {this, [this] {
                                                        TakeBack();
                                                        storyManager->SetCanvasVisible(true);
                                                        storyManager->UnlockAndPlayNextDialogue();
                                                    }});
}

void SuperColliderEventResolver::HighlightClearMenu(const EventData&) {
    if (const Ref<SuperColliderClearDrawingButton> button = Manager()->hud->clearDrawingButton) {
        button->PlayHighlight();
        button->PlayBounce();
    }
}

void SuperColliderEventResolver::BouncePlayButton(const EventData&) {
    const Ref<SuperColliderPlayOptionMenu> menu = Manager()->hud->playOptionMenu;
    if (menu && menu->playButton) {
        menu->playButton->PlayHighlight(-1);
        menu->playButton->PlayBounce(-1);
    }
}

// Depends on TransitionInBlueprintLevelButton having run first, since that picks the button.
// Without a pick the delayed call does nothing.
void SuperColliderEventResolver::BounceBlueprintLevelButton(const EventData&) {
    const Ref<Dudu::ScrollableLevelSelectMenu> menu =
        FindComponent<Dudu::ScrollableLevelSelectMenu>();
    if (!menu)
        return;
    // The delay is tied to the menu rather than to the resolver, as the button belongs to the
    // menu.
    Extensions::DelayCallback(menu, BounceDelay, {menu, [this] {
                                                      if (selectedSpecialLevelButton)
                                                          selectedSpecialLevelButton->PlayBounce();
                                                  }});
}

// Marks the special levels' buttons and reveals the first of them.
void SuperColliderEventResolver::TransitionInBlueprintLevelButton(const EventData&) {
    const Ref<Dudu::ScrollableLevelSelectMenu> menu =
        FindComponent<Dudu::ScrollableLevelSelectMenu>();
    if (!menu)
        return;
    const SuperColliderDataAsset& data = *Manager()->gameData;
    // Cleared first, so that a pick from an earlier call does not survive when no special level is
    // found.
    selectedSpecialLevelButton = {};
    for (const Ref<Dudu::LevelSelectMenuButton>& button : menu->GetLevelButtons()) {
        const SuperColliderLevelData* level = data.FindLevel(button->id);
        if (!level || !level->IsSpecialLevel())
            continue;
        if (const auto special = button.As<SuperColliderLevelSelectMenuButton>())
            special->SetIsSpecial(true);
        if (!selectedSpecialLevelButton)
            selectedSpecialLevelButton = button;
    }
    if (!selectedSpecialLevelButton)
        return;
    // The page has to be remembered before SetParent replaces it, as the button sits directly
    // under the menu just for the reveal.
    const Ref<SceneObject> page = selectedSpecialLevelButton->GetObject()->GetParent();
    selectedSpecialLevelButton->SetParent(menu->GetObject());
    const Ref<Dudu::LevelSelectMenuButton> button = selectedSpecialLevelButton;
    // Button or page may be gone by the time the bounce is over, so both are checked.
    const Action<> putBack{menu, [button, page] {
                               if (button && page)
                                   button->SetParent(page);
                           }};
    // This kind of button takes putBack along with its own reveal. Others get a plain bounce and
    // go back to their page after a fixed 0.5 seconds.
    if (const auto special = button.As<SuperColliderLevelSelectMenuButton>()) {
        special->PlayRevealBounce(0, putBack);
        return;
    }
    button->PlayBounce();
    Extensions::DelayCallback(menu, BounceDelay, putBack);
}

void SuperColliderEventResolver::SetHudHidden(const EventData&) {
    Manager()->hud->SetVisible(false);
}

void SuperColliderEventResolver::SetHudShown(const EventData&) {
    Manager()->hud->SetVisible(true);
}

// Hides the parts and also puts them in their animated-out state, so that a later AnimateIn, as in
// WaitForClayDrawn, has somewhere to start from.
void SuperColliderEventResolver::SetAllHudAnimatedOut(const EventData&) {
    SuperColliderHud& hud = *Manager()->hud;
    if (hud.clearDrawingButton) {
        hud.clearDrawingButton->SetVisible(false);
        hud.clearDrawingButton->SetAnimatedOut();
    }
    if (hud.drawingModeMenu) {
        hud.drawingModeMenu->SetVisible(false);
        hud.drawingModeMenu->SetAnimatedOut();
    }
    if (hud.playOptionMenu) {
        hud.playOptionMenu->SetVisible(false);
        hud.playOptionMenu->SetAnimatedOut();
    }
    if (hud.clayUsedAmountBar) {
        hud.clayUsedAmountBar->SetVisible(false);
        hud.clayUsedAmountBar->SetAnimatedOut();
    }
}

void SuperColliderEventResolver::RemoveLevelClay(const EventData&) {
    SuperColliderUtils::ClearClayPaths();
}

// Shows the hints without subscribing to anything, so hiding them is left to a handler of another
// step.
void SuperColliderEventResolver::ShowDrawPathAgain(const EventData&) {
    SetLevelHintsVisible(GameHelpMessageName::DRAW_CLAY_HERE,
                         GameHelpPointerAnimationName::DRAW_CLAY, true);
}

}
