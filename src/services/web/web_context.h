#pragma once

#include "services/clock.h"
#include "services/event_schedule.h"
#include "services/local_services.h"
#include "services/web/accounts/session_tokens.h"
#include "services/web/catalogue/catalogue.h"
#include "services/web/sinks.h"
#include "services/web/store/database.h"

namespace Services {

class RealtimeServices;

/// All that the endpoints work on. Making it opens the data folder, and seeds a new one.
struct WebContext {
    WebContext(LocalServicesOptions chosenOptions, Clock& sharedClock);

    const LocalServicesOptions options;
    Clock& clock;
    const Catalogue catalogue;
    const EventSchedule events;
    const SessionTokens tokens;
    Database database;
    Sinks sinks;
    /// Set before the first request is taken.
    RealtimeServices* realtime = nullptr;
};

}
