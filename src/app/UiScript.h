#pragma once
// Development runs driven by a screen script (--ui-script FILE).

#ifdef GC_DEV_TOOLS

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine
{
class Engine;
class GameObject;
}
namespace platform
{
class HttpRequest;
}
class UiScriptLedger;

/// Plays a script of screen steps as a person would, one step per line ('#' starts a
/// comment, blank lines are skipped):
///
///   press PATH            a tap at the centre of the object's rectangle through the engine's
///                         pointer input: raycasts, input locks and click guards apply, so a
///                         tap the screen swallows does nothing
///   pressif PATH          as press when the object is there and shown now; else nothing
///   hold PATH SECONDS [FILE]   the pointer down there for SECONDS, then up; with FILE, a
///                         PNG of the last frame before it goes up (as shot takes it), for
///                         what shows only while a finger stays down
///   swipe PATH DX         drag PATH DX 0: a sideways swipe
///   drag PATH DX DY       the pointer down at the object's centre, moved by (DX, DY) screen
///                         pixels (y up) over two frames, then up: a finger scrolling a list
///   holddrag PATH SECONDS DX DY   the pointer down there for SECONDS, then moved by (DX, DY)
///                         over four frames and held one more before it goes up: a press that
///                         arms a drag
///   pinch PATH DISTANCE   two fingers down at the object's centre, 80 pixels apart side by
///                         side, moved apart by DISTANCE screen pixels (together when it is
///                         negative) over four frames and held one more before they go up:
///                         a two-finger zoom
///   type PATH TEXT        a tap on the input field at PATH (which focuses it), TEXT through
///                         the engine's text input, then Return (which submits it); the text
///                         reaches the field only if the tap focused it
///   choose PATH TEXT      a tap on the dropdown at PATH (which opens its list), then a tap on
///                         the list's row that reads TEXT (the rows' names hold spaces, which
///                         a PATH cannot)
///   wait PATH [CAP]       until the object exists and is active in the hierarchy
///   waitoff PATH [CAP]    until no object at PATH is active in the hierarchy (none is there,
///                         or every one is hidden)
///   expect PATH TEXT      until the label of PATH (its Text or its first child's) shows TEXT,
///                         as drawn: after the text table, tags removed; a '*' in TEXT stands
///                         for any run of characters
///   frames N              N frames
///   dump FILE             the loaded scenes' object trees (engine::DumpScene) into FILE
///   shot FILE             a PNG of the last frame, as --screenshot writes it; the screen is
///                         checked too (see lint)
///   lint                  checks the screen shown now (engine::ui::ScreenLint); with the
///                         checks on (EnableLint) every shot and the end of the script check it
///                         as well. A finding not on the allow-list fails the script once its
///                         last step is done, with a summary of what and where
///   back                  a press of the device's back key (Escape) through the engine's key
///                         input: down, and up on the next frame
///   standin NAME JSON     POST JSON to the stand-in's "/_standin/NAME" (StandinControl); the
///                         next step runs once it is answered with 2xx
///   ledger ...            the prices and rewards a screen shows against the stand-in's record
///                         of the account (UiScriptLedger.h)
///   clock SECONDS         the device's clock set SECONDS from the wall clock (negative: back),
///                         for the screens that read the date on the device, such as the guild
///                         raid's seasons; "standin clock" moves the stand-in's to agree
///   pace on|off           whether a headless run keeps to the frame rate on the wall clock
///                         (on at the start). Off, frames run as fast as they can while no
///                         HTTP transfer is under way: for stretches, such as a battle played to
///                         its end, that wait on nothing real-time
///
/// PATH is a slash path of object names from a scene root ("UIRoot/UITitle/Button_Start");
/// a name ending in '*' matches the first object whose name starts with the rest, and a name
/// followed by "@N" only the N-th (from 1) of the objects under one parent that it matches,
/// for rows of a list that all have the same name ("Content/Slot@2"). Among objects of the
/// same name the first active one counts. Relative FILEs are in the output
/// folder (the client's data folder).
///
/// Steps that find their object or answer wait for it. Each step has a cap of frames (600;
/// "wait PATH CAP" sets another); past it the script fails: one error line names the step and
/// its line number, and the scene trees go into "ui-script-failure.txt" of the output folder,
/// beside the game log.
class UiScriptLint;

