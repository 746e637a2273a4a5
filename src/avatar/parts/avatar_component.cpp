/*
 * Holds the content items an avatar is built from: colours, plain meshes and skinned meshes, with
 * icons that are loaded when asked for. Icon requests queue their callback, wait for one of a
 * limited number of slots and are answered together when the load ends; a timeout frees the slot
 * of a slow load. Skinned parts can also list alternative models for certain heads and hairs, and
 * `GetAvatarMeshOn` picks the one to wear, with the plain model as the fallback.
 */
#include "avatar/parts/avatar_component.h"

#include "avatar/parts/part_loading.h"
#include "core/events/static_component_events.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE(Avatar::AvatarComponent, Engine::DataAsset, Fields(m_componentType))
LUM_DESCRIBE(Avatar::ColorComponent, Avatar::AvatarComponent, Fields(m_color))
LUM_DESCRIBE(Avatar::AvatarComponentWithIcon, Avatar::AvatarComponent,
             Fields(m_Icon, m_IconAddressableID))
LUM_DESCRIBE(Avatar::MeshComponent, Avatar::AvatarComponentWithIcon, Fields(m_mesh))
LUM_DESCRIBE_RECORD(Avatar::HeadFit, Fields(m_Heads, m_Hairs, m_Model))
LUM_DESCRIBE(Avatar::SkinnedMeshComponent, Avatar::AvatarComponentWithIcon,
             Fields(m_skinnedMeshRenderer, m_FitsOverHead))

