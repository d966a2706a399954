/*
 * Collects the lint findings of each checked screen and keeps a text report of the run up to date.
 * Open comes first, since it loads the allow-list, starts the log watch and stores the script name
 * from which SetOutput builds its file names. Check then runs once per screen: it sorts new
 * findings into allowed and failing, stores the screen and rewrites the report from everything
 * gathered so far.
 */
#include "app/UiScriptLint.h"

#ifdef GC_DEV_TOOLS

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "buildpaths/BuildPaths.h"
#include "game/TextManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/Templates.h"
#include "ui/UIString.h"

namespace
{

// The window templates: screens and popups under "UI/", less the list cells and parts of
// "UI/CommonUI/" that windows are built of.
bool IsWindowTemplate(const std::string& name) { return name.starts_with("UI/") && !name.starts_with("UI/CommonUI/"); }

std::vector<std::string> WindowTemplates()
{
    std::vector<std::string> out;
    for (const std::string& name : engine::Templates::Names())
        if (IsWindowTemplate(name))
            out.push_back(name);
    return out;
}

} // namespace

std::filesystem::path UiScriptLint::DefaultAllowList()
{
    // An empty variable counts as unset, so the list of the source tree is used and not an empty
    // path.
    if (const char* file = std::getenv("GC_UI_LINT_ALLOW"); file != nullptr && *file != '\0')
        return file;
    return std::filesystem::path(GC_SOURCE_DIR) / "scripts" / "ui" / "lint-allow.txt";
}

bool UiScriptLint::Open(const std::filesystem::path& allowList, std::string script, std::string& error)
{
    // When loading fails, the script name and the log watch stay as they were.
    _allow = engine::ui::LintAllowList::Load(allowList.string(), error);
    if (!_allow)
        return false;
    _script = std::move(script);
    _log = std::make_unique<engine::ui::LintLogWatch>();
    return true;
}

void UiScriptLint::SetOutput(std::filesystem::path folder, std::filesystem::path recordFolder)
{
    _output = std::move(folder);
    _record = std::move(recordFolder);
    // The process id keeps parallel runs of one script apart in a shared record folder. Script
    // "shop.txt" in process 4120 gives "shop-4120", hence "shop-4120-1.png" for the first picture
    // and "shop-4120.txt" for the report.
    _recordStem = std::filesystem::path(_script).stem().string() + "-" + std::to_string(::getpid());
}

std::vector<engine::ui::LintFinding> UiScriptLint::Check(engine::Engine& engine, const std::string& label,
                                                         const std::filesystem::path& shot)
{
    engine::ui::LintOptions options;
    options.textKey = [](const engine::GameObject& o) {
        return o.GetComponent<UIString>() != nullptr ? o.Name() : std::string();
    };
    // Read again at each check, so a change of language during the run is followed.
    options.koreanAllowed = TextManager::Instance().CurrentLanguage() == TextManager::Language::KO;
    engine::ui::LintReport report = engine::ui::ScreenLint::Check(options);
    // Findings from the log join those of the current screen here, so they pass through the same
    // allow-list and duplicate tests below.
    if (_log)
        for (engine::ui::LintFinding& f : _log->Take())
            report.findings.push_back(std::move(f));

    Screen screen;
    screen.label = label;
    if (!_record.empty() && (!shot.empty() || engine.Renderer().IsVisual()))
    {
        std::error_code error;
        std::filesystem::create_directories(_record, error);
        // The screen is stored only at the end of this method, so size() + 1 is its number, the
        // same one WriteReport prints on its "screen" line.
        const std::string picture = _recordStem + "-" + std::to_string(_screens.size() + 1) + ".png";
        const bool saved = shot.empty() ? engine.SaveScreenshot(_record / picture)
                                        : std::filesystem::copy_file(shot, _record / picture,
                                                                     std::filesystem::copy_options::overwrite_existing,
                                                                     error);
        // A failed save or copy costs only the picture: the file calls report through `error`
        // without throwing, and a screen with an empty name gets no "picture" line.
        if (saved)
            screen.picture = picture;
    }
    for (const std::string& name : report.templates)
        if (IsWindowTemplate(name))
            _templatesShown.insert(name);

    std::vector<engine::ui::LintFinding> fresh;
    for (engine::ui::LintFinding& f : report.findings)
    {
        // Matched before the duplicate test, so that an allow-list line which keeps only a
        // repeated subject is still marked as used.
        const std::optional<size_t> line = _allow ? _allow->Match(f) : std::nullopt;
        const bool allowed = line.has_value();
        if (line)
            _allowUsed.insert(*line);
        // The first finding of a subject settles how it is counted. A subject met on screens 1 and
        // 3 is listed under screen 1 alone.
        if (!_seen.insert(f.Subject()).second)
            continue;
        if (allowed)
            ++_allowedCount;
        else
        {
            _failing.push_back(f);
            fresh.push_back(f);
        }
        // Moved last, because the failing branch above still copies `f`. Both vectors grow
        // together, as WriteReport looks up `allowed` by the index of the finding.
        screen.findings.push_back(std::move(f));
        screen.allowed.push_back(allowed);
    }
    _screens.push_back(std::move(screen));
    WriteReport();
    return fresh;
}

std::string UiScriptLint::Summary() const
{
    // The counts are of distinct subjects: 5 allowed and 2 failing ones read "7 findings (2 not on
    // the allow-list)", however many screens repeat them.
    std::string s = std::to_string(_screens.size()) + " screens checked, " +
                    std::to_string(_allowedCount + _failing.size()) + " findings (" +
                    std::to_string(_failing.size()) + " not on the allow-list)";
    for (const engine::ui::LintFinding& f : _failing)
        s += "\n  " + f.Describe();
    return s;
}

void UiScriptLint::WriteReport() const
{
    std::string text = "script " + _script + "\n";
    for (size_t i = 0; i < _screens.size(); ++i)
    {
        const Screen& s = _screens[i];
        text += "screen " + std::to_string(i + 1) + " " + s.label + "\n";
        if (!s.picture.empty())
            text += "picture " + s.picture + "\n";
        for (size_t j = 0; j < s.findings.size(); ++j)
            text += std::string(s.allowed[j] ? "allowed " : "finding ") + s.findings[j].Describe() + "\n";
    }
    // Window templates that were not shown get a line too, so the report also tells what the
    // script did not reach.
    for (const std::string& name : WindowTemplates())
        text += std::string(_templatesShown.contains(name) ? "shown " : "template ") + name + "\n";
    // The allow-list's lines that kept a finding of this run: a line no run uses is stale.
    for (const size_t line : _allowUsed)
        text += "kept " + _allow->Line(line) + "\n";
    text += "summary " + Summary() + "\n";
    const auto write = [&](const std::filesystem::path& file) {
        std::error_code error;
        // The bare report name used without an output folder has no parent to create and lands in
        // the working directory.
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path(), error);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        // A file that did not open ends here too, since writing to it leaves the stream failed.
        // The run goes on with a warning.
        if (!out)
            engine::Log::Warning("ui-script: the screen check report could not be written to " + file.string());
    };
    write(_output.empty() ? std::filesystem::path(ReportName) : _output / ReportName);
    // This copy holds the same text, and its picture names resolve here because the pictures lie
    // in this folder.
    if (!_record.empty())
        write(_record / (_recordStem + ".txt"));
}

#endif
