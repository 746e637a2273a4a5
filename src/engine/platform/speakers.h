#pragma once

namespace Engine {

class SoundBoard;

/// The sound device. While it is closed, sources keep time but nothing is decoded or synthesised.
namespace Speakers {

/// False when the machine has no sound device; the game then plays silently. It closes by itself
/// when the game shuts down.
bool Open();
/// Makes sounds audible with no device, to a caller that calls `Mix` on the board itself.
SoundBoard& OpenWithoutDevice();
/// Forgets what played, so that it opens again to silence.
void Close();

/// Null while closed.
SoundBoard* GetBoard();

}

}
