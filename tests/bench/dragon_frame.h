#pragma once

// The frame figure of a dragon game: its scene at play, at Low quality and 1280 x 720, against the
// empty frame.

#include "bench/frame_ratio.h"

namespace Lumtree::Bench {

/// `play` loads the game's scene and starts it, and answers whether play has begun once each
/// frame after; the figure is printed under `figure`.
inline void PrintDragonFrameRatio(const char* figure, const std::function<void()>& start,
                                  const std::function<bool()>& isPlaying) {
    constexpr int Width = 1280;
    constexpr int Height = 720;
    constexpr int FramesInRound = 60;
    constexpr int Rounds = 8;
    constexpr int MostFrames = 20'000;

    const Start run(figure, Width, Height, Rounds, FramesInRound);
    start();
    for (int frame = 0; !isPlaying(); ++frame) {
        if (frame > MostFrames)
            throw std::runtime_error(fmt::format("the game of {} never started", figure));
        FrameLoop::RunFrames(1);
    }
    run.Print(figure);
}

}
