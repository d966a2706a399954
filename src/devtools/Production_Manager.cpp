/*
 * Reads scenario and dialogue workbooks from a documents folder into memory, applies edits by
 * writing workbooks back, and exports both kinds as tab-separated files. Scenarios live in
 * `_scenarioList` with one selected as `_curScenario`; dialogue lines live in `_textList`. The row
 * edits all pass through EditRows, which saves to disk before it changes memory and then reloads
 * and notifies the registered callbacks. A dialogue workbook must be loaded before a scenario with
 * text rows can be saved, because saving looks up each line's speaker and words. File names are
 * checked before the workbook or export they name is opened or written.
 */
#include "devtools/Production_Manager.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>

#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Workbook.h"
#include "story/StoryManager.h"

namespace
{

namespace fs = std::filesystem;

// The header rows of the two workbooks.
constexpr std::array<std::string_view, 9> ScenarioHeader = {"ID", "대상", "연출", "연출 종류", "표정",
                                                             "대사", "값", "리소스", "스킵지점"};
// The order here is the one ReadScriptRow and WriteScriptRow count on: line key, resource key,
// four speaker names, then the four texts in the same language order. The first two headings read
// alike, but their cells go to different fields.
constexpr std::array<std::string_view, 10> ScriptHeader = {
    "키값",       "키값",       "화자(한국어)", "화자(영어)", "화자(일본어)",
    "화자(대만어)", "대사(한국어)", "대사(영어)", "대사(일본어)", "대사(대만어)"};

// Scenario workbook columns.
constexpr int32_t ColId = 1;
constexpr int32_t ColSkip = 9;
// Columns 12 and 13 repeat the speaker and the line for people reading the workbook.
// LoadScenarioByFolder stops at column 9, so a change typed there is not loaded and is lost at the
// next save.
constexpr int32_t ColTalker = 12;
constexpr int32_t ColTalk = 13;
constexpr double RowHeight = 60;
constexpr double TalkWidth = 90;
constexpr double ScriptColumnWidth = 20;
constexpr uint32_t HeaderFill = 0xD9D9D9;

// Holding the instance in a function-local static builds the slot on first use, so no other static
// initializer can reach it too early. Both Instance and ResetForTest assign through the returned
// reference.
std::unique_ptr<Production_Manager>& Slot()
{
    static std::unique_ptr<Production_Manager> instance;
    return instance;
}

fs::path CurrentDirectory()
{
    // The overload with an error code does not throw when the working directory has been removed
    // or cannot be read; "." then keeps the later paths relative.
    std::error_code error;
    fs::path here = fs::current_path(error);
    return error ? fs::path(".") : here;
}

// A name as a log line may show it: control characters as \xHH.
std::string Printable(std::string_view text)
{
    std::string out;
    for (const char c : text)
    {
        // The cast matters where char is signed: bytes of UTF-8 text are 0x80 and up and would
        // compare as negative, hence below 0x20. With it, a line feed becomes \x0A while Korean
        // letters pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
        else
            out.push_back(c);
    }
    return out;
}

// The search resumes behind the inserted text, so a replacement is never scanned again: "a||||b"
// with "||" to a line feed gives two breaks. `from` must not be empty, since an empty string
// matches at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Dialogue texts hold line breaks; the workbooks and the runtime file hold "||" for them.
std::string BreaksToBars(const std::string& text) { return ReplaceAll(ReplaceAll(text, "\r\n", "||"), "\n", "||"); }
// Undoes BreaksToBars except for the kind of break: "\r\n" goes out as "||" and comes back as
// "\n". Two bars typed as ordinary text also turn into a break.
std::string BarsToBreaks(const std::string& text) { return ReplaceAll(text, "||", "\n"); }

// Tab and line feed delimit the cells and records of the exports. A lone "\r" is caught as well;
// BreaksToBars replaces it only when a "\n" follows.
bool HoldsSeparator(std::string_view text) { return text.find_first_of("\t\r\n") != std::string_view::npos; }

// A path whose status cannot be read counts as absent, so callers treat an unreachable file like a
// missing one.
bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

void StyleDataRow(platform::Worksheet& sheet, int32_t row)
{
    sheet.SetRowCenter(row, true, false);
    sheet.SetRowHeight(row, RowHeight);
}

void StyleScenarioColumns(platform::Worksheet& sheet)
{
    sheet.FitColumn(4);
    sheet.FitColumn(6);
    sheet.FitColumn(ColTalker);
    sheet.SetColumnWrap(ColTalk, true);
    sheet.SetColumnWidth(ColTalk, TalkWidth);
    sheet.SetColumnAlign(ColId, platform::HorizontalAlign::Left);
}

void WriteScenarioHeader(platform::Worksheet& sheet)
{
    for (size_t i = 0; i < ScenarioHeader.size(); ++i)
        sheet.SetText(1, static_cast<int32_t>(i) + 1, std::string(ScenarioHeader[i]));
}

// A cell that must hold text or nothing.
bool TextCell(const platform::CellValue& value, std::string& out)
{
    // An empty cell reads as an empty string. A number or boolean is refused and not converted, so
    // a key such as 100 has to be stored in the workbook as text.
    if (std::holds_alternative<std::monostate>(value))
    {
        out.clear();
        return true;
    }
    if (const auto* text = std::get_if<std::string>(&value))
    {
        out = *text;
        return true;
    }
    return false;
}

// The ten cells of a script row as a line; the reason when a cell is not text.
std::string ReadScriptRow(const platform::Worksheet& sheet, int32_t row, Conversation_Text& line)
{
    std::array<std::string, 10> cells;
    for (int32_t c = 0; c < 10; ++c)
        if (!TextCell(sheet.Get(row, c + 1), cells[static_cast<size_t>(c)]))
            return fmt::format("row {} column {} does not hold a text", row, c + 1);
    // Nothing is stored until all ten cells have passed, so a failed row leaves `line` as it came
    // in. Language i sits in cells 2 + i and 6 + i; for i = 1 these are workbook columns 4 and 8.
    line.Text_Key = cells[0];
    line.ResourceKey = cells[1];
    for (size_t i = 0; i < 4; ++i)
    {
        line.ListTalker[i] = BarsToBreaks(cells[2 + i]);
        line.ListTalk[i] = BarsToBreaks(cells[6 + i]);
    }
    return {};
}

// Mirrors ReadScriptRow with columns counted from 1, so a row written here reads back into the
// same fields. Breaks go in as "||"; cells beyond column 10 are not touched.
void WriteScriptRow(platform::Worksheet& sheet, int32_t row, const Conversation_Text& line)
{
    sheet.SetText(row, 1, line.Text_Key);
    sheet.SetText(row, 2, line.ResourceKey);
    for (int32_t i = 0; i < 4; ++i)
    {
        sheet.SetText(row, 3 + i, BreaksToBars(line.ListTalker[static_cast<size_t>(i)]));
        sheet.SetText(row, 7 + i, BreaksToBars(line.ListTalk[static_cast<size_t>(i)]));
    }
}

std::string LocalStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // Year, month, day, hour and minute take 12 characters, so 16 bytes hold them and the
    // terminator. Without seconds, two calls within one minute give the same stamp, which
    // CreateScenario allows for.
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d%H%M", &local);
    return text.data();
}

} // namespace

