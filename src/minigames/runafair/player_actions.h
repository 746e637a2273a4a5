#pragma once

#include "minigames/framework/controls/player_action_queue.h"
#include "minigames/runafair/book.h"

// What the player can do with the action key: pick books up, order one at a counter, fill a
// stand, unload at the desk. Each action rates itself every frame from how near the player's body
// stands to its object and how squarely it faces it; the controller runs the best one.
namespace RunAFair {

class AddBooksToDropAreaActionBehaviour;
class BookDropArea;
class BookPickupArea;
class BookStand;
class CollectBooksActionBehaviour;
class LocalPlayer;
class MoveBooksToStandActionBehaviour;
class PaymentArea;
class PlayerCharacter;

/// The kinds of the player's actions, by which the tutorial tells them apart.
enum class PlayerActionType : int32_t {
    NONE = 0,
    REQUEST_BOOKS = 1,
    PROCESS_BOOK_ORDER = 2,
    PICKUP_BOOKS = 3,
    DROP_BOOKS_TO_SHELF = 4,
    DROP_BOOKS_TO_TABLE = 5
};

/// One thing on offer to the player, belonging to one object of the shop: the counter, stand,
/// desk or payment counter, or the controller itself for the pickup. Every action of the shop is
/// locked: it stays on offer after it has run.
class PlayerAction : public Dudu::PlayerAction, public std::enable_shared_from_this<PlayerAction> {
public:
    Ref<LocalPlayer> player;

    /// An action of `owner`'s about `about`.
    PlayerAction(Ref<LocalPlayer> owner, Ref<Component> about) : player(owner) {
        target = about;
        isLocked = true;
    }

    virtual PlayerActionType ActionType() const { return PlayerActionType::NONE; }

protected:
    PlayerCharacter& Character() const;
};

using PlayerActionPtr = std::shared_ptr<PlayerAction>;

/// Picks up the free books around the body and just ahead of it.
class LocalPlayerBooksPickupAction final : public PlayerAction {
public:
    static constexpr float Priority = 200;
    static constexpr float FullPriority = 50;

    std::vector<Ref<Book>> selectedBooks;
    bool isSelected = false;
    Ref<CollectBooksActionBehaviour> currentBehaviour;

    explicit LocalPlayerBooksPickupAction(Ref<LocalPlayer> owner);

    PlayerActionType ActionType() const override { return PlayerActionType::PICKUP_BOOKS; }
    void Invalidate() override;
    bool Execute() override;
    void Selected() override;
    void Unselected() override;

    /// The free books within reach, each once, in the order they were found.
    std::vector<Ref<Book>> GetBooksForSelection() const;
    void RefreshSelectedBooks();
};

/// Orders a book of the counter's brand.
class LocalPlayerRequestBookAction final
    : public Dudu::AreaPlayerAction<BookPickupArea, PlayerAction> {
public:
    Ref<BookPickupArea> pickupArea;

    LocalPlayerRequestBookAction(Ref<LocalPlayer> owner, Ref<BookPickupArea> area);

    PlayerActionType ActionType() const override { return PlayerActionType::REQUEST_BOOKS; }
    void Invalidate() override;
    bool Execute() override;

private:
    static void RequestCompleted(const std::shared_ptr<LocalPlayerRequestBookAction>& action);
};

/// Puts the carried books of the stand's brand into its free slots.
class LocalPlayerAddBooksToShelfAction final
    : public Dudu::AreaPlayerAction<BookStand, PlayerAction> {
public:
    Ref<BookStand> bookStand;
    std::vector<Ref<Book>> selectedBooks;
    Ref<MoveBooksToStandActionBehaviour> currentBehaviour;

    LocalPlayerAddBooksToShelfAction(Ref<LocalPlayer> owner, Ref<BookStand> stand);

    PlayerActionType ActionType() const override { return PlayerActionType::DROP_BOOKS_TO_SHELF; }
    void Invalidate() override;
    bool Execute() override;

    void RefreshSelectedBooks();
};

/// Unloads every carried book onto the desk at the till.
class LocalPlayerBookDropAction final : public Dudu::AreaPlayerAction<BookDropArea, PlayerAction> {
public:
    Ref<BookDropArea> bookDropArea;
    Ref<AddBooksToDropAreaActionBehaviour> currentBehaviour;

    LocalPlayerBookDropAction(Ref<LocalPlayer> owner, Ref<BookDropArea> area);

    PlayerActionType ActionType() const override { return PlayerActionType::DROP_BOOKS_TO_TABLE; }
    void Invalidate() override;
    bool Execute() override;
};

/// Serves the customer at the front of the till's queue.
class LocalPlayerProcessCustomerOrderAction final
    : public Dudu::AreaPlayerAction<PaymentArea, PlayerAction> {
public:
    Ref<PaymentArea> paymentArea;

    LocalPlayerProcessCustomerOrderAction(Ref<LocalPlayer> owner, Ref<PaymentArea> area);

    PlayerActionType ActionType() const override { return PlayerActionType::PROCESS_BOOK_ORDER; }
    void Invalidate() override;
    bool Execute() override;
};

}
