#pragma once

#include "floors.h"

/// The item that comes with each level, and the announcement of both. For `ExperienceManager`.
namespace Hub::LevelPrizes {

/// `level` has just been reached. A set prize is announced now; a random one waits for the store.
void Earn(int level);
/// Makes sure that the player owns the set prizes of every level up to `level`.
void GrantSpecificItems(int level);
void DrawWhenStoreIsKnown();

bool HasUnannounced();
/// The tokens, paid already, of the levels whose reward cards are still to come.
int GetUnannouncedTokens();
void AnnounceWaiting();
/// Drops all that waits, when the player changes.
void Forget();

}