Production_Manager& Production_Manager::Instance()
{
    // The working directory is read once, at the first call, and the default export folder is
    // built from it. A later change of directory does not rebuild that path.
    if (!Slot())
        Slot() = std::make_unique<Production_Manager>(CurrentDirectory(), engine::Application::PersistentDataPath());
    return *Slot();
}

// Assigning the slot destroys the previous instance, so a reference taken earlier from Instance()
// must be fetched again.
void Production_Manager::ResetForTest(fs::path workingDirectory, fs::path dataFolder)
{
    Slot() = std::make_unique<Production_Manager>(std::move(workingDirectory), std::move(dataFolder));
}

// Only paths are composed here; the disk is not read. The remembered documents folder is taken up
// when LoadDocFolderPath is called.
Production_Manager::Production_Manager(fs::path workingDirectory, fs::path dataFolder)
    : _docPathFile(std::move(dataFolder) / DocPathFileName),
      _storyDataFolderPath(std::move(workingDirectory) / "Assets" / "Resources" / "Data" / "StoryData")
{
}

void Production_Manager::Toast(std::string_view text) const
{
    engine::Log::Info(text);
    // The payload gets its own string, because `text` is only a view and may point into a
    // temporary of the caller.
    MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowToast, engine::Payload(std::string(text)));
}

void Production_Manager::FireChange() const
{
    // The callbacks run directly inside this call, in stored order, so the operation that fired
    // the change continues only after the last one returns. The list being walked must stay
    // unchanged until then.
    for (const changeScenario& callback : _change)
        callback();
}

// The shared pointer keeps the selected scenario alive when LoadScenarioByFolder clears the list.
// A null pointer means that nothing is selected, which the edit and export methods test before
// they use it.
void Production_Manager::SetCurrentScenario(ScenarioPtr scenario)
{
    _curScenario = std::move(scenario);
    FireChange();
}

// The selection is passed on and not stored. Listeners get the caller's own reference, which
// matters because IndexOf recognises a row by its address: a copy handed to an edit method would
// not be found.
void Production_Manager::SetSelectSequence(const Conversation_Sequence& seq)
{
    for (const selectSequence& callback : _select)
        callback(seq);
}

// ---- folders and names -------------------------------------------------------------------

void Production_Manager::SetClientPath(fs::path path)
{
    _docFolderPath = std::move(path);
    std::error_code error;
    // A failure here is not reported on its own, since WriteWhole then cannot create its file and
    // gives the reason. The new folder is in use for this run even when it cannot be remembered.
    fs::create_directories(_docPathFile.parent_path(), error);
    std::string why;
    if (!WriteWhole(_docPathFile, _docFolderPath.string() + "\n", why))
        engine::Log::Error("the documents folder cannot be remembered: " + why);
}

void Production_Manager::LoadDocFolderPath()
{
    std::ifstream in(_docPathFile);
    // With no remembered folder the current value is kept. Otherwise only the first line counts,
    // without the line feed that SetClientPath appended.
    if (!in)
        return;
    std::string line;
    std::getline(in, line);
    _docFolderPath = line;
}

// This folder is also the root that ScenarioToCsv and ScriptToCsv hold their targets to, so moving
// it moves the permitted area along with it.
void Production_Manager::SetStoryExportFolder(fs::path folder) { _storyDataFolderPath = std::move(folder); }

fs::path Production_Manager::ScenarioFolder() const { return _docFolderPath / "Story" / "Scenario"; }

// The folder is spelled so in every documents folder the tool works with.
fs::path Production_Manager::ScriptFolder() const { return _docFolderPath / "Story" / "Scipt"; }

// Joins the name as it is given. Callers put it through CheckName before they touch the resulting
// file.
fs::path Production_Manager::ScenarioFile(std::string_view name) const
{
    return ScenarioFolder() / (std::string(name) + ".xlsx");
}

// Explicit ASCII ranges keep the answer independent of the locale. Since dots and slashes are not
// accepted, a name cannot carry an extension or a folder: "ch1_02" passes, while "a.b", "../x" and
// the empty string fail.
bool Production_Manager::IsSafeName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool Production_Manager::CheckName(std::string_view name, std::string_view what) const
{
    if (IsSafeName(name))
        return true;
    // A refused name may hold control characters, so it goes through Printable to keep the log
    // entry on one line.
    engine::Log::Error(fmt::format("Production_Manager: the {} \"{}\" is refused: only A-Z, a-z, 0-9, _ and - may name a file",
                                   what, Printable(name)));
    return false;
}

