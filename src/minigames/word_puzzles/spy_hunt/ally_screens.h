#pragma once

#include "minigames/word_puzzles/spy_hunt/hunt_records.h"

namespace Engine {
class Renderer;
class Sprite;
class Text;
class Texture;
}

namespace KarvexHunt {

/// The pictures of the medals that an agent can be granted.
class MedalImageManager final : public Behaviour {
public:
    static Ref<MedalImageManager> Instance() { return s_Instance; }
    const std::vector<Ref<Sprite>>& Sprites() const { return m_Sprites; }

private:
    void OnCreate() override { s_Instance = this; }

    static inline Ref<MedalImageManager> s_Instance;
    std::vector<Ref<Sprite>> m_Sprites;

    LUM_TYPE(MedalImageManager)
};

/// A screen of ally cards: those an agent can use, and those they can send on.
class BackupsScreenManager final : public Behaviour {
public:
    static inline Ref<BackupsScreenManager> m_Manager;

    /// One new card for each ally, not yet placed or filled in.
    std::vector<Ref<SceneObject>> LoadBackupCardsFromScript(const std::vector<Backup>& backups);
    std::vector<Ref<SceneObject>> CreateRandomBackupCards(int count);
    void UpdateScrollList() {}
    void CloseBackups() { GetObject()->SetActive(false); }

private:
    void OnEnable() override { m_Manager = this; }
    std::vector<Ref<SceneObject>> MakeCards(int count);

    Ref<Template> backupCardTemplate;
    std::vector<Ref<SceneObject>> usableBackupCards;
    std::vector<Ref<SceneObject>> sendableBackupCards;

    LUM_TYPE(BackupsScreenManager)
};

/// One agent in a list of friends, with their card picture once it has arrived.
class FriendListObject final : public Behaviour {
public:
    std::optional<Ally> m_AllyDetails;

    /// Shows the entry as chosen; gives the ally's id.
    int SetActive();
    void SetInactive();
    void SetImage(Ref<Texture> texture);

private:
    void OnStart() override;

    Ref<Text> m_AllyName;
    Ref<Renderer> m_FriendImageRenderer;
    Ref<SceneObject> m_Underlay;

    LUM_TYPE(FriendListObject)
};

}
