#pragma once
// The scenario authoring tool's back end: the scenarios and dialogue lines being edited, their
// workbooks in the documents folder and the story player's runtime files.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "story/StoryRecords.h"
#include "ui/Story_Position.h"

namespace platform
{
class Worksheet;
}

/// Records by name in the order they were added.
template <class T>
class NamedList
{
public:
    using Entry = std::pair<std::string, std::shared_ptr<T>>;

    std::shared_ptr<T> Find(std::string_view key) const
    {
        const auto it = _index.find(std::string(key));
        return it == _index.end() ? nullptr : _items[it->second].second;
    }
    bool Contains(std::string_view key) const { return _index.contains(std::string(key)); }
    /// Adds a record; false (and nothing added) when the key is taken.
    bool Add(std::string key, std::shared_ptr<T> value)
    {
        if (_index.contains(key))
            return false;
        _index.emplace(key, _items.size());
        _items.emplace_back(std::move(key), std::move(value));
        return true;
    }
    /// Adds a record, or replaces the one of the same key in its place.
    void Put(std::string key, std::shared_ptr<T> value)
    {
        if (const auto it = _index.find(key); it != _index.end())
            _items[it->second].second = std::move(value);
        else
            Add(std::move(key), std::move(value));
    }
    void Clear()
    {
        _items.clear();
        _index.clear();
    }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<Entry> _items;
    std::unordered_map<std::string, size_t> _index;
};

/// Keeps the scenarios and dialogue lines being edited, stores them as workbooks in the
/// documents folder, converts them to the story player's tab-separated files and reports
/// every step as a toast (`Call_Popup_ShowToast`, delivered at once; each toast is also a
/// log line). The tool's screens call it and rebuild when `change` fires.
///
/// Scenario workbooks: documents/Story/Scenario/<name>.xlsx; script workbooks:
/// documents/Story/Scipt/<file>. Runtime files under the export folder (working folder +
/// Assets/Resources/Data/StoryData unless set): ScenarioData/<name>.csv,
/// ScriptData/Script.csv, CharacterPosition/CharacterPosition.csv.
///
/// Names become path segments that saves, moves, deletes and exports act on, so a scenario
/// or file name is accepted only when it is made of A-Z, a-z, 0-9, "_" and "-", and every
/// path is checked to stay inside its folder before anything is written, moved or deleted.
/// Each write goes to a new file that is renamed over its target only once it is complete.
class Production_Manager
{
public:
    using changeScenario = std::function<void()>;
    using selectSequence = std::function<void(const Conversation_Sequence&)>;
    using StoryPosChange = std::function<void(const Story_Position&)>;
    using ScenarioPtr = std::shared_ptr<Conversation_Scenario>;
    using TextPtr = std::shared_ptr<Conversation_Text>;

    static constexpr std::string_view DocPathFileName = "DocFolderPath.txt";
    static constexpr std::string_view SheetName = "sheet1";
    static constexpr std::string_view DefaultScriptFileName = "Script.xlsx";

    /// The one instance; its working folder and data folder are taken when it is made.
    static Production_Manager& Instance();
    /// A fresh instance in place of the one (tests): the working folder and the data folder
    /// it takes the setting file from.
    static void ResetForTest(std::filesystem::path workingDirectory, std::filesystem::path dataFolder);

    Production_Manager(std::filesystem::path workingDirectory, std::filesystem::path dataFolder);

    /// Nothing to set up: the start-up loads run from the authoring scene.
    void Init() {}

    void SetChangeCallback(changeScenario callback) { _change.push_back(std::move(callback)); }
    void SetSelectCallback(selectSequence callback) { _select.push_back(std::move(callback)); }
    void SetChangeStoryPosCallback(StoryPosChange callback) { _posChange.push_back(std::move(callback)); }

    ScenarioPtr GetCurrentScenario() const { return _curScenario; }
    /// Fires `change`.
    void SetCurrentScenario(ScenarioPtr scenario);
    const NamedList<Conversation_Scenario>& GetScenarioList() const { return _scenarioList; }
    const NamedList<Conversation_Text>& GetTextList() const { return _textList; }
    /// Replaces the loaded lines (the conversion of a runtime dialogue file into a workbook).
    void SetTextList(NamedList<Conversation_Text> lines) { _textList = std::move(lines); }
    const std::string& GetCurScenarioFileName() const { return _curScenarioFileName; }
    void SetCurScenarioFileName(std::string name) { _curScenarioFileName = std::move(name); }
    const std::string& GetCurScriptFileName() const { return _curScriptFileName; }
    void SetSelectSequence(const Conversation_Sequence& seq);

    // The documents folder.
    const std::filesystem::path& GetClientPath() const { return _docFolderPath; }
    /// Sets the folder and writes it as the only line of the setting file.
    void SetClientPath(std::filesystem::path path);
    /// Takes the folder from the setting file's first line when the file exists.
    void LoadDocFolderPath();
    /// The folder the runtime story files are exported to.
    void SetStoryExportFolder(std::filesystem::path folder);
    const std::filesystem::path& StoryExportFolder() const { return _storyDataFolderPath; }
    std::filesystem::path ScenarioFolder() const;
    std::filesystem::path ScriptFolder() const;
    std::filesystem::path ScenarioDataFolder() const { return _storyDataFolderPath / "ScenarioData"; }
    std::filesystem::path ScriptDataFolder() const { return _storyDataFolderPath / "ScriptData"; }

