#pragma once

namespace Brinkwell::FireRescue {

/// The level failed message with its pulses and write-in, as a template.
inline constexpr char FailedFixture[] = R"(
name: Failed
rect: fill
components:
  CanvasGroup: {}
  Brinkwell.FireRescue.FireRescueLevelFailedMessage:
    canvasGroup: .
    contentTransform: ./Content
    contentCanvasGroup: ./Content
    backgroundImage: ./Background
    titleTextField: ./Content/Title
    infoTextField: ./Content/Info
    backgroundColorPulse: ./Background
    infoColorPulse: ./Content/Info
    titleWriteIn: ./Content/Title
children:
  - {name: Background, rect: fill, components: {Image: {}, Dudu.ColorGraphicPulse: {}}}
  - name: Content
    rect: {size: [500, 200]}
    components: {CanvasGroup: {}}
    children:
      - {name: Title, rect: {size: [500, 80]}, components: {Text: {text: "LEVEL FAILED"}, Dudu.TextWriteIn: {}}}
      - {name: Info, rect: {size: [500, 60]}, components: {Text: {}, Dudu.ColorGraphicPulse: {}}}
)";

}
