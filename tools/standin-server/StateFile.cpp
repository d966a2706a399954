/*
 * Replaces and reads files whole. The writer fills a temporary file in the target's own folder and
 * only then renames it, so a reader of the path never meets half-written content.
 */
#include "StateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace standin
{

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view content, bool ownerOnly,
                        std::string& error)
{
    // The process id keeps two processes from sharing one temporary file.
    const std::filesystem::path temp = path.string() + ".new" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0)
    {
        error = temp.string() + ": " + std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < content.size())
    {
        // write may take only part of the content, so the loop goes on from what was taken.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            error = temp.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The order matters: the data is flushed to disk before the rename makes it visible under the
    // real name.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = path.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    // An empty file gives an empty string, not none.
    return text.str();
}

} // namespace standin
