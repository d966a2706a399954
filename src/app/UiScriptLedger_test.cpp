#include "app/UiScriptLedger.h"

#ifdef GC_DEV_TOOLS

#include <gtest/gtest.h>

#include <string>

#include "app/UiScript.h"

namespace
{

using nlohmann::json;

TEST(UiScriptLedgerTest, ParsesItsStepsAndNamesWhatIsWrongWithABadOne)
{
    for (const char* good : {"ledger record", "ledger shown gold-cost Canvas/Button/Cost",
                             "ledger spent enhance gold gold-cost", "ledger gained claim cash 300",
                             "ledger spent sweep item:2001 runs", "ledger gained claim item:1001+1002 2",
                             "ledger gained buy limit:exchange_shop_purchases2:8001 1"})
    {
        std::string error;
        EXPECT_TRUE(UiScript::Parse(std::string(good) + "\n", error)) << good << ": " << error;
    }
    const struct
    {
        const char* line;
        const char* says;
    } bad[] = {
        {"ledger", "ledger takes record"},
        {"ledger record now", "takes no more"},
        {"ledger shown Canvas/Cost", "a figure's name and a path"},
        {"ledger shown 7up Canvas/Cost", "a figure's name and a path"},
        {"ledger spent enhance gold", "an action, a member and a figure"},
        {"ledger spent enhance item:x 3", "item:x is not a member"},
        {"ledger gained claim item:1001+ 1", "item:1001+ is not a member"},
        {"ledger gained buy limit:8001 1", "limit:8001 is not a member"},
        {"ledger spent enhance gold 1.5", "neither a number nor a figure"},
        {"ledger counted enhance gold 1", "unknown ledger step counted"},
    };
    for (const auto& c : bad)
    {
        std::string error;
        EXPECT_FALSE(UiScript::Parse(std::string("frames 1\n") + c.line + "\n", error)) << c.line;
        EXPECT_TRUE(error.starts_with("line 2: ")) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(UiScriptLedgerTest, ReadsTheFirstNumberALabelShows)
{
    const struct
    {
        const char* text;
        std::optional<int64_t> number;
    } cases[] = {
        {"700", 700},     {"x 1,500", 1500}, {"Max 5", 5},         {"1,000,000 gold", 1000000},
        {"3, 4", 3},      {"Free", std::nullopt}, {"", std::nullopt}, {"-14", 14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiScriptLedger::FirstNumber(c.text), c.number) << c.text;
}

TEST(UiScriptLedgerTest, ReadsCurrenciesItemsAndLimitsOfThePlayerRecord)
{
    const json user = json::parse(R"({"gold": 1200, "name": "x",
        "items": [{"item_id": 100, "quantity": 3}, {"item_id": 2001, "quantity": 4}],
        "activity": {"exchange_shop_purchases2": [{"data_id": 8001, "count": 2}],
                     "event_shop_purchases": [7, 7, 9]}})");
    const struct
    {
        const char* member;
        std::optional<int64_t> value;
    } cases[] = {
        {"gold", 1200},
        {"name", std::nullopt},
        {"cash", std::nullopt},
        {"item:2001", 4},
        {"item:555", 0},
        {"item:100+2001", 7},
        {"item:555+100", 3},
        {"limit:exchange_shop_purchases2:8001", 2},
        {"limit:exchange_shop_purchases2:8002", 0},
        {"limit:event_shop_purchases:7", 2},
        {"limit:shop_purchases2:1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiScriptLedger::ValueOf(user, c.member), c.value) << c.member;
}

} // namespace

#endif
