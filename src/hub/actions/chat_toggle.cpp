#include "engine/ui/widgets/button.h"
#include "ui/screens/event_ui_screen.h"

namespace Hub {

/// On the chat button: opens the chat overlay under the button's screen, and lets the button show
/// and hide the chat.
class PlayChatUI_Toggle : public vyxEventUI_EnforceCanvasHierarchy {
    void OnCreate() override {
        BaseAwake();
        m_ChatUIOverlay->Open(m_screenOwnerReference.As<vyxEventUI_ScreenObject>());
        // TODO(wire): GetComponent<Button>()->OnClick.Add(the overlay's ChatUI,
        // &ChatUI::ToggleChat)
    }

    Ref<vyxEventUI_ScreenObject> m_ChatUIOverlay;

    LUM_TYPE(PlayChatUI_Toggle)
};

}

LUM_DESCRIBE(Hub::PlayChatUI_Toggle, Ui::vyxEventUI_EnforceCanvasHierarchy, Fields(m_ChatUIOverlay))
