#pragma once

#include "avatar/parts/avatar_piece.h"
#include "engine/engine.h"

namespace Engine {
class Mesh;
class SkinnedMeshRenderer;
class Sprite;
}

namespace Avatar {

/// Something that an avatar wears or is made of. Its asset name is its identity in saved looks and
/// among the owned items.
class AvatarComponent : public DataAsset {
public:
    AVATARPIECE GetComponentType() const { return m_componentType; }
    void SetComponentType(AVATARPIECE piece) { m_componentType = piece; }

    virtual std::string GetDebugLog() const = 0;

protected:
    /// Takes the kind of the first of `pieces` that the asset's name mentions, if there is one.
    void TakeKindFromName(std::initializer_list<AVATARPIECE> pieces);

    template <class T>
    static std::string NameOrNull(const Ref<T>& object) {
        return object ? object->GetName() : "NULL";
    }

private:
    AVATARPIECE m_componentType = AVATARPIECE::INVALID;

    LUM_TYPE(AvatarComponent)
};

/// A colour for hair, skin or eyes.
class ColorComponent : public AvatarComponent {
public:
    ColorComponent() { SetComponentType(AVATARPIECE::HAIR_COLOR); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    std::string GetDebugLog() const override;

    /// Pure white and pure black stand for a colour that was never chosen.
    static bool IsUsable(Color color) { return color != Color::White && color != Color::Black; }
    static std::string Describe(Color color);

private:
    void OnEnable() override;

    Color m_color = Color::White;

    LUM_TYPE(ColorComponent)
};

/// A part with a picture for menus, which is loaded when asked for.
class AvatarComponentWithIcon : public AvatarComponent {
public:
    using IconCallback = Action<Ref<Sprite>>;
    /// Keeps a grid of hundreds of parts from flooding the loader.
    static constexpr int MAX_SIMULTANEOUS_REQUESTS = 32;

    const std::string& GetIconAddressableID() const { return m_IconAddressableID; }
    void SetIconAddressableID(std::string address) { m_IconAddressableID = std::move(address); }

    /// Calls back once: at once when the icon is loaded, and with none when it cannot be.
    void LoadIconFromAddressables(const IconCallback& callback, bool autoUnload = true);
    /// An icon that has no address is kept.
    void UnloadIcon();

    static int GetSimultaneousRequestCount() { return m_NumSimultaneousRequests; }

protected:
    Ref<Sprite> m_Icon;

private:
    Routine LoadIconWhenSlotIsFree(bool autoUnload);
    void FinishIconLoad(const Load<Sprite>& load, bool autoUnload);
    static Routine ReportUnfinishedLoads();

    std::string m_IconAddressableID;
    bool m_IsIconLoading = false;
    std::vector<IconCallback> m_OnIconLoadedCallbacks;

    static inline std::map<std::string, std::string> m_ItemsStartedLoadingButDidntFinish;
    static inline bool m_IsDoingDebugLogCheck = false;
    static inline int m_NumSimultaneousRequests = 0;

    LUM_TYPE(AvatarComponentWithIcon)
};

/// A nose, head or hair without bones.
class MeshComponent : public AvatarComponentWithIcon {
public:
    Ref<Mesh> GetAvatarMesh() const { return m_mesh; }
    void SetMesh(Ref<SceneObject> object, Ref<Sprite> icon);
    std::string GetDebugLog() const override;

private:
    Ref<Mesh> m_mesh;

    LUM_TYPE(MeshComponent)
};

/// The skinned renderer of a part. In content it is a template, which is built when first worn.
class PartModel {
public:
    PartModel() = default;
    PartModel(Ref<SkinnedMeshRenderer> renderer) : m_Renderer(renderer) {}

    bool IsSet() const { return m_Renderer || m_Source; }
    Ref<SkinnedMeshRenderer> Get() const;
    /// The model, where it can be had with its mesh: a fitted model that cannot has said why, and
    /// the plain one is worn in its place.
    Ref<SkinnedMeshRenderer> GetWearable() const;
    void Read(const Node& node, Reader& reader);

private:
    Ref<Template> m_Source;
    Ref<SkinnedMeshRenderer> m_Renderer;
};

/// A model of a part worn on the head that covers the ears of the heads whose models are listed,
/// where the plain one would let them poke through it; over the hair styles listed, or over any
/// where none are.
struct HeadFit {
    std::vector<Ref<Mesh>> m_Heads;
    std::vector<Ref<Mesh>> m_Hairs;
    PartModel m_Model;

    /// The model of the first fit for the head and the hair that can be had, if there is one.
    static Ref<SkinnedMeshRenderer> Choose(const std::vector<HeadFit>& fits, Ref<Mesh> head,
                                           Ref<Mesh> hair);

    LUM_RECORD(HeadFit)
};

/// A nose, head or hair.
class SkinnedMeshComponent : public AvatarComponentWithIcon {
public:
    /// None for a blank part, such as no hair.
    Ref<SkinnedMeshRenderer> GetAvatarMesh() const { return m_skinnedMeshRenderer.Get(); }
    /// The plain model's mesh, of a part that may be none.
    static Ref<Mesh> ShapeOf(Ref<SkinnedMeshComponent> part);
    /// The model of a hair style to wear on the head: one that covers its ears, where they would
    /// poke through the plain one, or the plain one.
    Ref<SkinnedMeshRenderer> GetAvatarMeshOn(Ref<SkinnedMeshComponent> head) const;
    void SetMesh(Ref<SceneObject> object, Ref<Sprite> icon);
    void SetMesh(Ref<SkinnedMeshRenderer> renderer, Ref<Sprite> icon);
    std::string GetDebugLog() const override;

private:
    void OnEnable() override;

    PartModel m_skinnedMeshRenderer;
    std::vector<HeadFit> m_FitsOverHead;

    LUM_TYPE(SkinnedMeshComponent)
};

}
