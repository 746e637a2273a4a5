#pragma once

#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/book.h"

namespace Engine {
class Animator;
}

// Where books come from and where they go: the brand counters, the desk at the till and the
// stands.
namespace RunAFair {

/// Whether a collider belongs to the player's character, by its tag and the name it keeps from
/// its template.
bool IsPlayerCharacter(const Ref<Collider>& collider);

class BookPickupArea;

/// A step of a counter: taking orders, making a book, or cooling down.
class PickupAreaState : public Behaviour {
public:
    Ref<BookPickupArea> pickupArea;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(PickupAreaState)
};

class PickupAreaActiveState : public PickupAreaState {
public:
    void Startup() override;
    void Shutdown() override {}
    void RequestBook();

    LUM_TYPE(PickupAreaActiveState)
};

/// Opens the doors, makes a book inside, and lets it drop onto the counter as they close. The door
/// clips tell it when they are open and shut.
class PickupAreaRequestBookState : public PickupAreaState, public Dudu::IPauseable {
public:
    Action<> onComplete;
    bool isOpen = false;
    float passedTime = 0;
    Ref<Book> currentBook;

    void Startup() override;
    void Shutdown() override {}
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }
    void OnAnimEventDoorsOpened();
    void OnAnimEventDoorsClosed();

private:
    void OnFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(PickupAreaRequestBookState)
};

/// Out of service after too many orders in a row, for `cooldownWaitTime`.
class PickupAreaInActiveState : public PickupAreaState, public Dudu::IPauseable {
public:
    float passedTime = 0;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(PickupAreaInActiveState)
};

/// The sign that a counter shows while it cools down.
class BookPickupAreaInActiveSign : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;

    void Show();
    void Hide();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(BookPickupAreaInActiveSign)
};

/// A sign in the shop that faces the camera and goes when its hide clip ends.
class BookPickupAreaWaitMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;
    Vector3 anglesOffset;

    void Show();
    void Hide();
    void RemoveFromScene() { Destroy(GetObject()); }
    void OnAnimEventShown() {}
    void OnAnimEventHidden() { RemoveFromScene(); }
    void Pause() override;
    void Resume() override;

private:
    void OnLateFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(BookPickupAreaWaitMessage)
};

/// A brand's counter, where the player orders books. Each order adds pressure that dies away; an
/// order that leaves it at the limit sends the counter out of service for a while.
class BookPickupArea : public Behaviour,
                       public ISceneInteractable,
                       public Dudu::IPauseable,
                       public TriggerListener {
public:
    enum class StatusType { WAITING = 0, REQUESTING = 1, INACTIVE = 2 };

    BookType bookType = BookType::VORNASH;
    /// How long the doors stay open once the book is made, in seconds.
    float bookWaitTime = 0.05f;
    float pressureAmount = 0;
    float pressureLimit = 5;
    float pressureAccel = 1;
    /// The share of the pressure lost each second.
    float pressureDecay = 0.5f;
    float cooldownWaitTime = 4;
    /// Takes orders; a tutorial closes it between its steps.
    bool isAvailable = true;
    StatusType statusType = StatusType::WAITING;
    Ref<Animator> currentAnimator;
    Ref<Dudu::AudioPlayer> audioPlayer;
    /// Where a new book is made, behind the doors.
    Ref<SceneObject> containerTransform;
    /// Where the player stands and faces to order.
    Ref<SceneObject> interactionTarget;
    Ref<BookPickupAreaInActiveSign> inActiveSign;
    bool hasPlayer = false;
    Ref<ItemSelectionHighlight> selectionHighlight;

    bool IsRequestingBook() const { return statusType == StatusType::REQUESTING; }
    bool IsInactive() const { return statusType == StatusType::INACTIVE; }

    void RequestBook(Action<> onComplete);
    Ref<Book> AddBook();
    void PlayBounce();
    void PlayUnavailable();
    void StartPlayerBookRequest();
    void StopPlayerBookRequest();
    void PlayerEnter() { StartPlayerBookRequest(); }
    void PlayerLeave() { StopPlayerBookRequest(); }
    void BookAdded();

    template <std::derived_from<PickupAreaState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, [&](T& state) {
            state.pickupArea = this;
            if (onBeforeStartup)
                onBeforeStartup(state);
        });
    }
    Ref<PickupAreaState> GetCurrentState() const { return m_State.Get(); }

    void Selected() override;
    void Unselected() override;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    Dudu::StateSlot<PickupAreaState> m_State;
    bool m_IsPaused = false;

    LUM_TYPE(BookPickupArea)
};

