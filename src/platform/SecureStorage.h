#pragma once
// The platform's protected storage for secrets (the sign-in credential): kept apart from
// the plain preference store, in a file only the owner can read.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform
{

/// A small key-to-text store for secrets. Values never travel through the engine log or the
/// game log; `Redact` lets the log mask them without handing them out.
///
/// The file form keeps every entry in one file of mode 0600 and replaces it after every change
/// by writing a new file beside it and renaming it over the old one, so a process killed in
/// the middle of a write leaves either the old or the new store, never a torn one. The writes
/// run on a thread of their own, so a change costs its caller no disk wait; `Flush` waits for
/// them, and closing the store finishes them.
class SecureStorage
{
public:
    virtual ~SecureStorage() = default;

    /// The store kept in `path` (created with its folder on the first write). A missing file
    /// is an empty store; a file that cannot be read or parsed is treated as empty too and
    /// replaced on the next write.
    static std::unique_ptr<SecureStorage> OpenFile(std::filesystem::path path);
    /// A store that lives in memory only, for tests and runs without a data folder.
    static std::unique_ptr<SecureStorage> InMemory();

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    /// Stores a value and has it made durable; false when the last write that ended failed
    /// (the value is still kept for this run, so the session goes on).
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    /// Removes a value and has the removal made durable; false as for `Set`.
    virtual bool Delete(std::string_view key) = 0;
    /// Waits until every change so far is durable; false when that could not be done.
    virtual bool Flush() = 0;

    /// `text` with every occurrence of every stored value replaced by `mask`.
    virtual std::string Redact(std::string_view text, std::string_view mask) const = 0;
};

} // namespace platform
