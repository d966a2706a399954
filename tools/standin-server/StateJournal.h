#pragma once
// The stand-in's state on disk: a snapshot ("state.json") and a journal beside it
// ("state.json.journal"), one JSON line per changed part of the document, appended with
// write(2) before the call that changed it is answered. A killed server leaves every
// answered change in the journal (the kernel has it), and the next start replays it.
// The snapshot is rewritten off the request path: once the journal has grown past its
// bound, it is set aside ("state.json.journal.old"), and a thread of its own replays it
// over the last snapshot and replaces the snapshot (write-new-then-rename). Every journal
// line sets or erases one part whole, so replaying a line twice gives the same document.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin
{

/// Where a journal line points: a member of the document ("lobby"), or an entry of one of
/// its maps of many entries (["accounts", "10000001"]).
using StatePath = std::vector<std::string>;

class StateJournal
{
public:
    /// Journals bigger than this are folded into the snapshot.
    static constexpr size_t CompactBytes = size_t{16} << 20;

    explicit StateJournal(std::filesystem::path snapshot);
    ~StateJournal();
    StateJournal(const StateJournal&) = delete;
    StateJournal& operator=(const StateJournal&) = delete;

    /// The snapshot with the journals replayed over it (an empty object when there is none);
    /// a torn last line (a server killed mid-write) is skipped.
    static nlohmann::json Load(const std::filesystem::path& snapshot);

    /// Appends the lines at once; starts a fold when the journal has outgrown its bound.
    /// False (with a line on stderr) when the journal could not be written.
    bool Append(const std::vector<std::pair<StatePath, std::optional<nlohmann::json>>>& changes);
    /// Writes `document` as the snapshot and drops the journals (a clean stop, or a start
    /// that found journals). False when the snapshot could not be written.
    bool WriteSnapshot(const nlohmann::json& document);
    /// Waits for a fold under way.
    void WaitForFold();

private:
    void OpenJournal();
    void Fold();

    std::filesystem::path _snapshot;
    std::filesystem::path _journal;
    std::filesystem::path _folding;
    std::mutex _mutex; // guards the journal's file and size
    int _fd = -1;
    size_t _bytes = 0;
    std::thread _folder;
    std::atomic<bool> _folded{false}; // the fold on _folder has ended
};

/// Notes that `document`'s entry `key` of its map `group` ("accounts", "guests",
/// "platforms") is about to be read or changed by the call under way, so that its state
/// journals the entry when the call changed it. Nothing for a document no state holds.
void NoteStateEntry(nlohmann::json& document, std::string_view group, const std::string& key);

} // namespace standin
