/*
 * Turns a text with one step per line into a list and plays it against the running engine, frame
 * by frame. Parse checks the arguments up front, so Run can use a step's fields as they are.
 * AfterFrame drives: it runs the current step until one has to wait, fails or the list ends. Steps
 * look objects up by path and push input for the next frame to route, using `_phase` to remember
 * how far they got. The phase, the frame count, the last observation and the request belong to the
 * current step and are cleared when it completes. A failure is logged and followed by a dump of
 * the scene trees.
 */
#include "app/UiScript.h"

#ifdef GC_DEV_TOOLS

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/StandinControl.h"
#include "app/UiScriptLint.h"
#include "app/UiScriptLedger.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TreeDump.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLint.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/HttpRequest.h"

namespace
{

using Step = UiScript::Step;

// The result is a view into the caller's text, so it lives no longer than that text. Taking '\r'
// off as well lets files with Windows line ends parse like others.
std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The first word of `rest`, which then holds what follows it (trimmed).
// The row of a dropdown's open list that reads `text`, or null.
engine::GameObject* OpenRow(engine::GameObject* dropdown, const std::string& text)
{
    // A missing link in this chain ends in null. The choose step takes that as a list that is not
    // open yet and looks again in the next frame.
    auto* drop = dropdown != nullptr ? dropdown->GetComponent<engine::ui::Dropdown>() : nullptr;
    engine::GameObject* list = drop != nullptr ? drop->ListObject() : nullptr;
    engine::GameObject* rows = list != nullptr ? list->Find("Items") : nullptr;
    if (rows == nullptr)
        return nullptr;
    for (size_t i = 0; i < rows->ChildCount(); ++i)
    {
        engine::GameObject* row = rows->GetChild(i);
        auto* label = row->GetComponentInChildren<engine::ui::Text>();
        // The text must match exactly, and of several rows that read the same the first one wins.
        if (label != nullptr && label->VisibleText() == text)
            return row;
    }
    return nullptr;
}

// With nothing left it returns an empty word and leaves `rest` empty; Parse relies on both to
// notice missing or surplus arguments. From "wait A/B 60" it returns "wait" and leaves "A/B 60".
std::string_view Word(std::string_view& rest)
{
    rest = Trim(rest);
    const size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    return word;
}

// Accepts only a text that is a number from end to end: from_chars stops at the first character it
// cannot use, so "12x" fails on the end check. Blanks and a leading '+' are refused too, and so is
// a value too large for T.
template <class T>
bool Number(std::string_view text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A path segment: a name, exact or a prefix with a trailing '*', and with "@N" the N-th
// (from 1) of the siblings it matches; 0 is any of them.
struct Segment
{
    std::string_view name;
    size_t nth = 0;
};

Segment SegmentOf(std::string_view text)
{
    Segment segment{text};
    const size_t at = text.rfind('@');
    size_t nth = 0;
    // "Card@2" becomes the name "Card" with nth 2. If what follows the last '@' is no positive
    // number, as in "Card@0" or "a@b", the whole text stays the name and nth stays 0.
    if (at != std::string_view::npos && Number(text.substr(at + 1), nth) && nth > 0)
        segment = {text.substr(0, at), nth};
    return segment;
}

bool Matches(const std::string& name, std::string_view segment)
{
    // A lone "*" leaves an empty prefix and so matches every name.
    if (segment.ends_with('*'))
        return name.starts_with(segment.substr(0, segment.size() - 1));
    return name == segment;
}

// The objects among `candidates` that `segment` picks.
std::vector<engine::GameObject*> Picked(const std::vector<engine::GameObject*>& candidates, const Segment& segment)
{
    std::vector<engine::GameObject*> picked;
    // Counts matching siblings in their given order, inactive ones included. For "Card@2" the
    // first match raises it to 1 and is passed over, and the second reaches 2 and is taken.
    size_t seen = 0;
    for (engine::GameObject* candidate : candidates)
        if (candidate != nullptr && Matches(candidate->Name(), segment.name))
            if (++seen == segment.nth || segment.nth == 0)
                picked.push_back(candidate);
    return picked;
}

// Adds to `found` the objects under `object` (which segment `index` picked) that the rest
// of the path reaches.
void Collect(engine::GameObject& object, const std::vector<Segment>& segments, size_t index,
             std::vector<engine::GameObject*>& found)
{
    // Each level of recursion uses up one segment, so a path matches only at its exact depth:
    // "A/B" does not reach a B that lies below another child of A.
    if (index + 1 == segments.size())
    {
        found.push_back(&object);
        return;
    }
    std::vector<engine::GameObject*> children;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        children.push_back(object.GetChild(i));
    for (engine::GameObject* child : Picked(children, segments[index + 1]))
        Collect(*child, segments, index + 1, found);
}

// The point a finger taps on the object: the centre of its rectangle on screen. For an
// object of the world, as the main camera shows it: the centre of its collider's box (a unit
// on the battlefield), or, without one, its origin (a unit's shadow point at its feet).
std::optional<engine::Vector2> Centre(engine::GameObject& object)
{
    // What follows a unit is placed as a drawn frame would show it.
    engine::ui::UiSystem::UpdateLayout();
    if (const auto* rect = object.GetComponent<engine::ui::RectTransform>())
        return rect->ScreenRect().Center();
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera a world object has no place on screen. Callers fail their step at once
    // on the empty result instead of waiting.
    if (camera == nullptr)
        return std::nullopt;
    const auto* collider = object.GetComponentInChildren<engine::BoxCollider2D>();
    const engine::Vector3 world = collider != nullptr
                                      ? engine::Vector3{collider->Bounds().Center().x, collider->Bounds().Center().y, 0.0f}
                                      : object.Transform().Position();
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return engine::Vector2{screen.x, screen.y};
}

// Accepts null, so the result of Find can be passed straight in.
bool Active(engine::GameObject* object)
{
    return object != nullptr && object->ActiveInHierarchy();
}

} // namespace

// One ledger object serves all the ledger steps of a script, so it outlives the single step.
UiScript::UiScript() : _ledger(std::make_unique<UiScriptLedger>()) {}
// The moves and the destructor are defined here, where the ledger and lint types are complete,
// because a unique_ptr needs the full type to destroy what it owns.
UiScript::UiScript(UiScript&&) noexcept = default;
UiScript& UiScript::operator=(UiScript&&) noexcept = default;
UiScript::~UiScript() = default;

// Stops at the first bad line and returns nothing, with `error` naming the line, the reason and
// its text. A text of only blank lines and '#' comments gives a valid script without steps.
std::optional<UiScript> UiScript::Parse(std::string_view text, std::string& error)
{
    UiScript script;
    int lineNumber = 0;
    // A final newline adds no line: "a\n" leaves the text empty after one turn. The second
    // condition gives an empty text one turn as well, which finds no step.
    while (!text.empty() || lineNumber == 0)
    {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = Trim(line);
        if (line.empty() || line.starts_with('#'))
            continue;

        Step step;
        step.line = lineNumber;
        step.source = std::string(line);
        std::string_view rest = line;
        const std::string_view verb = Word(rest);
        // Returns nullopt, so `return bad(...)` both fills in the error and leaves Parse.
        const auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why + ": " + std::string(line);
            return std::nullopt;
        };
        // Three verbs share Kind::Drag. The parser still tells them apart by `verb`, while Run
        // only sees the result: a held drag is one with `seconds` above zero.
        static constexpr std::pair<std::string_view, Step::Kind> Verbs[] = {
            {"press", Step::Kind::Press},   {"hold", Step::Kind::Hold},     {"type", Step::Kind::Type},
            {"wait", Step::Kind::Wait},     {"expect", Step::Kind::Expect}, {"frames", Step::Kind::Frames},
            {"dump", Step::Kind::Dump},     {"shot", Step::Kind::Shot},     {"standin", Step::Kind::Standin},
            {"back", Step::Kind::Back},     {"waitoff", Step::Kind::WaitOff},
            {"pressif", Step::Kind::PressIf}, {"pace", Step::Kind::Pace},   {"clock", Step::Kind::Clock},
            {"swipe", Step::Kind::Drag},
            {"choose", Step::Kind::Choose},
            {"drag", Step::Kind::Drag},
            {"holddrag", Step::Kind::Drag},
            {"pinch", Step::Kind::Pinch},
            {"lint", Step::Kind::Lint},
            {"ledger", Step::Kind::Ledger},
        };
        const auto known = std::find_if(std::begin(Verbs), std::end(Verbs),
                                        [verb](const auto& entry) { return entry.first == verb; });
        if (known == std::end(Verbs))
            return bad("unknown step " + std::string(verb));
        step.kind = known->second;
        switch (step.kind)
        {
        case Step::Kind::Press:
        case Step::Kind::PressIf:
        case Step::Kind::Dump:
        case Step::Kind::Shot:
            // Word ends at a blank, so a path or file name with a space in it leaves something in
            // `rest` and is refused.
            step.path = std::string(Word(rest));
            if (step.path.empty() || !rest.empty())
                return bad(std::string(verb) + " takes one argument");
            break;
        case Step::Kind::Wait:
        case Step::Kind::WaitOff:
            step.path = std::string(Word(rest));
            if (step.path.empty())
                return bad(std::string(verb) + " needs a path");
            // The order of the tests matters: Word takes the cap out of `rest`, and the last test
            // then finds anything behind it. "wait A 1800" sets the cap to 1800, "wait A 1800 x"
            // is refused, and "wait A" keeps the step's default cap.
            if (!rest.empty() && (!Number(Word(rest), step.cap) || step.cap <= 0 || !rest.empty()))
                return bad(std::string(verb) + " takes a path and a positive frame cap");
            break;
        // The time to hold is turned into frames at 60 a second to get the cap: 120 seconds give
        // 7200 frames plus DefaultCap. A run with more frames per second than that uses up the
        // margin sooner.
        case Step::Kind::Hold: {
            step.path = std::string(Word(rest));
            const std::string seconds(Word(rest));
            char* endOfNumber = nullptr;
            step.seconds = std::strtod(seconds.c_str(), &endOfNumber);
            // An optional picture of the last frame before the pointer goes up: what a hold
            // opens shows only while the finger stays down.
            step.text = std::string(Word(rest));
            // The empty test is needed, since strtod accepts nothing from an empty string yet
            // leaves the end pointer on its '\0', which would pass for a good 0.
            if (step.path.empty() || seconds.empty() || *endOfNumber != '\0' || !std::isfinite(step.seconds) ||
                step.seconds < 0.0 || !rest.empty())
                return bad("hold takes a path, the seconds to hold and an optional picture file");
            // A long hold is not cut short by the default cap.
            step.cap = std::max<int64_t>(DefaultCap, static_cast<int64_t>(std::ceil(step.seconds * 60.0)) + DefaultCap);
            break;
        }
        case Step::Kind::Drag: {
            // A swipe is a sideways drag.
            const bool sideways = verb == "swipe";
            step.path = std::string(Word(rest));
            // A held drag first keeps the pointer down for some seconds (a press that arms a drag).
            if (verb == "holddrag")
            {
                const std::string hold(Word(rest));
                char* endHold = nullptr;
                step.seconds = hold.empty() ? -1.0 : std::strtod(hold.c_str(), &endHold);
                // Without a word endHold is still null, so the empty test has to come before it is
                // read. Zero is refused because Run would take such a step for a plain drag.
                if (hold.empty() || *endHold != '\0' || !std::isfinite(step.seconds) || step.seconds <= 0.0 ||
                    step.seconds > 60.0)
                    return bad("holddrag takes a path, the seconds to hold and the two pixel distances");
            }
            const std::string dx(Word(rest));
            const std::string dy = sideways ? std::string("0") : std::string(Word(rest));
            char* endX = nullptr;
            char* endY = nullptr;
            const double x = std::strtod(dx.c_str(), &endX);
            const double y = std::strtod(dy.c_str(), &endY);
            if (step.path.empty() || dx.empty() || dy.empty() || *endX != '\0' || *endY != '\0' ||
                !std::isfinite(x) || !std::isfinite(y) || !rest.empty())
                return bad(sideways ? "swipe takes a path and the pixels to move sideways"
                                    : "drag takes a path and the two pixel distances");
            // "swipe A -300" gives {-300, 0}. The offset is relative to the point where the
            // pointer goes down.
            step.offset = {static_cast<float>(x), static_cast<float>(y)};
            break;
        }
        case Step::Kind::Pinch: {
            step.path = std::string(Word(rest));
            const std::string distance(Word(rest));
            char* endApart = nullptr;
            const double apart = std::strtod(distance.c_str(), &endApart);
            // The fingers start 80 pixels apart, so they cannot come closer than that.
            if (step.path.empty() || distance.empty() || *endApart != '\0' || !std::isfinite(apart) || apart == 0.0 ||
                apart <= -PinchStartGap || apart > 4000.0 || !rest.empty())
                return bad("pinch takes a path and the pixels the fingers move apart");
            // Only x is used: it is the change of the gap between the fingers, positive to spread
            // them and negative to close them.
            step.offset = {static_cast<float>(apart), 0.0f};
            break;
        }
        case Step::Kind::Type:
        case Step::Kind::Expect:
        case Step::Kind::Choose:
            step.path = std::string(Word(rest));
            // The text is the whole remainder of the line, so blanks inside it are kept: "type A/B
            // two words" types "two words". Only expect may leave it out, and then it waits for a
            // label that shows nothing.
            step.text = std::string(rest);
            if (step.path.empty() || (step.kind != Step::Kind::Expect && step.text.empty()))
                return bad(std::string(verb) + " takes a path and a text");
            break;
        case Step::Kind::Clock:
            // Unlike in frames, a negative number passes here; it sets the clock back.
            if (!Number(Word(rest), step.count) || !rest.empty())
                return bad("clock takes a number of seconds");
            break;
        case Step::Kind::Frames:
            if (!Number(Word(rest), step.count) || step.count < 0 || !rest.empty())
                return bad("frames takes a number of frames");
            // The cap stays above the count, so a long step ends by its count and not as a
            // timeout: "frames 10000" has a cap of at least 10001.
            step.cap = std::max(DefaultCap, step.count + 1);
            break;
        case Step::Kind::Back:
        case Step::Kind::Lint:
            if (!rest.empty())
                return bad(std::string(verb) + " takes no argument");
            break;
        case Step::Kind::Pace:
            // Run compares this word with "on" alone, so the check here keeps a mistyped word from
            // counting as off.
            step.path = std::string(Word(rest));
            if ((step.path != "on" && step.path != "off") || !rest.empty())
                return bad("pace takes on or off");
            break;
        case Step::Kind::Ledger:
            step.text = std::string(rest);
            // A non-empty answer is the complaint about the line, so a malformed ledger step is
            // refused before any step has run.
            if (const std::string wrong = UiScriptLedger::Check(rest); !wrong.empty())
                return bad(wrong);
            break;
        case Step::Kind::Standin:
            step.path = std::string(Word(rest));
            step.text = rest.empty() ? std::string("{}") : std::string(rest);
            // With exceptions switched off, the parser marks bad JSON as discarded instead of
            // throwing, so it becomes an ordinary parse error. A missing body was set to "{}" just
            // before and passes.
            if (step.path.empty() || nlohmann::json::parse(step.text, nullptr, false).is_discarded())
                return bad("standin takes a control name and a JSON body");
            break;
        }
        script._steps.push_back(std::move(step));
    }
    return script;
}

