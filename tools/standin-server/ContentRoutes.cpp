/*
 * Answers GET requests with files from below a root folder and lets a control call make chosen
 * files answer wrongly. Serve checks and joins the path segments, reads the file from disk on each
 * request, then swaps or alters the bytes in memory if the file's name is in a fault set. Control
 * replaces those sets under the mutex that Serve also holds, so a request sees either the old
 * faults or the new ones.
 */
#include "ContentRoutes.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin
{

namespace
{

bool IsSafeSegment(const std::string& segment)
{
    if (segment.empty() || segment == "." || segment == "..")
        return false;
    // Percent signs are not decoded, so "%2e%2e" fails on its "%" instead of passing as a parent
    // folder.
    for (const char c : segment)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-'))
            return false;
    return true;
}

// The archive `archive` with its first file's first byte changed; empty when it cannot be read.
std::string WithChangedFile(const std::string& archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* in = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (in == nullptr)
    {
        zip_source_free(source);
        return {};
    }
    std::string name = zip_get_name(in, 0, 0) != nullptr ? zip_get_name(in, 0, 0) : "";
    std::string bytes;
    zip_stat_t stat;
    if (zip_stat_index(in, 0, 0, &stat) == 0)
        if (zip_file_t* file = zip_fopen_index(in, 0, 0))
        {
            bytes.resize(stat.size);
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
    zip_discard(in);
    if (name.empty() || bytes.empty())
        return {};
    // XOR with a nonzero value always changes the byte and keeps the length: "fx bytes" becomes
    // "<x bytes", as 0x66 ^ 0x5a is 0x3c. The archive rebuilt below stores a checksum of the new
    // bytes, so it is consistent in itself, while a checksum recorded elsewhere no longer matches.
    bytes[0] = static_cast<char>(bytes[0] ^ 0x5a);

    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* out = buffer != nullptr ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (out == nullptr)
        return {};
    // zip_close drops the archive's own reference to the buffer; this extra one keeps the written
    // bytes readable until zip_source_free.
    zip_source_keep(buffer);
    zip_file_add(out, name.c_str(), zip_source_buffer(out, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    std::string result;
    if (zip_close(out) == 0 && zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0)
    {
        result.resize(stat.size);
        zip_source_read(buffer, result.data(), stat.size);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return result;
}

std::set<std::string> Names(const nlohmann::json& faults, const char* member)
{
    std::set<std::string> names;
    const auto it = faults.find(member);
    if (it != faults.end() && it->is_array())
        for (const auto& name : *it)
            if (name.is_string())
                names.insert(name.get<std::string>());
    return names;
}

} // namespace

std::optional<ContentService::Reply> ContentService::Serve(const std::string& method, const std::string& path) const
{
    const std::string prefix = Prefix;
    if (method != "GET" || !path.starts_with(prefix))
        return std::nullopt;
    std::filesystem::path file = _root;
    std::string name;
    size_t start = prefix.size();
    // With <=, a trailing "/" yields a last, empty segment, which is refused: for "/content/" both
    // start and size are 9. After the loop, name holds the last segment, which the fault sets are
    // matched against.
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        name = path.substr(start, end - start);
        if (!IsSafeSegment(name))
            return Reply{404, "not found", "text/plain"};
        file /= name;
        start = end + 1;
    }
    std::lock_guard lock(_mutex);
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file) || _missing.contains(name))
        return Reply{404, "not found", "text/plain"};
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A name in several sets gets the first fault that matches in this order.
    if (_undecipherable.contains(name))
        bytes = "{\"Infos\": [] } is not enciphered";
    else if (_corrupt.contains(name))
        bytes = "PK\x03\x04 this archive is broken";
    else if (_crcMismatch.contains(name))
        bytes = WithChangedFile(bytes);
    return Reply{200, std::move(bytes)};
}

std::optional<ContentService::Reply> ContentService::Control(const std::string& method, const std::string& path,
                                                             const std::string& body)
{
    if (method != "POST" || path != ControlPath)
        return std::nullopt;
    // An empty body counts as {} and clears the faults; one that does not parse returns 400 before
    // any set is touched.
    const nlohmann::json faults = nlohmann::json::parse(body.empty() ? "{}" : body, nullptr, false);
    if (!faults.is_object())
        return Reply{400, "the faults are not a JSON object", "text/plain"};
    std::lock_guard lock(_mutex);
    // A member left out gives an empty set, so faults never add up across calls.
    _missing = Names(faults, "missing");
    _undecipherable = Names(faults, "undecipherable");
    _corrupt = Names(faults, "corrupt");
    _crcMismatch = Names(faults, "crc_mismatch");
    return Reply{200, "{}", "application/json"};
}

} // namespace standin
