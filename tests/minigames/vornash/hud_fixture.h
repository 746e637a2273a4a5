#pragma once

namespace Vornash::ZoboRacers {

/// The race's HUD with its three groups, its messages and its contents, and the templates of the
/// menus and messages that the tests open; to spawn under a canvas.
inline constexpr char HudFixture[] = R"(
name: Hud
rect: fill
components:
  CanvasGroup: {}
  Vornash.ZoboRacers.ZoboRacersHud:
    LevelSelectMenuTemplate: minigames/framework/menus/paged_levels
    ObjectivesInfoMessageTemplate: minigames/framework/messages/objectives_range_card
    LandingResultMessageTemplate: minigames/vornash/vehicle_chase/hud/landing_result
    canvasGroup: .
    topContentsTransform: ./Top
    bottomContentsTransform: ./Bottom
    rightContentsTransform: ./Right
    topContentsCanvasGroup: ./Top
    bottomContentsCanvasGroup: ./Bottom
    rightContentsCanvasGroup: ./Right
    messagesTransform: ./Messages
    contentsTransform: ./Contents
children:
  - {name: Top, rect: {anchor: top, at: [0, -80], size: [600, 120]}, components: {CanvasGroup: {}}}
  - {name: Bottom, rect: {anchor: bottom, at: [0, 80], size: [600, 120]}, components: {CanvasGroup: {}}}
  - {name: Right, rect: {anchor: right, at: [-100, 0], size: [160, 300]}, components: {CanvasGroup: {}}}
  - {name: Messages, rect: fill}
  - name: Contents
    rect: fill
    children: [{name: Old Menu}]
)";

}
