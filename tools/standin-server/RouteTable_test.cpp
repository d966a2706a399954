#include "RouteTable.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "StandinServer.h"

namespace standin
{
namespace
{

TEST(RouteTable, FindsByMethodAndPathWithSegments)
{
    RouteTable table;
    table.Add("GET", "/setting", [](const StandinRequest&, StandinState&) { return StandinReply{1, {}}; });
    table.Add("POST", "/stage/v1/{}", [](const StandinRequest&, StandinState&) { return StandinReply{2, {}}; });
    table.Add("PUT", "/heroes/{}/skin/{}", [](const StandinRequest&, StandinState&) { return StandinReply{3, {}}; });
    table.Add("POST", "/stage/v1/free", [](const StandinRequest&, StandinState&) { return StandinReply{4, {}}; });
    // Added later with the same fixed segments: it stands in for the first.
    table.Add("GET", "/setting", [](const StandinRequest&, StandinState&) { return StandinReply{5, {}}; });

    struct Case
    {
        const char* method;
        const char* path;
        int status;                      // of the handler found; 0 for none
        std::vector<std::string> params; // handed to it
    };
    const Case cases[] = {
        {"GET", "/setting", 5, {}},
        {"POST", "/setting", 0, {}},            // another method
        {"POST", "/stage/v1/1011", 2, {"1011"}},
        {"POST", "/stage/v1/free", 4, {}},          // the fixed segment wins, whatever the order
        {"POST", "/stage/v1", 0, {}},            // a segment short
        {"POST", "/stage/v1/1011/x", 0, {}},     // a segment too many
        {"PUT", "/heroes/7/skin/3", 3, {"7", "3"}},
        {"GET", "/settings", 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        std::vector<std::string> params;
        const RouteHandler* handler = table.Find(c.method, c.path, params);
        ASSERT_EQ(handler != nullptr, c.status != 0);
        if (handler == nullptr)
            continue;
        StandinState state(std::filesystem::temp_directory_path() / "gc_standin_route_test_unused.json");
        EXPECT_EQ((*handler)(StandinRequest{}, state).status, c.status);
        EXPECT_EQ(params, c.params);
    }
}

} // namespace
} // namespace standin
