/*
 * Unpacks zip archives through libzip, either a whole archive into a folder or one named entry
 * into a file. Both routes open the archive read-only, compare its entries with the caller's
 * limits, and only then pass entries to a shared copy step that writes a temporary and renames it
 * over the target. Declared sizes are checked before the copy and real sizes during it, because an
 * entry can inflate to more than it declares. Failures travel back as text, where an empty string
 * means success. No state outlives a call.
 */
#include "platform/ZipExtract.h"

#include <zip.h>

#include <sys/stat.h>

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

namespace platform
{

namespace
{
// The host system of an entry written by a Unix zip tool; its external attributes then hold
// the file mode in their upper 16 bits.
constexpr zip_uint8_t OpsysUnix = 3;
// Bytes asked of libzip per read, 65536; the buffer of this size sits on the stack of the copying
// thread.
constexpr size_t ChunkBytes = 64 * 1024;

struct ArchiveCloser
{
    // Discarding closes the archive without writing changes back, which fits one that is opened
    // only for reading.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Tells a link by the Unix mode kept in the entry's attributes. For example, attributes of 0120777
// shifted left by 16 come back as mode 0120777, whose type bits mark a symbolic link. The mode is
// looked at only when the host system is Unix, since other systems give those bits another
// meaning.
bool IsLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0)
        return false;
    return opsys == OpsysUnix && S_ISLNK(attributes >> 16);
}

// Copies one entry to `target` through a temporary file beside it; more than `maxBytes`
// bytes fail the copy. `copied`, when given, receives the bytes written.
std::string WriteEntry(zip_t* archive, zip_uint64_t index, const std::filesystem::path& target, uint64_t maxBytes,
                       uint64_t* copied = nullptr)
{
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return std::string("cannot read the entry: ") + zip_strerror(archive);
    // Appends to the file name without a separator, so "data/fx" becomes "data/fx.new". Staying in
    // the target's folder keeps the later rename within one folder.
    std::filesystem::path temporary = target;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return "cannot write " + temporary.string();
        std::array<char, ChunkBytes> buffer{};
        uint64_t written = 0;
        for (;;)
        {
            const zip_int64_t got = zip_fread(file.get(), buffer.data(), buffer.size());
            // The sign is tested first because a negative result cast to unsigned would look like
            // a huge count. `written` never exceeds `maxBytes`, so the subtraction cannot wrap.
            // With a bound of 6, a first read of 7 bytes fails before any is written, while
            // exactly 6 pass and the next read returns 0.
            if (got < 0 || (got > 0 && static_cast<uint64_t>(got) > maxBytes - written))
            {
                out.close();
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
                // The message is taken from the entry's handle, which stays open until the
                // function returns.
                if (got < 0)
                    return std::string("cannot read the entry: ") + zip_file_strerror(file.get());
                return "the entry unpacks to more than " + std::to_string(maxBytes) + " bytes";
            }
            if (got == 0)
                break;
            out.write(buffer.data(), got);
            written += static_cast<uint64_t>(got);
        }
        // Set only after the entry was read to its end; a failed read leaves the caller's value as
        // it was.
        if (copied != nullptr)
            *copied = written;
        // Pushes buffered bytes out so that a late write error, such as a full disk, shows in the
        // stream state before the rename can replace the old file.
        out.flush();
        if (!out)
        {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write " + temporary.string();
        }
    }
    std::error_code error;
    // The stream was closed at the end of the block above, so the rename moves a finished file.
    std::filesystem::rename(temporary, target, error);
    if (error)
    {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot replace " + target.string() + ": " + error.message();
    }
    return {};
}
std::unique_ptr<zip_t, ArchiveCloser> OpenArchive(const std::filesystem::path& archivePath, std::string& error)
{
    int openError = 0;
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose records
    // disagree fails here, before any entry is looked at.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive)
    {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, openError);
        error = "cannot open the archive " + archivePath.string() + ": " + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
    }
    return archive;
}
} // namespace

