/*
 * Runs the places where the player gets and leaves books: counters that make them, the desk at the
 * till, and stands with slots. A counter is a small state machine. Its active state waits, its
 * request state makes one book between the open and shut events of the door clips, and then either
 * the active state returns or the inactive state holds the counter back for a cooldown. The states
 * share the counter's status, pressure and player flag. When the player's character enters or
 * leaves a trigger, the local player is told to attempt or stop the matching action. Stands also
 * answer which slots are free and which books can be taken.
 */
#include "minigames/runafair/book_counters.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/game_data.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/hud.h"
#include "minigames/runafair/hud_controls.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/selection_highlight.h"
#include "minigames/runafair/ui_motions.h"

// PlayerEnter, PlayerLeave and BookAdded are sent by name further down, so renaming one means
// changing its method, its entry in the Methods list here and the string given to SendMessage.
LUM_DESCRIBE(RunAFair::PickupAreaState, Engine::Behaviour)
LUM_DESCRIBE(RunAFair::PickupAreaActiveState, RunAFair::PickupAreaState)
LUM_DESCRIBE(RunAFair::PickupAreaRequestBookState, RunAFair::PickupAreaState,
             Watched(isOpen, passedTime, currentBook),
             Methods(OnAnimEventDoorsOpened, OnAnimEventDoorsClosed, Pause, Resume))
LUM_DESCRIBE(RunAFair::PickupAreaInActiveState, RunAFair::PickupAreaState, Watched(passedTime),
             Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::BookPickupAreaInActiveSign, Engine::Behaviour, Fields(currentAnimator),
             Methods(Show, Hide, Pause, Resume))
LUM_DESCRIBE(RunAFair::BookPickupAreaWaitMessage, Engine::Behaviour,
             Fields(currentAnimator, anglesOffset),
             Methods(Show, Hide, OnAnimEventShown, OnAnimEventHidden, Pause, Resume))
LUM_DESCRIBE_ENUM(RunAFair::BookPickupArea::StatusType, WAITING, REQUESTING, INACTIVE)
LUM_DESCRIBE(RunAFair::BookPickupArea, Engine::Behaviour,
             Fields(bookType, bookWaitTime, pressureLimit, pressureAccel, pressureDecay,
                    cooldownWaitTime, isAvailable, currentAnimator, audioPlayer, containerTransform,
                    interactionTarget, inActiveSign, selectionHighlight),
             Watched(pressureAmount, statusType, hasPlayer),
             Methods(PlayerEnter, PlayerLeave, BookAdded, Selected, Unselected, Pause, Resume))
LUM_DESCRIBE(RunAFair::BookDropArea, Engine::Behaviour,
             Fields(isAvailable, interactionTarget, centerTransform, currentAnimator,
                    selectionHighlight),
             Methods(Selected, Unselected, Pause, Resume))
LUM_DESCRIBE(RunAFair::BookStandSlot, Engine::Behaviour, Fields(containerTransform),
             Watched(book, isUsed))
LUM_DESCRIBE(RunAFair::BookStand, Engine::Behaviour,
             Fields(bookType, currentAnimator, pathTarget, interactionTarget, slotsTransform,
                    selectionHighlight),
             Watched(slots), Methods(Selected, Unselected, Pause, Resume))

