#include "engine/ui/widgets/button.h"
#include "hub/chat/chat_ui.h"
#include "ui/screens/event_ui_screen.h"

namespace Hub {

/// On the chat button: opens the chat overlay under the button's screen, and lets the button show
/// and hide the chat.
class PlayChatUI_Toggle : public vyxEventUI_EnforceCanvasHierarchy {
public:
    void ToggleChat() {
        if (m_ChatUI)
            m_ChatUI->ToggleChat();
    }

private:
    void OnCreate() override {
        BaseAwake();
        m_ChatUIOverlay->Open(m_screenOwnerReference.As<vyxEventUI_ScreenObject>());
        m_ChatUI = m_ChatUIOverlay->GetAttachedScript<ChatUI>();
        if (!m_ChatUI)
            Log::Error("[PlayChatUI_Toggle] The chat overlay has no chat panel.");
    }

    Ref<vyxEventUI_ScreenObject> m_ChatUIOverlay;
    Ref<ChatUI> m_ChatUI;

    LUM_TYPE(PlayChatUI_Toggle)
};

}

LUM_DESCRIBE(Hub::PlayChatUI_Toggle, Ui::vyxEventUI_EnforceCanvasHierarchy, Fields(m_ChatUIOverlay),
             Methods(ToggleChat))
