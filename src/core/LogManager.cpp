/*
 * Collects log lines in a memory buffer and keeps that buffer, enciphered, in a ring of numbered
 * files. New lines enter through GameLog, which redacts, stamps, counts, appends and echoes them,
 * and may then start the null-reference stop or a rotation. Engine lines first wait in
 * _threadLogs, filled by CaptureLogThread, until WriteCaptured passes them to GameLog. Init has to
 * run first, because GameLog, Save and GetLog do nothing while the buffer is absent. After that
 * Update drives the timed saves, and SaveAndRotate moves a full buffer to _oldLog, from which
 * GetLog builds the shared text.
 */
#include "core/LogManager.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <sys/utsname.h>

#include <fmt/format.h>

#include "core/Encrypt.h"
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/SecureStorage.h"

namespace
{

using Tag = LogManager::Tag;

// Build and server marks of the version line and of the shared log.
constexpr std::string_view VersionLine = "Ver:1.23.0 kqm SERVER:61";
// Holds the same version and server number as VersionLine in another form, so the two have to be
// changed together.
constexpr std::string_view ShareVersion = "1.23.0 kqm_61";

// Never destroyed at exit: the engine's log hook, which holds the log's sink, may be torn
// down before or after it, and a log line written during shutdown must still find the log.
LogManager*& InstanceSlot()
{
    static LogManager* instance = nullptr;
    return instance;
}

// The echo and the two sources below live in function statics, not in the instance, so they can be
// set before the log exists and they outlast ResetInstance.
std::function<void(std::string_view)>& EchoSink()
{
    static std::function<void(std::string_view)> sink;
    return sink;
}

std::function<std::string(std::string_view)>& TextSource()
{
    static std::function<std::string(std::string_view)> source;
    return source;
}

std::string Text(std::string_view key)
{
    const auto& source = TextSource();
    return source ? source(key) : std::string(key);
}

std::function<std::optional<int>()>& LastStageSource()
{
    static std::function<std::optional<int>()> source;
    return source;
}

// Counts the bytes that begin a UTF-8 character and skips continuation bytes, whose top two bits
// are 10. "[죽음]" takes 8 bytes but counts as 4.
size_t CodePoints(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::filesystem::path LogPath(int index)
{
    return engine::Application::PersistentDataPath() / ("LOG" + std::to_string(index) + ".log");
}

// Returns none for a path that is missing, is not a regular file or cannot be opened. An empty
// file gives an empty string instead, and LoadFiles treats the two cases differently.
std::optional<std::string> ReadWhole(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    try
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return std::nullopt;
        return text;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

std::optional<std::string> ReadLogFile(int index)
{
    auto cipher = ReadWhole(LogPath(index));
    if (!cipher)
        return std::nullopt;
    return Encrypt::AESDecrypt256_Key2(*cipher);
}

// Replaces `path` by a new file holding `bytes`: written beside it, then renamed over it,
// so a crash mid-write leaves the previous file whole. Returns the failure text, or none.
std::optional<std::string> WriteReplacing(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, opening the temporary file
    // fails and that failure is returned.
    std::filesystem::create_directories(path.parent_path(), ec);
    // concat extends the file name, so LOG2.log becomes LOG2.log.new in the same folder. A rename
    // has to stay within one file system, which this ensures.
    const std::filesystem::path temp = std::filesystem::path(path).concat(".new");
    {
        // The stream lives in its own block, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes the buffered bytes out now, so that a write error such as a full disk shows in
        // the check below and not unseen in the destructor.
        out.flush();
        if (!out)
        {
            std::filesystem::remove(temp, ec);
            return "cannot write " + temp.string();
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec)
    {
        // A second error code keeps the rename's own error in ec for the message.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return "cannot replace " + path.string() + ": " + ec.message();
    }
    return std::nullopt;
}

std::string LocalTimeStamp()
{
    using namespace std::chrono;
    const auto now = floor<milliseconds>(engine::Time::LocalNow());
    // Splits the time at midnight: the whole days give the date and the rest gives the clock. A
    // rest of 3,723,045 ms prints as 01:02:03.045.
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{now - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

// An integer with ',' between groups of three digits and no decimals: 1234567 -> 1,234,567.
std::string Grouped(int32_t value)
{
    // Widened first, because the lowest 32-bit value, -2147483648, has no positive counterpart in
    // 32 bits.
    const int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string out;
    // The first group takes what is left over from groups of three: 7 digits give a lead of 1, as
    // in 1,234,567. A count divisible by three gives a full group, so no comma comes first.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3)
    {
        out += ',';
        out.append(digits, i, 3);
    }
    return wide < 0 ? "-" + out : out;
}

// A value for which EnumToString gives no name is written as its number, so the line still tells
// which value it was.
template <typename E> std::string NameOf(E value)
{
    const std::string_view name = EnumToString(value);
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

// --- Redaction -----------------------------------------------------------------------------

bool IsNameChar(char c)
{
    // These are also the characters of Base64url, which is why WebTokenAt can use the same test. A
    // dot is not among them, so "user.token" is scanned as two names.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Folds ASCII letters only and does not depend on the locale; bytes of UTF-8 text pass through
// unchanged.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Field names that carry secrets, compared in lower case with '_' and '-' removed, so that
// "lobby_server_token", "accessToken", "X-Api-Key" and "Credential" all match. A guest
// account's "account_id" is the device's long-lived sign-in secret.
bool IsSecretName(std::string_view name)
{
    // Entries must be in lower case without '_' or '-', since they are searched for in the folded
    // name. A match anywhere in the name counts: "X-Api-Key" folds to "xapikey", which contains
    // "apikey".
    static constexpr std::string_view Words[] = {"token",  "credential",    "password", "passwd",
                                                 "secret", "authorization", "apikey",   "accountid"};
    std::string folded;
    folded.reserve(name.size());
    for (char c : name)
    {
        if (c == '_' || c == '-')
            continue;
        folded += FoldCase(c);
    }
    return std::any_of(std::begin(Words), std::end(Words),
                       [&](std::string_view w) { return folded.find(w) != std::string::npos; });
}

bool IsValueEnd(char c)
{
    return c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || c == ')' || c == ' ' || c == '\t' ||
           c == '\r' || c == '\n' || c == '"' || c == '\'';
}

size_t SkipSpaces(std::string_view text, size_t pos)
{
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    return pos;
}

// Returns `pos` itself when a value end stands there or the text is over; callers read that as an
// empty value.
size_t BareValueEnd(std::string_view text, size_t pos)
{
    while (pos < text.size() && !IsValueEnd(text[pos]))
        ++pos;
    return pos;
}


bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

/// The span [begin, end) of the value that follows a secret field name ending at `pos`
/// (`name: value`, `name=value`, `"name":"value"`), or none. Objects and lists are left to
/// the scan, which finds the secret fields inside them.
std::optional<std::pair<size_t, size_t>> SecretValueAfter(std::string_view text, size_t pos)
{
    // Steps over the closing quote of a quoted field name, as in "token":"abc", where the name
    // ends just before that quote.
    if (pos < text.size() && (text[pos] == '"' || text[pos] == '\''))
        ++pos;
    pos = SkipSpaces(text, pos);
    // Without a separator the word is ordinary prose, as in "token expired", and the text after it
    // stays readable.
    if (pos >= text.size() || (text[pos] != ':' && text[pos] != '='))
        return std::nullopt;
    pos = SkipSpaces(text, pos + 1);
    if (pos >= text.size())
        return std::nullopt;
    const char first = text[pos];
    if (first == '"' || first == '\'')
    {
        // A backslash skips the character after it, so an escaped quote does not end the value.
        // That step can pass the end of the text, which the std::min below corrects; a value with
        // no closing quote runs to the end.
        size_t end = pos + 1;
        while (end < text.size() && text[end] != first)
            end += text[end] == '\\' ? 2 : 1;
        end = std::min(end, text.size());
        if (end == pos + 1)
            return std::nullopt;
        // The span leaves out the quotes, so quoted text keeps its form: "token":"***".
        return std::make_pair(pos + 1, end);
    }
    if (first == '{' || first == '[')
        return std::nullopt;
    size_t end = BareValueEnd(text, pos);
    if (end == pos)
        return std::nullopt;
    // "Authorization: Bearer <token>": the scheme word is not the secret, the next word is.
    if (EqualsIgnoreCase(text.substr(pos, end - pos), "Bearer") || EqualsIgnoreCase(text.substr(pos, end - pos), "Basic"))
    {
        // If nothing follows the scheme word, the span of that word itself is returned below.
        const size_t next = SkipSpaces(text, end);
        const size_t nextEnd = BareValueEnd(text, next);
        if (nextEnd > next)
            return std::make_pair(next, nextEnd);
    }
    return std::make_pair(pos, end);
}

/// A JSON web token ("eyJ" and three dot-separated Base64url parts) starting at `pos`; its end.
std::optional<size_t> WebTokenAt(std::string_view text, size_t pos)
{
    if (text.substr(pos, 3) != "eyJ")
        return std::nullopt;
    size_t end = pos;
    int dots = 0;
    while (end < text.size() && (IsNameChar(text[end]) || text[end] == '.'))
        dots += text[end++] == '.' ? 1 : 0;
    // Two dots separate the three parts. A plain word that merely starts with the same letters has
    // no dots and is left to the name check.
    return dots == 2 ? std::optional<size_t>(end) : std::nullopt;
}

// Copies the text while looking at whole names. For "access_token=abc&id=7" the name is copied,
// then "=", then "***" in place of "abc"; the scan goes on at "&", and "id" is not a secret name,
// so 7 stays.
std::string RedactSecretFields(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        // A name is examined only from its first character; separators and positions inside a name
        // are copied as they are.
        if (!IsNameChar(text[i]) || (i > 0 && IsNameChar(text[i - 1])))
        {
            out += text[i++];
            continue;
        }
        if (auto end = WebTokenAt(text, i))
        {
            out += LogManager::RedactedText;
            i = *end;
            continue;
        }
        size_t nameEnd = i;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd]))
            ++nameEnd;
        out.append(text, i, nameEnd - i);
        if (IsSecretName(text.substr(i, nameEnd - i)))
        {
            if (auto value = SecretValueAfter(text, nameEnd))
            {
                // Copies what stands between name and value, such as the separator, blanks and an
                // opening quote, so that only the value changes.
                out.append(text, nameEnd, value->first - nameEnd);
                out += LogManager::RedactedText;
                i = value->second;
                continue;
            }
        }
        // The name is already in the output. Going on right behind it lets the fields of an object
        // or list be checked in turn.
        i = nameEnd;
    }
    return out;
}

std::string Redact(std::string_view text)
{
    // The inner pass works on stored values, wherever they stand; the outer pass finds secrets by
    // field name or token form, stored or not. A value the inner pass has already replaced reads
    // "***" again after the outer one.
    return RedactSecretFields(SaveManager::ProtectedStorage().Redact(text, LogManager::RedactedText));
}

std::string DeviceModel()
{
    utsname name{};
    if (::uname(&name) != 0)
        return "unknown";
    return std::string(name.sysname) + " " + name.machine;
}

} // namespace

// Creation takes no lock, so the first use has to be on the main thread.
LogManager& LogManager::Instance()
{
    LogManager*& slot = InstanceSlot();
    if (slot == nullptr)
        slot = new LogManager();
    return *slot;
}

// References obtained from Instance() earlier dangle after this and must be fetched again.
void LogManager::ResetInstance()
{
    delete InstanceSlot();
    InstanceSlot() = nullptr;
}

LogManager::~LogManager()
{
    // The sink's lambda holds `this`, so it must be removed before the object goes. An id of 0
    // means Init has not added one.
    if (_sinkId != 0)
        engine::Log::RemoveSink(_sinkId);
}

void LogManager::SetTextSource(std::function<std::string(std::string_view key)> source)
{
    TextSource() = std::move(source);
}

void LogManager::SetEcho(std::function<void(std::string_view line)> echo)
{
    EchoSink() = std::move(echo);
}

std::function<void(std::string_view line)> LogManager::Echo()
{
    // Returns a copy, so a watcher can keep the old echo and then install its own with SetEcho.
    return EchoSink();
}

void LogManager::SetLastStageSource(std::function<std::optional<int>()> source)
{
    LastStageSource() = std::move(source);
}

void LogManager::Init()
{
    _exception = false;
    if (_init)
        return;
    // The buffer must exist before LoadFiles, which moves the stored text into it and logs through
    // GameLog.
    _stringBuilder.emplace();
    _bufferChars = 0;
    // Added before the files are read, so engine lines logged during loading are captured as well.
    _sinkId = engine::Log::AddSink([this](engine::LogType type, std::string_view message, std::string_view trace) {
        CaptureLogThread(message, trace, type);
    });
    LoadFiles();
    _lastSaveTime = engine::Time::RealtimeSinceStartup();
    _init = true;
}

void LogManager::LoadFiles()
{
    const int stored = SaveManager::GetInt(SaveManager::Key::LogIndex, 0);
    // The number selects a file, so anything outside 0 to 4 falls back to 0; a stored 7, for
    // example, opens LOG0.log.
    _logIndex = stored >= 0 && stored < MaxLogFile ? stored : 0;

    // A current file that can be read means the log goes on from an earlier run; the version line
    // is written when there is none.
    if (auto current = ReadLogFile(_logIndex))
    {
        if (!current->empty())
        {
            // Counted before the move on the next line, which takes the text out of `current`.
            _bufferChars = CodePoints(*current);
            *_stringBuilder = std::move(*current);
        }
    }
    else
    {
        GameLog(Tag::INFO, VersionLine);
    }

    // Reported only now, because loading replaces the whole buffer and would wipe out a line
    // written earlier.
    if (stored != _logIndex)
        LogError(fmt::format("stored log file number {} is out of range; using {}", stored, _logIndex));

    // The file before number 0 is number 4. Its text goes to _oldLog, which serves GetLog and is
    // not counted in _bufferChars.
    const int previous = _logIndex - 1 < 0 ? MaxLogFile - 1 : _logIndex - 1;
    if (auto old = ReadLogFile(previous))
        _oldLog = std::move(*old);
}

void LogManager::GameLog(Tag tag, std::string_view text)
{
    if (!_stringBuilder)
        return;
    // Redacted before any other use, so the buffer, the files and the echo all get the same clean
    // text.
    const std::string clean = Redact(text);
    std::string line = LocalTimeStamp();
    line += '\t';
    line += EnumToString(tag);
    line += '\t';
    line += clean;
    line += '\n';
    // Adds the new line's count to a running total, which spares recounting the whole buffer for
    // each line.
    _bufferChars += CodePoints(line);
    *_stringBuilder += line;
    _dirty = true;
    // The echo receives the line with its closing line break.
    if (const auto& echo = EchoSink())
        echo(line);

    // Checked after the append, so the failure itself is already in the log that the dialog offers
    // to share.
    if (tag == Tag::EXCEPTION && !_exception && clean.find("NullReferenceException") != std::string::npos)
        StopOnNullReference();

    // Comes last, so the line that crosses the limit stays whole in the file it filled. A count of
    // exactly 256,000 does not rotate yet; 256,001 does.
    if (_bufferChars > SaveLength)
        SaveAndRotate();
}

void LogManager::StopOnNullReference()
{
    // Set first: a handler of the messages below that logs the same failure again must not
    // start a second stop from inside this one.
    _exception = true;

    // Each send is guarded, so that a failing handler cannot keep the game from stopping.
    for (MessageID id : {MessageID::Event_Exception_NullReferenceException, MessageID::Call_InputEvent_Unlock,
                         MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_Net_DisableInputLock})
        engine::Engine::Guard("the null-reference stop", [id] { MessageManager::SendMessageImmediate(id); });

    // Directly, not through the counted pauses: nothing may resume the game from here.
    engine::Time::SetTimeScale(0.0f);

    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = Text("ui_warning");
    popup->Text = Text("ui_game_error");
    popup->YesText = Text("ui_log_send");
    popup->NoText = Text("ui_ok");
    // Yes asks for the log to be shared; the other answer quits the game, whose time stands still
    // by then. The second argument is not used.
    popup->CallBack = [](bool yes, int32_t) {
        if (yes)
            MessageManager::SendMessage(MessageID::Call_Share_Log, true);
        else
            engine::Application::Quit();
    };
    engine::Engine::Guard("the null-reference stop", [popup] {
        MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, popup);
    });
}

// Runs on whichever thread logged, so it must not touch the buffer or call GameLog. Warnings and
// asserts are dropped.
void LogManager::CaptureLogThread(std::string_view condition, std::string_view stacktrace, engine::LogType type)
{
    LogData entry;
    switch (type)
    {
    case engine::LogType::Error: entry.Tag = Tag::ERROR; break;
    case engine::LogType::Log: entry.Tag = Tag::LOG; break;
    case engine::LogType::Exception: entry.Tag = Tag::EXCEPTION; break;
    case engine::LogType::Warning:
    case engine::LogType::Assert: return;
    }
    entry.Text = condition;
    entry.Stacktrace.reserve(stacktrace.size());
    // Leaving out the line breaks puts the whole trace on one line of the log.
    for (char c : stacktrace)
        if (c != '\n')
            entry.Stacktrace += c;

    // The entry is built beforehand, so the lock covers just the append and logging threads hardly
    // wait for one another.
    std::lock_guard lock(_threadLock);
    _threadLogs.push_back(std::move(entry));
}

void LogManager::WriteCaptured()
{
    // After the stop the captured entries stay in _threadLogs, and are written once Init has
    // cleared the flag. The flag is tested only here, so a batch that triggers the stop is still
    // written to its end.
    if (_exception)
        return;
    // Take the captured lines out under the lock and write them after releasing it: writing
    // may save files, encipher and post bus messages, and whatever logs meanwhile (on this
    // thread or another) must be able to take the lock again.
    std::vector<LogData> captured;
    {
        std::lock_guard lock(_threadLock);
        captured.swap(_threadLogs);
    }
    for (const LogData& entry : captured)
    {
        if (entry.Stacktrace.empty())
            GameLog(entry.Tag, entry.Text);
        else
            GameLog(entry.Tag, entry.Text + "\tStacktrace:" + entry.Stacktrace);
    }
}

void LogManager::Update()
{
    // Goes first, because the lines it writes set _dirty for the timer check below.
    WriteCaptured();

    const double now = engine::Time::RealtimeSinceStartup();
    if (now < _lastSaveTime)
        _lastSaveTime = now; // a new engine restarted the clock
    // After a save at 10.0 the next comes at 15.0 or later. An idle log is not rewritten, and the
    // first line after a long silence is saved at once.
    if (_dirty && now - _lastSaveTime >= SaveInterval)
        Save();
}

// Enciphers the complete text and replaces the file; nothing is appended to an existing file, so
// callers must pass everything it should hold.
std::optional<std::string> LogManager::WriteFile(int index, std::string_view text) const
{
    auto cipher = Encrypt::AESEncrypt256_Key2(text);
    if (!cipher)
        return std::string("cannot encipher the log: the log key is not set");
    return WriteReplacing(LogPath(index), *cipher);
}

void LogManager::Save()
{
    if (!_stringBuilder)
        return;
    // The lines captured since the last frame (the last frame's, at a quit) are saved too.
    WriteCaptured();
    // Cleared before the write, because ReportSaveFailure may log a line, which marks the buffer
    // as changed again.
    _dirty = false;
    _lastSaveTime = engine::Time::RealtimeSinceStartup();
    // Index and buffer are read after WriteCaptured, which may have rotated, so they still belong
    // together.
    ReportSaveFailure(WriteFile(_logIndex, *_stringBuilder));
}

void LogManager::ReportSaveFailure(std::optional<std::string> failure)
{
    // Compared before _saveFailure is overwritten. A successful save passes none and so resets it:
    // the same failure twice in a row logs one line, but failure, success, failure logs two.
    const bool repeated = failure && failure == _saveFailure;
    _saveFailure = failure;
    // The lines stay in memory either way, and the shared log still has them.
    if (failure && !repeated)
        LogError(*failure);
}

void LogManager::SaveAndRotate()
{
    if (!_stringBuilder)
        return;
    // The full text leaves the buffer before anything below can log. Otherwise a line logged here
    // would find the count still above the limit and start another rotation.
    _oldLog = std::move(*_stringBuilder);
    _stringBuilder.emplace();
    _bufferChars = 0;
    // Written under the old number, so this must come before _logIndex moves on.
    const auto failure = WriteFile(_logIndex, _oldLog);

    // Steps 0, 1, 2, 3, 4 and back to 0. The number is stored next, so that the following run goes
    // on in the same file.
    _logIndex = _logIndex + 1 >= MaxLogFile ? 0 : _logIndex + 1;
    SaveManager::SetInt(SaveManager::Key::LogIndex, _logIndex);
    if (failure)
    {
        // The report lands in the new buffer. The full text is still in _oldLog, where GetLog
        // finds it until the next rotation.
        ReportSaveFailure(failure);
        return;
    }
    // The next file still holds the log of five rotations ago; replace it now, or a crash
    // before the next save would bring that old text back as the current log.
    Save();
}

std::string LogManager::GetLog()
{
    if (!_stringBuilder)
        return {};
    std::string text = _oldLog;
    text += *_stringBuilder;
    // Log lines end in a line break of their own, so this one leaves an empty line between the log
    // and the build and device lines.
    text += '\n';
    text += ShareVersion;
    text += '\n';
    text += "Desktop";
    text += '\n';
    text += DeviceModel();
    text += '\n';
    text += SaveManager::GetString(SaveManager::Key::UserID);
    // The stage line is left out both when no source is set and when the source knows no stage.
    if (const auto& source = LastStageSource())
    {
        if (auto stage = source())
        {
            text += '\n';
            text += std::to_string(*stage);
        }
    }
    return text;
}

int LogManager::GetLogLine()
{
    // 0 doubles as "not counted yet", so an empty log is looked at again on the next call.
    if (_logLine == 0)
    {
        const std::string text = GetLog();
        // One more than the number of breaks: "a\nb" has one break and two lines.
        _logLine = text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    }
    return _logLine;
}

void LogManager::Log(std::string_view log) { Instance().GameLog(Tag::LOG, log); }
// Requests and responses carry the same LOG tag as plain lines, so only their text tells them
// apart.
void LogManager::Log_ServerRequest(std::string_view log) { Instance().GameLog(Tag::LOG, log); }
void LogManager::Log_ServerResponse(std::string_view log) { Instance().GameLog(Tag::LOG, log); }
void LogManager::LogError(std::string_view log) { Instance().GameLog(Tag::ERROR, log); }

// The parameter is unused when GC_DEV_TOOLS is not defined, hence the attribute.
void LogManager::Log_ResourceNotFound([[maybe_unused]] std::string_view text)
{
#if GC_DEV_TOOLS
    engine::Log::Info("[ResourceNotFound] " + std::string(text));
#endif
}

void LogManager::GameLog_Skill(std::string_view characterName, std::string_view skillName)
{
    GameLog(Tag::SKILL, fmt::format("{} {}", characterName, skillName));
}

void LogManager::GameLog_Dead(std::string_view characterName)
{
    // The bracketed words in the battle lines are Korean: here "death", below "start", "end",
    // "overlap", "invincible" and "dodge".
    GameLog(Tag::DEAD, fmt::format("{} [죽음]", characterName));
}

void LogManager::GameLog_ConditionBegin(std::string_view targetCharacterName, std::string_view conditionName,
                                        Type_Condition condition, std::string_view casterName)
{
    // The target comes first, then the caster before '>', then the condition's name and type. The
    // end and overlap lines below name no caster.
    GameLog(Tag::CONDITION,
            fmt::format("{} [시작] {} > {} - {}", targetCharacterName, casterName, conditionName, NameOf(condition)));
}

void LogManager::GameLog_ConditionEnd(std::string_view targetCharacterName, std::string_view conditionName,
                                      Type_Condition condition)
{
    GameLog(Tag::CONDITION, fmt::format("{} [종료] {} - {}", targetCharacterName, conditionName, NameOf(condition)));
}

void LogManager::GameLog_ConditionOverlap(std::string_view targetCharacterName, std::string_view conditionName,
                                          Type_Condition condition, int32_t overlapCount)
{
    GameLog(Tag::CONDITION, fmt::format("{} [중복] {} - {} [{}]", targetCharacterName, conditionName,
                                        NameOf(condition), overlapCount));
}

void LogManager::GameLog_Damage_Invincibility(std::string_view damageCharacterName,
                                              std::string_view attackerCharacterName, Type_Attack attackType,
                                              int32_t damage)
{
    // The number is the damage passed in, and no health values follow. The dodge line has the same
    // form and differs in its closing mark.
    GameLog(Tag::DAMAGE, fmt::format("{} {} > {}: {} [무적]", damageCharacterName, attackerCharacterName,
                                     NameOf(attackType), Grouped(damage)));
}

void LogManager::GameLog_Damage_Dodge(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                                      Type_Attack attackType, int32_t damage)
{
    GameLog(Tag::DAMAGE, fmt::format("{} {} > {}: {} [회피]", damageCharacterName, attackerCharacterName,
                                     NameOf(attackType), Grouped(damage)));
}

void LogManager::GameLog_Damage_Value(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                                      Type_Attack attackType, int32_t damage, int32_t preHp, int32_t curHp)
{
    // The label is Korean for health. Damage 1500 with health going from 12000 to 10500 ends the
    // line with "1,500 /체력: 12,000 -> 10,500".
    GameLog(Tag::DAMAGE, fmt::format("{} {} > {}: {} /체력: {} -> {}", damageCharacterName, attackerCharacterName,
                                     NameOf(attackType), Grouped(damage), Grouped(preHp), Grouped(curHp)));
}

void LogManager::GameLog_Damage_Shield(std::string_view damageCharacterName, std::string_view attackerCharacterName,
                                       std::string_view conditionName, Type_Attack attackType, int32_t damage,
                                       int32_t preHp, int32_t curHp)
{
    // The before and after values follow the condition's name in place of the health label, so the
    // pair reads as that condition's.
    GameLog(Tag::DAMAGE, fmt::format("{} {} > {}: {} {}: {} -> {}", damageCharacterName, attackerCharacterName,
                                     NameOf(attackType), Grouped(damage), conditionName, Grouped(preHp),
                                     Grouped(curHp)));
}

void LogManager::GameLog_Damage_AntiShield(std::string_view damageCharacterName,
                                           std::string_view attackerCharacterName, std::string_view conditionName,
                                           std::string_view defenseConditionName, int32_t preHp, int32_t curHp)
{
    // Has no attack type or damage, and its two values are printed without grouping: 12000, not
    // 12,000.
    GameLog(Tag::DAMAGE, fmt::format("{} {} > {} {}: {} -> {}", damageCharacterName, attackerCharacterName,
                                     defenseConditionName, conditionName, preHp, curHp));
}

void LogManager::GameLog_Recovery(std::string_view characterName, std::string_view casterCharacterName,
                                  int32_t value, int32_t preHp, int32_t curHp)
{
    // The receiver comes first and the caster second, as in the damage lines, followed by the
    // amount and the health before and after.
    GameLog(Tag::RECOVERY, fmt::format("{} {} > {} /체력: {} -> {}", characterName, casterCharacterName,
                                       Grouped(value), Grouped(preHp), Grouped(curHp)));
}