namespace RunAFair {

using namespace UiMotions;

using namespace Dudu;

namespace {

constexpr char DoorsClosedSound[] = "doors closed";
/// How a new book lies behind the counter's doors.
constexpr Vector3 NewBookAngles{90, 0, 180};
constexpr float NewBookSpeedDecay = 20;
constexpr float WaitMessageDelay = 0.5f;
constexpr float WaitMessageTime = 2;
constexpr float NewBookSpinDecay = 5;

// Each owner may lack a highlight, so an empty reference is simply passed over.
void Pulse(const Ref<ItemSelectionHighlight>& highlight, bool on) {
    if (!highlight)
        return;
    if (on)
        highlight->StartPulse(0);
    else
        highlight->StopPulse(0);
}

}

bool IsPlayerCharacter(const Ref<Collider>& collider) {
    if (!collider)
        return false;
    // The tag must match exactly, but the name only has to contain the template's name, so an
    // instance with something added to its name still counts.
    const SceneObject& object = *collider->GetObject();
    return object.GetTag() == GameTagName::CHARACTER &&
           object.GetName().find(SceneObjectName::PLAYER_CHARACTER) != std::string::npos;
}

// Entered at creation, after a book and after a cooldown. The player may have stood in the trigger
// all along, and no new overlap would then begin, so the request is started from here. This is
// what lets a waiting player order again without stepping out and back.
void PickupAreaActiveState::Startup() {
    pickupArea->statusType = BookPickupArea::StatusType::WAITING;
    if (pickupArea->hasPlayer)
        pickupArea->StartPlayerBookRequest();
}

void PickupAreaActiveState::RequestBook() {
    pickupArea->RequestBook({});
}

// Pressure is added when the order starts but compared with the limit only when the doors have
// shut, so what decays in between counts in the player's favour. With the defaults, five orders
// add 5 less that decay and stay under the limit of 5, so it takes at least a sixth in quick
// succession to close the counter.
void PickupAreaRequestBookState::Startup() {
    BookPickupArea& area = *pickupArea;
    area.statusType = BookPickupArea::StatusType::REQUESTING;
    IfPresent::SetTrigger(area.currentAnimator, "Open Doors");
    area.pressureAmount += area.pressureAccel;
}

void PickupAreaRequestBookState::OnAnimEventDoorsOpened() {
    // A repeated event must not make a second book. `isOpen` covers the time while the doors stand
    // open, and `currentBook` covers the time from the closing trigger to the shut event.
    if (isOpen || currentBook)
        return;
    isOpen = true;
    currentBook = pickupArea->AddBook();
    // The book is marked as used, unseen and without colliders until the doors have done their
    // part, so nothing can bump into it or treat it as free while it is being made.
    currentBook->isUsed = true;
    currentBook->SetRenderersEnabled(false);
    currentBook->SetCollidersEnabled(false);
}

// Times only the open phase: the clock stands still until the opened event has come. Once
// `bookWaitTime` is over, the book is shown and the doors are told to close.
void PickupAreaRequestBookState::OnFrame() {
    if (m_IsPaused || !isOpen)
        return;
    passedTime += Time::Delta();
    if (passedTime < pickupArea->bookWaitTime)
        return;
    // Clearing this stops the timer, so the closing steps run once. It is also what lets
    // OnAnimEventDoorsClosed accept its event.
    isOpen = false;
    BookPickupArea& area = *pickupArea;
    if (currentBook) {
        currentBook->SetRenderersEnabled(true);
        // The body has to exist before it can be made kinematic. Kinematic, it hangs in place
        // instead of falling while the doors are still closing.
        currentBook->AddRigidBody();
        currentBook->SetBodyAsKinematic(true);
    }
    if (area.audioPlayer)
        area.audioPlayer->PlayAudio(DoorsClosedSound, SoundChance::GetRange(0.3f, 0.4f),
                                    AudioLayerType::SFX, SoundChance::GetRange(0.8f, 1.0f));
    IfPresent::SetTrigger(area.currentAnimator, "Close Doors");
}

// Hands the finished book over to the shop and picks the next state. An event that comes before
// the wait is over, or without a book, is ignored.
void PickupAreaRequestBookState::OnAnimEventDoorsClosed() {
    if (isOpen || !currentBook)
        return;
    // The counter and the book are kept in locals because SetState replaces this state at the end.
    // Emptying `currentBook` first also makes a repeated event, or one raised from within
    // `onComplete`, do nothing.
    const Ref<BookPickupArea> area = pickupArea;
    const Ref<Book> book = std::exchange(currentBook, {});
    onComplete();
    // The book leaves the container behind the doors and becomes a sibling of the counter.
    // Colliders come back before the body turns dynamic, so that it has something to land with,
    // and `isUsed` is cleared last, when the book is ready to be taken.
    book->SetParent(area->GetObject()->GetParent());
    book->SetCollidersEnabled(true);
    book->SetBodyAsKinematic(false);
    book->DecayVelocity(NewBookSpeedDecay);
    book->DecayAngularVelocity(NewBookSpinDecay);
    book->isUsed = false;
    // Sent while the status is still REQUESTING. The new state is set after it, and if that is the
    // active one, its Startup makes a further attempt with the status at WAITING.
    area->GetObject()->SendMessage("BookAdded");
    if (area->pressureAmount >= area->pressureLimit)
        area->SetState<PickupAreaInActiveState>();
    else
        area->SetState<PickupAreaActiveState>();
}

void PickupAreaInActiveState::Startup() {
    BookPickupArea& area = *pickupArea;
    area.statusType = BookPickupArea::StatusType::INACTIVE;
    // The HUD's book-wait message of the counter's brand slides in after 0.5 s, and out again
    // 2 s after it has arrived.
    if (const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
        manager && manager->hud) {
        const Ref<RunAFairHud> hud = manager->hud;
        // The callback is built before ShowBookWaitMessage has returned the message it needs, so
        // both share a box that is filled afterwards. If the box is still empty when the callback
        // runs, nothing is animated out.
        const auto shown = std::make_shared<Ref<RunAFairBookWaitMessage>>();
        *shown = hud->ShowBookWaitMessage(area.bookType, WaitMessageDelay,
                                          {hud, [shown] {
                                               if (*shown)
                                                   (*shown)->AnimateOut(WaitMessageTime, {});
                                           }});
    }
    if (area.inActiveSign)
        area.inActiveSign->Show();
}

// Starts the next round from zero. Decay alone would leave a rest: with the defaults, a pressure
// of 5 is still about 0.7 after the 4 s cooldown.
void PickupAreaInActiveState::Shutdown() {
    pickupArea->pressureAmount = 0;
    if (pickupArea->inActiveSign)
        pickupArea->inActiveSign->Hide();
}

// Paused time does not count towards the cooldown. The state change comes last because it replaces
// this state.
void PickupAreaInActiveState::OnFrame() {
    if (m_IsPaused)
        return;
    passedTime += Time::Delta();
    if (passedTime >= pickupArea->cooldownWaitTime)
        pickupArea->SetState<PickupAreaActiveState>();
}

void BookPickupAreaInActiveSign::Show() {
    IfPresent::SetTrigger(currentAnimator, "Show");
}

void BookPickupAreaInActiveSign::Hide() {
    IfPresent::SetTrigger(currentAnimator, "Hide");
}

void BookPickupAreaInActiveSign::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void BookPickupAreaInActiveSign::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

void BookPickupAreaWaitMessage::Show() {
    IfPresent::SetTrigger(currentAnimator, "Show");
}

void BookPickupAreaWaitMessage::Hide() {
    IfPresent::SetTrigger(currentAnimator, "Hide");
}

void BookPickupAreaWaitMessage::Pause() {
    m_IsPaused = true;
    IfPresent::SetSpeed(currentAnimator, 0);
}

void BookPickupAreaWaitMessage::Resume() {
    m_IsPaused = false;
    IfPresent::SetSpeed(currentAnimator, 1);
}

// Takes over the camera's own forward and up directions instead of aiming at its position, so the
// sign stays parallel to the screen wherever it stands. The offset is multiplied on the right and
// so turns the sign about its own axes. Without a main camera the last rotation stays.
void BookPickupAreaWaitMessage::OnLateFrame() {
    if (m_IsPaused)
        return;
    if (const Ref<Camera> camera = Camera::Main()) {
        const SceneObject& eye = *camera->GetObject();
        GetObject()->SetRotation(Quaternion::LookRotation(eye.GetForward(), eye.GetUp()) *
                                 Quaternion::Euler(anglesOffset));
    }
}

void BookPickupArea::OnCreate() {
    SetState<PickupAreaActiveState>();
}

// Pressure loses a share of what is left, not a fixed amount: at 0.5 per second, a frame of 0.1 s
// takes 5%, so 4 becomes 3.8. The clamp keeps a very long frame from overshooting: from 2 s on,
// the result is 0 and never negative.
void BookPickupArea::OnFrame() {
    if (m_IsPaused)
        return;
    pressureAmount = Math::Lerp(pressureAmount, 0, Math::Clamp01(pressureDecay * Time::Delta()));
}

// Sets `onComplete` on the new state before its Startup runs. The lambda holds the parameter by
// reference, so it must run before SetState returns and must not be stored. Neither `isAvailable`
// nor the present status is tested here, which leaves that decision to the caller.
void BookPickupArea::RequestBook(Action<> onComplete) {
    SetState<PickupAreaRequestBookState>(
        [&](PickupAreaRequestBookState& state) { state.onComplete = onComplete; });
}

// Makes the book as a child of the container, at its origin. A missing template manager or a
// template without a Book throws instead of returning nothing, which is why the request state uses
// the result unchecked.
Ref<Book> BookPickupArea::AddBook() {
    const Ref<RunAFairTemplateManager> templates = RunAFairTemplateManager::Instance();
    if (!templates)
        throw std::runtime_error("The book fair has no template manager");
    const Ref<SceneObject> made =
        Instantiate(templates->GetSceneBookTemplate(bookType), containerTransform);
    made->SetLocalPosition({});
    made->SetLocalEulerAngles(NewBookAngles);
    const Ref<Book> book = made->GetComponent<Book>();
    if (!book)
        throw std::runtime_error(
            fmt::format("The {} book template has no book", EnumName(bookType)));
    return book;
}

void BookPickupArea::PlayBounce() {
    IfPresent::SetTrigger(currentAnimator, "Bounce");
}

void BookPickupArea::PlayUnavailable() {
    IfPresent::SetTrigger(currentAnimator, "Unavailable");
}

// Reached from three sides: the player stepping in, a book just finished, and the active state
// starting. Without a local player it does nothing.
void BookPickupArea::StartPlayerBookRequest() {
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->AttemptBookRequestAction(this);
}

void BookPickupArea::StopPlayerBookRequest() {
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->StopBookRequestAction(this);
}

// Goes by the flag, so a player who left while the doors were moving does not order again.
void BookPickupArea::BookAdded() {
    if (hasPlayer)
        StartPlayerBookRequest();
}

void BookPickupArea::Selected() {
    Pulse(selectionHighlight, true);
}

void BookPickupArea::Unselected() {
    Pulse(selectionHighlight, false);
}

// Holds the pressure decay and the counter's clips. The states have pause flags of their own for
// their timers, so they must be paused along with the counter.
void BookPickupArea::Pause() {
    m_IsPaused = true;
    IfPresent::SetSpeed(currentAnimator, 0);
}

void BookPickupArea::Resume() {
    m_IsPaused = false;
    IfPresent::SetSpeed(currentAnimator, 1);
}

void BookPickupArea::OnOverlapBegin(Ref<Collider> other) {
    if (!IsPlayerCharacter(other))
        return;
    // Set before the message goes out, so that whatever handles it already sees the player as
    // present. The flag outlives the message because the active state and BookAdded read it later.
    hasPlayer = true;
    GetObject()->SendMessage("PlayerEnter");
}

void BookPickupArea::OnOverlapEnd(Ref<Collider> other) {
    if (!IsPlayerCharacter(other))
        return;
    hasPlayer = false;
    GetObject()->SendMessage("PlayerLeave");
}

void BookDropArea::AddBook(Ref<Book> book) {
    book->SetParent(GetObject());
}

void BookDropArea::PlayBounce() {
    IfPresent::SetTrigger(currentAnimator, "Bounce");
}

void BookDropArea::Selected() {
    Pulse(selectionHighlight, true);
}

void BookDropArea::Unselected() {
    Pulse(selectionHighlight, false);
}

void BookDropArea::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void BookDropArea::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

// Unlike a counter, the desk keeps no record of the player's presence: it makes one attempt on
// entry and asks for the stop on leaving.
void BookDropArea::OnOverlapBegin(Ref<Collider> other) {
    if (!IsPlayerCharacter(other))
        return;
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->AttemptBookDropAction(this);
}

void BookDropArea::OnOverlapEnd(Ref<Collider> other) {
    if (!IsPlayerCharacter(other))
        return;
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->StopBookDropAction(this);
}

// Completes a reservation or fills a free slot directly. `placed` must be a real book and the slot
// must hold none, since an earlier one would be replaced without being taken off. Without a
// container, the slot's own object carries the book.
void BookStandSlot::SetBook(Ref<Book> placed) {
    book = placed;
    book->SetParent(containerTransform ? containerTransform : GetObject());
    isUsed = true;
}

// A book taken off the stand stays in the shop, so that a restart clears it with the shop.
void BookStandSlot::RemoveBook() {
    // Leaving here early also keeps `isUsed` as it is, so a slot reserved for a book still on its
    // way stays reserved.
    if (!book)
        return;
    std::exchange(book, {})->RemoveFromParent();
    isUsed = false;
}

// Gathers the slots once. Slots that are inactive at this moment are left out for good, and a
// stand without `slotsTransform` has none and therefore reports all its slots as used.
void BookStand::OnCreate() {
    if (slotsTransform) {
        for (const Ref<BookStandSlot>& slot :
             slotsTransform->GetComponentsInChildren<BookStandSlot>(Search::Active))
            slots.push_back(slot);
    }
    GetObject()->SetLayerWithChildren(Layers::Default);
}

// The first free slot in scene order, so a stand fills from the start of its row. A reserved slot
// is not free: with one slot filled, one reserved and two open, the answer is the third if they
// lie in that order.
Ref<BookStandSlot> BookStand::GetNextAvailableSlot() const {
    const auto found = std::ranges::find_if(slots, &BookStandSlot::IsAvailable);
    return found == slots.end() ? Ref<BookStandSlot>() : *found;
}

std::vector<Ref<BookStandSlot>> BookStand::GetAvailableSlots() const {
    std::vector<Ref<BookStandSlot>> found;
    std::ranges::copy_if(slots, std::back_inserter(found), &BookStandSlot::IsAvailable);
    return found;
}

// Not the reverse of GetAvailableSlots: a reserved slot, or one whose book is itself unavailable,
// appears in neither list.
std::vector<Ref<BookStandSlot>> BookStand::AvailableBookSlots() const {
    std::vector<Ref<BookStandSlot>> found;
    std::ranges::copy_if(slots, std::back_inserter(found), &BookStandSlot::HasAvailableBook);
    return found;
}

std::vector<Ref<Book>> BookStand::AvailableBooks() const {
    std::vector<Ref<Book>> found;
    for (const Ref<BookStandSlot>& slot : AvailableBookSlots())
        found.push_back(slot->book);
    return found;
}

// An empty reference equals the book of an empty slot, so ask only about a real book.
Ref<BookStandSlot> BookStand::GetBookSlot(const Ref<Book>& book) const {
    const auto found = std::ranges::find(slots, book, &BookStandSlot::book);
    return found == slots.end() ? Ref<BookStandSlot>() : *found;
}

void BookStand::RemoveBook(const Ref<Book>& book) {
    if (const Ref<BookStandSlot> slot = GetBookSlot(book))
        slot->RemoveBook();
}

// The books removed are the player's: this starts the action that puts them on the stand, and
// StopPlayerRemoveBooks ends it.
void BookStand::AttemptPlayerRemoveBooks() {
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->AttemptAddBooksAction(this);
}

void BookStand::StopPlayerRemoveBooks() {
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->StopAddBooksAction(this);
}

void BookStand::PlayBounce() {
    IfPresent::SetTrigger(currentAnimator, "Bounce");
}

void BookStand::Selected() {
    Pulse(selectionHighlight, true);
}

void BookStand::Unselected() {
    Pulse(selectionHighlight, false);
}

void BookStand::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void BookStand::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

void BookStand::OnOverlapBegin(Ref<Collider> other) {
    if (IsPlayerCharacter(other))
        AttemptPlayerRemoveBooks();
}

void BookStand::OnOverlapEnd(Ref<Collider> other) {
    if (IsPlayerCharacter(other))
        StopPlayerRemoveBooks();
}

}
