#include "minigames/framework/back_key.h"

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

LUM_DESCRIBE(Dudu::FirstScreen, Engine::Behaviour, Fields(onLeave))

namespace Dudu::BackKey {

namespace {

constexpr char QuestionCanvas[] = "minigames/framework/canvas";
constexpr char QuestionTemplate[] = "minigames/framework/messages/accept";
constexpr char LeaveAnswer[] = "QUIT";
constexpr char StayAnswer[] = "CANCEL";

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

/// The leaving of the first screen in front, if one is shown and waits on the player.
std::optional<Action<>> FindFirstScreenLeave() {
    for (const Ref<FirstScreen>& first : FindComponents<FirstScreen>()) {
        if (first->IsEnabled() && IsShownFirstScreen(*first->GetObject())) {
            if (!first->onLeave.HasListeners())
                return Action<>{};
            return Action<>{first, [first] { first->onLeave(); }};
        }
    }
    for (const Ref<TitleScreen>& title : FindComponents<TitleScreen>()) {
        if (title->IsEnabled() && IsShownFirstScreen(*title->GetObject()))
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
    if (!Ui::BackKey::IsKeyFree())
        return false;
    if (IsStoryHoldingInput()) {
        Ui::BackKey::TakeKey();
        return false;
    }
    if (!IsInFront(window))
        return false;
    Ui::BackKey::TakeKey();
    return true;
}

void Answer() {
    if (!Ui::BackKey::IsKeyFree() || !Minigames::MiniGameBase::Instance())
        return;
    Ui::BackKey::TakeKey();
    if (IsStoryHoldingInput() || IsAnyMenuMoving())
        return;
    if (const Ref<SceneObject> back = FindFront(Ui::BackKey::ButtonTag))
        return Click(*back);
    if (const std::optional<Action<>> leave = FindFirstScreenLeave()) {
        AskToLeave(*leave);
        return;
    }
    if (const Ref<SceneObject> pause = FindFront(PauseButtonTag))
        Click(*pause);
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
