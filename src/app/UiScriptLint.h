#pragma once
// The screen checks of a screen script's run (see UiScript): the lint of every screen it
// shows, against the reviewed allow-list.

#ifdef GC_DEV_TOOLS

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/ScreenLint.h"

namespace engine
{
class Engine;
}

/// Checks screens of one run and keeps what it found. A finding the allow-list does not
/// keep fails the run; each distinct finding is reported once, with the first screen it was
/// seen on. The report ("ui-lint.txt" of the output folder, and a copy with the pictures in
/// the record folder when one is set) lists the screens in order, each with its picture and
/// findings, the window templates shown and a summary line.
class UiScriptLint
{
public:
    static constexpr const char* ReportName = "ui-lint.txt";
    /// The allow-list of the source tree; "GC_UI_LINT_ALLOW" names another, and
    /// "GC_UI_LINT_DIR" a record folder that collects the reports of many runs.
    static std::filesystem::path DefaultAllowList();

    /// False (and `error` set) when the allow-list cannot be read.
    bool Open(const std::filesystem::path& allowList, std::string script, std::string& error);
    void SetOutput(std::filesystem::path folder, std::filesystem::path recordFolder);

    /// Checks what `engine` shows now as the screen `label`, with its picture (`picture`, a
    /// shot just saved, or one taken now if the renderer draws pictures). Returns the findings
    /// not on the allow-list that are new.
    std::vector<engine::ui::LintFinding> Check(engine::Engine& engine, const std::string& label,
                                               const std::filesystem::path& picture = {});
    /// Whether a finding not on the allow-list was seen.
    bool Failed() const { return !_failing.empty(); }
    /// "N screens checked, M findings (K not on the allow-list)" and, failing, one line each.
    std::string Summary() const;
    /// Writes the report; once more at every check, so a run cut short leaves one.
    void WriteReport() const;

private:
    struct Screen
    {
        std::string label;
        std::string picture; // file name beside the report, empty without one
        std::vector<engine::ui::LintFinding> findings;
        std::vector<bool> allowed;
    };
    std::optional<engine::ui::LintAllowList> _allow;
    std::unique_ptr<engine::ui::LintLogWatch> _log;
    std::string _script;
    std::filesystem::path _output;
    std::filesystem::path _record;
    std::string _recordStem;
    std::vector<Screen> _screens;
    std::set<std::string> _seen; // subjects reported already
    std::vector<engine::ui::LintFinding> _failing;
    size_t _allowedCount = 0;
    std::set<std::string> _templatesShown;
    std::set<size_t> _allowUsed; // the allow-list's lines that kept a finding
};

#endif
