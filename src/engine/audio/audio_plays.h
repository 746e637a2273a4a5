#pragma once

namespace Engine {

/// How many plays of a clip, by any source, have begun in this process: the witness that a sound
/// was started at all, whether or not speakers are open to hear it.
int AudioPlaysBegun();

}
