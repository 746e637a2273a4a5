#pragma once

// One namespace for each floor of the house. Each sees the names of floors 0 to 4 below it without
// a prefix; the neighbours on floor 5 name each other in full (`Avatar::`, `World::`, `Hub::`).

namespace Engine {}

namespace Core {
using namespace Engine;
}

namespace Ui {
using namespace Core;
}

namespace Backend {
using namespace Ui;
}

namespace Network {
using namespace Backend;
}

/// Floors 0 to 4 together, for the minigames, the programs and the tests.
namespace Lumtree {
using namespace Network;
}

namespace World {
using namespace Lumtree;
}

namespace Avatar {
using namespace Lumtree;
}

namespace Hub {
using namespace Lumtree;
}

/// Minigame hosting and the story engine.
namespace Minigames {
using namespace Lumtree;
}

/// The minigame framework and the games that are built on it.
namespace Dudu {
using namespace Lumtree;
}
