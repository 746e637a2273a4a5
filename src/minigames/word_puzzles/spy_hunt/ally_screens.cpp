/*
 * Fills the entries of an ally list and makes backup cards from a template. An entry reads its
 * ally's details once, in OnStart, so they must be set by then; it shows the alias and requests
 * the picture, which SetImage applies when it arrives. Selecting an entry shows its underlay and
 * gives the caller the ally's number.
 */
#include "minigames/word_puzzles/spy_hunt/ally_screens.h"

#include "core/files/image_downloader.h"
#include "engine/content/template.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/text/text.h"
#include "engine/web/web.h"

LUM_DESCRIBE(KarvexHunt::MedalImageManager, Engine::Behaviour, Fields(m_Sprites))
LUM_DESCRIBE(KarvexHunt::BackupsScreenManager, Engine::Behaviour,
             Fields(backupCardTemplate, usableBackupCards, sendableBackupCards),
             Methods(CloseBackups))
LUM_DESCRIBE(KarvexHunt::FriendListObject, Engine::Behaviour,
             Fields(m_AllyName, m_FriendImageRenderer, m_Underlay))

namespace KarvexHunt {
namespace {

/// The picture lies just in front of its entry.
constexpr float PictureDepth = -0.1f;

}

// The cards are handed to the caller and not recorded here.
std::vector<Ref<SceneObject>> BackupsScreenManager::MakeCards(int count) {
    std::vector<Ref<SceneObject>> cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(Instantiate(backupCardTemplate));
    return cards;
}

std::vector<Ref<SceneObject>>
BackupsScreenManager::LoadBackupCardsFromScript(const std::vector<Backup>& backups) {
    return MakeCards(int(backups.size()));
}

std::vector<Ref<SceneObject>> BackupsScreenManager::CreateRandomBackupCards(int count) {
    // A count of -2 becomes 0 and gives an empty list.
    return MakeCards(std::max(count, 0));
}

void FriendListObject::OnStart() {
    // An entry without details shows a placeholder name and requests no picture.
    if (!m_AllyDetails) {
        m_AllyName->SetText("NONAME");
        return;
    }
    m_AllyName->SetText(m_AllyDetails->m_AgentAlias);
    const std::string& address = m_AllyDetails->m_CardImage.m_XLargeImageFront;
    // Only pictures on the web are fetched: the address comes from another player.
    if (address.empty() || !Web::IsHttpAddress(address))
        return;
    Log::Info("Getting the image [{}] for this ally", address);
    Core::ImageDownloader::FetchImage(address, {this, &FriendListObject::SetImage});
}

void FriendListObject::SetImage(Ref<Texture> texture) {
    // Without a texture the entry keeps the look and depth it had.
    if (!texture)
        return;
    Log::Info("Got image for ally!");
    const Ref<SceneObject> picture = m_FriendImageRenderer->GetObject();
    const Vector3 place = picture->GetLocalPosition();
    // Only the depth changes; x and y stay as they were laid out.
    picture->SetLocalPosition({place.x, place.y, PictureDepth});
    for (const Ref<Material>& material : m_FriendImageRenderer->GetMaterials())
        material->SetTexture(texture);
}

int FriendListObject::SetActive() {
    m_Underlay->SetActive(true);
    // Remains -1 when there are no details, or when the text does not begin with a number that
    // fits an int. "42" gives 42, "42x" also gives 42, and "x42" gives -1.
    int id = -1;
    if (m_AllyDetails) {
        const std::string& text = m_AllyDetails->m_ID;
        std::from_chars(text.data(), text.data() + text.size(), id);
    }
    return id;
}

void FriendListObject::SetInactive() {
    m_Underlay->SetActive(false);
}

}
