#pragma once

#include "engine/engine.h"

/// A brand game's HUD as its tests spawn it under a canvas: the component `type` over its three
/// groups (top, bottom and right), its messages layer and its contents layer. `templates` are the
/// component's template fields that a test opens, a YAML line each indented by four; the contents
/// layer starts with `contentsChildren`, a YAML list.
inline std::string BrandHudFixture(std::string_view type, std::string_view templates,
                                   std::string_view contentsChildren = "[]") {
    return fmt::format(R"(
name: Hud
rect: fill
components:
  CanvasGroup: {{}}
  {}:
{}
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
  - {{name: Top, rect: {{anchor: top, at: [0, -80], size: [600, 120]}}, components: {{CanvasGroup: {{}}}}}}
  - {{name: Bottom, rect: {{anchor: bottom, at: [0, 80], size: [600, 120]}}, components: {{CanvasGroup: {{}}}}}}
  - {{name: Right, rect: {{anchor: right, at: [-100, 0], size: [160, 300]}}, components: {{CanvasGroup: {{}}}}}}
  - {{name: Messages, rect: fill}}
  - {{name: Contents, rect: fill, children: {}}}
)",
                       type, templates, contentsChildren);
}
