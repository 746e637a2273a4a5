/*
 * Turns one line of text into one line of JSON by way of the running game. Answer passes the line
 * to Run, which finds the handler by the command's first word and lets it take the remaining words
 * in order. Handlers that act on the game put input into the feed or change the application, and
 * most then run frames through DeliverInput; those that look only read. A fault is thrown as an
 * exception from wherever it is found, and Answer alone turns it into a reply. Answer also adds
 * the state of the game to each reply, faulty or not.
 */
#include "app/drive/driver.h"

#include "app/drive/object_queries.h"
#include "app/drive/screen_survey.h"
#include "app/drive/watch.h"
#include "app/launch/options.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/render/picture/picture.h"
#include "engine/render/rendering.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"

namespace App {

using namespace Engine;

namespace {

// The message in TakePointer spells out 0 to 9, so the two change together.
constexpr int FingerCount = 10;
/// How far from a whole number of steps a watched wait may be, for the rounding of its seconds.
constexpr double StepsTolerance = 1e-6;

/// A finger, or else a button of the mouse.
struct Pointer {
    // When this is set, the button is ignored.
    std::optional<int> finger;
    MouseButton button = MouseButton::Primary;

    void Move(Vector2 point) const {
        finger ? InputFeed::MoveFinger(*finger, point) : InputFeed::MoveMouse(point);
    }

    // A finger's press carries its own point, but a button's does not, so the mouse is moved there
    // first. Without the move, the press would land wherever the mouse was last.
    void Press(Vector2 point) const {
        if (finger)
            return InputFeed::PressFinger(*finger, point);
        InputFeed::MoveMouse(point);
        InputFeed::PressMouse(button);
    }

