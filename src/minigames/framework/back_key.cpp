#include "minigames/framework/back_key.h"

#include "engine/input/input.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/pointer/pointers.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/host/story/story_manager.h"
#include "ui/screens/back_key.h"
#include "ui/screens/event_ui_screen.h"

#include <span>

LUM_DESCRIBE(Dudu::FirstScreen, Engine::Behaviour, Fields(onLeave))

namespace Dudu::BackKey {

namespace {

constexpr char QuestionCanvas[] = "minigames/framework/canvas";
constexpr char QuestionTemplate[] = "minigames/framework/messages/accept";
constexpr char LeaveAnswer[] = "QUIT";
constexpr char StayAnswer[] = "CANCEL";

/// The menu or window that was opening, with nothing else to answer a press, when Escape went
/// down, and the frame in which the press is answered for it once it has opened.
Ref<SceneObject> s_KeptFor;
int s_DueInFrame = -1;

bool IsWithin(Ref<SceneObject> object, const SceneObject& root) {
    for (; object; object = object->GetParent()) {
        if (object.Get() == &root)
            return true;
    }
    return false;
}

/// Whether the point at the middle of `object` reaches it, or something inside it, before anything
/// else: a dialog, a blocker or another menu in front covers it.
bool IsInFront(const SceneObject& object) {
    const std::vector<PointerHit> hits =
        Pointers::HitTest(ScreenPoints::GetScreenRect(object.GetRect()).Center());
    return !hits.empty() && IsWithin(hits.front().object, object);
}

int SortingOrderOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->GetSortingOrder() : 0;
}

bool IsMoving(const MenuPanel& menu) {
    const Ref<MotionManager> motions = menu.GetComponent<MotionManager>();
    return motions && motions->HasMotion(menu.GetObject());
}

bool IsAnyMenuMoving() {
    return std::ranges::any_of(FindComponents<MenuPanel>(), [](const Ref<MenuPanel>& menu) {
        return menu->IsEnabled() && !menu->IsDoomed() && IsMoving(*menu);
    });
}

/// Whether it takes the player's keys and taps, as a menu that is closing no longer does: each
/// switches its input off, or at least the pointer, as it starts to go.
bool IsTakingInput(const MenuPanel& menu) {
    const Ref<CanvasGroup> group =
        menu.canvasGroup ? menu.canvasGroup : menu.GetComponent<CanvasGroup>();
    return menu.IsEnabled() && !menu.IsDoomed() && menu.isInteractionEnabled &&
           (!group || group->IsInteractable());
}

/// The motion managers with motions running, gathered once for all the windows asked about.
std::vector<Ref<MotionManager>> FindRunningMotions() {
    std::vector<Ref<MotionManager>> running = FindComponents<MotionManager>();
    std::erase_if(running,
                  [](const Ref<MotionManager>& motions) { return !motions->IsAnimating(); });
    return running;
}

/// Whether the window's own motions run, as those of a panel sliding or growing into place, which
/// a game's menu plays on its object or on one of its components, by its own motion manager or by
/// that of what shows it; `running` are the managers with motions running.
bool IsMovingWindow(const SceneObject& window, std::span<const Ref<MotionManager>> running) {
    return std::ranges::any_of(running, [&window](const Ref<MotionManager>& motions) {
        if (motions->HasMotion(Ref<const SceneObject>(&window)))
            return true;
        return std::ranges::any_of(window.ComponentsInPlace(), [&motions](const Component* part) {
            return motions->HasMotion(part);
        });
    });
}

/// The window that holds `object`, or is it, while it moves.
Ref<SceneObject> FindMovingWindow(Ref<SceneObject> object,
                                  std::span<const Ref<MotionManager>> running) {
    for (; object; object = object->GetParent()) {
        if (IsMovingWindow(*object, running))
            return object;
    }
    return nullptr;
}

/// Keeps the later of two candidates on one canvas, or the one on the canvas in front.
void KeepFront(Ref<SceneObject>& front, std::optional<int>& frontOrder,
               const Ref<SceneObject>& candidate) {
    const int order = SortingOrderOf(*candidate);
    if (!frontOrder || order >= *frontOrder) {
        front = candidate;
        frontOrder = order;
    }
}

/// The menu in front of those still opening, or still waiting to, that will take the player's
/// input once open.
Ref<SceneObject> FindOpeningMenu() {
    Ref<SceneObject> front;
    std::optional<int> frontOrder;
    for (const Ref<MenuPanel>& menu : FindComponents<MenuPanel>()) {
        if (IsTakingInput(*menu) && IsMoving(*menu))
            KeepFront(front, frontOrder, menu->GetObject());
    }
    return front;
}

/// The window in front of the game's own that are still moving in with a back, close or declining
/// button that cannot be pressed until they stand, as a map that grows into place.
Ref<SceneObject> FindOpeningWindow() {
    Ref<SceneObject> front;
    std::optional<int> frontOrder;
    const std::vector<Ref<MotionManager>> running = FindRunningMotions();
    if (running.empty())
        return nullptr;
    for (const Ref<SceneObject>& object : FindObjectsWithTag(Ui::BackKey::ButtonTag)) {
        if (!object->IsActive() || object->GetComponentInParent<Ui::vyxEventUI_ScreenCanvas>())
            continue;
        if (const Ref<SceneObject> window = FindMovingWindow(object, running))
            KeepFront(front, frontOrder, window);
    }
    return front;
}

/// Whether its button, of the engine's kind or the framework's, takes a tap now.
bool IsUsable(const SceneObject& object) {
    const Ref<Widget> widget = object.GetComponent<Widget>();
    if (!widget || !widget->IsUsable())
        return false;
    const Ref<ClickableWidget> framework = widget.As<ClickableWidget>();
    return !framework || framework->isInteractionEnabled;
}

/// As a tap at its middle would click it.
void Click(const SceneObject& object) {
    PointerEvent tap;
    tap.position = ScreenPoints::GetScreenRect(object.GetRect()).Center();
    std::vector<Ref<Component>> handlers;
    for (Component* component : object.ComponentsInPlace()) {
        if (dynamic_cast<ClickHandler*>(component) && component->IsRunning())
            handlers.emplace_back(component);
    }
    for (const Ref<Component>& handler : handlers) {
        if (handler)
            dynamic_cast<ClickHandler&>(*handler).OnPointerClick(tap);
    }
}

/// The button with the tag that a tap could press now, on the canvas in front; of two on one
/// canvas, the later one, such as a panel's over its screen's. The hub's windows answer for
/// their own buttons.
Ref<SceneObject> FindFront(std::string_view tag) {
    Ref<SceneObject> front;
    std::optional<int> frontOrder;
    for (const Ref<SceneObject>& object : FindObjectsWithTag(tag)) {
        if (!IsUsable(*object) || object->GetComponentInParent<Ui::vyxEventUI_ScreenCanvas>() ||
            !Ui::BackKey::IsTappable(*object))
            continue;
        const int order = SortingOrderOf(*object);
        if (!frontOrder || order >= *frontOrder) {
            front = object;
            frontOrder = order;
        }
    }
    return front;
}

bool IsShownFirstScreen(const SceneObject& object) {
    const Ref<MenuPanel> menu = object.GetComponent<MenuPanel>();
    return (!menu || menu->isInteractionEnabled) && IsInFront(object);
}

/// Whether `object` is `window` itself, stands on it or holds it; any object with no window given.
bool IsOf(const Ref<SceneObject>& object, const Ref<SceneObject>& window) {
    return !window || IsWithin(object, *window) || IsWithin(window, *object);
}

/// The leaving of the first screen in front, if one is shown and waits on the player; with `of`,
/// only where the first screen is that window's.
std::optional<Action<>> FindFirstScreenLeave(const Ref<SceneObject>& of = {}) {
    for (const Ref<FirstScreen>& first : FindComponents<FirstScreen>()) {
        if (first->IsEnabled() && IsOf(first->GetObject(), of) &&
            IsShownFirstScreen(*first->GetObject())) {
            if (!first->onLeave.HasListeners())
                return Action<>{};
            return Action<>{first, [first] { first->onLeave(); }};
        }
    }
    for (const Ref<TitleScreen>& title : FindComponents<TitleScreen>()) {
        if (title->IsEnabled() && IsOf(title->GetObject(), of) &&
            IsShownFirstScreen(*title->GetObject()))
            return Action<>{};
    }
    return std::nullopt;
}

/// The root canvas of the screen in front, if any.
Ref<Canvas> FindFrontCanvas() {
    for (const PointerHit& hit : Pointers::HitTest(Screen::GetSize() / 2)) {
        if (const Ref<Canvas> canvas = hit.object->GetComponentInParent<Canvas>())
            return canvas->GetRootCanvas();
    }
    return {};
}

/// The running game's own question, in its colours, where its brand gives one; otherwise the
/// framework's.
Ref<Template> FindQuestion() {
    const auto game = Minigames::MiniGameBase::Instance().As<BrandMiniGameBaseManager>();
    if (game && game->AcceptMessageTemplate)
        return game->AcceptMessageTemplate;
    return Assets::Load<Template>(QuestionTemplate);
}

void QuitRunningGame() {
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->QuitGame();
}

bool IsDueFor(const SceneObject& window) {
    return s_KeptFor.Get() == &window && s_DueInFrame == Time::FrameCount();
}

void Keep(Ref<SceneObject> window) {
    s_KeptFor = std::move(window);
    s_DueInFrame = -1;
}

/// Answers a press: the back, close or declining button in front, the first screen's question or
/// the pause button. A fresh press while a menu or window is opening is kept for it, and one while
/// a menu closes is spent. A press kept for a window is answered only by what it holds or is.
void Respond(const Ref<SceneObject>& keptFor) {
    if (IsStoryHoldingInput())
        return;
    if (!keptFor) {
        if (const Ref<SceneObject> menu = FindOpeningMenu())
            return Keep(menu);
        if (IsAnyMenuMoving())
            return;
    }
    if (const Ref<SceneObject> back = FindFront(Ui::BackKey::ButtonTag)) {
        if (IsOf(back, keptFor))
            Click(*back);
        return;
    }
    if (!keptFor) {
        if (const Ref<SceneObject> window = FindOpeningWindow())
            return Keep(window);
    }
    if (const std::optional<Action<>> leave = FindFirstScreenLeave(keptFor)) {
        AskToLeave(*leave);
        return;
    }
    if (keptFor)
        return;
    if (const Ref<SceneObject> pause = FindFront(PauseButtonTag))
        Click(*pause);
}

/// Whether the window that a press was kept for may still be answered: it stands, and as a menu it
/// still takes input, where a closing one has switched it off.
bool IsKeptForStanding(const SceneObject& window) {
    if (!window.IsActive() || window.IsDoomed())
        return false;
    const Ref<MenuPanel> menu = window.GetComponent<MenuPanel>();
    return !menu || IsTakingInput(*menu);
}

/// The press kept for a window: dropped once the window closes or goes, or once another press
/// comes; once the window has opened, due in the next frame, in which a menu may claim it as a
/// fresh press, and otherwise answered by what the window holds where nothing has come in front
/// of that.
void AnswerKept() {
    if (!s_KeptFor)
        return;
    if (Input::WasPressed(Key::Escape) || !IsKeptForStanding(*s_KeptFor)) {
        s_KeptFor = nullptr;
        return;
    }
    if (s_DueInFrame == Time::FrameCount())
        Respond(std::exchange(s_KeptFor, nullptr));
    else if (s_DueInFrame < 0 && !IsMovingWindow(*s_KeptFor, FindRunningMotions()))
        s_DueInFrame = Time::FrameCount() + 1;
}

}