    /// Whether a name may become a path segment: one or more of A-Z, a-z, 0-9, "_", "-".
    static bool IsSafeName(std::string_view name);

    // Scenario workbooks.
    void LoadScenarioByFolder();
    bool SaveCurScenario();
    void AddScequence(const Conversation_Sequence& seq);
    /// `seq` is a row of the current scenario, found by identity.
    void RemoveSequence(const Conversation_Sequence& seq);
    void ModifySequence(const Conversation_Sequence& before, const Conversation_Sequence& after);
    bool ChangeSequenceOrder(const Conversation_Sequence& seq, int32_t index);
    void CreateScenario(const std::string& name, const std::vector<TextPtr>& lines);
    void ExtractScenario();
    bool ModifyScenarioName(const Conversation_Scenario& scenario, const std::string& newName);
    void DeleteScenario(const Conversation_Scenario& scenario);
    /// A scenario handed over as text: rows ended by "/", cells ended by "*", "?" an empty
    /// cell, the first row a header.
    void LoadScenarioByStoryTool(std::string_view text, const std::string& sheetName);

    // Dialogue workbooks and runtime exports.
    void LoadScript(const std::string& fileName);
    TextPtr GetConversationText(std::string_view key) const;
    void ModifyScript(const Conversation_Text* before, const Conversation_Text* after);
    void CsvToXlsx();
    void XlsxToCsv();
    bool ScenarioToCsv(const Conversation_Scenario& scenario, const std::filesystem::path& path);
    void AllScenarioToCsv();
    void CurScenarioToCsv();
    void ScriptToCsv();

    // Character positions: the runtime position file, one "key\tx#y\tsx#sy" line per key.
    std::filesystem::path PositionFile() const { return _storyDataFolderPath / "CharacterPosition" / "CharacterPosition.csv"; }
    /// Reads the position file into `PosList`, emptied first (writing a starting file from the
    /// loaded lines when there is none). A line without three fields, with a value that is no
    /// pair of decimals, or with a key read before stops the load: the entries read before it
    /// stay. False when the load stopped early or the file cannot be read.
    bool LoadPosition();
    /// Writes the position file anew with one "key\t0#0\t0#0" line per distinct non-empty
    /// `ResourceKey` of the loaded lines, in their order.
    bool CreatePositionFile();
    std::shared_ptr<const Story_Position> GetStory_Position(std::string_view key) const { return _posList.Find(key); }
    const NamedList<Story_Position>& PosList() const { return _posList; }
    /// Stores `updated` under the key of `previous` when that key is loaded: rewrites the
    /// position file, hands the positions to the story store, tells the position subscribers
    /// and toasts one frame later. Nothing happens for an unknown key; a file that cannot be
    /// written keeps the previous entry.
    void SaveCharacterPosition(const Story_Position* previous, const Story_Position& updated);
    /// The text of one position line (without the line end); numbers in their shortest
    /// decimal form that reads back as the same float ("12.5", "-300", "0").
    static std::string PositionLine(const Story_Position& position);
    static std::string PositionNumber(float value);
    /// A decimal number with "." and nothing else around it; false for anything else.
    static bool ReadDecimal(std::string_view text, float& out);

    /// The workbook file names of the script folder, by name (".xlsx" only).
    std::vector<std::string> ScriptFileNames() const;

    /// The runtime line of a scenario row, and of a dialogue line (without the line end);
    /// empty, with the reason in `error`, when a cell holds a tab or a line break that the
    /// format cannot carry.
    static std::string ScenarioLine(const Conversation_Sequence& row, std::string& error);
    static std::string ScriptLine(const Conversation_Text& line, std::string& error);

    /// Writes a scenario's rows into a sheet as a save does (header, rows, styles); the
    /// lines give the Korean talker and line of Text rows. False, with the failing row's ID
    /// in `failedId` and the reason in `error`, when a Text row names no loaded line.
    bool WriteScenarioSheet(platform::Worksheet& sheet, const Conversation_Scenario& scenario,
                            int32_t& failedId, std::string& error) const;

private:
    void Toast(std::string_view text) const;
    void FireChange() const;
    /// Refuses (one log line) a name that may not become a path segment.
    bool CheckName(std::string_view name, std::string_view what) const;
    /// Whether `path` stays inside `root` once both are made canonical; logs when not.
    static bool CheckUnder(const std::filesystem::path& root, const std::filesystem::path& path);
    std::filesystem::path ScenarioFile(std::string_view name) const;
    bool SaveScenario(const Conversation_Scenario& scenario);
    /// Runs a row edit on a copy of the current scenario's rows; the copy replaces them only
    /// once it is saved. `edit` returns false when it refused (having toasted why).
    void EditRows(const std::function<bool(std::vector<Conversation_Sequence>&)>& edit, std::string_view success);
    std::ptrdiff_t IndexOf(const Conversation_Sequence& seq) const;
    /// Writes `text` to a new file beside `path` and renames it over `path`.
    static bool WriteWhole(const std::filesystem::path& path, std::string_view text, std::string& error);

    ScenarioPtr _curScenario;
    NamedList<Conversation_Scenario> _scenarioList;
    NamedList<Conversation_Text> _textList;
    NamedList<Story_Position> _posList;
    std::string _curScriptFileName;
    std::string _curScenarioFileName;
    std::filesystem::path _docFolderPath;
    std::filesystem::path _docPathFile;
    std::filesystem::path _storyDataFolderPath;
    std::vector<changeScenario> _change;
    std::vector<selectSequence> _select;
    std::vector<StoryPosChange> _posChange;
};
