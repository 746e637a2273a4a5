#pragma once

#include "engine/engine.h"

namespace Dudu {

/// One thing on offer to a player, about one object near it. It rates itself every frame; only a
/// priority above 0 can make it the one that the action key runs.
class PlayerAction {
public:
    /// Out of the running.
    static constexpr float Unavailable = -100;

    virtual ~PlayerAction() = default;

    /// What the action is about; the queue keeps one action for each.
    Ref<Component> target;
    float priority = 0;
    /// It is at work and is not highlighted again meanwhile.
    bool isBusy = false;
    /// It stays in the queue after it has run, and, where the queue says so, for good.
    bool isLocked = false;

    bool IsValid() const { return priority > 0; }
    virtual void Invalidate() {}
    /// Whether it did something.
    virtual bool Execute() { return false; }
    virtual bool Cancel() { return false; }
    virtual void Selected() {}
    virtual void Unselected() {}
    virtual void Destroy() {}
};

/// An action about one area of the room, which lights up while the action is current and goes
/// dark when it is not; the action's `target` is the area. The game's own action class is `Base`.
template <class Area, std::derived_from<PlayerAction> Base>
class AreaPlayerAction : public Base {
public:
    using Base::Base;

    void Selected() override {
        if (const Ref<Area> area = this->target.template As<Area>())
            area->Selected();
    }

    void Unselected() override {
        if (const Ref<Area> area = this->target.template As<Area>())
            area->Unselected();
    }

protected:
    /// The first steps of asking `area` for what it hands out: one out of service shakes its
    /// head and is not asked; otherwise the action goes dark and busy and the area bounces.
    /// Whether the area is to be asked.
    bool StartAsking(Area& area) {
        if (area.IsInactive()) {
            area.PlayUnavailable();
            return false;
        }
        this->Unselected();
        this->isBusy = true;
        area.PlayBounce();
        return true;
    }

    /// The area has handed it over: the action is free again, and lights up if it is current.
    void Answered(bool isCurrent) {
        this->isBusy = false;
        if (isCurrent)
            this->Selected();
    }
};

/// What a locked action is kept from.
enum class LockedAction {
    /// Leaving the queue after it has run; its object can still withdraw it.
    StaysAfterRunning,
    /// Leaving the queue at all.
    StaysForGood,
};

/// The actions that the objects around a player offer, the best of which is current: it is rated
/// every frame, highlighted, and run when the player acts, at most once every `actionWaitTime`.
template <std::derived_from<PlayerAction> Action>
class PlayerActionQueue {
public:
    using ActionPtr = std::shared_ptr<Action>;
    using PlayerActionEvent = Event<ActionPtr>;

    explicit PlayerActionQueue(LockedAction locked) : m_Locked(locked) {}

    /// After an action was added or removed.
    Event<> onActionsChanged;
    PlayerActionEvent onActionAdded;
    PlayerActionEvent onActionRemoved;
    PlayerActionEvent onSetSelectedExecuteAction;
    PlayerActionEvent onRemoveSelectedExecuteAction;
    PlayerActionEvent onExecuteActionFired;
    PlayerActionEvent onActionCancel;
    ActionPtr executeAction;
    /// In the order they were offered.
    std::vector<ActionPtr> currentActions;
    /// Seconds since the last action ran; it starts high so that the first press works at once.
    float actionPassedTime = 1;
    float actionWaitTime = 0.3f;

    /// An offer repeated while the player stays replaces the earlier action of the same object.
    void AddAction(ActionPtr action) {
        RemoveAction(action->target);
        currentActions.push_back(action);
        onActionsChanged();
        onActionAdded(action);
    }

    /// The current action stays current until the next validation chooses again.
    void RemoveAction(const Ref<Component>& target) {
        std::vector<ActionPtr> matches;
        std::ranges::copy_if(currentActions, std::back_inserter(matches),
                             [&](const ActionPtr& action) { return action->target == target; });
        for (const ActionPtr& action : matches) {
            if (m_Locked == LockedAction::StaysForGood && action->isLocked)
                continue;
            Drop(action);
        }
    }

    /// A locked action stays.
    void RemoveAction(const ActionPtr& action) {
        if (action && !action->isLocked &&
            std::ranges::find(currentActions, action) != currentActions.end())
            Drop(action);
    }

    bool HasAction(const Ref<Component>& target) const {
        return std::ranges::any_of(
            currentActions, [&](const ActionPtr& action) { return action->target == target; });
    }

    /// The first action of exactly that type; there must be one.
    template <std::derived_from<Action> T>
    std::shared_ptr<T> GetAction() const {
        for (const ActionPtr& action : currentActions) {
            const Action& queued = *action;
            if (typeid(queued) == typeid(T))
                return std::static_pointer_cast<T>(action);
        }
        throw std::logic_error("The player has no such action");
    }

    /// Empties the queue and tells no one.
    void ClearActions() { currentActions.clear(); }
    bool HasExecuteAction() const { return bool(executeAction); }

    /// Rates every action and makes the best with a priority above 0 current; of equal ones the
    /// one offered first.
    void ValidateCurrentAction() {
        if (currentActions.empty()) {
            RemoveExecuteAction();
            return;
        }
        // A copy: an action may change the queue while it rates itself.
        const std::vector<ActionPtr> actions = currentActions;
        for (const ActionPtr& action : actions)
            action->Invalidate();
        std::vector<ActionPtr> candidates;
        std::ranges::copy_if(actions, std::back_inserter(candidates),
                             [](const ActionPtr& action) { return action->IsValid(); });
        std::ranges::stable_sort(candidates, std::greater{}, &PlayerAction::priority);
        if (candidates.empty())
            RemoveExecuteAction();
        else
            SetExecuteAction(candidates.front());
    }

    void SetExecuteAction(const ActionPtr& action) {
        if (action == executeAction)
            return;
        RemoveExecuteAction();
        executeAction = action;
        if (!action->isBusy)
            action->Selected();
        onSetSelectedExecuteAction(action);
    }

    void RemoveExecuteAction() {
        if (const ActionPtr old = std::exchange(executeAction, {})) {
            old->Unselected();
            onRemoveSelectedExecuteAction(old);
        }
    }

    /// Runs the current action; whether it ran. Even one that refuses uses up the wait.
    bool ExecuteCurrentAction() {
        if (actionPassedTime < actionWaitTime || !executeAction)
            return false;
        const ActionPtr action = executeAction;
        action->Execute();
        actionPassedTime = 0;
        RemoveAction(action);
        onExecuteActionFired(action);
        return true;
    }

    bool CancelCurrentAction() {
        if (!executeAction)
            return false;
        const ActionPtr action = executeAction;
        action->Cancel();
        onActionCancel(action);
        return true;
    }

private:
    void Drop(const ActionPtr& action) {
        action->Destroy();
        std::erase(currentActions, action);
        onActionsChanged();
        onActionRemoved(action);
    }

    LockedAction m_Locked;
};

}
