/*
 * Runs one thrown item from its toss to its removal, together with the wreck that can take its
 * place on the floor. On start the item enters its holder in the game's lists of what is on stage;
 * a short delay later it is shown, tossed and made live. The first touch of the player or the
 * floor ends its flight, since isActive is cleared at once, and either reaction takes the holder
 * off its list before the closing animation is over. The body does the falling, while tweens move
 * and scale the visible object. In the end the holder is destroyed with all that is in it.
 */
#include "minigames/arcade_runners/haunted_house/drop_item.h"
#include "minigames/arcade_runners/haunted_house/sound_manager.h"

#include "engine/animation/tween/tween.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::DroppedItemCrashScript, Engine::Behaviour,
             Fields(crashSound, compX, compY, compZ), Methods(KillUsAll))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::DropItemScript, Engine::Behaviour,
             Fields(ScoreText, objectIsChild, glow, CrashAnimation, pickUpSound, ScoreValue,
                    MissValue, isPenalty, isPowerUp, itemName, hasFallingSound, fallingSound,
                    crashSound, isActive),
             Watched(baseDrag, slowMoDrag),
             Methods(EnableDropItem, KillUsAll, DelayeObjectPlayerHit, StartSlowMoAction,
                     EndSlowMoAction))

namespace ArcadeRunners::HauntedHouse {
namespace {

constexpr float EnableDelay = 0.2f;
constexpr float DelayedHitSeconds = 0.2f;
constexpr Vector3 TossOffset{0, 2, -2.5f};
constexpr float TossSeconds = 0.5f;
constexpr float GrowSeconds = 0.3f;
constexpr float SpinSeconds = 2;
constexpr float SlowMoDrag = 0.5f;
constexpr float SinkDelay = 3;
constexpr float SinkDepth = 0.5f;
constexpr float SinkSeconds = 2;
constexpr float PopUpRise = 1.5f;
/// The hop of an item that a book fetches.
constexpr float HopHeight = 2;
constexpr float HopSeconds = 1;

// Only the drawing is switched, so scripts and timers on the item go on. Inactive children are
// included, so that one activated later, such as the glow, has the right setting.
void ShowRenderers(const Ref<SceneObject>& root, bool shown) {
    for (const Ref<Renderer>& renderer :
         root->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(shown);
}

}

void DropItemScript::OnStart() {
    ItemRidgidBody = GetComponent<Body3D>();
    itemBoxCollider = GetComponent<BoxCollider>();
    if (ScoreText && ScoreText->GetChildCount() > 0)
        ScoreTextObject = ScoreText->GetChild(0);
    // Without a separate child to animate, the tweens work on this object itself.
    activeObject = objectIsChild ? objectIsChild : GetObject();
    // The parent stands for the whole item: it is what the game's lists hold and what KillUsAll
    // destroys.
    const Ref<SceneObject> holder = GetObject()->GetParent();
    if (holder)
        ShowRenderers(holder, isActive);
    CallLater(EnableDelay, {this, &DropItemScript::EnableDropItem});
    // Keeps the value the item was thrown with, so that ReplenishSpawnPools looks in the same list
    // even if ScoreValue has changed by then.
    m_ThrownValue = ScoreValue;
    if (const Ref<GameController> game = GameController::Current(); game && holder) {
        // An item worth 15 goes into the list for 15; a value other than these three enters no
        // score list. Penalties and power-ups are listed by their flags.
        if (ScoreValue == 10 || ScoreValue == 15 || ScoreValue == 25)
            game->ActiveOnStage(ScoreValue, false, false).push_back(holder);
        if (isPowerUp || isPenalty)
            game->ActiveOnStage(0, isPenalty, isPowerUp).push_back(holder);
        game->PlayGrimboThrowAnimation();
    }
}

// Makes the item live: until isActive is set here, overlaps are ignored.
void DropItemScript::EnableDropItem() {
    isActive = true;
    if (const Ref<SceneObject> holder = activeObject->GetParent())
        ShowRenderers(holder, true);
    // Read before the scale is set to zero, because it is the size the item grows back to.
    const Vector3 size = activeObject->GetLocalScale();
    Tween::MoveLocal(activeObject, activeObject->GetLocalPosition() + TossOffset, TossSeconds);
    Tween::RotateLocal(activeObject, Random::Rotation().ToEuler(), TossSeconds)
        .OnComplete({this, &DropItemScript::CheckIfWeNeedToStopForTutorial});
    activeObject->SetLocalScale(Vector3());
    Tween::Scale(activeObject, size, GrowSeconds);
    // The body's own drag is kept so that EndSlowMoAction can restore it.
    if (ItemRidgidBody)
        baseDrag = ItemRidgidBody->GetDrag();
    slowMoDrag = SlowMoDrag;
    if (hasFallingSound)
        SoundManagerScript::Play(SoundManagerScript::List::Falling, fallingSound);
}

// Runs when the toss has ended. Only an ordinary item can start the waiting tutorial, not a
// penalty or a power-up. The slow half turn begins from the random angles the toss left; started
// sooner, it would compete with the toss for the same rotation.
void DropItemScript::CheckIfWeNeedToStopForTutorial() {
    const Ref<GameController> game = GameController::Current();
    if (!isPenalty && !isPowerUp && game && game->IsWaitingForGameTutorial())
        game->StartGameTutorial();
    Tween::RotateLocal(activeObject, activeObject->GetLocalEulerAngles() + Vector3(0, 180, 0),
                       SpinSeconds);
    if (glow)
        glow->SetActive(true);
}

// The drag itself tells whether slow motion has been applied. With a base drag of 2, slow motion
// finds 2 > 0.5 and sets 0.5; afterwards 0.5 < 2 brings back 2. In the frames between, neither
// test holds and nothing is set. An item whose base drag is 0.5 or less is left alone.
void DropItemScript::OnFrame() {
    const Ref<GameController> game = GameController::Current();
    if (!ItemRidgidBody || !game)
        return;
    const float drag = ItemRidgidBody->GetDrag();
    if (game->IsSlowMotion() && drag > slowMoDrag)
        StartSlowMoAction();
    else if (!game->IsSlowMotion() && drag < baseDrag)
        EndSlowMoAction();
}

void DropItemScript::StartSlowMoAction() {
    if (ItemRidgidBody)
        ItemRidgidBody->SetDrag(slowMoDrag);
}

void DropItemScript::EndSlowMoAction() {
    if (ItemRidgidBody)
        ItemRidgidBody->SetDrag(baseDrag);
}

void DropItemScript::DelayeObjectPlayerHit(Ref<SceneObject> player) {
    // The player is tested when the timer fires, not when it is set, as it may be gone after the
    // delay.
    CallLater(DelayedHitSeconds, {this, [this, player] {
                                      if (player)
                                          ObjectReactionPlayer(player);
                                  }});
}

void DropItemScript::OnOverlapBegin(Ref<Collider> other) {
    if (!isActive)
        return;
    const Ref<SceneObject> touched = other->GetObject();
    const Ref<GameController> game = GameController::Current();
    if (touched->GetTag() == "Player") {
        // Cleared before anything else, so an item that touches the player and then the floor
        // counts once. Things with other tags leave it live.
        isActive = false;
        if (game)
            game->DroppedItemHitPlayer(GetObject());
        ObjectReactionPlayer(touched);
    } else if (touched->GetTag() == "Floor") {
        isActive = false;
        if (game)
            game->DroppedItemHitFloor(GetObject());
        ObjectReactionFloor();
    }
}

// Zero velocity alone would let the item start falling again, so gravity goes too. With the
// collider off, the tweens can carry it about without further overlaps.
void DropItemScript::StopBody() {
    if (ItemRidgidBody) {
        ItemRidgidBody->SetGravityScale(0);
        ItemRidgidBody->SetVelocity({});
        ItemRidgidBody->SetAngularVelocity({});
    }
    if (itemBoxCollider)
        itemBoxCollider->SetEnabled(false);
}

void DropItemScript::ObjectReactionPlayer(Ref<SceneObject> player) {
    StopBody();
    // A penalty takes precedence if both flags are set. The same pickUpSound number picks from
    // whichever list was chosen.
    SoundManagerScript::Play(isPenalty   ? SoundManagerScript::List::Penalty
                             : isPowerUp ? SoundManagerScript::List::Powerup
                                         : SoundManagerScript::List::Good,
                             pickUpSound);
    Tween::Scale(activeObject, {}, 0.1f).SetEase(Ease::InQuad);
    // Aims at where the player stands now and does not follow. The item has shrunk away after 0.1
    // seconds, yet the move runs its 0.8, because its end is what removes an item that shows no
    // score.
    const Tween move = Tween::Move(activeObject, player->GetPosition(), 0.8f);
    if (ScoreValue != 0 && ScoreText) {
        ScoreText->SetPosition(GetObject()->GetPosition());
        ScoreText->SetActive(true);
        const Ref<Text> label = ScoreText->GetComponentInChildren<Text>();
        if (label) {
            label->SetText(fmt::format("+{}", ScoreValue));
            label->SetAlpha(0);
            Tween::To(label, &Text::GetAlpha, &Text::SetAlpha, 1.0f, 0.3f);
            // The fade out begins at 0.9 and lasts 0.8, so the item is removed after 1.7 seconds.
            // Without a label, the timer below waits the same 1.7.
            Tween::To(label, &Text::GetAlpha, &Text::SetAlpha, 0.0f, 0.8f)
                .SetDelay(0.9f)
                .SetEase(Ease::InQuad)
                .OnComplete({this, &DropItemScript::KillUsAll});
        } else {
            CallLater(1.7f, {this, &DropItemScript::KillUsAll});
        }
        if (ScoreTextObject)
            Tween::Move(ScoreTextObject, ScoreText->GetPosition() + Vector3(0, PopUpRise, 0), 2)
                .SetEase(Ease::OutQuad);
    } else {
        move.OnComplete({this, &DropItemScript::KillUsAll});
    }
    // Done at once, without waiting for the score to fade, so the game no longer counts the item
    // as on stage.
    ReplenishSpawnPools();
}

// An item with a wreck is hidden and replaced by it, and the wreck's own script then sounds the
// crash and clears up. An item without one makes the sound and sinks by itself.
void DropItemScript::ObjectReactionFloor() {
    if (CrashAnimation) {
        StopBody();
        activeObject->SetActive(false);
        const Vector3 at = GetObject()->GetPosition();
        // The wreck is set at height 0 whatever the item's own height: an item at (3, 0.4, -2)
        // with compX 0.5 and compZ 0 puts it at (3.5, 0, -2).
        CrashAnimation->GetObject()->SetPosition(
            {at.x + CrashAnimation->compX, 0, at.z + CrashAnimation->compZ});
        CrashAnimation->GetObject()->SetActive(true);
    } else {
        StartRoutine(SinkAway());
        SoundManagerScript::Play(SoundManagerScript::List::Breaks, crashSound);
    }
    ReplenishSpawnPools();
}

// The item lies for 3 seconds and sinks for 2, so it is gone 5 seconds after landing. The depth is
// measured from where it lies once the wait is over.
Routine DropItemScript::SinkAway() {
    co_await Seconds(SinkDelay);
    co_await Tween::MoveLocal(
        activeObject, activeObject->GetLocalPosition() - Vector3(0, SinkDepth, 0), SinkSeconds)
        .SetEase(Ease::OutQuad);
    KillUsAll();
}

// The holder is erased by value, so a call that does not find it in the list changes nothing.
void DropItemScript::ReplenishSpawnPools() {
    if (glow)
        glow->SetActive(false);
    const Ref<GameController> game = GameController::Current();
    const Ref<SceneObject> holder = GetObject()->GetParent();
    if (!game || !holder)
        return;
    std::erase(game->ActiveOnStage(m_ThrownValue, isPenalty, isPowerUp), holder);
}

// Gravity is off so that the fall does not pull against the hop. The tween runs on unscaled time
// and takes its full second even when the game is slowed.
void DropItemScript::JumpToAvatar(Ref<SceneObject> player) {
    if (ItemRidgidBody)
        ItemRidgidBody->SetGravityScale(0);
    Tween::Jump(activeObject, player->GetPosition(), HopHeight, HopSeconds).SetUnscaled();
}

// Destroying the holder takes this object with it; an item without a parent destroys only itself.
void DropItemScript::KillUsAll() {
    if (const Ref<SceneObject> holder = GetObject()->GetParent())
        Destroy(holder);
    else
        Destroy(GetObject());
}

void DropItemScript::PutScoreAway() {
    if (ScoreText)
        ScoreText->SetActive(false);
}

// The crash sound and the wait begin when the wreck starts, not when the item was thrown.
void DroppedItemCrashScript::OnStart() {
    StartRoutine(SinkAway());
    SoundManagerScript::Play(SoundManagerScript::List::Breaks, crashSound);
}

// Follows the same timing as an item that sinks by itself, but moves in world space, so a turned
// or scaled parent does not change the direction or the depth.
Routine DroppedItemCrashScript::SinkAway() {
    co_await Seconds(SinkDelay);
    co_await Tween::Move(GetObject(), GetObject()->GetPosition() - Vector3(0, SinkDepth, 0),
                         SinkSeconds);
    KillUsAll();
}

void DroppedItemCrashScript::KillUsAll() {
    if (const Ref<SceneObject> parent = GetObject()->GetParent())
        Destroy(parent);
    else
        Destroy(GetObject());
}

}
