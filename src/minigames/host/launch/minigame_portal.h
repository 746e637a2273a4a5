#pragma once

#include "hub/audio/audio_manager.h"
#include "minigames/host/mini_game_type.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class Text;
}

namespace Ui {
class vyxEvent;
}

namespace World {
class HoveringIcon;
class PlayerInteractable;
enum class IslandID;
}

namespace Minigames {

/// Leaves the room and launches a game; the player will come back to where they stand now.
void LaunchFromWhereThePlayerStands(MiniGameType game, World::IslandID island,
                                    const std::string& zone);

/// An island prop that launches a game, or opens a group of games. It takes its object away while
/// there is no such game to play.
class MinigamePortal : public Behaviour {
public:
    MiniGameType GetMinigame() const { return m_Minigame; }
    Vector3 GetTriggerPoint() const { return GetObject()->TransformPoint(triggerPoint); }
    bool UsesConfirmBox() const { return useConfirmBox; }
    bool ForcesUserAcceptConfirmBox() const { return forceUserAcceptConfirmBox; }
    const std::string& GetConfirmText() const { return confirmText; }

    void StartMinigame();

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// False when there is nothing to offer.
    bool ShowOffer();
    void WalkUpToTheReturnSpot(World::PlayerInteractable& interactable) const;
    void StartLoop();
    void OnTapped();
    void OnMinigameFinished();

    MiniGameType m_Minigame{};
    /// Reported when the portal stands in a zone of the main island.
    std::string m_zone;
    Ref<vyxEvent> m_OnMinigameStartLoad;
    Vector3 triggerPoint{0, 0, 0.5f};
    bool useConfirmBox = false;
    /// The question has no "No".
    bool forceUserAcceptConfirmBox = false;
    /// When empty, it asks for the game by name.
    std::string confirmText;
    bool openMinigameGroupUI = false;
    MinigameGroupType minigameGroup{};
    Ref<vyxEvent> openMinigameGroupUIEvent;
    Ref<Hub::SoundDefinition> m_PortalSFXLoop;
    Ref<Hub::SoundDefinition> m_PortalEnterSFX;
    Ref<World::HoveringIcon> m_hoveringIcon;
    /// These two are filled from the catalogue.
    Ref<SpriteRenderer> m_Picture;
    Ref<Text> m_NameLabel;
    /// The picture's longer side in its own units, whatever the catalogue's sprite measures, so
    /// that a drawn picture stands in the portal's ring as large as an emoji does.
    float m_PictureSize = 1;

    /// The game's, or the group's, picture, which the question to play shows too.
    Ref<Sprite> m_OfferPicture;
    bool m_isLoadingMinigame = false;
    Hub::AudioManager::SoundHandle m_LoopSoundHandle;

    LUM_TYPE(MinigamePortal)
};

}