/// The desk at the till, onto which the player unloads the books of an order.
class BookDropArea : public Behaviour,
                     public ISceneInteractable,
                     public Dudu::IPauseable,
                     public TriggerListener {
public:
    bool isAvailable = true;
    Ref<SceneObject> interactionTarget;
    /// Above which the books are stacked.
    Ref<SceneObject> centerTransform;
    Ref<Animator> currentAnimator;
    Ref<ItemSelectionHighlight> selectionHighlight;

    void AddBook(Ref<Book> book);
    void PlayBounce();
    void Selected() override;
    void Unselected() override;
    void Pause() override;
    void Resume() override;

private:
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    LUM_TYPE(BookDropArea)
};

/// One place on a stand for one book: free, kept for a book on its way, or filled.
class BookStandSlot : public Behaviour {
public:
    Ref<Book> book;
    bool isUsed = false;
    /// Its pose is a placed book's.
    Ref<SceneObject> containerTransform;

    void SetBook(Ref<Book> placed);
    void RemoveBook();
    bool HasBook() const { return bool(book); }
    bool IsAvailable() const { return !isUsed; }
    bool HasAvailableBook() const { return book && book->IsAvailable(); }
    Vector3 Position() const { return GetObject()->GetPosition(); }

    LUM_TYPE(BookStandSlot)
};

/// A shelf of one brand with a fixed row of slots, filled by the player and emptied by customers.
/// Every change of its books is announced.
class BookStand : public Behaviour,
                  public ISceneInteractable,
                  public Dudu::IPauseable,
                  public TriggerListener {
public:
    Event<> onBooksChanged;
    BookType bookType = BookType::VORNASH;
    Ref<Animator> currentAnimator;
    /// Its local z in the stand's space is how far in front customers stand; they face its way.
    Ref<SceneObject> pathTarget;
    /// The player faces its way to fill the stand.
    Ref<SceneObject> interactionTarget;
    Ref<SceneObject> slotsTransform;
    Ref<ItemSelectionHighlight> selectionHighlight;
    /// In the order of the scene, fixed when the stand is made.
    std::vector<Ref<BookStandSlot>> slots;

    Ref<BookStandSlot> GetNextAvailableSlot() const;
    std::vector<Ref<BookStandSlot>> GetAvailableSlots() const;
    int AvailableSlotCount() const { return int(GetAvailableSlots().size()); }
    bool HasAvailableSlot() const { return bool(GetNextAvailableSlot()); }
    bool AllSlotsUsed() const { return !HasAvailableSlot(); }
    std::vector<Ref<BookStandSlot>> AvailableBookSlots() const;
    std::vector<Ref<Book>> AvailableBooks() const;
    bool HasAvailableBooks() const { return !AvailableBookSlots().empty(); }
    bool IsWithinSlots(const Ref<Book>& book) const { return bool(GetBookSlot(book)); }
    /// None when no slot holds it.
    Ref<BookStandSlot> GetBookSlot(const Ref<Book>& book) const;
    /// The caller announces the change.
    void RemoveBook(const Ref<Book>& book);
    void AttemptPlayerRemoveBooks();
    void StopPlayerRemoveBooks();
    void PlayBounce();
    Vector3 Position() const { return GetObject()->GetPosition(); }

    void Selected() override;
    void Unselected() override;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    LUM_TYPE(BookStand)
};

}