class UiScript
{
public:
    static constexpr int64_t DefaultCap = 600;
    /// How far apart a pinch's two fingers go down, in screen pixels.
    static constexpr float PinchStartGap = 80.0f;
    static constexpr const char* FailureDumpName = "ui-script-failure.txt";

    struct Step
    {
        enum class Kind
        {
            Press,
            Hold,
            Type,
            Wait,
            Expect,
            Frames,
            Dump,
            Shot,
            Standin,
            Back,
            WaitOff,
            PressIf,
            Pace,
            Choose,
            Drag,
            Pinch,
            Lint,
            Ledger,
            Clock,
        };
        Kind kind = Kind::Wait;
        int line = 0;
        std::string source; // the line as written, trimmed
        std::string path;   // PATH, FILE or NAME
        std::string text;   // TEXT or JSON; a hold's picture FILE
        double seconds = 0.0;
        engine::Vector2 offset; // of a drag
        int64_t count = 0;
        int64_t cap = DefaultCap;
    };

    /// The script of `text`; none, with `error` naming the line, when a line is not a step.
    static std::optional<UiScript> Parse(std::string_view text, std::string& error);
    static std::optional<UiScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<Step>& Steps() const { return _steps; }
    /// Whether a step takes a picture (the run then needs a renderer that can).
    bool TakesShots() const;
    /// Whether the run needs a renderer that draws pictures: a step takes one, or the screen
    /// checks are on (they measure text with the fonts it is drawn in).
    bool NeedsPictures() const;
    /// Turns the screen checks on, against the allow-list `allowList`; false (and `error`)
    /// when it cannot be read. `recordFolder`, if not empty, collects the report and the
    /// pictures of the screens checked.
    bool EnableLint(const std::filesystem::path& allowList, const std::filesystem::path& recordFolder,
                    const std::string& scriptName, std::string& error);
    /// Whether a finding not on the allow-list fails the script (on by default); off, the
    /// checks only report.
    void SetLintFails(bool on) { _lintFails = on; }

    enum class Status
    {
        Running,
        Done,
        Failed,
    };
    /// Advances the script after a frame of `engine`: input a step gives goes into the next
    /// frame. Once it has failed or ended it stays so.
    Status AfterFrame(engine::Engine& engine);
    /// Whether every step is done.
    bool Finished() const { return _status == Status::Done; }
    /// Whether the frames should keep to the wall clock (see the pace step).
    bool Paced() const { return _paced; }
    /// The failure line (empty while none).
    const std::string& Failure() const { return _failure; }
    void SetOutputFolder(std::filesystem::path folder);

    /// The object at `path` among the loaded scenes' roots (see above); null when none.
    static engine::GameObject* Find(engine::Engine& engine, std::string_view path);

    UiScript();
    UiScript(UiScript&&) noexcept;
    UiScript& operator=(UiScript&&) noexcept;
    ~UiScript();

private:
    enum class Progress
    {
        Waiting, // the step needs more frames
        Done,    // the next step may start now
        Failed,
    };
    Progress Run(engine::Engine& engine, const Step& step);
    Progress Fail(const Step& step, const std::string& why);
    std::filesystem::path Output(const std::string& file) const;
    void DumpScenes(engine::Engine& engine, const std::filesystem::path& file) const;
    // Checks the screen after `step` (null: the end of the script); false once it failed.
    bool CheckScreen(engine::Engine& engine, const Step* step, const std::filesystem::path& picture = {});
    // True while a checked step should wait for the network wait's input lock to lift (at
    // most InputLockWaitFrames frames).
    bool WaitsForInputLock(engine::Engine& engine);
    static constexpr int64_t InputLockWaitFrames = 540; // under the default cap of a step

    std::vector<Step> _steps;
    std::filesystem::path _output;
    size_t _next = 0;
    Status _status = Status::Running;
    bool _paced = true;
    std::string _failure;
    // The step under way.
    int64_t _frames = 0;
    int _phase = 0;
    double _started = 0.0;
    engine::Vector2 _at;
    engine::Ref<engine::GameObject> _dropdown; // the dropdown a choose step opened
    std::string _lastSeen;
    std::unique_ptr<platform::HttpRequest> _request;
    std::unique_ptr<UiScriptLint> _lint; // made by EnableLint or the first lint step
    bool _lintAll = false;               // every shot and the end are checked
    bool _endChecked = false;
    bool _lintFails = true;
    std::filesystem::path _lintRecord;
    std::unique_ptr<UiScriptLedger> _ledger;
};

#endif
