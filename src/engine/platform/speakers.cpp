#include "engine/platform/speakers.h"

#include "engine/audio/sound_board.h"
#include "engine/runtime/application.h"

#include <SDL.h>

namespace Engine::Speakers {

namespace {

/// 23 ms: short enough for a tap's sound to feel immediate.
constexpr int BlockFrames = 1024;

/// Never freed, since the device's thread may outlive the program's statics.
SoundBoard& Board = *new SoundBoard;
SDL_AudioDeviceID Device = 0;
bool IsOpen = false;

void FillBlock(void*, Uint8* bytes, int size) {
    Board.Mix({reinterpret_cast<Stereo*>(bytes), size_t(size) / sizeof(Stereo)});
}

}

bool Open() {
    if (Device != 0)
        return true;
    const SDL_AudioSpec wanted{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BlockFrames,
                               .callback = FillBlock};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (Device == 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return false;
    }
    IsOpen = true;
    SDL_PauseAudioDevice(Device, 0);
    Application::OnShutDown.Add(&Close);
    return true;
}

SoundBoard& OpenWithoutDevice() {
    IsOpen = true;
    return Board;
}

void Close() {
    IsOpen = false;
    if (Device != 0) {
        SDL_CloseAudioDevice(std::exchange(Device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // What played, and how loud it was, is no part of what the speakers play once opened again.
    Board.Clear();
}

SoundBoard* GetBoard() {
    return IsOpen ? &Board : nullptr;
}

}