// Cuts the name at either kind of slash and compares whole parts with "..". In "a/../b" the second
// part runs from 2 to 4 and is refused, while "a..b" is a single part and passes.
bool IsContainedEntryName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    size_t start = 0;
    // A name without further separators ends the loop by setting `start` to one past its size. The
    // `<=` lets an empty last part, as in "sub/", go through the same path.
    while (start <= name.size())
    {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// Works in two passes over the entries: the first only checks, the second writes. Merging them
// would leave earlier files behind when a later entry is refused.
ZipExtractResult ExtractZip(const std::filesystem::path& archivePath, const std::filesystem::path& folder,
                            const ZipEntryLimits& limits)
{
    ZipExtractResult result;
    std::unique_ptr<zip_t, ArchiveCloser> archive = OpenArchive(archivePath, result.error);
    if (!archive)
        return result;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries)
    {
        result.error = "the archive holds " + std::to_string(count) + " entries, more than " +
                       std::to_string(limits.maxEntries);
        return result;
    }
    uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A missing name becomes an empty one, which the name check below refuses. The second pass
        // relies on this when it builds a string straight from the name and looks at its last
        // character.
        const std::string name = raw != nullptr ? raw : "";
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_SIZE))
        {
            result.error = "the archive entry \"" + name + "\" has no size";
            return result;
        }
        // Comparing with what is left, instead of adding first, avoids overflow on huge declared
        // sizes. With a bound of 1000 and two entries of 600, the first leaves 400 and the second
        // fails.
        if (stat.size > limits.maxBytes - declared)
        {
            result.error = "the archive's entries declare more than " + std::to_string(limits.maxBytes) + " bytes";
            return result;
        }
        declared += stat.size;
        if (!IsContainedEntryName(name))
        {
            result.error = "the archive entry \"" + name + "\" leaves the folder";
            return result;
        }
        if (IsLink(archive.get(), static_cast<zip_uint64_t>(i)))
        {
            result.error = "the archive entry \"" + name + "\" is a link";
            return result;
        }
    }
    // Counts bytes really inflated, apart from the declared total, so all entries draw on one
    // budget.
    uint64_t unpacked = 0;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        const std::string name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const std::filesystem::path target = folder / name;
        std::error_code error;
        // A trailing slash marks a folder entry; it has no content to copy and is not listed in
        // `written`.
        if (name.back() == '/')
        {
            std::filesystem::create_directories(target, error);
            if (error)
            {
                result.error = "cannot create " + target.string() + ": " + error.message();
                return result;
            }
            continue;
        }
        // An archive may hold "sub/deep/clip.mp4" without entries for its folders, so the parents
        // are made here.
        std::filesystem::create_directories(target.parent_path(), error);
        if (error)
        {
            result.error = "cannot create " + target.parent_path().string() + ": " + error.message();
            return result;
        }
        uint64_t copied = 0;
        result.error = WriteEntry(archive.get(), static_cast<zip_uint64_t>(i), target, limits.maxBytes - unpacked, &copied);
        if (!result.error.empty())
            return result;
        unpacked += copied;
        // Listed only after its rename succeeded, so on a later failure the list still names just
        // finished files.
        result.written.push_back(target);
    }
    result.ok = true;
    return result;
}

// Looks at all names before touching the target, and accepts the archive only if its single entry
// is `entryName`.
ZipExtractResult ExtractEntry(const std::filesystem::path& archivePath, const std::string& entryName,
                              const std::filesystem::path& target, const ZipEntryLimits& limits)
{
    ZipExtractResult result;
    std::unique_ptr<zip_t, ArchiveCloser> archive = OpenArchive(archivePath, result.error);
    if (!archive)
        return result;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries)
    {
        result.error = "the archive holds " + std::to_string(count) + " entries, more than " +
                       std::to_string(limits.maxEntries);
        return result;
    }
    std::optional<zip_uint64_t> found;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        const std::string name = raw != nullptr ? raw : "";
        // The first foreign name ends the search, so an archive holding only "ui" fails with this
        // message too. Reaching the end with nothing found therefore means the archive has no
        // entries.
        if (name != entryName)
        {
            result.error = "the archive holds the entry \"" + name + "\" beside \"" + entryName + "\"";
            return result;
        }
        if (found)
        {
            result.error = "the archive holds \"" + entryName + "\" twice";
            return result;
        }
        found = index;
    }
    if (!found)
    {
        result.error = "the archive holds no \"" + entryName + "\"";
        return result;
    }
    if (IsLink(archive.get(), *found))
    {
        result.error = "the archive entry \"" + entryName + "\" is a link";
        return result;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), *found, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    {
        result.error = "the archive entry \"" + entryName + "\" has no size";
        return result;
    }
    if (stat.size > limits.maxBytes)
    {
        result.error = "the archive entry \"" + entryName + "\" declares " + std::to_string(stat.size) +
                       " bytes, more than " + std::to_string(limits.maxBytes);
        return result;
    }
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error)
    {
        result.error = "cannot create " + target.parent_path().string() + ": " + error.message();
        return result;
    }
    // The checksum is handed to the caller as the result's `crc32`, so an entry without one cannot
    // be reported.
    if (!(stat.valid & ZIP_STAT_CRC))
    {
        result.error = "the archive entry \"" + entryName + "\" has no checksum";
        return result;
    }
    result.error = WriteEntry(archive.get(), *found, target, limits.maxBytes, &result.bytes);
    if (!result.error.empty())
        return result;
    result.crc32 = stat.crc;
    result.written.push_back(target);
    result.ok = true;
    return result;
}

} // namespace platform
