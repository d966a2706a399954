#pragma once
// A check of what the loaded canvases show, the way a player sees and taps it.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine
{
class GameObject;
}

namespace engine::ui
{

/// One fault on screen: its kind, the object's path from its scene root (two paths joined
/// by " & " for a pair), the object's rectangle in screen pixels and what was seen.
struct LintFinding
{
    std::string kind;
    std::string path;
    Rect rect;
    std::string detail;

    /// "kind path": what an allow-list line matches.
    std::string Subject() const { return kind + " " + path; }
    /// One line for a person: kind, path, rectangle and detail.
    std::string Describe() const;
};

/// What the check knows of the game above the engine.
struct LintOptions
{
    /// The text key a label's object shows (its own name for a keyed label), empty when none.
    std::function<std::string(const GameObject&)> textKey;
    /// Whether Korean text belongs on this screen (the client's language is Korean).
    bool koreanAllowed = true;
    /// The names of the layers that take every tap over the screen on purpose: a control
    /// whose tap reaches one of them, or an object below one, is not dead. By default the
    /// client's: the tutorial overlay, which lies over every screen while a tutorial runs
    /// and lets each step take its one tap, and the screen and scene curtains, which hold
    /// the input while they play.
    std::vector<std::string> tapLayers = {"UITutorial", "UIChangeAction", "UISceneChangeAction"};
    /// The names of the layers that show a passing note over any screen and take no taps: a
    /// label below one of them that is drawn below full opacity is fading in or out, and is not
    /// read with the labels under it (text-overlap, text-over-button). By default the client's
    /// toast, which fades its text and backdrop together.
    std::vector<std::string> transientLayers = {"UIPopToast"};
};

struct LintReport
{
    std::vector<LintFinding> findings;
    /// The names of the objects shown (active, not faded out, not masked away), in tree order.
    std::vector<std::string> shown;
    /// The templates (engine::Templates) that built a shown object or an object holding one,
    /// each once, in tree order.
    std::vector<std::string> templates;
};

/// Checks every root canvas of the current engine after a layout pass; only what is on
/// screen counts: objects active, under no canvas group faded to nothing, not clipped away
/// by masks, and not under an opaque image drawn after them. The kinds:
///
///   dead-control      an interactable button or toggle, not behind a layer drawn over it,
///                     whose centre, raycast as input is, reaches an object that is neither
///                     the control nor below it (nor above it and passing the tap on to a
///                     control holding it, nor a layer that takes taps on purpose)
///   control-off-screen the centre of such a control, partly on the screen, is off it
///   text-overflow     a label's lines, laid out with the font and size it is drawn with,
///                     are wider than its rectangle, or, more than one, taller (one line's
///                     leading spared)
///   text-off-screen   a label's drawn lines run past the screen's edge
///   text-overlap      the drawn lines of two labels of different objects overlap, neither
///                     behind a layer drawn between them
///   text-over-button  a label drawn over part of a button it does not belong to, the
///                     button not behind a layer drawn between them
///   image-no-sprite   a white image without a sprite (a white box, not a tinted panel)
///   sprite-missing    an image whose sprite is in no resource (drawn as a placeholder)
///   empty-text        a keyed label shows nothing
///   raw-key           a label shows a text key ("ui_…", "text_…") instead of its text
///   hangul            Korean text on a screen of another language
class ScreenLint
{
public:
    static LintReport Check(const LintOptions& options = {});
    /// The slash path of `object`'s names from its scene root.
    static std::string PathOf(const GameObject& object);
};

/// Collects the log lines of missing resources and sounds ("[ResourceNotFound] …", "… Not
/// loaded …") from its construction on; each Take returns those since the previous one as
/// findings of kind "missing-resource". Log sinks run on any thread.
class LintLogWatch
{
public:
    LintLogWatch();
    ~LintLogWatch();
    LintLogWatch(const LintLogWatch&) = delete;
    LintLogWatch& operator=(const LintLogWatch&) = delete;

    std::vector<LintFinding> Take();

private:
    int _sink = 0;
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

/// The reviewed findings kept on purpose, one line each: "KIND PATH -- WHY", PATH a pattern
/// in which '*' stands for any run of characters; '#' starts a comment line. A line without
/// a reason is refused.
class LintAllowList
{
public:
    static std::optional<LintAllowList> Parse(std::string_view text, std::string& error);
    static std::optional<LintAllowList> Load(const std::string& file, std::string& error);
    bool Allows(const LintFinding& finding) const { return Match(finding).has_value(); }
    /// The first line that keeps `finding`, by its place among the list's lines; none when
    /// no line does.
    std::optional<size_t> Match(const LintFinding& finding) const;
    /// "KIND PATH" of the line at `index` (of Match), what a report of the lines used names.
    std::string Line(size_t index) const;
    size_t Size() const { return _entries.size(); }

private:
    struct Entry
    {
        std::string kind;
        std::string pattern;
    };
    std::vector<Entry> _entries;
};

/// Whether `text` matches `pattern`, '*' standing for any run of characters.
bool LintGlob(std::string_view pattern, std::string_view text);

} // namespace engine::ui
