#include "net/Crc32.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/LogManager.h"

namespace
{

std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Crc32Test, ComputesIsoHdlcChecksums)
{
    struct Case
    {
        std::string_view input;
        uint32_t crc;
    };
    const Case cases[] = {
        {"123456789", 0xCBF43926},
        {"abc", 0x352441C2},
        {"", 0x00000000},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339},
        {std::string_view("\x00", 1), 0xD202EF8D},
    };
    const Crc32 crc;
    for (const Case& c : cases)
        EXPECT_EQ(crc.Get(Bytes(c.input)), c.crc) << c.input;
}

TEST(Crc32Test, IntegersAreTakenAsBytesUnlessOneDoesNotFit)
{
    LogManager::ResetInstance();
    LogManager::Instance().Init();
    std::vector<std::string> lines;
    LogManager::SetEcho([&lines](std::string_view line) { lines.emplace_back(line); });

    const Crc32 crc;
    EXPECT_EQ(crc.Get(std::vector<int>{'a', 'b', 'c'}), 0x352441C2u);
    EXPECT_EQ(crc.Get(std::vector<long>{}), 0u);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(crc.Get(std::vector<int>{'a', 256}), std::nullopt);
    EXPECT_EQ(crc.Get(std::vector<int>{-1}), std::nullopt);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ERROR\tCould not read the stream out as bytes."), std::string::npos) << lines[0];

    LogManager::SetEcho(nullptr);
    LogManager::ResetInstance();
}

} // namespace
