#include "platform/HttpDownload.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Plain http is refused before any connection when https alone is allowed, and a file URL
// always; nothing is received and the progress stays at 0.
TEST(HttpDownload, OnlyAllowedSchemesAreFetched)
{
    platform::HttpDownload::Options httpsOnly;
    httpsOnly.httpsOnly = true;
    httpsOnly.timeoutSeconds = 5;
    const struct
    {
        const char* url;
        platform::HttpDownload::Options options;
    } cases[] = {
        {"http://127.0.0.1:9/assets.json", httpsOnly},
        {"file:///etc/hostname", httpsOnly},
        {"file:///etc/hostname", platform::HttpDownload::Options{}},
    };
    for (const auto& c : cases)
    {
        platform::HttpDownload download(c.url, c.options);
        for (int i = 0; i < 1000 && !download.Poll(); ++i)
        {
        }
        ASSERT_TRUE(download.Done()) << c.url;
        EXPECT_FALSE(download.Succeeded()) << c.url;
        EXPECT_FALSE(download.Error().empty()) << c.url;
        EXPECT_EQ(download.DownloadedBytes(), 0u) << c.url;
        EXPECT_EQ(download.Progress(), 0.0f) << c.url;
    }
}

} // namespace
