#pragma once
// The game's own log: tagged, time-stamped lines kept in memory and saved, enciphered with
// the log key, into five rotating files in the data folder.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumName.h"
#include "core/Type_Attack.h"
#include "core/Type_Condition.h"
#include "engine/Log.h"

// clang-format off
#define GC_LIST_LogManager_Tag(X) \
    X(INFO, 0) \
    X(SKILL, 1) \
    X(CHARACTER, 2) \
    X(CONDITION_READY, 3) \
    X(CONDITION, 4) \
    X(STAT, 5) \
    X(DAMAGE, 6) \
    X(RECOVERY, 7) \
    X(DEAD, 8) \
    X(FEVER, 9) \
    X(TURN, 10) \
    X(CARD_SELECTION, 11) \
    X(LOG, 12) \
    X(WARNING, 13) \
    X(ERROR, 14) \
    X(ASSERT, 15) \
    X(EXCEPTION, 16)
// clang-format on

/// The game log. Each line is "yyyy-MM-dd HH:mm:ss.fff" local time, a tab, the tag's name, a
/// tab, the text and "\n". The buffer goes on in the current file LOG<n>.log across runs;
/// past `SaveLength` characters it is written out and the next of the `MaxLogFile` files
/// is started (0, 1, 2, 3, 4, 0, ...). The current file number is a device-wide setting.
///
/// Durability: the buffer is saved every `SaveInterval` seconds of real time while lines
/// keep coming, at rotation, and when game start pauses, quits or is destroyed; every file
/// is replaced by write-new-then-rename, so a killed process loses at most the lines of the
/// last interval and never a whole file.
///
/// Secrets: every text is redacted on its way in. Values held in the protected storage, and
/// the values of fields named like a token, credential, password or secret, become "***".
///
/// The stop: the first EXCEPTION line that mentions "NullReferenceException" freezes the
/// game (time scale 0, input unlocked) and asks for a dialog that offers to share the log or
/// quit; it happens once until the next Init.
///
/// Threads: engine log lines (errors, plain lines, exceptions) arrive on any thread through
/// an engine log sink, which only appends to a list under a lock; the main thread moves them
/// into the log in `Update`, outside that lock. Everything else runs on the main thread.
class LogManager
{
public:
    GC_NESTED_ENUM(Tag, GC_LIST_LogManager_Tag);

    /// One engine log line captured on some thread, waiting for the main thread.
    struct LogData
    {
        LogManager::Tag Tag = LogManager::Tag::INFO;
        std::string Text;
        std::string Stacktrace;
    };

    static constexpr int MaxLogFile = 5;
    /// Characters (code points) of buffer above which it is saved and the next file begins.
    static constexpr size_t SaveLength = 256000;
    /// Real seconds between two saves of a buffer that has new lines.
    static constexpr double SaveInterval = 5.0;
    /// What a redacted secret reads as.
    static constexpr std::string_view RedactedText = "***";

    /// The one log of the run, created on first use.
    static LogManager& Instance();
    /// Drops the log of the run (its sink with it); the next Instance() is a fresh one. For
    /// tests, which need a fresh log as they need a fresh engine.
    static void ResetInstance();

    LogManager() = default;
    ~LogManager();
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    /// Starts the log once: the buffer, the engine sink and the files. Every call clears the
    /// null-reference stop, so that it can happen again after a game reset.
    void Init();
    /// Appends one line; dropped before Init.
    void GameLog(Tag tag, std::string_view text);
    /// Main thread, every frame: writes the captured engine lines and saves on the timer.
    void Update();
    /// Writes the captured engine lines and then the buffer to the current file, without
    /// rotating.
    void Save();
    /// The text the player shares: the previous file, the buffer and the build and device
    /// lines; empty before Init.
    std::string GetLog();
    /// Lines of GetLog() (pieces between line breaks; 0 for an empty text), counted once
    /// and cached until ResetLogLine.
    int GetLogLine();
    void ResetLogLine() { _logLine = 0; }

