#pragma once

#include "app/drive/log_record.h"
#include "app/drive/stepped_clock.h"
#include "app/drive/words.h"

namespace App {

/// Carries out the commands of lumtree-drive, which docs/testing.md lists.
class Driver {
public:
    /// With `checksSurvey`, each look is made twice, as `SurveyScreen` checks.
    Driver(Services::LocalServices* services, LogRecord& log, bool checksSurvey)
        : m_Clock(services), m_Log(log), m_ChecksSurvey(checksSurvey) {}

    /// One line of JSON. A faulty command is answered with `"ok": false` and changes nothing.
    std::string Answer(std::string_view line);

private:
    using Reply = Engine::ValueMap;

    Reply Run(Words words);

    Reply Tap(Words& words);
    Reply Press(Words& words);
    Reply Move(Words& words);
    Reply Release(Words& words);
    Reply Wheel(Words& words);
    Reply UseKey(Words& words);
    Reply Type(Words& words);
    Reply Wait(Words& words);
    Reply Resize(Words& words);
    Reply Pause(Words& words);
    Reply Hurry(Words& words);
    Reply Look(Words& words);
    Reply Find(Words& words);
    Reply Project(Words& words);
    Reply Get(Words& words);
    Reply Held(Words& words);
    Reply Shot(Words& words);
    Reply ReadLog(Words& words);
    Reply Quit(Words& words);

    static bool TakeSwitch(Words& words);
    /// Runs frames until the game has seen all the input that was put in.
    Reply DeliverInput();

    SteppedClock m_Clock;
    LogRecord& m_Log;
    bool m_ChecksSurvey;
};

}