    void Release() const {
        finger ? InputFeed::ReleaseFinger(*finger) : InputFeed::ReleaseMouse(button);
    }
};

/// The last word of a pointer command. Without it: finger 0 on a touch screen, else the mouse.
Pointer TakePointer(Words& words) {
    const std::string word =
        words.TakeOptional().value_or(Input::IsTouchSupported() ? "0" : "mouse");
    words.ExpectEnd();
    if (word == "mouse" || word == "right")
        return {.button = word == "right" ? MouseButton::Secondary : MouseButton::Primary};
    // A word that is no integer becomes -1 and so fails the same range check as a number outside
    // it: "thumb" and "10" give the same message.
    const int finger = Strings::TryParseInt(word).value_or(-1);
    if (finger < 0 || finger >= FingerCount)
        throw std::runtime_error(
            fmt::format("'{}' is not a finger from 0 to 9, 'mouse' or 'right'", word));
    return {finger};
}

int ParseIndex(const std::string& word) {
    const int index = Strings::TryParseInt(word).value_or(-1);
    if (index < 0)
        throw std::runtime_error(fmt::format("'{}' is not a place in a list, from 0", word));
    return index;
}

Vector2 TakePoint(Words& words) {
    const float x = words.TakeNumber("x");
    return {x, float(words.TakeNumber("y"))};
}

ValueList GetSceneNames() {
    ValueList names;
    for (const Ref<Scene>& scene : Scenes::GetLoaded())
        names.push_back(scene->GetName());
    return names;
}

}

std::string Driver::Answer(std::string_view line) {
    Reply reply{{"ok", true}};
    try {
        // Run has finished or thrown before the first key is copied, so a reply never holds half
        // of a handler's answer.
        for (const auto& [key, value] : Run(Words(line)))
            reply[key] = value;
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // These keys are written after the handler's, so they win over a key of the same name.
    reply["scene"] = Scenes::GetActive()->GetName();
    reply["scenes"] = GetSceneNames();
    reply["clock"] = m_Clock.GetSeconds();
    reply["frame"] = Time::FrameCount();
    // The scene and the clock are read above, before the shutdown, while the errors are taken
    // below, so that those logged during it still reach this last reply.
    if (Application::IsQuitRequested()) {
        Application::ShutDown();
        reply["ended"] = true;
    }
    if (ValueList errors = m_Log.TakeErrors(); !errors.empty())
        reply["errors"] = std::move(errors);
    return Json::Write(reply);
}

Driver::Reply Driver::Run(Words words) {
    // Built once, on the first command. The handlers share one signature so that they fit in one
    // table, and each receives the words with the command's name already taken.
    static const std::map<std::string, Reply (Driver::*)(Words&)> Commands = {
        {"tap", &Driver::Tap},         {"press", &Driver::Press}, {"move", &Driver::Move},
        {"release", &Driver::Release}, {"wheel", &Driver::Wheel}, {"key", &Driver::UseKey},
        {"type", &Driver::Type},       {"wait", &Driver::Wait},   {"resize", &Driver::Resize},
        {"pause", &Driver::Pause},     {"look", &Driver::Look},   {"find", &Driver::Find},
        {"project", &Driver::Project}, {"get", &Driver::Get},     {"shot", &Driver::Shot},
        {"log", &Driver::ReadLog},     {"quit", &Driver::Quit},   {"hurry", &Driver::Hurry},
        {"held", &Driver::Held}};
    const std::string name = words.Take("the command");
    const auto command = Commands.find(name);
    if (command == Commands.end())
        throw std::runtime_error(fmt::format("there is no command '{}'", name));
    return (this->*command->second)(words);
}

// At least one frame runs even when the feed is empty. Pause and Resize rely on this, as they put
// nothing into the feed themselves. The empty reply lets a handler end by returning this call.
Driver::Reply Driver::DeliverInput() {
    do
        m_Clock.RunFrame();
    while (!InputFeed::IsEmpty());
    return {};
}

Driver::Reply Driver::Tap(Words& words) {
    const Vector2 point = TakePoint(words);
    // The whole command is read before anything is pressed, so a bad finger leaves no press
    // behind.
    const Pointer pointer = TakePointer(words);
    pointer.Press(point);
    pointer.Release();
    return DeliverInput();
}

Driver::Reply Driver::Press(Words& words) {
    // Taken in a statement of its own: as an argument to Press it would be evaluated after
    // TakePointer, which would then take x for the finger.
    const Vector2 point = TakePoint(words);
    TakePointer(words).Press(point);
    return DeliverInput();
}

Driver::Reply Driver::Move(Words& words) {
    const Vector2 point = TakePoint(words);
    TakePointer(words).Move(point);
    return DeliverInput();
}

Driver::Reply Driver::Release(Words& words) {
    TakePointer(words).Release();
    return DeliverInput();
}

Driver::Reply Driver::Wheel(Words& words) {
    const float notches = words.TakeNumber("the number of notches");
    words.ExpectEnd();
    InputFeed::TurnWheel({0, notches});
    return DeliverInput();
}

Driver::Reply Driver::UseKey(Words& words) {
    const std::string name = words.Take("the key");
    const std::optional<Key> key = FindKey(name);
    const std::optional<std::string> half = words.TakeOptional();
    words.ExpectEnd();
    // Both checks come before any input, so a wrong second word does not leave the key pressed.
    if (!key)
        throw std::runtime_error(fmt::format("there is no key '{}'", name));
    if (half && half != "down" && half != "up")
        throw std::runtime_error(fmt::format("'{}' is neither 'down' nor 'up'", *half));
    // With no second word, both this test and the one below pass, as an empty optional differs
    // from either word: the key goes down and up. "down" skips the release and "up" skips the
    // press.
    if (half != "up") {
        InputFeed::PressKey(*key);
        // Frames run between the two halves, so the game sees the key held before it is let go.
        DeliverInput();
    }
    if (half != "down") {
        InputFeed::ReleaseKey(*key);
        DeliverInput();
    }
    return {};
}

Driver::Reply Driver::Type(Words& words) {
    InputFeed::Type(words.TakeRest("the text"));
    return DeliverInput();
}

Driver::Reply Driver::Wait(Words& words) {
    const double seconds = words.TakeNumber("the number of seconds");
    if (seconds < 0)
        throw std::runtime_error("time does not go back");
    if (words.IsEmpty()) {
        m_Clock.RunFor(seconds);
        return {};
    }
    if (const std::string every = words.Take("'every'"); every != "every")
        throw std::runtime_error(fmt::format("'{}' is not 'every'", every));
    const double step = words.TakeNumber("the step");
    // A step of 0 gives infinity or NaN here, which the next line rejects by the step itself. Its
    // negated test also catches a step that is NaN.
    const double steps = seconds / step;
    // For example, 0.3 s by 0.1 s comes out a hair under 3 and passes, while 1 s by 0.3 s gives
    // about 3.33 and is refused.
    if (!(step > 0) || std::abs(steps - std::round(steps)) > StepsTolerance)
        throw std::runtime_error(
            fmt::format("{} s is not a whole number of steps of {} s", seconds, step));
    std::vector<Watch> watches;
    while (!words.IsEmpty()) {
        if (const std::string until = words.Take("'until'"); until != "until")
            throw std::runtime_error(fmt::format("'{}' is not 'until'", until));
        // Each watch takes its own words and stops there, so the loop next finds another 'until'
        // or the end.
        watches.push_back(Watch::Take(words, m_ChecksSurvey));
    }
    if (watches.empty())
        throw std::runtime_error("a wait every step needs something to watch");

    // Gives the place of the first watch that holds, in the order they were written, or null when
    // none does. If the second and third both hold, it gives 1.
    const auto held = [&]() -> Value {
        const auto found = std::ranges::find_if(watches, &Watch::Holds);
        return found == watches.end() ? Value() : Value(int(found - watches.begin()));
    };
    // The watches are looked at after each step; a wait of no steps only looks. A first look
    // finds a faulty watch before any time goes by.
    const int count = int(std::lround(steps));
    int taken = 0;
    Value met = held();
    // Drops the first look when there are steps to take. With "wait 2 every 0.5" the count is 4: a
    // single watch that holds throughout gives 1 step and met 0, and one that never holds gives 4
    // steps and met null.
    if (count > 0)
        met = Value();
    // A quit asked for by the game also ends the wait, with fewer steps and perhaps nothing met.
    while (met.IsNull() && taken < count && !Application::IsQuitRequested()) {
        m_Clock.RunFor(step);
        ++taken;
        met = held();
    }
    return {{"steps", taken}, {"met", met}};
}

Driver::Reply Driver::Resize(Words& words) {
    const Vector2Int size = ParseSize(words.TakeRest("the size"));
    Screen::SetSize(size.x, size.y);
    return DeliverInput();
}

bool Driver::TakeSwitch(Words& words) {
    const std::string state = words.TakeRest("'on' or 'off'");
    if (state != "on" && state != "off")
        throw std::runtime_error(fmt::format("'{}' is neither 'on' nor 'off'", state));
    return state == "on";
}

Driver::Reply Driver::Pause(Words& words) {
    const bool paused = TakeSwitch(words);
    // Focus is the opposite of pause. Both are set before the frame runs, so the game meets them
    // together.
    Application::SetFocused(!paused);
    Application::SetPaused(paused);
    return DeliverInput();
}

Driver::Reply Driver::Hurry(Words& words) {
    // Runs no frame: the switch bears on the commands that follow.
    m_Clock.SetHurried(TakeSwitch(words));
    return {};
}

Driver::Reply Driver::Look(Words& words) {
    words.ExpectEnd();
    return SurveyScreen(m_ChecksSurvey);
}

Driver::Reply Driver::Find(Words& words) {
    const std::string name = words.Take("the object's name");
    const std::string component = words.TakeOptional().value_or("");
    words.ExpectEnd();
    return {{"objects", DescribeObjects(name, component)}};
}

Driver::Reply Driver::Project(Words& words) {
    const Vector2 across = TakePoint(words);
    const float z = words.TakeNumber("z");
    words.ExpectEnd();
    return {{"point", DescribeWorldPoint(across.WithZ(z))}};
}

Driver::Reply Driver::Get(Words& words) {
    const std::string component = words.Take("the component");
    const std::string field = words.Take("the field");
    const std::string object = words.TakeOptional().value_or("*");
    // Stays empty when no place is given. A place can only follow an object, so one among all
    // objects is written with the star, as in "get COMPONENT FIELD * 2"; without it, the 2 would
    // be read as the object's name.
    std::optional<int> index;
    if (const std::optional<std::string> place = words.TakeOptional())
        index = ParseIndex(*place);
    words.ExpectEnd();
    return {{"value", ReadField(object, component, field, index)}};
}

Driver::Reply Driver::Held(Words& words) {
    words.ExpectEnd();
    return DescribeHeld();
}

Driver::Reply Driver::Shot(Words& words) {
    // A relative path is taken from the working directory, and the reply names the full one.
    const std::filesystem::path file = std::filesystem::absolute(words.TakeRest("the file"));
    Files::WriteAtomically(file, ByteSpan(Rendering::Capture().EncodePng(true)));
    return {{"file", file.string()}};
}

Driver::Reply Driver::ReadLog(Words& words) {
    words.ExpectEnd();
    // Reading leaves the lines in place, unlike the errors, which leave the record with the reply
    // that carries them.
    return {{"lines", m_Log.GetLines()}};
}

Driver::Reply Driver::Quit(Words& words) {
    words.ExpectEnd();
    // Only asks. Answer sees the request once this handler returns, shuts the game down and marks
    // the reply as ended.
    Application::RequestQuit();
    return {};
}

}
