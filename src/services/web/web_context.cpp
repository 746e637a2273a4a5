/*
 * Resolves the folders of the web services, opens what lives in them, and makes and seeds a new
 * database in a single transaction.
 */
#include "services/web/web_context.h"

#include "engine/content/content_folder.h"
#include "services/web/store/schema.h"
#include "services/web/store/seeding.h"

namespace Services {

namespace {

namespace fs = std::filesystem;

LocalServicesOptions PrepareFolders(LocalServicesOptions options) {
    if (options.seedFolder.empty())
        options.seedFolder = ContentFolder::Root() / "services";
    // True only if the folder was made just now, so an existing one keeps its permissions.
    if (fs::create_directories(options.dataFolder))
        fs::permissions(options.dataFolder, fs::perms::owner_all);
    return options;
}

}

// Members are built in the order the struct declares them, so `options` must stay first: the
// others read its resolved folders.
WebContext::WebContext(LocalServicesOptions chosenOptions, Clock& sharedClock)
    : options(PrepareFolders(std::move(chosenOptions))), clock(sharedClock),
      catalogue(options.seedFolder),
      events(EventSchedule::Read(options.seedFolder / "events.yaml")),
      tokens(options.dataFolder / "token.key", clock),
      database(options.dataFolder / DatabaseFileName), sinks(options.dataFolder) {
    // Held before seeding, so that seeded dates count back from the held time.
    if (options.heldAtSeconds) {
        clock.Hold();
        clock.SetSeconds(*options.heldAtSeconds);
    }
    // If seeding throws, the new tables go too, and the next start seeds again.
    Database::Transaction transaction(database);
    if (CreateTables(database))
        SeedCommunity(database, options.seedFolder / "community", clock.NowMs());
    transaction.Commit();
}

}
