#pragma once
// The content server of the stand-in: the files of a content root under "/content/", with
// faults a test injects through the control prefix.

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace standin
{

/// Serves GET "/content/" + a path below the root folder (built by content-server-root), with
/// every path segment made of A-Z, a-z, 0-9, "_", "." and "-" (and not "." or ".."). Faults,
/// set by POST "/_standin/content-faults" with {"missing": [names], "undecipherable": [names],
/// "corrupt": [names], "crc_mismatch": [names]} (names are file names, such as "assets.json"
/// or "fx.bin"; an empty object clears them):
/// - missing: 404;
/// - undecipherable: the file's bytes, which are not Base64, in place of a list;
/// - corrupt: bytes that are not a zip archive;
/// - crc_mismatch: an archive whose file has its first byte changed (same length).
class ContentService
{
public:
    struct Reply
    {
        unsigned status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
    };

    static constexpr const char* Prefix = "/content/";
    static constexpr const char* ControlPath = "content-faults";

    explicit ContentService(std::filesystem::path root) : _root(std::move(root)) {}

    /// The answer to a GET of `path` under `Prefix`; none for other paths.
    std::optional<Reply> Serve(const std::string& method, const std::string& path) const;
    /// The answer to a control call below the control prefix; none for other calls.
    std::optional<Reply> Control(const std::string& method, const std::string& path, const std::string& body);

private:
    std::filesystem::path _root;
    mutable std::mutex _mutex;
    std::set<std::string> _missing, _undecipherable, _corrupt, _crcMismatch;
};

} // namespace standin