std::optional<UiScript> UiScript::Load(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<UiScript> script = Parse(text.str(), error);
    if (!script)
        error = file.string() + ": " + error;
    return script;
}

bool UiScript::TakesShots() const
{
    // A hold counts too when it names a picture file.
    return std::any_of(_steps.begin(), _steps.end(), [](const Step& step) {
        return step.kind == Step::Kind::Shot || (step.kind == Step::Kind::Hold && !step.text.empty());
    });
}

void UiScript::SetOutputFolder(std::filesystem::path folder)
{
    _output = std::move(folder);
    // Passing the folder on to an existing check lets this be called before or after EnableLint,
    // which reads `_output` itself.
    if (_lint)
        _lint->SetOutput(_output, _lintRecord);
}

bool UiScript::NeedsPictures() const
{
    // EnableLint changes the answer, so ask only after it has been called.
    return _lintAll || TakesShots() ||
           std::any_of(_steps.begin(), _steps.end(), [](const Step& step) { return step.kind == Step::Kind::Lint; });
}

bool UiScript::EnableLint(const std::filesystem::path& allowList, const std::filesystem::path& recordFolder,
                          const std::string& scriptName, std::string& error)
{
    // The new check stays local until its allow-list has opened. On failure the script keeps its
    // earlier check and settings, and only `error` is written.
    auto lint = std::make_unique<UiScriptLint>();
    if (!lint->Open(allowList, scriptName, error))
        return false;
    _lintRecord = recordFolder;
    lint->SetOutput(_output, recordFolder);
    _lint = std::move(lint);
    _lintAll = true;
    return true;
}

