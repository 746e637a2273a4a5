#pragma once

#include "core/singletons/component_singleton.h"
#include "engine/ui/widget_forward.h"
#include "floors.h"

namespace Hub {

class WorldEventObject;

/// One of the chat panel's emoji.
class ChatEmojiButton : public Behaviour {
public:
    /// Destroys the button when the list has no such emoji.
    void Initialise(int a_EmojiID);
    void SendEmoji();

private:
    Ref<Image> m_Image;
    Ref<Button> m_Button;
    int m_ID = 0;

    LUM_TYPE(ChatEmojiButton)
};

/// Asks each player once whether they want chat.
class ChatWarningPopup : public Behaviour {
public:
    static constexpr const char* SAVE_KEY = "CHAT_WARNING_POPUP_CLOSED";

    void ContinueWithChat() { SetChatEnabled(true); }
    void ContinueWithoutChat() { SetChatEnabled(false); }
    void SetChatEnabled(bool a_ChatEnabled);

private:
    void OnEnable() override;

    LUM_TYPE(ChatWarningPopup)
};

/// The chat panel's banner, which names the special event that is on.
class ChatEventAnnouncement : public ComponentSingleton<ChatEventAnnouncement> {
    void OnFrame() override;

    Ref<RectTransform> m_EventContainer;
    Ref<Text> m_EventDescription;
    std::shared_ptr<const WorldEventObject> m_LastEvent;

    LUM_TYPE(ChatEventAnnouncement)
};

}