// Both paths are made absolute and resolved before they are compared, so ".." and symbolic links
// count by where they lead. The weak form accepts a target that does not exist yet, as a new
// export needs. Any error along the way counts as a refusal.
bool Production_Manager::CheckUnder(const fs::path& root, const fs::path& path)
{
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::absolute(root, error), error);
    const fs::path full = error ? fs::path() : fs::weakly_canonical(fs::absolute(path, error), error);
    if (!error && !base.empty())
    {
        // Comparing whole path components avoids the trap of a string prefix: against the root
        // /d/Story the path /d/Story2/x stops at "Story" and is refused, while /d/Story/x uses up
        // the root with "x" left over and is accepted.
        auto [b, p] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
        // The path must go below the root, not be the root itself.
        if (b == base.end() && p != full.end())
            return true;
    }
    engine::Log::Error("Production_Manager: " + Printable(path.string()) + " lies outside " + Printable(root.string()) +
                       " and is left alone");
    return false;
}

// Writes a temporary file beside the target and renames it over the target, so a reader sees
// either the old content or the complete new one. The target's folder must exist. `error` is set
// only on failure, and the old file then stays in place.
bool Production_Manager::WriteWhole(const fs::path& path, std::string_view text, std::string& error)
{
    fs::path temporary = path;
    // The process id keeps two running tools from writing to the same temporary file. Staying in
    // the target's folder keeps the rename within one file system.
    temporary += fmt::format(".{}.new", ::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
        {
            error = "cannot write " + temporary.string();
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered bytes may reach the disk only on close, so a full disk can first show up here.
        // Testing the stream before closing would miss it.
        out.close();
        if (!out)
        {
            error = "cannot write " + temporary.string();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code renamed;
    fs::rename(temporary, path, renamed);
    if (renamed)
    {
        error = "cannot replace " + path.string() + ": " + renamed.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

// ---- scenario workbooks ------------------------------------------------------------------

void Production_Manager::LoadScenarioByFolder()
{
    Toast("시나리오 로드 중...");
    // The list is emptied before the folder is read, so a folder that cannot be listed leaves it
    // empty. `_curScenario` is not touched and keeps the rows it had.
    _scenarioList.Clear();
    std::error_code error;
    std::vector<fs::path> files;
    // Stepping with increment(error) reports a failure through the code, where ++ would throw. Any
    // error ends the loop and is handled once below.
    for (fs::directory_iterator it(ScenarioFolder(), error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    if (error)
    {
        engine::Log::Error("Scenario Load Fail -> " + ScenarioFolder().string() + " / ID : 0\n" + error.message());
        return;
    }
    // Listing order is the file system's; by name, every run lists the same way.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
    {
        const std::string fileName = file.filename().string();
        const std::string name = file.stem().string();
        // This also passes over the lock files a spreadsheet program puts beside an open workbook,
        // such as ~$ch1.xlsx, because "~" and "$" are not accepted.
        if (!CheckName(name, "scenario name"))
            continue;
        // A workbook that cannot be read whole is left out, so that a later save cannot
        // replace it with the rows read before the fault; the others load.
        const auto fail = [&](int32_t n, const std::string& why) {
            engine::Log::Error(fmt::format("Scenario Load Fail -> {} / ID : {}\n{}", fileName, n, why));
        };
        platform::WorkbookOpenResult opened = platform::Workbook::Open(file);
        if (!opened.workbook)
        {
            fail(0, opened.error);
            continue;
        }
        const platform::Worksheet* sheet = opened.workbook->FindSheet(SheetName);
        if (sheet == nullptr)
        {
            fail(0, "the sheet sheet1 does not exist");
            continue;
        }
        auto scenario = std::make_shared<Conversation_Scenario>();
        scenario->ScenarioName = name;
        bool ok = true;
        // n is the sequence number used in messages and the sheet row is n + 1, as row 1 is the
        // header. With 4 used rows, n runs from 1 to 3 and reads rows 2 to 4.
        for (int32_t n = 1; ok && n < sheet->UsedRowCount(); ++n)
        {
            const int32_t row = n + 1;
            // A row without an ID is passed over and does not end the data, so rows below a gap
            // still load.
            if (std::holds_alternative<std::monostate>(sheet->Get(row, ColId)))
            {
                engine::Log::Warning(fmt::format("{} / Sequence ID [ {} ] Is Empty", name, n));
                continue;
            }
            std::array<std::string, 9> cells;
            // The ID is read with GetText and not TextCell because saving writes it as a number,
            // which TextCell would refuse.
            cells[0] = sheet->GetText(row, ColId);
            for (int32_t c = 2; c <= 8 && ok; ++c)
                if (!TextCell(sheet->Get(row, c), cells[static_cast<size_t>(c - 1)]))
                {
                    fail(n, fmt::format("column {} does not hold a text", c));
                    ok = false;
                }
            if (!ok)
                break;
            // The skip cell must be a real boolean or empty; the word True typed as text fails the
            // workbook. The value is turned into text because BuildSequence takes all nine cells
            // as strings.
            const platform::CellValue& skip = sheet->Get(row, ColSkip);
            if (const bool* flag = std::get_if<bool>(&skip))
                cells[8] = *flag ? "True" : "False";
            else if (std::holds_alternative<std::monostate>(skip))
                cells[8] = "False";
            else
            {
                fail(n, "column 9 does not hold a boolean");
                ok = false;
                break;
            }
            // The views point into `cells`, which must therefore stay unchanged until
            // BuildSequence has returned. An empty result string means success.
            std::array<std::string_view, 9> views;
            std::copy(cells.begin(), cells.end(), views.begin());
            Conversation_Sequence seq;
            if (std::string why = StoryManager::BuildSequence(views, seq); !why.empty())
            {
                fail(n, why);
                ok = false;
                break;
            }
            scenario->ListSequence.push_back(std::move(seq));
        }
        if (ok)
            _scenarioList.Put(name, std::move(scenario));
    }
    Toast("시나리오 로드 성공");
    FireChange();
}

// Fills a fresh sheet in the column order LoadScenarioByFolder reads. On false the sheet is only
// partly filled, so the caller must drop the workbook without saving; `failedId` then holds the
// SeqId of the row at fault.
bool Production_Manager::WriteScenarioSheet(platform::Worksheet& sheet, const Conversation_Scenario& scenario,
                                            int32_t& failedId, std::string& error) const
{
    WriteScenarioHeader(sheet);
    int32_t row = 2;
    for (const Conversation_Sequence& seq : scenario.ListSequence)
    {
        sheet.SetNumber(row, 1, seq.SeqId);
        sheet.SetText(row, 2, std::string(EnumToString(seq.TargetObjectTag)));
        sheet.SetText(row, 3, seq.ProductionKey);
        sheet.SetText(row, 4, std::string(EnumToString(seq.ProdTag)));
        sheet.SetText(row, 5, seq.Emotion);
        sheet.SetText(row, 6, seq.ScriptKey);
        sheet.SetText(row, 7, seq.Value);
        sheet.SetText(row, 8, seq.ResourceKey);
        sheet.SetBool(row, 9, seq.IsSkipPoint);
        // Only text rows need a dialogue line. If its key is not in `_textList`, for instance
        // because no dialogue workbook has been loaded, the whole save is refused.
        if (seq.ProdTag == ProductionTag::Text)
        {
            const TextPtr line = GetConversationText(seq.ScriptKey);
            if (!line)
            {
                failedId = seq.SeqId;
                error = "Text [" + seq.ScriptKey + "] is Not Exist";
                return false;
            }
            // Index 0 is the Korean column of the dialogue workbook. Breaks stay real line breaks
            // here, since these two cells are for reading only.
            sheet.SetText(row, ColTalker, line->ListTalker[0]);
            sheet.SetText(row, ColTalk, line->ListTalk[0]);
        }
        StyleDataRow(sheet, row);
        ++row;
    }
    StyleScenarioColumns(sheet);
    return true;
}

bool Production_Manager::SaveScenario(const Conversation_Scenario& scenario)
{
    Toast("시나리오 저장 중...");
    const fs::path file = ScenarioFile(scenario.ScenarioName);
    // Saving only rewrites a workbook that exists already; CreateScenario is the method that makes
    // new ones.
    if (!CheckName(scenario.ScenarioName, "scenario name") || !Exists(file) || !CheckUnder(ScenarioFolder(), file))
    {
        Toast("시나리오 저장 실패...");
        return false;
    }
    const auto fail = [&](int32_t id, const std::string& why) {
        engine::Log::Error(fmt::format("Scenario Save Fail -> {} / ID : {}\n{}", scenario.ScenarioName, id, why));
        return false;
    };
    platform::WorkbookOpenResult opened = platform::Workbook::Open(file);
    if (!opened.workbook)
        return fail(0, opened.error);
    platform::Workbook& workbook = *opened.workbook;
    // Building the sheet anew removes leftover rows when the scenario has become shorter. Other
    // sheets of the workbook are kept, but anything added by hand to this sheet is not. The file
    // itself stays as it was until Save.
    workbook.DeleteSheet(SheetName);
    platform::Worksheet& sheet = workbook.AddSheet(std::string(SheetName));
    int32_t failedId = 0;
    std::string why;
    if (!WriteScenarioSheet(sheet, scenario, failedId, why))
        return fail(failedId, why);
    if (const platform::WorkbookStatus saved = workbook.Save(file); !saved)
        return fail(0, saved.error);
    Toast("시나리오 저장 완료");
    return true;
}

bool Production_Manager::SaveCurScenario()
{
    if (!_curScenario)
        return false;
    return SaveScenario(*_curScenario);
}

// Compares addresses, not contents, because two rows may hold equal values. `seq` must refer to an
// element of the current scenario; a copy gives -1. `_curScenario` must not be null.
std::ptrdiff_t Production_Manager::IndexOf(const Conversation_Sequence& seq) const
{
    const std::vector<Conversation_Sequence>& rows = _curScenario->ListSequence;
    for (size_t i = 0; i < rows.size(); ++i)
        if (&rows[i] == &seq)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// The common path of the row edits: change a copy, renumber it, save it, take it over in memory,
// reload and notify. `edit` returns false to give up, and then neither disk nor memory has
// changed. `_curScenario` must be set.
void Production_Manager::EditRows(const std::function<bool(std::vector<Conversation_Sequence>&)>& edit,
                                  std::string_view success)
{
    // The edit works on a copy, so a refused or failed save leaves the rows in memory as
    // they are in the workbook.
    Conversation_Scenario edited = *_curScenario;
    if (!edit(edited.ListSequence))
        return;
    // SeqId always follows the position: removing the second of rows 1, 2, 3 leaves 1, 3, which
    // become 1, 2. Whatever number an edit put into a row is overwritten here.
    for (size_t i = 0; i < edited.ListSequence.size(); ++i)
        edited.ListSequence[i].SeqId = static_cast<int32_t>(i) + 1;
    if (!SaveScenario(edited))
        return;
    // The vector takes over new storage, so references to the old rows are invalid from here on.
    // Callers must not read their row arguments after EditRows returns.
    _curScenario->ListSequence = std::move(edited.ListSequence);
    if (!success.empty())
        Toast(success);
    LoadScenarioByFolder();
    FireChange();
}

void Production_Manager::AddScequence(const Conversation_Sequence& seq)
{
    if (!_curScenario)
        return;
    Toast("시퀀스 생성 중");
    EditRows(
        [&](std::vector<Conversation_Sequence>& rows) {
            const auto count = static_cast<int32_t>(rows.size());
            // SeqId is taken as the wanted place, counted from 1. With 5 rows, SeqId 2 inserts
            // before the second row, while 5 or more appends. Zero or less is refused once there
            // are rows to count against.
            if (seq.SeqId < count)
            {
                if (seq.SeqId <= 0)
                {
                    Toast("시퀀스 생성 실패");
                    return false;
                }
                rows.insert(rows.begin() + (seq.SeqId - 1), seq);
            }
            else
                rows.push_back(seq);
            return true;
        },
        "시퀀스 생성 성공");
}

void Production_Manager::RemoveSequence(const Conversation_Sequence& seq)
{
    if (!_curScenario)
        return;
    Toast("시퀀스 제거 중");
    // The position is found before EditRows runs because the edit sees a copy of the rows, where
    // the address of `seq` would match nothing.
    const std::ptrdiff_t index = IndexOf(seq);
    if (index < 0)
    {
        Toast("시퀀스 제거 실패");
        return;
    }
    EditRows(
        [index](std::vector<Conversation_Sequence>& rows) {
            rows.erase(rows.begin() + index);
            return true;
        },
        "시퀀스 제거 성공");
}

void Production_Manager::ModifySequence(const Conversation_Sequence& before, const Conversation_Sequence& after)
{
    if (!_curScenario)
        return;
    Toast("시퀀스 수정 중...");
    const std::ptrdiff_t index = IndexOf(before);
    if (index < 0)
    {
        Toast("시퀀스 수정 실패");
        return;
    }
    const Conversation_Sequence replacement = after;
    EditRows(
        [index, &replacement](std::vector<Conversation_Sequence>& rows) {
            // The SeqId carried by the new row has no effect, since EditRows numbers the rows by
            // position afterwards.
            rows[static_cast<size_t>(index)] = replacement;
            return true;
        },
        "시퀀스 수정 성공");
}

bool Production_Manager::ChangeSequenceOrder(const Conversation_Sequence& seq, int32_t index)
{
    if (!_curScenario)
        return false;
    const std::ptrdiff_t from = IndexOf(seq);
    // The target index counts in the list without the moved row.
    if (from >= 0 && (index < 0 || static_cast<size_t>(index) >= _curScenario->ListSequence.size()))
    {
        engine::Log::Error(fmt::format("Production_Manager: row index {} is outside the scenario", index));
        return false;
    }
    EditRows(
        [from, index](std::vector<Conversation_Sequence>& rows) {
            if (from >= 0)
            {
                Conversation_Sequence moved = rows[static_cast<size_t>(from)];
                rows.erase(rows.begin() + from);
                // The row is taken out first, so `index` is its final position counted from 0.
                // Moving B to 2 in A B C D gives A C D and then A C B D; index 3 puts it last.
                // This is why the accepted range ends at the row count minus 1.
                rows.insert(rows.begin() + index, std::move(moved));
            }
            return true;
        },
        {});
    return true;
}

void Production_Manager::CreateScenario(const std::string& name, const std::vector<TextPtr>& lines)
{
    Toast("시나리오 생성 중...");
    fs::path target = ScenarioFile(name);
    // CheckName reports a bad name here; the tests below use the silent IsSafeName so that it is
    // logged only once. If "ch1" is taken, the target becomes "ch1_" followed by the 12 digits of
    // LocalStamp.
    if (CheckName(name, "scenario name") && Exists(target))
        target = ScenarioFile(name + "_" + LocalStamp());
    // A workbook is never overwritten, not even one made in the same minute.
    if (!IsSafeName(name) || Exists(target) || !CheckUnder(ScenarioFolder(), target))
    {
        if (IsSafeName(name) && Exists(target))
            engine::Log::Error("Production_Manager: " + target.string() + " exists already");
        Toast("시나리오 생성 실패");
        return;
    }
    platform::Workbook workbook;
    platform::Worksheet& sheet = workbook.AddSheet(std::string(SheetName));
    WriteScenarioHeader(sheet);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const Conversation_Text& line = *lines[i];
        const auto row = static_cast<int32_t>(i) + 2;
        sheet.SetNumber(row, 1, static_cast<double>(i) + 1);
        sheet.SetText(row, 2, std::string(EnumToString(TargetTag::TextBox)));
        sheet.SetText(row, 3, "");
        sheet.SetText(row, 4, std::string(EnumToString(ProductionTag::Text)));
        sheet.SetText(row, 5, "0");
        sheet.SetText(row, 6, line.Text_Key);
        sheet.SetText(row, 7, "");
        sheet.SetText(row, 8, line.ResourceKey);
        sheet.SetBool(row, 9, false);
        sheet.SetText(row, ColTalker, line.ListTalker[0]);
        sheet.SetText(row, ColTalk, line.ListTalk[0]);
        StyleDataRow(sheet, row);
    }
    StyleScenarioColumns(sheet);
    std::error_code ignored;
    // An error here is not handled separately, because Save then fails and its reason is logged.
    fs::create_directories(ScenarioFolder(), ignored);
    if (const platform::WorkbookStatus saved = workbook.Save(target); !saved)
    {
        engine::Log::Error(fmt::format("Scenario Save Fail -> {} / ID : {}\n{}", name, lines.size(), saved.error));
        return;
    }
    Toast("시나리오 생성 성공");
}

void Production_Manager::ExtractScenario()
{
    Toast("시나리오 추출 중...");
    NamedList<std::vector<TextPtr>> groups;
    for (const auto& [key, line] : _textList)
    {
        // The part before the last underscore names the scenario: "ch1_02_003" belongs to
        // "ch1_02". Keys without an underscore are left out. Lines stay in the order of
        // `_textList` within their group.
        const size_t last = key.rfind('_');
        if (last == std::string::npos)
            continue;
        const std::string group = key.substr(0, last);
        if (!groups.Contains(group))
            groups.Add(group, std::make_shared<std::vector<TextPtr>>());
        groups.Find(group)->push_back(line);
    }
    for (const auto& [group, lines] : groups)
        CreateScenario(group, *lines);
    Toast("시나리오 추출 성공");
    // The reload brings the new workbooks into `_scenarioList`; CreateScenario itself writes only
    // to disk.
    LoadScenarioByFolder();
}

bool Production_Manager::ModifyScenarioName(const Conversation_Scenario& scenario, const std::string& newName)
{
    Toast("시나리오 수정 중...");
    const fs::path from = ScenarioFile(scenario.ScenarioName);
    const fs::path to = ScenarioFile(newName);
    // The test that `to` is absent is needed because a POSIX rename silently replaces an existing
    // file. Only the file gets the new name; the list shows it after the next
    // LoadScenarioByFolder.
    if (CheckName(scenario.ScenarioName, "scenario name") && CheckName(newName, "new scenario name") && Exists(from) &&
        !Exists(to) && CheckUnder(ScenarioFolder(), from) && CheckUnder(ScenarioFolder(), to))
    {
        std::error_code error;
        fs::rename(from, to, error);
        if (!error)
        {
            Toast("시나리오 수정 성공");
            return true;
        }
        engine::Log::Error("Production_Manager: " + from.string() + " cannot be renamed: " + error.message());
    }
    Toast("시나리오 수정 실패");
    return false;
}

void Production_Manager::DeleteScenario(const Conversation_Scenario& scenario)
{
    const fs::path file = ScenarioFile(scenario.ScenarioName);
    std::error_code error;
    // The order of the conditions matters: remove runs only after the name and location have
    // passed. It returns false when nothing was deleted, which leads to the failure message.
    if (CheckName(scenario.ScenarioName, "scenario name") && Exists(file) && CheckUnder(ScenarioFolder(), file) &&
        fs::remove(file, error))
    {
        Toast("시나리오 제거 성공");
        // The reload clears the list and may release the object behind `scenario`, so the argument
        // must not be read after this call.
        LoadScenarioByFolder();
        return;
    }
    Toast("시나리오 제거 실패");
}

// Takes a scenario as one string: rows end with "/", cells are separated by "*", and a cell
// holding only "?" is empty. The result goes into the list and becomes the current scenario in
// memory only; no workbook is written.
void Production_Manager::LoadScenarioByStoryTool(std::string_view text, const std::string& sheetName)
{
    Toast("시나리오 로드 중...");
    if (!CheckName(sheetName, "scenario name"))
    {
        Toast("시나리오 로드 실패");
        return;
    }
    auto scenario = std::make_shared<Conversation_Scenario>();
    scenario->ScenarioName = sheetName;
    // Rows end at "/": the piece after the last one is not a row, and the first row is the
    // header.
    std::vector<std::string_view> rows;
    // For "a*b/1*x*?*y/z" this collects "a*b" and "1*x*?*y". The tail "z" has no closing slash and
    // is dropped, and the loop below starts at 1 to pass over the header.
    for (size_t at = 0, slash; (slash = text.find('/', at)) != std::string_view::npos; at = slash + 1)
        rows.push_back(text.substr(at, slash - at));
    for (size_t r = 1; r < rows.size(); ++r)
    {
        // Each row starts from empty cells: a short row leaves its later places empty.
        std::array<std::string, StoryManager::ScenarioCells> cells;
        size_t place = 0;
        // The loop ends at the last star or once all places are filled, so surplus cells at the
        // end of a row are ignored. "1*x*?*y" fills places 0 to 3 with "1", "x", "" and "y".
        for (size_t at = 0; place < cells.size();)
        {
            const size_t star = rows[r].find('*', at);
            std::string_view cell = rows[r].substr(at, star == std::string_view::npos ? std::string_view::npos : star - at);
            cells[place++] = cell == "?" ? std::string() : std::string(cell);
            if (star == std::string_view::npos)
                break;
            at = star + 1;
        }
        // An empty skip cell is no skip point, as in a workbook.
        if (cells[8].empty())
            cells[8] = "False";
        std::array<std::string_view, StoryManager::ScenarioCells> views;
        std::copy(cells.begin(), cells.end(), views.begin());
        Conversation_Sequence seq;
        if (std::string why = StoryManager::BuildSequence(views, seq); !why.empty())
        {
            engine::Log::Error(fmt::format("{} 시트{} 번째 ID에서 오류가 발생했습니다.{}", sheetName, r, why));
            // Leaving here stores nothing: the list and the current scenario change only after
            // every row has been built.
            return;
        }
        scenario->ListSequence.push_back(std::move(seq));
    }
    // The list and `_curScenario` share one object, so a row edit to the current scenario shows in
    // the list entry too until the list is next reloaded.
    _scenarioList.Put(sheetName, scenario);
    SetCurrentScenario(scenario);
    Toast("시나리오 로드 성공");
    FireChange();
}

// ---- dialogue workbooks ------------------------------------------------------------------

void Production_Manager::LoadScript(const std::string& fileName)
{
    Toast("스크립트 로드 중...");
    const fs::path file = ScriptFolder() / fileName;
    constexpr std::string_view Extension = ".xlsx";
    // The strict comparison refuses a bare ".xlsx", which would leave an empty name. CheckName
    // sees only the part before the extension, so "a.b.xlsx" fails on its inner dot.
    const bool workbookName = fileName.size() > Extension.size() && fileName.ends_with(Extension);
    if (!CheckName(workbookName ? std::string_view(fileName).substr(0, fileName.size() - Extension.size()) : fileName,
                   "script file name") ||
        !workbookName || !Exists(file))
    {
        Toast("스크립트 로드 실패");
        return;
    }
    // The name is remembered only after the checks have passed. ModifyScript, CsvToXlsx and
    // XlsxToCsv later use it to pick their workbook.
    _curScriptFileName = fileName;
    _textList.Clear();
    platform::WorkbookOpenResult opened = platform::Workbook::Open(file);
    const platform::Worksheet* sheet = opened.workbook ? opened.workbook->FindSheet(SheetName) : nullptr;
    if (sheet == nullptr)
    {
        engine::Log::Error("Script Load Fail : " + (opened.workbook ? std::string("sheet1 is Not Exist") : opened.error));
        return;
    }
    for (int32_t row = 2; row <= sheet->UsedRowCount(); ++row)
    {
        if (std::holds_alternative<std::monostate>(sheet->Get(row, 1)))
            continue;
        auto line = std::make_shared<Conversation_Text>();
        if (std::string why = ReadScriptRow(*sheet, row, *line); !why.empty())
        {
            engine::Log::Error("Script Load Fail : " + why);
            return;
        }
        // The key is copied because `line` is moved into the list in the next statement, while the
        // message for a repeated key still needs it.
        const std::string key = line->Text_Key;
        if (!_textList.Add(key, std::move(line)))
        {
            engine::Log::Error(fmt::format("Script Load Fail : row {} repeats the key {}", row, key));
            return;
        }
    }
    Toast("스크립트 로드 성공");
}

// An unknown key is logged and gives a null pointer, which the caller must test before using the
// line.
Production_Manager::TextPtr Production_Manager::GetConversationText(std::string_view key) const
{
    TextPtr line = _textList.Find(key);
    if (!line)
        engine::Log::Error("Text [" + std::string(key) + "] is Not Exist");
    return line;
}

std::vector<std::string> Production_Manager::ScriptFileNames() const
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that is missing or cannot be read sets `error` at once, so the loop does not run
    // and the result is empty.
    for (fs::directory_iterator it(ScriptFolder(), error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".xlsx")
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Production_Manager::ModifyScript(const Conversation_Text* before, const Conversation_Text* after)
{
    Toast("대사 수정 중...");
    // The null tests come first so that neither pointer is followed when missing. The later
    // conditions read `after` only when this is true. A different resource key alone does not
    // count as a change.
    const bool changed = before != nullptr && after != nullptr &&
                         (before->ListTalk != after->ListTalk || before->ListTalker != after->ListTalker);
    const fs::path file = ScriptFolder() / _curScriptFileName;
    if (!changed || !_textList.Contains(after->Text_Key) || _curScriptFileName.empty() || !Exists(file) ||
        !CheckUnder(ScriptFolder(), file))
    {
        Toast("대사 수정 실패");
        return;
    }
    const auto fail = [&](const std::string& why) {
        engine::Log::Error("Script Modify Fail -> ID : " + after->Text_Key + "\n" + why);
    };
    platform::WorkbookOpenResult opened = platform::Workbook::Open(file);
    if (!opened.workbook)
        return fail(opened.error);
    platform::Worksheet* sheet = opened.workbook->FindSheet(SheetName);
    if (sheet == nullptr)
        return fail("sheet1 is Not Exist");
    // Zero stands for "not found", which is unambiguous because data rows start at 2. The search
    // stops at the first row that holds the key.
    int32_t found = 0;
    for (int32_t row = 2; row <= sheet->UsedRowCount() && found == 0; ++row)
        if (sheet->GetText(row, 1) == after->Text_Key)
            found = row;
    // A line that no row holds is not written, and not reported as written.
    if (found == 0)
    {
        engine::Log::Error("Script Modify Fail -> ID : " + after->Text_Key + "\nno row of the workbook holds the key");
        Toast("대사 수정 실패");
        return;
    }
    // The whole row is written, so the resource key of `after` goes out too, although it played no
    // part in detecting the change.
    WriteScriptRow(*sheet, found, *after);
    if (const platform::WorkbookStatus saved = opened.workbook->Save(file); !saved)
        return fail(saved.error);
    // Reading the file back makes memory match what was stored. It replaces every line in
    // `_textList`, so pointers fetched before still refer to the old lines.
    LoadScript(_curScriptFileName);
    Toast("대사 수정 성공");
    FireChange();
}

// The source is `_textList` in memory; no csv file is read. The workbook is built from nothing, so
// other sheets of an existing file with that name are not carried over.
void Production_Manager::CsvToXlsx()
{
    const std::string fileName = _curScriptFileName.empty() ? std::string(DefaultScriptFileName) : _curScriptFileName;
    const fs::path file = ScriptFolder() / fileName;
    const auto fail = [&](const std::string& why) {
        engine::Log::Error("Convert CsvToXlsx Fail -> FileName : " + fileName + "\n" + why);
    };
    if (!CheckName(fs::path(fileName).stem().string(), "script file name") || !CheckUnder(ScriptFolder(), file))
        return fail("the file name is refused");
    platform::Workbook workbook;
    platform::Worksheet& sheet = workbook.AddSheet(std::string(SheetName));
    for (size_t i = 0; i < ScriptHeader.size(); ++i)
    {
        const auto column = static_cast<int32_t>(i) + 1;
        sheet.SetText(1, column, std::string(ScriptHeader[i]));
        sheet.SetFill(1, column, HeaderFill);
    }
    sheet.SetRowCenter(1, true, true);
    int32_t row = 2;
    // Rows follow the order of the list, and LoadScript adds lines in the order it reads them.
    for (const auto& [key, line] : _textList)
        WriteScriptRow(sheet, row++, *line);
    for (int32_t column = 1; column <= 9; ++column)
        sheet.SetColumnWidth(column, ScriptColumnWidth);
    std::error_code ignored;
    fs::create_directories(ScriptFolder(), ignored);
    if (const platform::WorkbookStatus saved = workbook.Save(file); !saved)
        fail(saved.error);
}

// Reads the workbook on disk and not `_textList`, so changes saved by another program are
// included. The result lands beside the workbook with the same stem and the extension .csv, but
// its cells are separated by tabs.
void Production_Manager::XlsxToCsv()
{
    const fs::path source = ScriptFolder() / _curScriptFileName;
    const fs::path target = ScriptFolder() / (fs::path(_curScriptFileName).stem().string() + ".csv");
    const auto fail = [&](const std::string& why) {
        engine::Log::Error("Convert XlsxToCsv Fail -> FileName : " + _curScriptFileName + "\n" + why);
    };
    if (_curScriptFileName.empty() || !Exists(source))
        return;
    if (!CheckUnder(ScriptFolder(), target))
        return fail("the file name is refused");
    platform::WorkbookOpenResult opened = platform::Workbook::Open(source);
    if (!opened.workbook)
        return fail(opened.error);
    const platform::Worksheet* sheet = opened.workbook->FindSheet(SheetName);
    if (sheet == nullptr)
    {
        engine::Log::Error("sheet1 is Not Exist");
        return;
    }
    // Every row, an empty key too, in the runtime dialogue format.
    std::string text;
    for (int32_t row = 2; row <= sheet->UsedRowCount(); ++row)
    {
        Conversation_Text line;
        std::string why = ReadScriptRow(*sheet, row, line);
        // `why` serves two steps: if the row cannot be read, ScriptLine is not called and the
        // reason stands; otherwise ScriptLine may set it. One test below covers both.
        std::string record = why.empty() ? ScriptLine(line, why) : std::string();
        if (!why.empty())
            return fail(fmt::format("row {}: {}", row, why));
        text += record;
        text += '\n';
    }
    // Nothing is written until every row has been converted, so a bad row leaves an earlier export
    // as it was.
    std::string why;
    if (!WriteWhole(target, text, why))
        return fail(why);
    FireChange();
}

// ---- runtime exports ---------------------------------------------------------------------

std::string Production_Manager::ScenarioLine(const Conversation_Sequence& row, std::string& error)
{
    // Only the free-text cells are checked. One tab inside them would shift the later cells of the
    // record and a line break would split it, so the row is refused with the reason in `error`.
    for (const std::string* cell : {&row.ProductionKey, &row.Emotion, &row.ScriptKey, &row.Value, &row.ResourceKey})
        if (HoldsSeparator(*cell))
        {
            error = "a cell holds a tab or a line break: \"" + Printable(*cell) + "\"";
            return {};
        }
    // The nine cells keep the column order of the scenario workbook. The skip flag is spelled
    // "True" or "False", as LoadScenarioByFolder hands it to BuildSequence.
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", row.SeqId, EnumToString(row.TargetObjectTag),
                       row.ProductionKey, EnumToString(row.ProdTag), row.Emotion, row.ScriptKey, row.Value,
                       row.ResourceKey, row.IsSkipPoint ? "True" : "False");
}

std::string Production_Manager::ScriptLine(const Conversation_Text& line, std::string& error)
{
    // Line breaks of names and lines become "||"; anything else that would split the
    // record or its cells cannot be written.
    std::array<std::string, 10> cells;
    cells[0] = line.Text_Key;
    cells[1] = line.ResourceKey;
    for (size_t i = 0; i < 4; ++i)
    {
        cells[2 + i] = BreaksToBars(line.ListTalker[i]);
        cells[6 + i] = BreaksToBars(line.ListTalk[i]);
    }
    std::string record;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        // By now ordinary breaks in names and texts have become "||". What can still fail is a
        // tab, a lone "\r", or a break inside one of the two keys.
        if (HoldsSeparator(cells[i]))
        {
            error = "a cell holds a tab or a line break: \"" + Printable(cells[i]) + "\"";
            return {};
        }
        // The tab goes before every cell but the first, so a record has ten cells, nine tabs and
        // no trailing separator, even when the last cells are empty.
        if (i > 0)
            record += '\t';
        record += cells[i];
    }
    return record;
}

bool Production_Manager::ScenarioToCsv(const Conversation_Scenario& scenario, const fs::path& path)
{
    engine::Log::Error("path = " + path.string());
    // Both checks come before the folder is created, so a refused export leaves nothing on disk.
    if (!CheckName(scenario.ScenarioName, "scenario name") || !CheckUnder(_storyDataFolderPath, path))
        return false;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    engine::Log::Error("FullName = " + fs::absolute(path, ignored).string());
    // The whole file is made in memory and replaces the old one only when every row could be
    // written, so a failed export leaves no half-written file behind.
    std::string text;
    for (size_t i = 0; i < scenario.ListSequence.size(); ++i)
    {
        const Conversation_Sequence& row = scenario.ListSequence[i];
        std::string why;
        const std::string line = ScenarioLine(row, why);
        if (!why.empty())
        {
            engine::Log::Error(fmt::format("Scenario To Csv Fail -> {} / ID : {}\n{}", scenario.ScenarioName, row.SeqId, why));
            return false;
        }
        engine::Log::Error(fmt::format("{}번째 데이터 = {}", i, line));
        text += line;
        text += '\n';
    }
    // This has to be asked before writing, because after a successful WriteWhole the path exists
    // in any case.
    const bool existed = Exists(path);
    std::string why;
    if (!WriteWhole(path, text, why))
    {
        engine::Log::Error(fmt::format("Scenario To Csv Fail -> {} / ID : 0\n{}", scenario.ScenarioName, why));
        return false;
    }
    if (existed)
        engine::Log::Error("파일 삭제했음");
    return true;
}

void Production_Manager::AllScenarioToCsv()
{
    Toast("시나리오 변환중...");
    // The first failure ends the run. Files exported before it stay, since each scenario is
    // written on its own.
    for (const auto& [name, scenario] : _scenarioList)
        if (!ScenarioToCsv(*scenario, ScenarioDataFolder() / (name + ".csv")))
        {
            Toast("시나리오 변환실패!");
            return;
        }
    Toast("시나리오 변환완료!");
}

void Production_Manager::CurScenarioToCsv()
{
    if (!_curScenario)
    {
        Toast("선택된 시나리오가 없습니다.");
        return;
    }
    Toast("시나리오 변환중...");
    Toast(ScenarioToCsv(*_curScenario, ScenarioDataFolder() / (_curScenario->ScenarioName + ".csv")) ? "시나리오 변환완료!"
                                                                                                   : "시나리오 변환실패!");
}

void Production_Manager::ScriptToCsv()
{
    const fs::path path = ScriptDataFolder() / "Script.csv";
    Toast("스크립트 변환중...");
    // All lines are gathered before the disk is touched, so one line that cannot be written keeps
    // the earlier Script.csv in place.
    std::string text;
    for (const auto& [key, line] : _textList)
    {
        std::string why;
        const std::string record = ScriptLine(*line, why);
        if (!why.empty())
        {
            engine::Log::Error("Script To Csv Fail -> " + key + "\n" + why);
            Toast("스크립트 실패!");
            return;
        }
        text += record;
        text += '\n';
    }
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::string why;
    if (!CheckUnder(_storyDataFolderPath, path) || !WriteWhole(path, text, why))
    {
        // `why` is empty when CheckUnder refused the path, because that method logs its own
        // message. Only a failed write has a reason to add here.
        if (!why.empty())
            engine::Log::Error("Script To Csv Fail -> Script.csv\n" + why);
        Toast("스크립트 실패!");
        return;
    }
    Toast("스크립트 변환완료!");
}