// Returns false only when the allow-list cannot be opened. Findings are logged as warnings and
// leave the result true, because AfterFrame judges them together at the end of the script. A null
// `step` stands for the check after the last step.
bool UiScript::CheckScreen(engine::Engine& engine, const Step* step, const std::filesystem::path& picture)
{
    // A script with lint steps but no EnableLint call gets its check here, on first use, with the
    // default allow-list and no record folder. Later checks share it, so its summary covers them
    // all.
    if (!_lint)
    {
        std::string error;
        auto lint = std::make_unique<UiScriptLint>();
        if (!lint->Open(UiScriptLint::DefaultAllowList(), "script", error))
        {
            if (step != nullptr)
                Fail(*step, "the screen check's allow-list: " + error);
            return false;
        }
        lint->SetOutput(_output, {});
        _lint = std::move(lint);
    }
    const std::string label = step == nullptr ? std::string("end of script")
                                              : "line " + std::to_string(step->line) + " " + step->source;
    for (const engine::ui::LintFinding& f : _lint->Check(engine, label, picture))
        engine::Log::Warning("ui-lint: " + label + ": " + f.Describe());
    return true;
}

// Searches all loaded scenes and prefers the first active match. An inactive one is returned only
// when no match is active, which lets Run report "inactive" apart from "no such object".
engine::GameObject* UiScript::Find(engine::Engine& engine, std::string_view path)
{
    std::vector<Segment> segments;
    // Clamping the slash to the path's size makes the last segment end the loop: for "A/B" `start`
    // goes 0, 2, 4 and stops beyond size 3. Empty segments from leading, doubled or trailing
    // slashes are dropped.
    for (size_t start = 0; start <= path.size();)
    {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            segments.push_back(SegmentOf(path.substr(start, slash - start)));
        start = slash + 1;
    }
    if (segments.empty())
        return nullptr;
    std::vector<engine::GameObject*> found;
    for (engine::Scene* scene : engine.LoadedScenes())
    {
        // Roots are picked scene by scene, so an "@N" on the first segment starts counting anew in
        // each scene.
        for (engine::GameObject* root : Picked(scene->Roots(), segments[0]))
            Collect(*root, segments, 0, found);
    }
    const auto active = std::find_if(found.begin(), found.end(), Active);
    if (active != found.end())
        return *active;
    return found.empty() ? nullptr : found.front();
}