    /// The engine's threaded log receiver; safe on any thread.
    void CaptureLogThread(std::string_view condition, std::string_view stacktrace, engine::LogType type);

    /// Supplies the texts of the stop dialog by text key (the text service sits above this
    /// layer and installs itself); until then the keys themselves are shown.
    static void SetTextSource(std::function<std::string(std::string_view key)> source);

    /// Supplies the last stage played, appended to the shared log when known (the hand-over
    /// store of the screens keeps it; it is wired in when that store exists).
    static void SetLastStageSource(std::function<std::optional<int>()> source);

    /// Shows every line as it is written (redacted, with its time and tag), for the desktop
    /// client's console; none by default.
    static void SetEcho(std::function<void(std::string_view line)> echo);
    /// The echo set, so that a watcher of the lines can pass them on to it.
    static std::function<void(std::string_view line)> Echo();

    // Static forms, each one line through Instance().GameLog.
    static void Log(std::string_view log);
    static void Log_ServerRequest(std::string_view log);
    static void Log_ServerResponse(std::string_view log);
    static void LogError(std::string_view log);
    // These three write nothing at all.
    static void LogWarning(std::string_view) {}
    static void Assert(bool, std::string_view) {}
    static void EditorLog(std::string_view) {}
    /// A missing resource: one engine log line in development builds, nothing in release.
    static void Log_ResourceNotFound(std::string_view text);

    // Battle event lines.
    void GameLog_Skill(std::string_view characterName, std::string_view skillName);
    void GameLog_Dead(std::string_view characterName);
    void GameLog_ConditionBegin(std::string_view targetCharacterName, std::string_view conditionName,
                                Type_Condition condition, std::string_view casterName);
    void GameLog_ConditionEnd(std::string_view targetCharacterName, std::string_view conditionName,
                              Type_Condition condition);
    void GameLog_ConditionOverlap(std::string_view targetCharacterName, std::string_view conditionName,
                                  Type_Condition condition, int32_t overlapCount);
    void GameLog_Damage_Invincibility(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                                      Type_Attack attackType, int32_t damage);
    void GameLog_Damage_Dodge(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                              Type_Attack attackType, int32_t damage);
    void GameLog_Damage_Value(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                              Type_Attack attackType, int32_t damage, int32_t preHp, int32_t curHp);
    void GameLog_Damage_Shield(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                               std::string_view conditionName, Type_Attack attackType, int32_t damage, int32_t preHp,
                               int32_t curHp);
    void GameLog_Damage_AntiShield(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                                   std::string_view conditionName, std::string_view defenseConditionName,
                                   int32_t preHp, int32_t curHp);
    void GameLog_Recovery(std::string_view characterName, std::string_view casterCharacterName, int32_t value,
                          int32_t preHp, int32_t curHp);

private:
    void LoadFiles();
    /// Moves the engine lines captured on any thread into the log (none after the stop).
    void WriteCaptured();
    void SaveAndRotate();
    /// Enciphers `text` into LOG<index>.log; the failure text, or none.
    std::optional<std::string> WriteFile(int index, std::string_view text) const;
    void StopOnNullReference();
    /// Logs a failed save, unless it is the failure of the save before: a save that keeps
    /// failing (no log key) writes one line, not one line per save for ever.
    void ReportSaveFailure(std::optional<std::string> failure);

    std::optional<std::string> _stringBuilder; // absent until Init
    size_t _bufferChars = 0;                   // code points in _stringBuilder
    int _logIndex = 0;
    std::mutex _threadLock; // guards _threadLogs only
    std::vector<LogData> _threadLogs;
    std::string _oldLog;
    int _logLine = 0;
    bool _exception = false;
    bool _init = false;
    int _sinkId = 0;
    bool _dirty = false;       // lines appended since the last save
    double _lastSaveTime = 0;  // real time of the last save
    std::optional<std::string> _saveFailure; // of the last save, none when it succeeded
};
