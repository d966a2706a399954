/*
 * Builds small zip archives in memory for tests: libzip writes into a growable buffer source, and
 * the finished bytes are read back from it once the archive is closed. Failures to create, fill or
 * close the archive throw.
 */
#pragma once
// Test support: zip archives made in memory with libzip.

#include <zip.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::testing
{

struct ZipEntry
{
    std::string name;
    std::string bytes;
    /// Marks the entry as a Unix symbolic link to `bytes`.
    bool link = false;
};

/// The bytes of a zip archive holding `entries`, in order.
inline std::vector<uint8_t> ZipBytes(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer != nullptr ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (archive == nullptr)
        throw std::runtime_error("cannot make a zip archive");
    // Closing the archive releases its hold on the buffer. This extra reference keeps the buffer
    // alive for reading afterwards and is given up by the free at the end.
    zip_source_keep(buffer);
    for (const ZipEntry& entry : entries)
    {
        // The last argument 0 leaves ownership of the data with `entries`, which must stay
        // unchanged until the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error("cannot add " + entry.name);
        // Host system 3 is Unix, and octal 0120777 is a symbolic link with full permissions,
        // placed in the upper 16 bits where Unix modes belong.
        if (entry.link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, 3, 0120777u << 16);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot close the zip archive");
    std::vector<uint8_t> bytes;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0)
    {
        bytes.resize(stat.size);
        zip_source_read(buffer, bytes.data(), stat.size);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

} // namespace platform::testing
