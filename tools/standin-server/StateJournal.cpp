/*
 * Keeps a JSON document as a snapshot plus a journal of changed parts. Append writes lines under
 * the mutex and, past the bound, renames the journal and hands it to a thread running Fold. Load
 * and Fold rebuild the document through the same ReplayFile, so both read a line alike.
 * WriteSnapshot and Fold replace the same file, which is why the former waits for the latter
 * first.
 */
#include "StateJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

#include "StateFile.h"

namespace standin
{

using nlohmann::json;

namespace
{

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix)
{
    return path.string() + suffix;
}

// Sets or erases the part `path` points at; a line of another shape is skipped.
void Replay(json& document, const json& line)
{
    const auto path = line.find("p");
    if (path == line.end() || !path->is_array() || path->empty())
        return;
    // Walks to the parent of the last name: {"p":["accounts","7"],"v":{"gold":1}} sets entry "7"
    // of "accounts", and the same line without "v" erases it. Missing parents, or ones that are
    // not objects, become empty objects on the way, even for an erase.
    json* parent = &document;
    for (size_t i = 0; i + 1 < path->size(); ++i)
    {
        const json& name = (*path)[i];
        if (!name.is_string())
            return;
        json& next = (*parent)[name.get<std::string>()];
        if (!next.is_object())
            next = json::object();
        parent = &next;
    }
    const json& last = path->back();
    if (!last.is_string() || !parent->is_object())
        return;
    // Only a missing "v" erases; a "v" of null stores null.
    if (const auto value = line.find("v"); value != line.end())
        (*parent)[last.get<std::string>()] = *value;
    else
        parent->erase(last.get<std::string>());
}

void ReplayFile(json& document, const std::filesystem::path& file)
{
    const std::optional<std::string> text = ReadWholeFile(file);
    // A journal that does not exist is an ordinary case and changes nothing.
    if (!text)
        return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line))
    {
        // With exceptions off, a line that fails to parse gives a discarded value, which is not an
        // object and so is passed over.
        const json parsed = json::parse(line, nullptr, false);
        // Only the last line of a journal can be torn (the server was killed mid-write).
        if (parsed.is_object())
            Replay(document, parsed);
    }
}

} // namespace

StateJournal::StateJournal(std::filesystem::path snapshot)
    : _snapshot(std::move(snapshot)), _journal(WithSuffix(_snapshot, ".journal")),
      _folding(WithSuffix(_snapshot, ".journal.old"))
{
}

StateJournal::~StateJournal()
{
    // The fold's thread uses this object's members, and destroying a std::thread that is still
    // joinable ends the program.
    WaitForFold();
    if (_fd >= 0)
        ::close(_fd);
}

json StateJournal::Load(const std::filesystem::path& snapshot)
{
    json document = json::object();
    if (std::optional<std::string> text = ReadWholeFile(snapshot))
    {
        json parsed = json::parse(*text, nullptr, false);
        if (parsed.is_object())
            document = std::move(parsed);
        else
            std::cerr << "game-server-standin: " << snapshot.string() << " is not a JSON object; starting empty\n";
    }
    // The journal set aside for a fold that did not finish comes first, then the newer one.
    ReplayFile(document, WithSuffix(snapshot, ".journal.old"));
    ReplayFile(document, WithSuffix(snapshot, ".journal"));
    return document;
}

void StateJournal::OpenJournal()
{
    _fd = ::open(_journal.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0)
        std::cerr << "game-server-standin: cannot open " << _journal.string() << ": " << std::strerror(errno) << "\n";
}

bool StateJournal::Append(const std::vector<std::pair<StatePath, std::optional<json>>>& changes)
{
    // All lines are built before the lock is taken, so other callers do not wait for the dumping.
    std::string text;
    for (const auto& [path, value] : changes)
    {
        json line = {{"p", path}};
        if (value)
            line["v"] = *value;
        text += line.dump();
        text += '\n';
    }
    std::lock_guard lock(_mutex);
    // The descriptor is -1 at first, after a fold has taken the journal and after WriteSnapshot;
    // the next append opens a new file.
    if (_fd < 0)
        OpenJournal();
    if (_fd < 0)
        return false;
    size_t written = 0;
    while (written < text.size())
    {
        const ssize_t n = ::write(_fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            std::cerr << "game-server-standin: cannot write " << _journal.string() << ": " << std::strerror(errno)
                      << "\n";
            return false;
        }
        written += static_cast<size_t>(n);
    }
    _bytes += text.size();
    // Once _folded is set the thread has nothing left to do, so this join does not hold up the
    // call; it also makes room for the next fold.
    if (_folder.joinable() && _folded)
        _folder.join();
    // While a fold runs the journal may pass the bound of 16777216 bytes, because renaming it now
    // would replace the file that fold is reading.
    if (_bytes >= CompactBytes && !_folder.joinable())
    {
        // Set the journal aside and start a new one; the fold replays the old one over the
        // snapshot on its own thread. Lines appended meanwhile go to the new journal.
        std::error_code error;
        std::filesystem::rename(_journal, _folding, error);
        if (!error)
        {
            ::close(_fd);
            // The open descriptor follows the renamed file, so it is given up here; otherwise
            // later lines would land in the journal being folded.
            _fd = -1;
            _bytes = 0;
            // Cleared before the thread starts, so that it cannot overwrite the thread's own true.
            _folded = false;
            _folder = std::thread([this] {
                Fold();
                _folded = true;
            });
        }
    }
    return true;
}

// Runs without the mutex: it touches only the snapshot and the journal set aside, so Append can go
// on meanwhile.
void StateJournal::Fold()
{
    json document = json::object();
    if (std::optional<std::string> text = ReadWholeFile(_snapshot))
    {
        json parsed = json::parse(*text, nullptr, false);
        if (parsed.is_object())
            document = std::move(parsed);
    }
    ReplayFile(document, _folding);
    std::string error;
    if (WriteFileReplacing(_snapshot, document.dump(), false, error))
    {
        // Removed only once the new snapshot is in place; after a failed write it stays for Load
        // to replay.
        std::error_code ignored;
        std::filesystem::remove(_folding, ignored);
    }
    else
        std::cerr << "game-server-standin: cannot fold the journal: " << error << "\n";
}

void StateJournal::WaitForFold()
{
    // The thread is moved out under the lock but joined outside it, so Append is not blocked for
    // the length of a fold.
    std::thread folder;
    {
        std::lock_guard lock(_mutex);
        folder = std::move(_folder);
    }
    if (folder.joinable())
        folder.join();
}

bool StateJournal::WriteSnapshot(const json& document)
{
    // A running fold writes the same snapshot through the same temporary name, so it must end
    // first.
    WaitForFold();
    std::string error;
    if (!WriteFileReplacing(_snapshot, document.dump(2), false, error))
    {
        std::cerr << "game-server-standin: cannot save the state: " << error << "\n";
        return false;
    }
    // The journals go only after the snapshot has been written; on failure they still hold the
    // changes.
    std::lock_guard lock(_mutex);
    if (_fd >= 0)
        ::close(_fd);
    _fd = -1;
    _bytes = 0;
    std::error_code ignored;
    std::filesystem::remove(_journal, ignored);
    std::filesystem::remove(_folding, ignored);
    return true;
}

} // namespace standin