bool IsStoryHoldingInput() {
    using Decisions::Story::StoryManager;
    return std::ranges::any_of(FindComponents<StoryManager>(), [](const Ref<StoryManager>& story) {
        return story->HoldsInput() || story->StandsInFront();
    });
}

bool WasPauseKeyPressed() {
    return Input::WasPressed(Key::P) && !IsStoryHoldingInput();
}

bool Claim(const MenuPanel& menu) {
    return Claim(*menu.GetObject());
}

bool Claim(const SceneObject& window) {
    const bool isKept = IsDueFor(window);
    if (!isKept && !Ui::BackKey::IsKeyFree())
        return false;
    const auto spend = [isKept] {
        if (isKept)
            s_KeptFor = nullptr;
        Ui::BackKey::TakeKey();
    };
    if (IsStoryHoldingInput()) {
        spend();
        return false;
    }
    if (!IsInFront(window))
        return false;
    spend();
    return true;
}

void Answer() {
    if (!Minigames::MiniGameBase::Instance()) {
        s_KeptFor = nullptr;
        return;
    }
    AnswerKept();
    if (!Ui::BackKey::IsKeyFree())
        return;
    Ui::BackKey::TakeKey();
    Respond({});
}

Ref<AcceptMessage> AskToLeave(Action<> leave) {
    // The question a result screen's quit puts, so that both look, read and answer alike. It
    // stands on a canvas of the framework's own over the screen in front, as the game's own canvas
    // may be laid out at another scale, and the canvas goes with it.
    const Ref<SceneObject> canvas = Instantiate(Assets::Load<Template>(QuestionCanvas));
    if (const Ref<Canvas> front = FindFrontCanvas()) {
        Scenes::MoveTo(canvas, front->GetObject()->GetScene());
        canvas->GetComponent<Canvas>()->SetSortingOrder(front->GetSortingOrder() + 1);
    }
    const auto question = Instantiate<AcceptMessage>(FindQuestion(), canvas);
    question->SetLabelText(GlobalSharedStrings::LEAVE_GAME_ACCEPT_MESSAGE);
    question->SetAcceptButtonText(LeaveAnswer);
    question->SetCancelButtonText(StayAnswer);
    question->onOk = leave ? std::move(leave) : Action<>(QuitRunningGame);
    question->onClose = {canvas, [canvas] { Destroy(canvas); }};
    // A game may stop its clock under the screen it asks on.
    question->useUnscaledTime = true;
    question->AnimateIn();
    return question;
}

}

// After the late hooks, in which the hub's windows answer for theirs.
LUM_FRAME_STEP(Cameras, &Dudu::BackKey::Answer)
