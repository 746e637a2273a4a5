#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

/// Copies what a camera has drawn into an ordinary texture, which takes the source's size. The
/// device offers neither a copy on the graphics processor nor a read-back in the background, so all
/// three forms read the pixels back inside the call.
namespace Core::CopyTexture {

constexpr bool SupportsGPUCopy = false;
constexpr bool SupportsAsyncCopy = false;

inline void Copy(Ref<RenderTexture> a_Source, Ref<Texture> a_Dest) {
    a_Dest->SetPicture(a_Source->GetPicture());
}

inline void CopyAsync(Ref<RenderTexture> a_Source, Ref<Texture> a_Dest,
                      const Action<Ref<Texture>>& a_Callback) {
    Copy(a_Source, a_Dest);
    a_Callback(a_Dest);
}

inline void FastCopy(Ref<RenderTexture> a_Source, Ref<Texture> a_Dest) {
    Copy(a_Source, a_Dest);
}

}
