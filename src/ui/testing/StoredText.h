#pragma once
// Test support: comparing a text a test produced with a stored one, or storing it.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace ui_testing
{

/// The stored text at `path`; when there is none, `actual` is written there and the result
/// is empty: the caller skips its test and asks for the new file to be committed. Deleting a
/// stored file therefore records it again on the next run.
inline std::optional<std::string> StoredTextOrStore(const std::filesystem::path& path,
                                                    const std::string& actual)
{
    if (!std::filesystem::exists(path))
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream stored;
    stored << file.rdbuf();
    return stored.str();
}

} // namespace ui_testing

/// In a test: expects `actual` to equal the text stored at `path`, storing it and skipping
/// the test when no stored text exists yet.
#define GC_EXPECT_STORED_TEXT(actual, path)                                                                  \
    do                                                                                                       \
    {                                                                                                        \
        const std::string gcActual_ = (actual);                                                              \
        const auto gcStored_ = ::ui_testing::StoredTextOrStore((path), gcActual_);                           \
        if (!gcStored_)                                                                                      \
            GTEST_SKIP() << "stored a new reference text at " << (path) << "; commit it";                    \
        EXPECT_EQ(gcActual_, *gcStored_) << "delete " << (path) << " to record it again";                    \
    } while (false)
