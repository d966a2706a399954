#include "platform/SecureStorage.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace platform
{

namespace
{

using Entries = std::map<std::string, std::string, std::less<>>;

// File layout: a header line, then per entry "<key bytes> <value bytes>\n<key><value>\n".
// Lengths rather than separators, so keys and values may hold any byte.
constexpr std::string_view FileHeader = "GCSS1\n";

std::string Serialise(const Entries& entries)
{
    std::string out(FileHeader);
    for (const auto& [key, value] : entries)
    {
        out += std::to_string(key.size());
        out += ' ';
        out += std::to_string(value.size());
        out += '\n';
        out += key;
        out += value;
        out += '\n';
    }
    return out;
}

// Reads a decimal length followed by `terminator` at `pos`; nullopt when the text is not that.
std::optional<size_t> ReadLength(std::string_view text, size_t& pos, char terminator)
{
    size_t value = 0;
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr == begin || ptr == end || *ptr != terminator)
        return std::nullopt;
    pos = static_cast<size_t>(ptr - text.data()) + 1;
    return value;
}

std::optional<Entries> Parse(std::string_view text)
{
    if (text.substr(0, FileHeader.size()) != FileHeader)
        return std::nullopt;
    Entries entries;
    size_t pos = FileHeader.size();
    while (pos < text.size())
    {
        auto keyLength = ReadLength(text, pos, ' ');
        if (!keyLength)
            return std::nullopt;
        auto valueLength = ReadLength(text, pos, '\n');
        if (!valueLength)
            return std::nullopt;
        const size_t left = text.size() - pos;
        // Checked one at a time so that huge lengths from a damaged file cannot overflow.
        if (*keyLength > left || *valueLength > left - *keyLength || left - *keyLength - *valueLength < 1)
            return std::nullopt;
        std::string key(text.substr(pos, *keyLength));
        pos += *keyLength;
        std::string value(text.substr(pos, *valueLength));
        pos += *valueLength;
        if (text[pos] != '\n')
            return std::nullopt;
        ++pos;
        entries.insert_or_assign(std::move(key), std::move(value));
    }
    return entries;
}

std::string ErrorText(int error) { return std::system_category().message(error); }

// Writes `bytes` to a new owner-only file beside `path` and renames it over `path`. The
// rename is atomic, so readers (and a later run after a crash) see the old or the new file.
bool WriteOwnerOnly(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
    {
        error = ec.message();
        return false;
    }
    const std::filesystem::path temp = std::filesystem::path(path).concat(".new");
    // A stale temporary (or something planted there) must not be written through.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
    {
        error = ErrorText(errno);
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    size_t written = 0;
    while (ok && written < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (ok)
        ok = ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!ok)
    {
        error = ErrorText(savedErrno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = ErrorText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0)
    {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

/// The entries and their lookups; subclasses decide how a change is made durable.
class MapStorage : public SecureStorage
{
public:
    std::optional<std::string> Get(std::string_view key) const override
    {
        auto it = _entries.find(key);
        if (it == _entries.end())
            return std::nullopt;
        return it->second;
    }

    bool Set(std::string_view key, std::string_view value) override
    {
        _entries.insert_or_assign(std::string(key), std::string(value));
        return Persist();
    }

    bool Has(std::string_view key) const override { return _entries.find(key) != _entries.end(); }

    bool Delete(std::string_view key) override
    {
        auto it = _entries.find(key);
        if (it == _entries.end())
            return true;
        _entries.erase(it);
        return Persist();
    }

    std::string Redact(std::string_view text, std::string_view mask) const override
    {
        // Longest first, so that a value which contains a shorter one is masked whole.
        std::vector<std::string_view> values;
        for (const auto& entry : _entries)
            if (!entry.second.empty())
                values.push_back(entry.second);
        std::sort(values.begin(), values.end(),
                  [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
        std::string out(text);
        for (std::string_view value : values)
        {
            size_t pos = out.find(value);
            while (pos != std::string::npos)
            {
                out.replace(pos, value.size(), mask);
                pos = out.find(value, pos + mask.size());
            }
        }
        return out;
    }

protected:
    virtual bool Persist() = 0;

    Entries _entries;
};

class MemoryStorage final : public MapStorage
{
public:
    bool Flush() override { return true; }

protected:
    bool Persist() override { return true; }
};

// Writes the file on a thread of its own: a write syncs the file and its folder, which under
// disk load takes long enough to stall a frame. Each change hands the writer the whole store as
// it then stands; a change made while a write runs replaces the one still waiting, since the
// newest store holds every earlier change. The file is still replaced by a rename, so a crash
// at any point leaves the last store written whole, never a torn one.
class FileStorage final : public MapStorage
{
public:
    explicit FileStorage(std::filesystem::path path) : _path(std::move(path)) { Load(); }

    ~FileStorage() override
    {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        // The writer finishes what is waiting before it ends.
        if (_writer.joinable())
            _writer.join();
    }

    bool Flush() override
    {
        std::unique_lock lock(_mutex);
        _written.wait(lock, [this] { return _writtenChange == _changes; });
        return !_lastFailed;
    }

protected:
    bool Persist() override
    {
        std::string bytes = Serialise(_entries);
        bool lastFailed = false;
        {
            std::lock_guard lock(_mutex);
            _waiting = std::move(bytes);
            ++_changes;
            lastFailed = _lastFailed;
            if (!_writer.joinable())
                _writer = std::thread([this] { WriteLoop(); });
        }
        _wake.notify_one();
        return !lastFailed;
    }

private:
    void Load()
    {
        std::error_code ec;
        const auto status = std::filesystem::status(_path, ec);
        if (!std::filesystem::exists(status))
            return;
        std::string text;
        bool read = std::filesystem::is_regular_file(status);
        if (read)
        {
            try
            {
                std::ifstream in(_path, std::ios::binary);
                text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                read = !in.bad();
            }
            catch (const std::exception&)
            {
                read = false;
            }
        }
        if (!read)
        {
            engine::Log::Warning("SecureStorage: cannot read " + _path.string() + "; starting empty");
            return;
        }
        if (auto entries = Parse(text))
            _entries = std::move(*entries);
        else
            engine::Log::Warning("SecureStorage: " + _path.string() + " is damaged; starting empty");
    }

    void WriteLoop()
    {
        std::unique_lock lock(_mutex);
        for (;;)
        {
            _wake.wait(lock, [this] { return _waiting.has_value() || _stopping; });
            if (!_waiting)
                return;
            const std::string bytes = std::move(*_waiting);
            _waiting.reset();
            const uint64_t change = _changes;
            lock.unlock();
            std::string error;
            const bool ok = WriteOwnerOnly(_path, bytes, error);
            // The path and the failure only: never what was being stored.
            if (!ok)
                engine::Log::Error("SecureStorage: cannot write " + _path.string() + ": " + error);
            lock.lock();
            _lastFailed = !ok;
            _writtenChange = change;
            _written.notify_all();
        }
    }

    std::filesystem::path _path;

    // Shared with the writer thread; the entries themselves stay on the caller's thread.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _written;
    std::optional<std::string> _waiting;
    uint64_t _changes = 0;
    uint64_t _writtenChange = 0;
    bool _lastFailed = false;
    bool _stopping = false;
    std::thread _writer;
};

} // namespace

std::unique_ptr<SecureStorage> SecureStorage::OpenFile(std::filesystem::path path)
{
    return std::make_unique<FileStorage>(std::move(path));
}

std::unique_ptr<SecureStorage> SecureStorage::InMemory() { return std::make_unique<MemoryStorage>(); }

} // namespace platform
