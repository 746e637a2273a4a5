#pragma once

/// Signs a player who is signed in out as the game does, with their keys and file, and waits for
/// what that sends. Signing out locks the keys until the next player's have loaded, which a test
/// that does not start the game would wait for in vain, so they are opened again unless
/// `keysWereLocked`. The next test in the process thus finds nobody signed in and a new guest's
/// progress where it starts one. False when what the sign-out sent was not answered in time.
[[nodiscard]] bool SignOutAsTheGameDoes(bool keysWereLocked);
