/*
 * Colours the wardrobe's sub-tab buttons and fills in the widget for a set of clothes with its
 * item, its progress and a picture fetched by URL.
 */
#include "hub/profile/tabs/wardrobe_tab.h"

#include "core/files/image_downloader.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/profile/screen/profile_screen.h"

LUM_DESCRIBE(Hub::Play_PlayerProfile_WardrobeScreen, Engine::Behaviour,
             Fields(m_ShirtsButton, m_PantsButton, m_ShoesButton, m_WardrobeTabSelectedColor),
             Methods(OpenShirtsTab, OpenPantsTab, OpenShoesTab))
LUM_DESCRIBE(Hub::Play_PlayerProfile_Clothing_Set, Engine::Behaviour,
             Fields(m_Image, m_ProgressBar))
LUM_DESCRIBE(Hub::Play_PlayerProfile_Book, Engine::Behaviour, Fields(m_Text, m_Image))

namespace Hub {

// Compares references, so a null `chosen` turns all the buttons that are set black.
void Play_PlayerProfile_WardrobeScreen::Highlight(Ref<Image> chosen) {
    for (const Ref<Image>& button : {m_ShirtsButton, m_PantsButton, m_ShoesButton})
        if (button)
            button->SetColor(button == chosen ? m_WardrobeTabSelectedColor : Color::Black);
}

void Play_PlayerProfile_Clothing_Set::Initialize(Ref<Play_PlayerProfile_UIScreen> profile,
                                                 const Avatar::StoreItem& item) {
    PlayerProfile = profile;
    Item = item;
}

void Play_PlayerProfile_Clothing_Set::SetProgress(float progress) {
    m_Progress = progress;
    // Moves just the top anchor: 0.25 puts it a quarter of the way up the parent. The value is not
    // clamped here.
    m_ProgressBar->SetAnchorMax({1, progress});
}

void Play_PlayerProfile_Clothing_Set::LoadImage(const std::string& a_URL) {
    const auto show = [this](Ref<Texture> texture) {
        // With no texture, the picture already shown stays.
        if (texture)
            m_Image->SetSprite(Sprite::Create(texture));
    };
    ImageDownloader::FetchImage(a_URL, {this, show});
}

}
