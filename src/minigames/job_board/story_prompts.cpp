// The tutorial's prompts, which show the player what to do, and its waits, which hold the story
// until the player has done it.

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/tutorial/tutorial_pointers.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"
#include "minigames/job_board/story_resolver.h"

namespace Tullova {

using namespace Dudu::ComponentExtensions;

namespace {

// PromptTap waits this long before its pointer and message appear; a job that completes sooner
// cancels them through the handle it keeps.
constexpr float PromptDelay = 0.4f;
// Added to the y of the slot's point in PointAtSlots, so a pointer stands 50 units above the slot
// it marks, measured in the card's space.
constexpr float PointerLift = 50;
constexpr float PointerScale = 0.7f;
// These angles are degrees, counter-clockwise from the positive x axis, and give the direction of
// a drag curve's tangents. 170 points left and slightly up, 20 right and up, -10 right and
// slightly down.
constexpr float FromAngle = 170;
constexpr float KitToAngle = 20;
constexpr float SitterToAngle = -10;
// WaitForJobProgressStarted keeps the story locked while the progress reported is below this
// value.
constexpr float ProgressToGoOn = 0.25f;
// Used for both ends of a drag prompt, so the pointer's path is shifted as a whole and keeps its
// shape.
const Vector3 PromptOffset{0, -2, 0};

Ref<BabysitterHeroesGameManager> GameManager() {
    return BabysitterHeroesGameManager::Instance();
}

Ref<JobsBook> Book() {
    return JobsBook::Current();
}

// Gives an empty reference when there is no manager or no HUD. Callers hold on to the result and
// hand it to PutAway, which accepts an empty one, so a prompt still works without its text.
Ref<BabysitterHeroesHelpMessage> ShowHelp(std::string text) {
    const auto manager = GameManager();
    return manager && manager->hud ? manager->hud->ShowHelpMessage(std::move(text))
                                   : Ref<BabysitterHeroesHelpMessage>();
}

void PutAway(const Ref<BabysitterHeroesHelpMessage>& message) {
    if (message)
        message->AnimateOut();
}

// Takes the template as an argument and needs no resolver, so that PromptTap can call it from a
// callback that runs after the story is gone. The animation is already playing when it is
// returned, and the caller has to destroy it.
Ref<Dudu::PointerPressAnimation> MakePressAnimation(const Ref<Template>& pressTemplate,
                                                    Ref<SceneObject> container,
                                                    Vector2 localPosition) {
    const auto press = Instantiate<Dudu::PointerPressAnimation>(pressTemplate, container);
    press->GetRect()->SetAnchoredPosition(localPosition);
    // The container's layer is read at this moment: a card lifted by MoveSelectedJobToStory is on
    // the UI layer, and its pointer has to follow it there.
    press->SetChildrenToLayer(Layers::NameOf(container->GetLayer()));
    press->Play();
    return press;
}

/// The side panel's stack of that sitter or kit, or the job's place for it.
template <class Slots, class Type, class Field>
Ref<ResourceSlot> SlotOfType(const Slots& slots, Type type, Field field) {
    // The field is a pointer to member, so one loop serves sitters and kits alike. The first match
    // wins.
    for (const auto& slot : slots) {
        if ((*slot).*field == type)
            return slot;
    }
    // An empty result means that no slot has this type; the prompts test for it and show no
    // pointer.
    return {};
}

}

// Builds a pointer that travels along a curve between two objects, as a child of the jobs book, so
// the book must exist. It is playing on return, and whoever asked for it must destroy it when the
// player has acted.
Ref<Dudu::PointerDragAnimation>
BabysitterHeroesEventResolver::CreateDragAnimation(Ref<SceneObject> from, Ref<SceneObject> to,
                                                   float fromAngle, float toAngle,
                                                   Vector3 fromOffset, Vector3 toOffset) {
    const Ref<JobsBook> book = Book();
    const auto drag =
        Instantiate<Dudu::PointerDragAnimation>(PointerDragAnimationTemplate, book->GetObject());
    // The tangents grow with the distance, which keeps the curve's shape the same for near and far
    // targets. For objects 10 apart the reach is 4, and an angle of 170 then gives a tangent of
    // about (-3.9, 0.7).
    const float reach = 0.4f * Vector3::Distance(from->GetPosition(), to->GetPosition());
    drag->fromTransform = from;
    drag->toTransform = to;
    drag->fromOffset = fromOffset;
    drag->toOffset = toOffset;
    const auto along = [reach](float degrees) {
        // Dividing by the degrees in one radian, about 57.3, turns degrees into radians: 170
        // becomes about 2.97.
        const float radians = degrees / Math::RadToDeg;
        return Vector3(std::cos(radians), std::sin(radians), 0) * reach;
    };
    drag->fromTangent = along(fromAngle);
    drag->toTangent = along(toAngle);
    drag->Play();
    return drag;
}

Ref<Dudu::PointerPressAnimation>
BabysitterHeroesEventResolver::CreatePressAnimation(Ref<SceneObject> container,
                                                    Vector2 localPosition) {
    return MakePressAnimation(PointerPressAnimationTemplate, container, localPosition);
}

// Goes by the book's own order and returns the first card of the family. The result is empty when
// there is no book or no such card, so callers test it before they touch the job.
Ref<JobItem> BabysitterHeroesEventResolver::FirstJobOf(FamilyType family) const {
    const Ref<JobsBook> book = Book();
    if (!book)
        return {};
    for (const Ref<JobItem>& job : book->JobItems()) {
        if (job->IsFamilyType(family))
            return job;
    }
    return {};
}

// An item already in the player's hand is left alone, since the press that would end its pulse has
// happened.
void BabysitterHeroesEventResolver::PulseUntilPressed(const Ref<ResourceItem>& item) {
    if (!item || item->isPickedUp)
        return;
    item->PlayPulse();
    // The item is both the key and the target, so the listener belongs to the item and not to the
    // story. Two calls before a press add two listeners, and the first press clears both.
    item->onPressed.Add(item, [item] {
        item->StopPulse();
        item->onPressed.RemoveAllOf(item);
    });
}

// Shows one complete drag prompt: the item pulses, a pointer runs from its stack to the job's
// place for it, and a help message explains. Does nothing for an empty job or item, or for an item
// that is already on a target.
void BabysitterHeroesEventResolver::PromptDrag(const Ref<JobItem>& job,
                                               const Ref<ResourceItem>& item, std::string help,
                                               float toAngle) {
    if (!job || !item || item->IsAllocatedToTarget())
        return;
    const Ref<JobsBook> book = Book();
    Ref<ResourceSlot> from;
    Ref<ResourceSlot> to;
    // The item's actual class decides which pair of slot lists is searched. An item of neither
    // class leaves both ends empty and stops at the test below.
    if (const auto sitter = item.As<ResourceCharacterItem>()) {
        from = SlotOfType(book->GetComponentInChildren<ResourceCharacterSlotList>()->slots,
                          sitter->characterType, &ResourceCharacterSlot::characterType);
        to = SlotOfType(job->CharacterSlots(), sitter->characterType,
                        &ResourceCharacterSlot::characterType);
    } else if (const auto kit = item.As<ResourceKidKitItem>()) {
        from = SlotOfType(book->GetComponentInChildren<ResourceKidKitSlotList>()->slots,
                          kit->kidKitType, &ResourceKidKitSlot::kidKitType);
        to = SlotOfType(job->KidKitSlots(), kit->kidKitType, &ResourceKidKitSlot::kidKitType);
    }
    // Tested before anything is started, so a job without a place for this type leaves no pulse,
    // pointer or message behind.
    if (!from || !to)
        return;
    PulseUntilPressed(item);
    const auto pointer = CreateDragAnimation(from->GetObject(), to->GetObject(), FromAngle, toAngle,
                                             PromptOffset, PromptOffset);
    const auto message = ShowHelp(std::move(help));
    // Keyed to the pointer, so removing it leaves other listeners on the item untouched. The
    // handler does not ask which job took the item: an allocation to a different job ends the
    // prompt as well.
    item->onJobAllocated.Add(pointer, [item, pointer, message] {
        item->onJobAllocated.RemoveAllOf(pointer);
        PutAway(message);
        Destroy(pointer->GetObject());
    });
}

// The job is looked up after the delay, not before it, so a card that arrives in the meantime is
// still found.
void BabysitterHeroesEventResolver::PromptAddResourcesHolversFamilyJob(const EventData& eventData) {
    DelayCallback(this, eventData.value,
                  {this, [this] {
                       const Ref<JobItem> job = FirstJobOf(FamilyType::HOLVERS);
                       if (!job)
                           return;
                       // The job's expiry speed goes to zero before the prompt appears. The
                       // prompts here do not set it back when the player has acted.
                       job->expireTimeSpeed = 0;
                       Ref<ResourceItem> jovette;
                       // The loop has no break, so the last matching sitter is taken. Without a
                       // match the reference stays empty and PromptDrag returns at once.
                       for (const auto& sitter : Book()->ResourceCharacterItems()) {
                           if (sitter->characterType == ResourceCharacterType::JOVETTE)
                               jovette = sitter;
                       }
                       PromptDrag(job, jovette,
                                  "Drag <color=#FFBACB>Jovette</color> onto <color=#D499C2>The "
                                  "Holvers Family</color> job",
                                  SitterToAngle);
                   }});
}

void BabysitterHeroesEventResolver::PromptAddResourcesQuantrellsFamilyJob(const EventData&) {
    const auto message = ShowHelp("Drag <color=#FFBACB>Jovette and Tavina</color> onto "
                                  "<color=#D499C2>The Quantrells Family</color> job");
    const Ref<JobItem> job = FirstJobOf(FamilyType::QUANTRELLS);
    if (!job)
        return;
    job->expireTimeSpeed = 0;
    // Several items have to be dragged, so each free one pulses and no drag pointer is made.
    // PointAtResourcesQuantrellsFamilyJob is the event that marks the places on the card.
    for (const Ref<ResourceItem>& item : Book()->ResourceItems()) {
        if (!item->IsAllocatedToTarget())
            PulseUntilPressed(item);
    }
    // The message goes when the job starts, not at the first allocation, because one sitter alone
    // does not finish what the text asks for.
    job->onProgressStarted.Add(this, [this, job, message] {
        job->onProgressStarted.RemoveAllOf(this);
        PutAway(message);
    });
}

// Works in two stages: after the delay it finds the job and stops its expiry, then the drag prompt
// either runs at once or waits until the card's introduction begins to leave.
void BabysitterHeroesEventResolver::PromptAddResourcesMarbletonsFamilyJob(
    const EventData& eventData) {
    DelayCallback(this, eventData.value,
                  {this, [this] {
                       const Ref<JobItem> job = FirstJobOf(FamilyType::MARBLETONS);
                       if (!job)
                           return;
                       job->expireTimeSpeed = 0;
                       // One action serves both the direct call and the event. When it is called
                       // directly, the removal at its start simply finds nothing to remove.
                       const auto prompt = Action<>{
                           this, [this, job] {
                               job->onNewFamilyTransitionOutStarted.RemoveAllOf(this);
                               Ref<ResourceItem> perelle;
                               // Availability is read when the prompt runs rather than when it is
                               // set up, because a sitter may have been taken while the card was
                               // being introduced.
                               for (const auto& sitter : Book()->ResourceCharacterItems()) {
                                   if (sitter->characterType == ResourceCharacterType::PERELLE_JO &&
                                       sitter->IsStatusAvailable())
                                       perelle = sitter;
                               }
                               PromptDrag(job, perelle,
                                          "Drag <color=#FFBACB>Perelle Jo</color> onto  "
                                          "<color=#D499C2>The Marbletons Family</color> job",
                                          SitterToAngle);
                           }};
                       // A card that is not introduced has nothing to wait for.
                       if (job->isPrompted)
                           job->onNewFamilyTransitionOutStarted.Add(prompt);
                       else
                           prompt();
                   }});
}

// Splits the prompt into two actions, revealing the kits and then pointing at one. For an
// introduced card they hang on the start and the end of the introduction's exit, so the kits are
// on their way in before the pointer refers to them.
void BabysitterHeroesEventResolver::PromptAddResourcesDelavinsFamilyJob(const EventData&) {
    const Ref<JobItem> job = FirstJobOf(FamilyType::DELAVINS);
    if (!job)
        return;
    job->expireTimeSpeed = 0;
    const auto revealKits = Action<>{
        this, [this, job] {
            job->onNewFamilyTransitionOutStarted.RemoveAllOf(this);
            GameManager()->Resume();
            const Ref<JobsBook> book = Book();
            const auto panel = book->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>();
            panel->MoveCharacterListToOriginPosition(0);
            // The sitters' list starts moving first, and half a second later the kits come in.
            // Their slots are staggered: the first starts at 0.2, the second at 0.25, the third at
            // 0.3.
            DelayCallback(job, 0.5f, {panel, [panel] {
                                          const auto kits = panel->resourceKidKitList;
                                          kits->SetVisible(true);
                                          kits->AnimateIn(0);
                                          int index = 0;
                                          for (const auto& slot : kits->slots)
                                              slot->AnimateIn(0.05f * float(index++) + 0.2f);
                                      }});
        }};
    const auto promptKit = Action<>{
        this, [this, job] {
            job->onNewFamilyTransitionOutDone.RemoveAllOf(this);
            Ref<ResourceKidKitItem> kit;
            // Takes the first kit in the book's order that is free and that the family prefers. If
            // the family prefers two types and both are free, the order of the book decides, not
            // the order of the preferences.
            for (const auto& item : Book()->ResourceKidKitItems()) {
                const auto& wanted = job->familyData.preferredKidKits;
                if (!item->IsAllocatedToTarget() &&
                    std::ranges::find(wanted, item->kidKitType) != wanted.end()) {
                    kit = item;
                    break;
                }
            }
            if (!kit)
                return;
            PulseUntilPressed(kit);
            const Ref<JobsBook> book = Book();
            const auto from =
                SlotOfType(book->GetComponentInChildren<ResourceKidKitSlotList>()->slots,
                           kit->kidKitType, &ResourceKidKitSlot::kidKitType);
            const auto to =
                SlotOfType(job->KidKitSlots(), kit->kidKitType, &ResourceKidKitSlot::kidKitType);
            if (!from || !to)
                return;
            // Pointer and message end separately here, unlike in PromptDrag, where one allocation
            // removes both.
            const auto pointer = CreateDragAnimation(from->GetObject(), to->GetObject(), FromAngle,
                                                     KitToAngle, PromptOffset, PromptOffset);
            const auto message = ShowHelp("Drag <color=#FF9756>Kid Kits</color> onto "
                                          "<color=#D499C2>The Delavins Family</color> job");
            // Dropping a kit anywhere removes the pointer, even if it misses the job. Releasing a
            // sitter is ignored and leaves the listener in place.
            GameManager()->onResourceReleased.Add(pointer, [pointer](Ref<ResourceItem> released) {
                if (!released.As<ResourceKidKitItem>())
                    return;
                GameManager()->onResourceReleased.RemoveAllOf(pointer);
                Destroy(pointer->GetObject());
            });
            // The message stays until the job really holds a kit. Changes that leave it without
            // one, such as adding a sitter, pass through and keep the listener waiting.
            job->onResourcesChanged.Add(this, [this, job, message] {
                if (!job->IsResourceTypeAllocated(ResourceType::KID_KIT))
                    return;
                job->onResourcesChanged.RemoveAllOf(this);
                PutAway(message);
            });
        }};
    // A card that is not introduced shows its kits at once.
    if (job->isPrompted) {
        job->onNewFamilyTransitionOutStarted.Add(revealKits);
        job->onNewFamilyTransitionOutDone.Add(promptKit);
    } else {
        revealKits();
        promptKit();
    }
}

// Only pulses the sitter, without pointer or text. The search ends at the first match, whether or
// not it could be pulsed, so one that is allocated or in hand gives no highlight.
void BabysitterHeroesEventResolver::HighlightTavinaInCharactersList(const EventData&) {
    const Ref<JobsBook> book = Book();
    for (const auto& sitter : book->GetComponentInChildren<ResourceCharacterSlotList>()->Items()) {
        if (sitter->characterType != ResourceCharacterType::TAVINA)
            continue;
        if (!sitter->IsAllocatedToTarget() && !sitter->isPickedUp)
            PulseUntilPressed(sitter);
        return;
    }
}

// Every listener and the delay are keyed to the job, and none of the callbacks captures this
// resolver. WaitForExpiringJobStatus depends on that, as it destroys the story straight after
// calling here.
void BabysitterHeroesEventResolver::PromptTap(const Ref<JobItem>& job, std::string familyName) {
    // The prompt lives with its job, not with the story, which may end before the job does.
    const Ref<Template> pressTemplate = PointerPressAnimationTemplate;
    const std::string press = BabysitterHeroesUtils::GetPressTypeString();
    std::string verb = BabysitterHeroesUtils::GetPressVerbString();
    // The verb stands in the middle of a sentence, so it is put in lower case. The parameter is an
    // unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(verb, verb.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    // Shared between the delayed callback, which fills it, and the press and completion handlers,
    // which read it. Both members are empty until the delay has run, hence the tests before each
    // use.
    struct Prompt {
        Ref<Dudu::PointerPressAnimation> pointer;
        Ref<BabysitterHeroesHelpMessage> message;
    };
    const auto prompt = std::make_shared<Prompt>();
    // The handle is kept so that completion can destroy a delay still pending; otherwise pointer
    // and message could appear for a finished job, with nothing left to remove them.
    const auto delay = DelayCallback(
        job, PromptDelay,
        {job, [job, prompt, press, familyName, pressTemplate] {
             // Half the width to the right and half the height down: a card of 300 by 200 gives
             // (150, -100).
             const Vector2 size = job->GetRect()->GetSize();
             prompt->pointer = MakePressAnimation(pressTemplate, job->GetObject(),
                                                  {size.x * 0.5f, -size.y * 0.5f});
             // The pointer is placed in the card's space first and then handed to the book. From
             // here on it is no longer the card's child, so the completion handler has to destroy
             // it explicitly.
             prompt->pointer->GetObject()->SetParent(Book()->GetObject(), true);
             prompt->message = ShowHelp(
                 fmt::format("{} on The {} family job to complete it faster!", press, familyName));
         }});
    // Stays registered over many presses: each one bounces the pointer and the message and changes
    // the text to the "Keep" form. A press before the prompt has appeared changes nothing.
    job->onProgressPressed.Add(job, [prompt, verb, familyName] {
        if (prompt->pointer) {
            const auto pointer = prompt->pointer;
            // The press loop starts again when the bounce is over; the playing flag is cleared
            // first, so Play finds the animation stopped.
            pointer->PlayBounce(0, {pointer, [pointer] {
                                        pointer->isPlaying = false;
                                        pointer->Play();
                                    }});
        }
        if (prompt->message) {
            prompt->message->SetLabelText(fmt::format(
                "Keep {} on The {} family job to complete it faster!", verb, familyName));
            prompt->message->PlayBounce();
        }
    });
    // Presses stop having an effect once progress is complete, while pointer and message remain
    // until onCompleted. Removal by the job's key drops every listener the job has put on itself
    // for these events.
    job->onProgressCompleted.Add(job, [job] {
        job->onProgressCompleted.RemoveAllOf(job);
        job->onProgressPressed.RemoveAllOf(job);
    });
    // The one place where the prompt is cleared away, whichever stage it reached: still delayed,
    // shown, or already pressed.
    job->onCompleted.Add(job, [job, prompt, delay] {
        job->onCompleted.RemoveAllOf(job);
        PutAway(prompt->message);
        if (prompt->pointer)
            Destroy(prompt->pointer->GetObject());
        if (delay)
            Destroy(delay);
    });
}

// Takes the card at the front of the book without checking its family, so the event belongs at a
// point in the story where the Holvers' job is the first one.
void BabysitterHeroesEventResolver::PromptTapFamilyJob(const EventData&) {
    const Ref<JobsBook> book = Book();
    const auto jobs = book ? book->JobItems() : std::vector<Ref<JobItem>>();
    if (jobs.empty())
        return;
    PromptTap(jobs.front(), "Holvers");
}

// Highlights a waiting slot at once if there is one; otherwise it listens for the next slot that
// begins to wait and shows the prompt then.
void BabysitterHeroesEventResolver::PromptTapWaitingJobSlot(const EventData&) {
    const auto show = Action<>{
        this, [this] {
            const Ref<JobsBook> book = Book();
            Ref<JobSlotStatusInfo> newest;
            // The least time passed means the wait that began last: with slots at 5 and 2, the one
            // at 2 is highlighted.
            for (const Ref<JobSlot>& slot : book->jobsList->JobSlots()) {
                const auto info = slot->statusInfo;
                if (info->IsWaiting() && (!newest || info->passedTime < newest->passedTime))
                    newest = info;
            }
            if (!newest)
                return;
            const auto message =
                ShowHelp("Tap on the incoming job highlighted to make this job start sooner");
            newest->ShowHighlight();
            // Keyed to this resolver and removed at the first firing, so highlight and message
            // leave together as soon as the slot is ready.
            newest->onReady.Add(this, [this, newest, message] {
                newest->onReady.RemoveAllOf(this);
                newest->RemoveHighlight();
                PutAway(message);
            });
        }};
    const Ref<JobsBook> book = Book();
    const bool anyWaiting =
        std::ranges::any_of(book->jobsList->JobSlots(),
                            [](const Ref<JobSlot>& slot) { return slot->statusInfo->IsWaiting(); });
    if (anyWaiting) {
        show();
        return;
    }
    // The slot passed in is not used. The action scans the slots again and picks the one with the
    // least time passed.
    GameManager()->onJobSlotWaitingStarted.Add(this, [this, show](Ref<JobSlot>) {
        GameManager()->onJobSlotWaitingStarted.RemoveAllOf(this);
        show();
    });
}

// Puts a pressing pointer over each given slot, as a child of the job's card, and arranges for all
// of them to go together. The event that removes them depends on the family and on whether the
// card is introduced.
void BabysitterHeroesEventResolver::PointAtSlots(const Ref<JobItem>& job,
                                                 const std::vector<Ref<ResourceSlot>>& slots,
                                                 bool isDelavins) {
    std::vector<Ref<Dudu::PointerPressAnimation>> pointers;
    // The same canvas supplies the camera for both conversions below, so that the screen point is
    // read back through the view it was made with. The flag picks the card's own canvas rather
    // than the book's.
    const Ref<Canvas> canvas =
        (isDelavins ? job->GetComponentInParent<Canvas>() : Book()->GetComponentInParent<Canvas>());
    for (const Ref<ResourceSlot>& slot : slots) {
        const Vector2 screen = ScreenPoints::FromWorld(
            slot->WorldPosition(), canvas ? canvas->GetViewCamera() : Ref<Camera>());
        // The point goes from world to screen, then into the card's local space. If that last step
        // fails, the local origin is used, so a pointer is still created.
        const std::optional<Vector2> local = ScreenPoints::ToLocal(
            job->GetObject(), screen, canvas ? canvas->GetViewCamera() : Ref<Camera>());
        const Vector2 anchored = Dudu::RectTransformExtensions::TransformAnchorPoint(
            job->GetRect(), local.value_or(Vector2()));
        const auto pointer =
            CreatePressAnimation(job->GetObject(), anchored + Vector2(0, PointerLift));
        pointer->GetObject()->SetLocalScale({PointerScale, PointerScale, 1});
        pointers.push_back(pointer);
    }
    // Holds its own copy of the list, since the handlers run long after this function has
    // returned. The pointers are children of the card and may have gone with it, so each is
    // tested.
    const auto removeAll = [pointers] {
        for (const auto& pointer : pointers) {
            if (pointer)
                Destroy(pointer->GetObject());
        }
    };
    // This family's pointers stay until the first release of an item, introduced card or not, so
    // this test has to come before the one for the introduction.
    if (job->IsFamilyType(FamilyType::QUANTRELLS)) {
        GameManager()->onResourceReleased.Add(this, [this, removeAll](Ref<ResourceItem>) {
            GameManager()->onResourceReleased.RemoveAllOf(this);
            removeAll();
        });
        return;
    }
    if (!job->isPrompted) {
        // A card that is not introduced keeps its pointers until the player drops something.
        GameManager()->onResourceReleased.Add(this, [this, removeAll](Ref<ResourceItem>) {
            GameManager()->onResourceReleased.RemoveAllOf(this);
            removeAll();
        });
        return;
    }
    // On an introduced card the pointers are part of the introduction and leave when it begins to
    // go, whatever the player does with the items.
    job->onNewFamilyTransitionOutStarted.Add(this, [this, job, removeAll] {
        job->onNewFamilyTransitionOutStarted.RemoveAllOf(this);
        removeAll();
    });
}

void BabysitterHeroesEventResolver::PointAtResourcesQuantrellsFamilyJob(const EventData&) {
    if (const Ref<JobItem> job = FirstJobOf(FamilyType::QUANTRELLS))
        PointAtSlots(job, job->ResourceSlots(), false);
}

void BabysitterHeroesEventResolver::PointAtResourcesMarbletonsFamilyJob(const EventData&) {
    if (const Ref<JobItem> job = FirstJobOf(FamilyType::MARBLETONS))
        PointAtSlots(job, job->ResourceSlots(), false);
}

void BabysitterHeroesEventResolver::PointAtResourcesDelavinsFamilyJob(const EventData&) {
    if (const Ref<JobItem> job = FirstJobOf(FamilyType::DELAVINS)) {
        // Only the places for kits are marked. The range is copied into a vector of the base slot
        // type, because a vector of kit slots does not convert to one by itself.
        const auto kits = job->KidKitSlots();
        PointAtSlots(job, {kits.begin(), kits.end()}, true);
    }
}

// Waits.

void BabysitterHeroesEventResolver::BeginWait() {
    // Each wait starts here and ends in EndWait. The listeners in between are keyed to this
    // resolver, and one RemoveAllOf(this) drops all of its listeners on that event, so a new wait
    // on the same event must allow for that.
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    storyManager->RemoveCurrentMessages();
}

void BabysitterHeroesEventResolver::EndWait(float delay) {
    // The canvas is shown again before the next dialogue plays, as BeginWait had hidden it. With a
    // delay of zero or less this happens within the caller's own call.
    const auto goOn = Action<>{this, [this] {
                                   storyManager->SetCanvasVisible(true);
                                   storyManager->UnlockAndPlayNextDialogue();
                               }};
    if (delay <= 0)
        goOn();
    else
        DelayCallback(this, delay, goOn);
}

// Waits for the next card to be added after this call; cards already in the book do not release
// the story.
void BabysitterHeroesEventResolver::WaitForJobReady(const EventData&) {
    BeginWait();
    GameManager()->onJobAdded.Add(this, [this](Ref<JobItem>) {
        GameManager()->onJobAdded.RemoveAllOf(this);
        EndWait();
    });
}

void BabysitterHeroesEventResolver::WaitForNextJobReady(const EventData& eventData) {
    WaitForJobReady(eventData);
}

// Listens on the manager, so the completion of whichever job comes first lets the story go on.
void BabysitterHeroesEventResolver::WaitForJobCompleted(const EventData&) {
    BeginWait();
    GameManager()->onJobCompleted.Add(this, [this](Ref<JobItem>) {
        GameManager()->onJobCompleted.RemoveAllOf(this);
        EndWait();
    });
}

void BabysitterHeroesEventResolver::WaitForCashAdded(const EventData&) {
    BeginWait();
    GameManager()->onCashAdded.Add(this, [this] {
        GameManager()->onCashAdded.RemoveAllOf(this);
        EndWait();
    });
}

// Waits in two steps: the first job to start is picked, then only that job's progress counts. With
// reports of 0.1, 0.2 and 0.27 the story goes on at 0.27, without a further delay.
void BabysitterHeroesEventResolver::WaitForJobProgressStarted(const EventData&) {
    BeginWait();
    GameManager()->onJobProgressStarted.Add(this, [this](Ref<JobItem> job) {
        GameManager()->onJobProgressStarted.RemoveAllOf(this);
        job->onProgressUpdated.Add(this, [this, job](float progress) {
            if (progress < ProgressToGoOn)
                return;
            job->onProgressUpdated.RemoveAllOf(this);
            EndWait(0);
        });
    });
}

// Binds to the first card whose family prefers kits and ignores the others, so a job without kits
// can start without moving the story on.
void BabysitterHeroesEventResolver::WaitForKidKitJobProgressStarted(const EventData&) {
    BeginWait();
    const Ref<JobsBook> book = Book();
    for (const Ref<JobItem>& job : book->JobItems()) {
        if (!job->HasPreferredKidKits())
            continue;
        job->onProgressStarted.Add(this, [this, job] {
            job->onProgressStarted.RemoveAllOf(this);
            EndWait();
        });
        return;
    }
}

// Listens to the family's own card and not to the manager, so that a different job starting does
// not release the story.
void BabysitterHeroesEventResolver::WaitForMarbletonsJobProgressStarted(const EventData&) {
    BeginWait();
    if (const Ref<JobItem> job = FirstJobOf(FamilyType::MARBLETONS)) {
        job->onProgressStarted.Add(this, [this, job] {
            job->onProgressStarted.RemoveAllOf(this);
            EndWait();
        });
    }
}

// Holds the story until the first introduced card starts its wait for resources; later introduced
// cards are not looked at.
void BabysitterHeroesEventResolver::WaitForPromptedJobReady(const EventData&) {
    BeginWait();
    const Ref<JobsBook> book = Book();
    for (const Ref<JobItem>& job : book->JobItems()) {
        if (!job->isPrompted)
            continue;
        job->onWaitingStarted.Add(this, [this, job] {
            job->onWaitingStarted.RemoveAllOf(this);
            EndWait();
        });
        return;
    }
    // A card that was not introduced is already waiting: nothing holds the story.
    EndWait();
}

// Ends in one of two ways. If the job expires, the story goes on to its next dialogue; if the
// player starts it in time, the story is destroyed and only a tap prompt stays. With no expiring
// job the wait ends directly.
void BabysitterHeroesEventResolver::WaitForExpiringJobStatus(const EventData&) {
    BeginWait();
    Ref<JobItem> expiring;
    // The expiring card with the most time passed is chosen: of two at 12 and 20, the one at 20.
    for (const Ref<JobItem>& job : Book()->JobItems()) {
        if (job->isExpiring && (!expiring || job->passedTime > expiring->passedTime))
            expiring = job;
    }
    if (!expiring) {
        EndWait();
        return;
    }
    expiring->onExpired.Add(this, [this, expiring] {
        // Each of the two handlers removes both listeners, so that only one outcome can take
        // effect.
        expiring->onExpired.RemoveAllOf(this);
        expiring->onProgressStarted.RemoveAllOf(this);
        DelayCallback(expiring, 0.3f, {this, [this] {
                                           storyManager->SetCanvasVisible(true);
                                           storyManager->UnlockAndPlayNextDialogue();
                                       }});
    });
    expiring->onProgressStarted.Add(this, [this, expiring] {
        expiring->onProgressStarted.RemoveAllOf(this);
        expiring->onExpired.RemoveAllOf(this);
        // The manager is fetched and the prompt set up while the story still exists, because
        // PromptTap copies its template from this resolver. Only then is the story destroyed and
        // the manager told.
        const auto manager = GameManager();
        // The tap prompt outlives the story, which ends here without its last words.
        PromptTap(expiring, expiring->familyData.name);
        Destroy(storyManager->GetObject());
        manager->InvalidatePlayingStoryScene();
    });
}

}
