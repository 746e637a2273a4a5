/*
 * Loads the emoji list once the remote download URL is valid, then looks pictures up by place or
 * by name. The loaded list sits in one static reference shared by all the lookups; until it is
 * set, the count is 0 and each lookup fails with a logged error.
 */
#include "world/player/chat_emoji_list.h"

#include "core/addressable_asset_api.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE(World::ChatEmojiList, Engine::DataAsset, Fields(emojis))
LUM_START_UP(BeforeFirstScene, &World::ChatEmojiList::SetupAddressableData)

namespace World {

void ChatEmojiList::SetupAddressableData() {
    AddressableAssetAPI::FireOnRemoteDownloadURLValid(&LoadAddressableData);
}

void ChatEmojiList::LoadAddressableData() {
    const Load<ChatEmojiList> load = Assets::LoadLater<ChatEmojiList>(CHAT_EMOJI_LIST_PATH);
    // A failed load leaves the reference as it was, so lookups go on without a list.
    load.WhenDone({Forever, [load] {
                       if (load.GetResult())
                           s_Instance = load.GetResult();
                       else
                           Log::Error("[ChatEmojiList] Could not initialise chat emojis goals "
                                      "list: {}",
                                      load.GetError());
                   }});
}

Ref<Sprite> ChatEmojiList::GetEmoji(int id) {
    if (IsValidEmojiID(id))
        return s_Instance->emojis[id];
    Log::Error("[ChatEmojiList] Could not find emoji with ID [{}]", id);
    return {};
}

int ChatEmojiList::GetEmojiID(std::string_view name) {
    for (int id = 0; id < GetEmojiCount(); ++id) {
        // Empty slots are skipped but keep their number; of two equal names, the first wins.
        if (s_Instance->emojis[id] && s_Instance->emojis[id]->GetName() == name)
            return id;
    }
    Log::Error("[ChatEmojiList] Could not find emoji with name '{}'", name);
    return -1;
}

}
