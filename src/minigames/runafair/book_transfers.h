#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/runafair/book.h"

namespace RunAFair {

class BookDropArea;
class BookStand;
class BookStandSlot;
class CustomerCharacter;
class PaymentArea;
class PlayerCharacter;

/// Something the player's body is doing with its hands. A new one replaces those before it,
/// unless they are locked.
class CharacterActionBehaviour : public Behaviour {
public:
    bool isLocked = false;
    Ref<PlayerCharacter> character;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;

    LUM_TYPE(CharacterActionBehaviour)
};

/// What the three book transfers share: books sent one at a time, a tenth of a second apart, each
/// on its own flight, kept from bumping into the body and its stack on the way.
class BookTransferBehaviour : public CharacterActionBehaviour, public Dudu::IPauseable {
public:
    static constexpr float SendGap = 0.1f;

    std::vector<Ref<Book>> selectedBooks;
    int selectedIndex = 0;
    float passedTime = 0;
    /// The transfer runs and takes more books.
    bool isAvailable = true;

    /// The books given that have not arrived, in order.
    std::vector<Ref<Book>> RemainingBooks() const;
    bool IsSending() const { return selectedIndex < int(selectedBooks.size()); }
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

protected:
    virtual void SendBook(Ref<Book> book) = 0;
    virtual bool HasArrived(const Ref<Book>& book) const = 0;
    void SendNext();
    /// Gives the book a kinematic body with its collider on, and keeps it from the body's and the
    /// stack's colliders; or lets those meet again.
    void Carry(const Ref<Book>& book);
    void SetIgnoringCarrier(const Ref<Book>& book, bool ignoring);
    /// Carries a book out of the body's hands: the player, or the body itself, lets it go, and
    /// the stack closes up behind it.
    void CarryOutOfHands(const Ref<Book>& book);
    /// Stops a book on its way and throws it off the carrier, with `share` of the throw's force.
    void ThrowBack(const Ref<Book>& book, float share);
    /// Calls the callback, then goes without a shut-down.
    void Complete(Action<> callback);
    void PackStack();

private:
    void OnFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(BookTransferBehaviour)
};

/// Picks books up into the carried stack; those over the carrying limit bounce off and are
/// thrown away.
class CollectBooksActionBehaviour : public BookTransferBehaviour {
public:
    Action<> onCompleted;
    std::vector<Ref<Book>> completedBooks;
    /// Whether each book gets a place in the stack.
    std::unordered_map<Ref<Book>, bool> addedBooks;
    /// Whether each book sat in a stack when it was given.
    std::unordered_map<Ref<Book>, bool> wasBookCollected;
    int completeCount = 0;

    bool IsAllBooksAdded() const { return completeCount == int(selectedBooks.size()); }
    void AddBooks(const std::vector<Ref<Book>>& books);
    void Startup() override;
    void Shutdown() override;

private:
    void Enter(const std::vector<Ref<Book>>& books);
    void SendBook(Ref<Book> book) override;
    bool HasArrived(const Ref<Book>& book) const override;
    void Arrived(Ref<Book> book);

    LUM_TYPE(CollectBooksActionBehaviour)
};

/// Puts carried books into a stand's free slots, in the stand's order.
class MoveBooksToStandActionBehaviour : public BookTransferBehaviour {
public:
    Action<> onComplete;
    Ref<BookStand> bookStand;
    std::vector<Ref<Book>> addedBooks;
    std::unordered_map<Ref<Book>, Ref<BookStandSlot>> targetSlotsUsed;
    int completeCount = 0;

    bool IsAllBooksAdded() const { return completeCount == int(selectedBooks.size()); }
    void AddBooks(const std::vector<Ref<Book>>& books);
    void Startup() override;
    void Shutdown() override;

private:
    void SendBook(Ref<Book> book) override;
    bool HasArrived(const Ref<Book>& book) const override;
    void Arrived(Ref<Book> book);

    LUM_TYPE(MoveBooksToStandActionBehaviour)
};

/// Unloads carried books onto the desk at the till, each landing on the one before.
class AddBooksToDropAreaActionBehaviour : public BookTransferBehaviour {
public:
    static constexpr float BookHeight = 0.2f;

    Action<> onCompleted;
    Ref<BookDropArea> bookDropArea;
    std::vector<Ref<Book>> completedBooks;
    int completedCount = 0;
    /// Where the next book lands, in the desk's space.
    Vector3 endPosition;

    bool IsAllBooksDropped() const { return completedCount == int(selectedBooks.size()); }
    void AddBooks(const std::vector<Ref<Book>>& books);
    void Startup() override;
    void Shutdown() override;

private:
    void SendBook(Ref<Book> book) override;
    bool HasArrived(const Ref<Book>& book) const override;
    void Arrived(Ref<Book> book);

    LUM_TYPE(AddBooksToDropAreaActionBehaviour)
};

/// Works the till while a customer's order is rung up; done at the moment the sale begins.
class ProcessCustomerOrderActionBehaviour : public CharacterActionBehaviour {
public:
    Action<> onCompleted;
    Ref<PaymentArea> paymentArea;

    void Startup() override;
    void Shutdown() override;

private:
    void OnSaleStarted();

    LUM_TYPE(ProcessCustomerOrderActionBehaviour)
};

}