// A checked screen is looked at as a player sees it: while the network wait's input lock
// holds every tap (a reply being handled), the player waits for it to lift, and so does the
// check, for a bounded number of frames; a lock that stays is then reported by the check as
// the layer that takes the taps.
bool UiScript::WaitsForInputLock(engine::Engine& engine)
{
    // `_frames` holds the waits of the current step, which AfterFrame counts, so each step gets
    // its own allowance. The limit is tested first and saves the search once it is used up.
    if (_frames >= InputLockWaitFrames || !Active(Find(engine, "*/UIRoot/UINetLoding/InputLock")))
        return false;
    _lastSeen = "the network wait's input lock is shown";
    return true;
}

// Meant to be called once per frame. Steps that finish at once run on in the same call, so a wait
// whose object is already shown and the shot behind it see the same frame. Once the script has
// ended, further calls run no steps.
UiScript::Status UiScript::AfterFrame(engine::Engine& engine)
{
    while (_status == Status::Running)
    {
        if (_next >= _steps.size())
        {
            if (_lintAll && !_endChecked)
            {
                _endChecked = true;
                CheckScreen(engine, nullptr);
            }
            if (_lint)
                engine::Log::Info("ui-lint: " + _lint->Summary());
            // Findings beyond the allow-list turn a finished script into a failed one only if
            // `_lintFails` is set; otherwise the summary in the log is all that tells of them.
            if (_lint && _lint->Failed() && _lintFails)
            {
                _status = Status::Failed;
                _failure = "ui-script: the screen checks found what the allow-list does not keep: " + _lint->Summary();
                engine::Log::Error(_failure);
                break;
            }
            _status = Status::Done;
            break;
        }
        const Step& step = _steps[_next];
        const Progress progress = Run(engine, step);
        // Whoever returned this has already gone through Fail, which set the status and logged the
        // reason, so leaving the loop is enough.
        if (progress == Progress::Failed)
            break;
        if (progress == Progress::Waiting)
        {
            // A cap of 3 allows three waiting frames and fails on the fourth. The last observation
            // goes into the message, so it tells what the step was still waiting for.
            if (++_frames > step.cap)
                Fail(step, "not done after " + std::to_string(step.cap) + " frames" +
                               (_lastSeen.empty() ? std::string() : "; " + _lastSeen));
            break;
        }
        // The next step must start from phase 0, or it would skip its object lookup and go on in
        // the middle. `_at`, `_started` and `_dropdown` need no clearing, as the steps that read
        // them set them in phase 0.
        ++_next;
        _frames = 0;
        _phase = 0;
        _lastSeen.clear();
        _request.reset();
    }
    // Dumping after the loop covers every kind of failure in one place, and in the frame in which
    // it happened.
    if (_status == Status::Failed)
        DumpScenes(engine, Output(FailureDumpName));
    return _status;
}