namespace Avatar {

using enum AVATARPIECE;

namespace {
constexpr float IconPatienceSeconds = 10;
}

// The first piece in the list whose name occurs in the item's name wins, so the order matters:
// with HEAD before HAIR, a name containing both becomes HEAD. SHOES is matched as "shoe" to accept
// the singular too. Without a match the kind stays as it was.
void AvatarComponent::TakeKindFromName(std::initializer_list<AVATARPIECE> pieces) {
    for (const AVATARPIECE piece : pieces) {
        if (Strings::ContainsIgnoreCase(GetName(), piece == SHOES ? "shoe" : EnumName(piece))) {
            m_componentType = piece;
            return;
        }
    }
}

std::string ColorComponent::Describe(Color color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

std::string ColorComponent::GetDebugLog() const {
    return fmt::format("[{}] color component has value [{}]", GetName(), Describe(m_color));
}

void ColorComponent::OnEnable() {
    // A kind that is not one of the colours makes no sense for this component, so it becomes
    // HAIR_COLOR; a colour kind that was already set is kept.
    if (!Strings::ContainsIgnoreCase(EnumName(GetComponentType()), "color"))
        SetComponentType(HAIR_COLOR);
}

void AvatarComponentWithIcon::LoadIconFromAddressables(const IconCallback& callback,
                                                       bool autoUnload) {
    // An icon already in memory is handed over before this method returns; otherwise the callback
    // is queued and runs later.
    if (m_Icon) {
        callback(m_Icon);
        if (autoUnload)
            UnloadIcon();
    } else if (const Ref<StaticComponentEvents> host = StaticComponentEvents::Instance()) {
        m_OnIconLoadedCallbacks.push_back(callback);
        host->StartRoutine(LoadIconWhenSlotIsFree(autoUnload));
    }
}

void AvatarComponentWithIcon::UnloadIcon() {
    // An icon without an address was set directly and could not be loaded again, so it is kept.
    if (!m_IconAddressableID.empty())
        m_Icon = nullptr;
}

Routine AvatarComponentWithIcon::LoadIconWhenSlotIsFree(bool autoUnload) {
    while (m_NumSimultaneousRequests >= MAX_SIMULTANEOUS_REQUESTS)
        co_await NextFrame();
    // Tested after the wait, as another request for this item may have started the load meanwhile.
    // This request's callback is already queued and is served by that load.
    if (m_IsIconLoading)
        co_return;

    ++m_NumSimultaneousRequests;
    // The flag is shared by the load's end and the timeout below, so the slot is given back once.
    // If a load takes 12 seconds, the timeout subtracts 1 at 10 seconds and the late finish
    // subtracts 0.
    const auto holdsSlot = std::make_shared<bool>(true);
    const auto freeSlot = [holdsSlot] {
        m_NumSimultaneousRequests -= std::exchange(*holdsSlot, false);
    };
    m_IsIconLoading = true;
    m_ItemsStartedLoadingButDidntFinish[GetName()] = m_IconAddressableID;
    const Load<Sprite> load = Assets::LoadLater<Sprite>(m_IconAddressableID);
    load.WhenDone({Forever, freeSlot});
    load.WhenDone({this, [this, load, autoUnload] { FinishIconLoad(load, autoUnload); }});

    co_await Seconds(IconPatienceSeconds);
    if (*holdsSlot) {
        Log::Error("Avatar Component Loading Icon [{} | {}] was still loading after 10 seconds, "
                   "marking as complete anyway to allow other requests to process.",
                   GetName(), m_IconAddressableID);
        freeSlot();
    }
}

// The icon is stored and the loading flag cleared before the callbacks run, so a callback that
// asks for the icon again finds the item in its finished state. Unloading comes last, after they
// have been served.
void AvatarComponentWithIcon::FinishIconLoad(const Load<Sprite>& load, bool autoUnload) {
    m_Icon = load.GetResult();
    m_IsIconLoading = false;
    // A failed load keeps its entry, so `ReportUnfinishedLoads` can list it as well.
    if (load.HasSucceeded())
        m_ItemsStartedLoadingButDidntFinish.erase(GetName());
    else
        ReportFailedLoad(load, m_IconAddressableID);

    ServeWaitingCallbacks(m_OnIconLoadedCallbacks, m_Icon, "icon");
    if (autoUnload)
        UnloadIcon();
    const Ref<StaticComponentEvents> host = StaticComponentEvents::Instance();
    // One check at a time is enough, since it goes through the entries of all items.
    if (host && !m_IsDoingDebugLogCheck)
        host->StartRoutine(ReportUnfinishedLoads());
}

Routine AvatarComponentWithIcon::ReportUnfinishedLoads() {
    m_IsDoingDebugLogCheck = true;
    co_await Seconds(IconPatienceSeconds);
    // A load that began in this very frame has had no chance yet.
    while (m_NumSimultaneousRequests > 0)
        co_await NextFrame();
    // The exchange empties the record as it is read, so an entry is reported once and later loads
    // start a new list.
    for (const auto& [name, address] : std::exchange(m_ItemsStartedLoadingButDidntFinish, {}))
        Log::Error("Avatar Component Icon [{} | {}] started loading but never finished.", name,
                   address);
    m_IsDoingDebugLogCheck = false;
}

void MeshComponent::SetMesh(Ref<SceneObject> object, Ref<Sprite> icon) {
    m_mesh = object->GetComponent<MeshRenderer>()->GetMesh();
    m_Icon = icon;
    // NOSE is the default for a name that matches none of the pieces.
    SetComponentType(NOSE);
    TakeKindFromName({HEAD, HAIR, NOSE});
}

std::string MeshComponent::GetDebugLog() const {
    return fmt::format("[{}] mesh component has value [{}]", GetName(), NameOrNull(m_mesh));
}

// A renderer set directly wins over the one on the source template; null when there is neither.
Ref<SkinnedMeshRenderer> PartModel::Get() const {
    return m_Renderer || !m_Source ? m_Renderer : m_Source->GetComponent<SkinnedMeshRenderer>();
}

// A model without a mesh counts as none, because remapping a part dereferences its mesh.
Ref<SkinnedMeshRenderer> PartModel::GetWearable() const {
    const Ref<SkinnedMeshRenderer> model = Get();
    return model && model->GetMesh() ? model : nullptr;
}

void PartModel::Read(const Node& node, Reader& reader) {
    FieldTypeOf<Ref<Template>>().Read(&m_Source, node, reader);
}

// Takes the first fit that lists the head, accepts the hair and has a wearable model; a fit
// without such a model is passed over. An empty hair list accepts any hair, even none, whereas a
// null head matches no fit.
Ref<SkinnedMeshRenderer> HeadFit::Choose(const std::vector<HeadFit>& fits, Ref<Mesh> head,
                                         Ref<Mesh> hair) {
    const auto lists = [](const std::vector<Ref<Mesh>>& shapes, const Ref<Mesh>& shape) {
        return shape && std::ranges::find(shapes, shape) != shapes.end();
    };
    for (const HeadFit& fit : fits) {
        if (!lists(fit.m_Heads, head) || !(fit.m_Hairs.empty() || lists(fit.m_Hairs, hair)))
            continue;
        if (const Ref<SkinnedMeshRenderer> model = fit.m_Model.GetWearable())
            return model;
    }
    return nullptr;
}

Ref<Mesh> SkinnedMeshComponent::ShapeOf(Ref<SkinnedMeshComponent> part) {
    const Ref<SkinnedMeshRenderer> worn = part ? part->GetAvatarMesh() : nullptr;
    return worn ? worn->GetMesh() : nullptr;
}

// The part's own plain mesh is passed as the hair shape, so a fit with a hair list applies here
// only if it lists this part's mesh.
Ref<SkinnedMeshRenderer>
SkinnedMeshComponent::GetAvatarMeshOn(Ref<SkinnedMeshComponent> head) const {
    const Ref<SkinnedMeshRenderer> plain = GetAvatarMesh();
    const Ref<SkinnedMeshRenderer> fitted =
        HeadFit::Choose(m_FitsOverHead, ShapeOf(head), plain ? plain->GetMesh() : nullptr);
    return fitted ? fitted : plain;
}

void SkinnedMeshComponent::SetMesh(Ref<SceneObject> object, Ref<Sprite> icon) {
    SetMesh(object->GetComponentInChildren<SkinnedMeshRenderer>(), icon);
}

void SkinnedMeshComponent::SetMesh(Ref<SkinnedMeshRenderer> renderer, Ref<Sprite> icon) {
    m_skinnedMeshRenderer = renderer;
    m_Icon = icon;
    // Unlike `MeshComponent`, no default is set first, so an unmatched name leaves the earlier
    // kind in place.
    TakeKindFromName({HEAD, HAIR, NOSE, TOP, BOTTOM, SHOES});
}

std::string SkinnedMeshComponent::GetDebugLog() const {
    return fmt::format("[{}] skinned mesh component has value [{}]", GetName(),
                       NameOrNull(GetAvatarMesh()));
}

void SkinnedMeshComponent::OnEnable() {
    // Items without an address, such as those made at run time, are not checked, nor are those
    // with "blank" in their name.
    const bool isAuthored = !GetAddress().empty();
    if (isAuthored && !m_skinnedMeshRenderer.IsSet() &&
        !Strings::ContainsIgnoreCase(GetName(), "blank"))
        Log::Warning("[{}] is missing its Skinned Mesh Renderer Component!", GetName());
}

}
