/*
 * Supports the chat panel with three independent behaviours. An emoji button sends its number
 * through the local player, a popup passes the answer about chat to the options screen and stays
 * shut from then on, and a banner looks up the next special event each frame.
 */
#include "hub/hud/chat_companions.h"

#include "backend/models/player_models.h"
#include "core/save/vyx_prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/options/options_screen.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "world/player/chat_emoji_list.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"

LUM_DESCRIBE(Hub::ChatEmojiButton, Engine::Behaviour, Fields(m_Image, m_Button), Watched(m_ID),
             Methods(SendEmoji))
LUM_DESCRIBE(Hub::ChatWarningPopup, Engine::Behaviour,
             Methods(ContinueWithChat, ContinueWithoutChat))
LUM_DESCRIBE(Hub::ChatEventAnnouncement, Engine::Behaviour,
             Fields(m_EventContainer, m_EventDescription))

namespace Hub {

void ChatEmojiButton::Initialise(int a_EmojiID) {
    m_ID = a_EmojiID;
    if (const Ref<Sprite> emoji = World::ChatEmojiList::GetEmoji(m_ID))
        m_Image->SetSprite(emoji);
    else
        Destroy(GetObject());
}

void ChatEmojiButton::SendEmoji() {
    if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer())
        player->ChatEmoji(m_ID);
}

void ChatWarningPopup::OnEnable() {
    // Only the presence of the key counts, so either answer keeps the popup shut.
    if (vyxPrefs::HasKey(SAVE_KEY))
        GetObject()->SetActive(false);
}

void ChatWarningPopup::SetChatEnabled(bool a_ChatEnabled) {
    Play_Options_UIScreen::SetChatEnabled(a_ChatEnabled);
    // Stores that an answer was given, not which one: it is true after a refusal too.
    vyxPrefs::Set(SAVE_KEY, true, StorageVisiblity::Private);
    GetObject()->SetActive(false);
}

void ChatEventAnnouncement::OnFrame() {
    const Ref<WorldEventsManager> events = WorldEventsManager::Instance();
    const WorldEvent event = events ? events->GetNextSpecialEvent() : nullptr;
    const bool isOn = event && event->IsHappeningNow();
    m_EventContainer->GetObject()->SetActive(isOn);
    // While no event is on, the exchange is skipped and m_LastEvent stays. The text is thus set
    // once per event, not each frame.
    if (isOn && std::exchange(m_LastEvent, event) != event)
        m_EventDescription->SetText(event->Model->GetEventName());
}

}