// Does one frame's share of a step. The switch settles the steps that need no object. The others
// fall through to the code below, whose order matters: waitoff, the object lookup, wait and
// expect, the gestures, and last the taps and text.
UiScript::Progress UiScript::Run(engine::Engine& engine, const Step& step)
{
    using Kind = Step::Kind;
    switch (step.kind)
    {
    case Kind::Frames:
        // The count starts at 0, so "frames 2" waits at 0 and 1 and is done at 2, while "frames 0"
        // passes at once.
        return _frames >= step.count ? Progress::Done : Progress::Waiting;
    case Kind::Dump:
        DumpScenes(engine, Output(step.path));
        return Progress::Done;
    case Kind::Pace:
        _paced = step.path == "on";
        return Progress::Done;
    case Kind::Clock:
    {
        const std::chrono::seconds offset(step.count);
        // The offset is added to the system clock and not to the clock in force, so clock steps do
        // not add up: after 60 and then 30 the clock is 30 seconds ahead. It keeps running, as the
        // time is read on each call.
        engine::Time::SetUtcClock([offset] { return std::chrono::system_clock::now() + offset; });
        return Progress::Done;
    }
    case Kind::Back:
        // The key goes down in one frame and up in the next, as a finger presses it.
        if (_phase == 0)
        {
            engine::Input::PushKeyDown(engine::Key::Escape);
            _phase = 1;
            return Progress::Waiting;
        }
        engine::Input::PushKeyUp(engine::Key::Escape);
        return Progress::Done;
    case Kind::Shot:
        if (_lintAll && WaitsForInputLock(engine))
            return Progress::Waiting;
        if (!engine.SaveScreenshot(Output(step.path)))
            return Fail(step, "the frame could not be saved (a headless run without SDL cannot take pictures)");
        // The check is handed the picture's path, so the screenshot has to be saved before it.
        if (_lintAll && !CheckScreen(engine, &step, Output(step.path)))
            return Progress::Failed;
        return Progress::Done;
    case Kind::Lint:
        if (WaitsForInputLock(engine))
            return Progress::Waiting;
        return CheckScreen(engine, &step) ? Progress::Done : Progress::Failed;
    case Kind::Standin: {
        // The phase keeps the request from being posted again each frame; later frames only poll
        // it. AfterFrame drops it when the step is done.
        if (_phase == 0)
        {
            _request = StandinControl::Post(step.path, step.text);
            if (!_request)
                return Fail(step, "no stand-in server is configured");
            _phase = 1;
        }
        const platform::HttpRequest::State state = _request->Poll();
        if (state == platform::HttpRequest::State::Running)
            return Progress::Waiting;
        // Any 2xx status counts as success. Other answers fail the step at once and put the
        // response body in the message.
        if (state == platform::HttpRequest::State::Finished && _request->Status() >= 200 && _request->Status() < 300)
            return Progress::Done;
        return Fail(step, state == platform::HttpRequest::State::Finished
                              ? "answered HTTP " + std::to_string(_request->Status()) + ": " + _request->Body()
                              : "not answered: " + _request->Failure());
    }
    case Kind::Ledger: {
        std::string why;
        const UiScriptLedger::Progress progress = _ledger->Run(engine, step.text, _phase, _lastSeen, why);
        if (progress == UiScriptLedger::Progress::Failed)
            return Fail(step, why);
        return progress == UiScriptLedger::Progress::Done ? Progress::Done : Progress::Waiting;
    }
    default:
        break;
    }

    // This has to come before the object lookup below, which would wait for the very object whose
    // absence ends this step. An object that never existed also counts as gone.
    if (step.kind == Kind::WaitOff)
    {
        if (!Active(Find(engine, step.path)))
            return Progress::Done;
        _lastSeen = "the object is still shown";
        return Progress::Waiting;
    }

    // The steps on an object: it must be there and shown first; once a step's input went
    // out, the frames that route it need the object no more.
    engine::GameObject* object = _phase == 0 ? Find(engine, step.path) : nullptr;
    // Must come before the general test, which would wait for the object. It looks only once, in
    // the frame the step is reached, and passes without a tap if nothing is shown. From phase 1 on
    // `object` is null, so only code that runs in phase 0 may use it.
    if (_phase == 0 && step.kind == Kind::PressIf && !Active(object))
        return Progress::Done;
    if (_phase == 0 && !Active(object))
    {
        _lastSeen = object == nullptr ? "no such object" : "the object is inactive";
        return Progress::Waiting;
    }
    if (step.kind == Kind::Wait)
        return Progress::Done;
    // Expect stays in phase 0, so the object is looked up afresh in each frame and is known to be
    // shown here.
    if (step.kind == Kind::Expect)
    {
        // The object's own text goes first, and only then one found among its children, so a path
        // may name a button instead of the label inside it.
        auto* label = object->GetComponent<engine::ui::Text>();
        if (label == nullptr)
            label = object->GetComponentInChildren<engine::ui::Text>();
        if (label == nullptr)
        {
            _lastSeen = "the object has no label";
            return Progress::Waiting;
        }
        const std::string shown = label->VisibleText();
        // A '*' in TEXT stands for any run of characters, for labels with a changing part.
        if (shown == step.text || (step.text.find('*') != std::string::npos && engine::ui::LintGlob(step.text, shown)))
            return Progress::Done;
        _lastSeen = "it shows \"" + shown + "\"";
        return Progress::Waiting;
    }

    // A pinch: two fingers down, four moves apart, one frame still, up. The first finger also
    // drives the pointer, as a screen's first finger does.
    if (step.kind == Kind::Pinch)
    {
        // Gives both finger positions after `moves` quarter steps, each half the gap away from the
        // centre. With an offset of 120 the gap goes 80, 110, 140, 170, 200, so the fingers end
        // 100 pixels to either side.
        const auto fingers = [this, &step](int moves) {
            const float spread = (PinchStartGap + step.offset.x * 0.25f * static_cast<float>(moves)) / 2.0f;
            return std::pair{engine::Vector2{_at.x - spread, _at.y}, engine::Vector2{_at.x + spread, _at.y}};
        };
        if (_phase == 0)
        {
            const std::optional<engine::Vector2> at = Centre(*object);
            if (!at)
                return Fail(step, "the object has no rectangle to pinch");
            _at = *at;
            const auto [first, second] = fingers(0);
            engine::Input::PushTouchDown(0, first);
            engine::Input::PushPointerDown(first);
            engine::Input::PushTouchDown(1, second);
        }
        else if (_phase <= 4)
        {
            const auto [first, second] = fingers(_phase);
            engine::Input::PushTouchMove(0, first);
            engine::Input::PushPointerMove(first);
            engine::Input::PushTouchMove(1, second);
        }
        else if (_phase == 6)
        {
            const auto [first, second] = fingers(4);
            engine::Input::PushTouchUp(0, first);
            engine::Input::PushPointerUp(first);
            engine::Input::PushTouchUp(1, second);
        }
        else if (_phase > 6)
            return Progress::Done;
        // Phase 5 matches no branch above and only counts on: that is the still frame before the
        // fingers go up in phase 6. Phase 7 ends the step, a frame after the release was pushed.
        ++_phase;
        return Progress::Waiting;
    }

    // A held drag: down, the hold, four moves, one frame still, up.
    if (step.kind == Kind::Drag && step.seconds > 0.0)
    {
        // Phase 0 presses, 1 holds, 2 to 5 move, 6 rests, 7 releases and 8 is done. With an offset
        // of 200 the moves reach 50, 100, 150 and 200.
        if (_phase == 0)
        {
            const std::optional<engine::Vector2> at = Centre(*object);
            if (!at)
                return Fail(step, "the object has no rectangle to drag");
            _at = *at;
            engine::Input::PushPointerDown(_at);
            _started = engine::Time::UnscaledTime();
        }
        else if (_phase == 1)
        {
            // The tiny allowance absorbs rounding, so a hold that ends exactly on a frame does not
            // last one more. Returning here leaves the phase at 1 until the time is up.
            if (engine::Time::UnscaledTime() - _started + 1e-9 < step.seconds)
                return Progress::Waiting;
        }
        else if (_phase <= 5)
            engine::Input::PushPointerMove({_at.x + step.offset.x * 0.25f * static_cast<float>(_phase - 1),
                                            _at.y + step.offset.y * 0.25f * static_cast<float>(_phase - 1)});
        else if (_phase == 7)
            engine::Input::PushPointerUp({_at.x + step.offset.x, _at.y + step.offset.y});
        else if (_phase > 7)
            return Progress::Done;
        ++_phase;
        return Progress::Waiting;
    }
    // A drag: down, two moves, up, a phase a frame.
    if (step.kind == Kind::Drag)
    {
        // With an offset of 100 the pointer goes down at the centre, moves to 50 and then 100, and
        // is released at 100. The step ends one frame later, when the release has been routed.
        if (_phase == 0)
        {
            const std::optional<engine::Vector2> at = Centre(*object);
            if (!at)
                return Fail(step, "the object has no rectangle to drag");
            _at = *at;
            engine::Input::PushPointerDown(_at);
        }
        else if (_phase <= 2)
            engine::Input::PushPointerMove({_at.x + step.offset.x * 0.5f * static_cast<float>(_phase),
                                            _at.y + step.offset.y * 0.5f * static_cast<float>(_phase)});
        else if (_phase == 3)
            engine::Input::PushPointerUp({_at.x + step.offset.x, _at.y + step.offset.y});
        else
            return Progress::Done;
        ++_phase;
        return Progress::Waiting;
    }

    // Pointer and text input: each phase feeds the next frame, so the screen routes it as it
    // routes a finger's.
    switch (_phase)
    {
    case 0: {
        // An object of the wrong type fails the step right away instead of waiting for the cap.
        if (step.kind == Kind::Type && object->GetComponent<engine::ui::InputField>() == nullptr)
            return Fail(step, "the object is no input field");
        if (step.kind == Kind::Choose && object->GetComponent<engine::ui::Dropdown>() == nullptr)
            return Fail(step, "the object is no dropdown");
        // Later phases do not look the object up again, so the dropdown is kept for finding its
        // row.
        if (step.kind == Kind::Choose)
            _dropdown = object;
        const std::optional<engine::Vector2> at = Centre(*object);
        if (!at)
            return Fail(step, "the object has no rectangle to tap");
        // Kept so that a hold lets go at the point where it pressed, even if the object has moved
        // meanwhile.
        _at = *at;
        if (step.kind == Kind::Hold)
        {
            engine::Input::PushPointerDown(_at);
            _started = engine::Time::UnscaledTime();
        }
        else
            engine::Input::PushClick(_at);
        _phase = 1;
        return Progress::Waiting;
    }
    case 1:
        // The click was pushed a frame ago, so the next step already sees the screen after the
        // tap.
        if (step.kind == Kind::Press || step.kind == Kind::PressIf)
            return Progress::Done;
        if (step.kind == Kind::Choose)
        {
            // The list may need some frames to open, so the row is searched for again each frame
            // until the step's cap runs out.
            engine::GameObject* row = OpenRow(_dropdown.Get(), step.text);
            if (row == nullptr)
            {
                _lastSeen = "the open list has no row reading \"" + step.text + "\"";
                return Progress::Waiting;
            }
            const std::optional<engine::Vector2> at = Centre(*row);
            if (!at)
                return Fail(step, "the row has no rectangle to tap");
            engine::Input::PushClick(*at);
            // Jumps over the text and Return phases to the default case, which ends the step a
            // frame after the tap on the row.
            _phase = 4;
            return Progress::Waiting;
        }
        if (step.kind == Kind::Hold)
        {
            // Same rounding allowance as in the held drag; the phase stays at 1 while the pointer
            // is down.
            if (engine::Time::UnscaledTime() - _started + 1e-9 < step.seconds)
                return Progress::Waiting;
            if (!step.text.empty())
            {
                if (!engine.SaveScreenshot(Output(step.text)))
                    return Fail(step, "the frame could not be saved (a headless run without SDL cannot take pictures)");
                if (_lintAll && !CheckScreen(engine, &step, Output(step.text)))
                    return Progress::Failed;
            }
            engine::Input::PushPointerUp(_at);
        }
        else
            engine::Input::PushText(step.text);
        _phase = 2;
        return Progress::Waiting;
    // Only hold and type get here. A hold is finished once its release has had a frame. Type goes
    // on to press Return, down in this frame and up in the next, a frame after its text was
    // pushed.
    case 2:
        if (step.kind == Kind::Hold)
            return Progress::Done;
        engine::Input::PushKeyDown(engine::Key::Return);
        _phase = 3;
        return Progress::Waiting;
    case 3:
        engine::Input::PushKeyUp(engine::Key::Return);
        _phase = 4;
        return Progress::Waiting;
    // Type and choose end here in phase 4, each a frame after its last input.
    default:
        return Progress::Done;
    }
}

