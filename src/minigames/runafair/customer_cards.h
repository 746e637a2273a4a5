#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/runafair/book.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class Text;
}

namespace Dudu {
class MotionManager;
}

// The row of customers' cards along the HUD: who each customer is, the books it still wants,
// its time, what it says and how its order stands.
namespace RunAFair {

class CustomerPlayer;
class RunAFairCustomerDialogueMessageContainer;
class RunAFairOnWayToStorePrompt;
class RunAFairTImeBar;
class RunAFairTimeAlertPrompt;

/// The picture on a card: a question mark until the customer comes in, then its kind, on a
/// circle that pulses when time runs low.
class RunAfairCharacterProfileContainer : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> UnknownCharacterProfileTemplate;
    Ref<Graphic> backgroundShape;
    Ref<SceneObject> contentContainerTransform;
    Color defaultBackgroundColor = Color::White;
    Color alert1BackgroundColor = Color::White;
    Color alert2BackgroundColor = Color::White;
    Color doneBackgroundColor = Color::White;

    void SetUnknownCharacterProfile();
    void SetCharacterProfile(CustomerType type);
    void PlayAlertBackgroundPulse();
    void TransitionToBackgroundDone() { TransitionTo(doneBackgroundColor); }
    void TransitionToBackgroundAlert() { TransitionTo(defaultBackgroundColor); }
    void TransitionToBackgroundDefault() { TransitionTo(alert2BackgroundColor); }
    void Pause() override;
    void Resume() override;

private:
    void ShowProfile(const Ref<Template>& profile);
    void TransitionTo(Color color);
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAfairCharacterProfileContainer)
};

/// One book a customer wants; it shrinks away when the book arrives.
class RunAFairCustomerBookRequest : public Behaviour, public Dudu::IPauseable {
public:
    enum class StatusType { INCOMPLETE = 0, COMPLETED = 1 };

    BookType bookType = BookType::VORNASH;
    StatusType statusType = StatusType::INCOMPLETE;
    Ref<CanvasGroup> containerCanvasGroup;
    Ref<SceneObject> backgroundObject;

    bool IsCompleted() const { return statusType == StatusType::COMPLETED; }
    void SetCompleted() { statusType = StatusType::COMPLETED; }
    void PlayAnimateOut();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairCustomerBookRequest)
};

class RunAfairOrderStatusPrompt : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);

    LUM_TYPE(RunAfairOrderStatusPrompt)
};

/// A place in a customer's waiting bubble for one book it still lacks.
class MissingBookMessageSlot : public Behaviour {
public:
    std::vector<BookTemplateItem> BookTemplates;
    Ref<SceneObject> containerTransform;

    void SetContent(BookType bookType);

    LUM_TYPE(MissingBookMessageSlot)
};

/// One customer's card. It follows the customer's visit and never acts on it.
class RunAFairCustomerStatusInfo : public Behaviour, public Dudu::IPauseable {
public:
    enum class DisplayState { PROGRESS = 0, COMPLETED = 1, FAILED = 2 };

    static constexpr float OutsideRise = 30;

    DisplayState displayState = DisplayState::PROGRESS;
    /// How far above its place the card waits out of sight, beyond the top of the row's window:
    /// below it where a row stands at the foot of the screen.
    float outRise = 250;
    Color inActiveBackgroundColor = Color::White;
    Ref<CustomerPlayer> customer;
    Ref<RunAFairTImeBar> timeBar;
    Ref<RunAfairCharacterProfileContainer> profileContainer;
    Ref<SceneObject> requiredBooksContainerTransform;
    std::vector<Ref<RunAFairCustomerBookRequest>> bookRequests;
    Ref<RunAFairCustomerDialogueMessageContainer> dialogueMessagesContainer;
    Ref<RunAFairTimeAlertPrompt> timeAlertPrompt;
    Ref<RunAFairOnWayToStorePrompt> onWayToStorePrompt;
    Ref<RunAfairOrderStatusPrompt> failedOrderPrompt;
    Ref<RunAfairOrderStatusPrompt> completedOrderPrompt;
    Ref<Image> backgroundImage;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> progressStatusObject;
    Ref<SceneObject> completedStatusObject;
    Ref<SceneObject> failedStatusObject;
    Ref<SceneObject> highlightBackgroundObject;
    Ref<Image> highlightBackgroundImage;
    bool isTimeLow = false;
    Vector3 originPosition;

    void Startup();
    void SetDisplayState(DisplayState state);
    void SetAnimatedOut();
    void SetBackgroundTintColor(Color color);
    void TransitionBackgroundTintTo(Color color, float duration, float startDelay);
    void MovePositionTo(Vector3 position, float duration, Action<> onStart, Action<> onComplete);
    void PlayAnimateIn(Action<> onStart, Action<> onComplete);
    void PlayAnimateOut(Action<> onStart, Action<> onComplete);
    void PlayHighlight(float startDelay, float duration);
    void PlayBump();
    void SetCompleted() { SetDisplayState(DisplayState::COMPLETED); }
    void SetFailed() { SetDisplayState(DisplayState::FAILED); }
    void Pause() override;
    void Resume() override;

    void OnStoreArrivingStarted();
    void OnStoreArrivingEnded();
    void OnStoreEntering();
    void OnStoreEntered();
    void OnBookCollected(Ref<Book> book);
    void OnAllBooksCollected();
    void OnEmotionChanged();
    void OnTimeLow();
    void OnOrderCompleted();
    void OnOrderFailed();
    void OnStoreLeaving();
    void OnStoreExited() {}

private:
    void OnCreate() override;
    void OnFrame() override;
    Ref<Dudu::MotionManager> Motions();

    bool m_IsPaused = false;

    LUM_TYPE(RunAFairCustomerStatusInfo)
};

/// The row of cards, oldest first; past `customerInfoMax` a label tells how many more.
class RunAFairCustomerStatusContainer : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float LayoutDelay = 0.5f;

    Ref<Template> CustomerStatusInfoTemplate;
    Ref<SceneObject> moreInfoObject;
    Ref<Text> moreInfoTextField;
    Ref<SceneObject> containerTransform;
    int customerInfoMax = 6;
    bool isMoreShown = false;
    float itemSize = 200;
    float itemPadding = 20;
    std::vector<Ref<RunAFairCustomerStatusInfo>> itemsList;

    void ResetToStart();
    void AddCustomer(Ref<CustomerPlayer> customer);
    void RemoveCustomer(Ref<CustomerPlayer> customer);
    void ShowMoreInfo();
    void HideMoreInfo();
    void UpdateMoreInfo();
    void InvalidateLayout();
    void Pause() override;
    void Resume() override;

private:
    Vector2 PlaceOf(int index) const { return {(itemSize + itemPadding) * float(index), 0}; }
    void RefreshMoreInfo();
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairCustomerStatusContainer)
};

}
