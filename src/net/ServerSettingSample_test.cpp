// The sample server settings of the content (the "/setting" reply of offline play) read as
// the client reads the reply.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "buildpaths/BuildPaths.h"
#include "net/RecordJson.h"
#include "net/ServerSetting.h"

namespace Network
{
namespace
{

TEST(ServerSettingSampleTest, TheSampleIsASettingsReplyWithTheArenaTicketValues)
{
    std::ifstream in(std::filesystem::path(GC_SOURCE_DIR) / "content/server/setting.json", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    auto setting = ReadRecordText<ServerSetting>(text.str());
    ASSERT_TRUE(setting);
    EXPECT_GT(setting->ticket_purchasable_count, 0);
    EXPECT_GT(setting->ticket_price_cash, 0);
}

} // namespace
} // namespace Network
