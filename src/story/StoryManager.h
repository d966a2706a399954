#pragma once
// The story store: scenarios, dialogue lines and character positions, read once per run.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "story/StoryRecords.h"
#include "ui/Story_Position.h"

/// Reads the three kinds of story file of the data bundle "data" into three maps and answers
/// lookups by exact name or key. The files come in a downloaded bundle, so reading is
/// defensive: a file that is not UTF-8 is skipped with one error line, a malformed line (too
/// few cells, a number that does not parse, an unknown tag name, a skip cell other than
/// "True" or "False") is skipped with one line naming the file and the line, and a repeated
/// name or key keeps the first, with one line. Nothing here throws or stops the caller.
///
/// Formats (tab-separated cells, LF lines, every CR dropped, empty lines skipped, no header):
///   scenario   SeqId, TargetTag, ProductionKey, ProductionTag, Emotion, ScriptKey, Value,
///              ResourceKey, IsSkipPoint
///   "Script"   key, portrait key, 4 speaker names, 4 lines ("||" is a line break)
///   "CharacterPosition"  key, "x#y", "sx#sy"
class StoryManager
{
public:
    static constexpr size_t ScenarioCells = 9;
    static constexpr size_t ScriptCells = 10;
    static constexpr size_t PositionCells = 3;

    static StoryManager& Instance();
    /// A fresh, empty store in place of the one instance (tests).
    static void ResetForTest();

    /// Reads the scenario folder, then "Script", then "CharacterPosition"; only the first
    /// call of a run reads: the content download calls it again after the data bundle was
    /// replaced, and what was read first stays in force.
    void Init();
    bool IsInit() const { return _isInit; }

    std::shared_ptr<const Conversation_Scenario> GetScenario(std::string_view name) const;
    /// Logs "Stript Text " + key + " Is Not Exist" when the key has no line.
    std::shared_ptr<const Conversation_Text> GetScriptText(std::string_view key) const;
    std::shared_ptr<const Story_Position> GetStory_Position(std::string_view key) const;
    /// Replaces every position with those given.
    void InitPosition(const std::map<std::string, Story_Position>& list);
    /// The lookup the character image widget uses, reaching this store.
    static StoryPositionLookup PositionLookup();

    size_t ScenarioCount() const { return _listScenario.size(); }
    size_t ScriptCount() const { return _listText.size(); }
    size_t PositionCount() const { return _posList.size(); }

    /// Builds a scenario row from its nine cells in file order; the reason when a cell does
    /// not parse (the row is then partly filled), empty on success.
    static std::string BuildSequence(std::span<const std::string_view> cells, Conversation_Sequence& row);

    // The readers of one file's text; `file` names the file in the log lines.
    /// Appends the rows of a scenario file to `scenario`; false when the text is not UTF-8.
    static bool ReadScenario(std::string_view file, std::string_view text, Conversation_Scenario& scenario);
    /// Adds the lines of a dialogue file; a key already present keeps its first line.
    static bool ReadScript(std::string_view file, std::string_view text,
                           std::function<bool(std::shared_ptr<Conversation_Text>)> add);
    static bool ReadPositions(std::string_view file, std::string_view text,
                              std::function<bool(std::shared_ptr<Story_Position>)> add);

    void InitScenarioList();
    void InitScriptList();
    void InitStoryPosition();

private:
    struct KeyHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class T>
    using Map = std::unordered_map<std::string, std::shared_ptr<const T>, KeyHash, std::equal_to<>>;

    Map<Conversation_Scenario> _listScenario;
    Map<Conversation_Text> _listText;
    Map<Story_Position> _posList;
    bool _isInit = false;
};
