#pragma once

#include "minigames/framework/brand/game_steps.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"

namespace Dudu::Vantrix {

/// A mission game's objectives: its three tiers' texts, best first, and its words on stars.
inline void ShowMissionObjectives(Ref<Template> panel, Ref<SceneObject> canvas,
                                  std::vector<std::string> labels, std::string_view info,
                                  float startDelay, Action<> onClosed) {
    const auto message = Instantiate<ObjectivesRangeMessage>(panel, canvas);
    message->SetValueLabels(labels);
    message->SetInfoText(std::string(info));
    message->onClosed = std::move(onClosed);
    message->AnimateIn(startDelay);
}

/// A mission game's options: the objectives where its level has star tiers, the instructions,
/// restart, and quitting after the game's own question.
template <class Manager>
void ShowMissionOptionsMenu(Manager* self, bool hasObjectives, float reopenDelay) {
    const auto menu = ShowBrandOptionsMenu(
        self, {.hasObjectives = hasObjectives, .hidesObjectives = true, .reopenDelay = reopenDelay},
        [self](float delay, Action<> onClosed) {
            self->ShowInstructions(delay, std::move(onClosed));
        });
    menu->onQuitPress = {
        self, [self, menu] { menu->AnimateOut({self, [self] { AskToQuitGame(self, "QUIT"); }}); }};
}

}