// Returns Progress::Failed, so a step can report and leave in one statement. The dump its message
// points to is written afterwards, by AfterFrame.
UiScript::Progress UiScript::Fail(const Step& step, const std::string& why)
{
    _status = Status::Failed;
    _failure = "ui-script line " + std::to_string(step.line) + " (" + step.source + "): " + why +
               "; the scene trees are in " + Output(FailureDumpName).string();
    engine::Log::Error(_failure);
    return Progress::Failed;
}

std::filesystem::path UiScript::Output(const std::string& file) const
{
    const std::filesystem::path path(file);
    // With "/tmp/run" as output folder "a.png" becomes "/tmp/run/a.png". Absolute paths stay as
    // they are, and without a folder a relative one counts from the working directory.
    return path.is_absolute() || _output.empty() ? path : _output / path;
}

void UiScript::DumpScenes(engine::Engine& engine, const std::filesystem::path& file) const
{
    // The error code only keeps create_directories from throwing. A folder that could not be made
    // shows up as a failed stream below, which gives a warning and leaves the script's status
    // alone.
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const engine::Scene* scene : engine.LoadedScenes())
        out << engine::DumpScene(*scene);
    if (!out)
        engine::Log::Warning("ui-script: the scene trees could not be written to " + file.string());
}

#endif
