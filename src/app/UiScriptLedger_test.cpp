/*
 * Pins down how ledger steps are parsed and how their figures are read. Step lines go through
 * UiScript::Parse, while the number, member and reward-kind rules are checked by calling the
 * static helpers on literal text and JSON. The reward cases build real cells under a canvas and
 * read them back with ReadRewards. Apart from those cells, which one test adds to as it goes, the
 * cases share no state, so their order does not matter.
 */
#include "app/UiScriptLedger.h"

#ifdef GC_DEV_TOOLS

#include <gtest/gtest.h>

#include <string>

#include "app/UiScript.h"
#include "core/ID_Currency.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using nlohmann::json;

TEST(UiScriptLedgerTest, ParsesItsStepsAndNamesWhatIsWrongWithABadOne)
{
    // Each step is parsed as a script of its own. "ledger spent enhance gold gold-cost" passes
    // although nothing has shown gold-cost, so parsing judges the form of a figure's name and not
    // whether an earlier step keeps it.
    for (const char* good : {"ledger record", "ledger shown gold-cost Canvas/Button/Cost",
                             "ledger spent enhance gold gold-cost", "ledger gained claim cash 300",
                             "ledger spent sweep item:2001 runs", "ledger gained claim item:1001+1002 2",
                             "ledger gained buy limit:exchange_shop_purchases2:8001 1",
                             "ledger rewards claim Canvas/Dialog/Items", "ledger fell potions Canvas/Slot/Count",
                             "ledger spent maze-start dungeon.ticket 1", "ledger gained claim soul:1002 20",
                             "ledger spent recruit avatar:1001 1"})
    {
        std::string error;
        EXPECT_TRUE(UiScript::Parse(std::string(good) + "\n", error)) << good << ": " << error;
    }
    // `says` is only a fragment of the expected message, so the wording around it may change. The
    // cases cover a word too few, a word too many, members with an empty or non-numeric part, and
    // figures of the wrong form: "7up" is refused as a name and "1.5" as a number.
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
        {"ledger spent start dungeon. 1", "dungeon. is not a member"},
        {"ledger spent start .ticket 1", ".ticket is not a member"},
        {"ledger gained claim soul:heroine 20", "soul:heroine is not a member"},
        {"ledger gained claim avatar: 1", "avatar: is not a member"},
        {"ledger spent enhance gold 1.5", "neither a number nor a figure"},
        {"ledger counted enhance gold 1", "unknown ledger step counted"},
        {"ledger rewards Canvas/Dialog/Items", "an action and a path"},
        {"ledger fell Canvas/Slot/Count", "a figure's name and a path"},
        {"ledger rewards claim gold Canvas/Dialog/Items", "an action and a path"},
    };
    for (const auto& c : bad)
    {
        // Declared inside the loop so that a message left by an earlier case cannot satisfy the
        // checks of this one.
        std::string error;
        EXPECT_FALSE(UiScript::Parse(std::string("frames 1\n") + c.line + "\n", error)) << c.line;
        EXPECT_TRUE(error.starts_with("line 2: ")) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(UiScriptLedgerTest, ReadsTheFirstNumberALabelShows)
{
    // A comma belongs to the number only as a thousands separator: "1,500" is 1500, but "3, 4"
    // stops at 3. A minus sign is skipped like other leading text, so "-14" gives 14. Text without
    // digits gives none and not 0, which keeps "Free" apart from a price of zero.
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
    // The two activity lists differ in shape on purpose: one holds objects with a data_id and a
    // count, the other bare ids where each occurrence is one purchase, so 7 listed twice counts 2.
    // The dungeon level is a number in quotes, which must not pass as a number.
    const json user = json::parse(R"({"gold": 1200, "name": "x", "dungeon": {"ticket": 3, "level": "5"},
        "heroes": [{"hero_id": 1001, "soul": 25, "avatar": 2}, {"hero_id": 1002, "level": 1}],
        "items": [{"item_id": 100, "quantity": 3}, {"item_id": 2001, "quantity": 4}],
        "activity": {"exchange_shop_purchases2": [{"data_id": 8001, "count": 2}],
                     "event_shop_purchases": [7, 7, 9]}})");
    // None and 0 mean different things here. A plain or dotted member that is absent or not a
    // number gives none, as "cash" and "gold.ticket" do. An absent stack, purchase or heroine
    // counts 0, so a first gain can be measured from it. Joined items add up: 3 of item 100 and 4
    // of item 2001 make 7, and an absent one adds nothing.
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
        {"dungeon.ticket", 3},
        {"dungeon.level", std::nullopt},
        {"dungeon.buffs", std::nullopt},
        {"gold.ticket", std::nullopt},
        {"soul:1001", 25},
        {"avatar:1001", 2},
        {"soul:1002", 0},
        {"soul:1099", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiScriptLedger::ValueOf(user, c.member), c.value) << c.member;
}

TEST(UiScriptLedgerTest, NamesTheRecordMemberOfEveryRewardKindItKeepsANumberOf)
{
    // The id becomes part of the member for items, pieces and avatars, as in "soul:1001". The two
    // kinds without a member are given a nonzero id, so none must come from the kind itself and
    // not from a missing id.
    const struct
    {
        int32_t currency;
        int32_t id;
        std::optional<std::string> member;
    } cases[] = {
        {ID_Currency::Diamond, 0, "cash"},
        {ID_Currency::CashDiamond, 0, "pcash"},
        {ID_Currency::Gold, 0, "gold"},
        {ID_Currency::Heart, 0, "heart"},
        {ID_Currency::Item, 2001, "item:2001"},
        {ID_Currency::PvPTicket, 0, "ticket"},
        {ID_Currency::Arena3, 0, "ticket2"},
        {ID_Currency::GuildCoin, 0, "guild_coin"},
        {ID_Currency::PvPCoin, 0, "arena_coin"},
        {ID_Currency::Arena3Coin, 0, "arena_coin2"},
        {ID_Currency::Valkyrie, 1001, std::nullopt},
        {ID_Currency::ValkyriePiece, 1001, "soul:1001"},
        {ID_Currency::ValkyrieAvatar, 1002, "avatar:1002"},
        {ID_Currency::LobbyBack, 3, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiScriptLedger::RewardMember(c.currency, c.id), c.member) << c.currency << "/" << c.id;
}

// Unlike the tests above, these need live objects. The fixture provides canvasObject to hang cells
// from, and Cell returns the component so that a case can hide it or give it a Window afterwards.
class UiScriptLedgerCellsTest : public ui_testing::UIFrameworkTest
{
protected:
    // A reward cell under `parent` showing (currency, id, count) as a reward dialog sets it.
    UICommonRewardSlot* Cell(engine::GameObject* parent, int32_t currency, int32_t id, int count)
    {
        engine::GameObject* object = engine::GameObject::Create("UICommonRewardSlot", parent);
        auto* cell = object->AddComponent<UICommonRewardSlot>();
        // The Count label is attached before Set runs, so that Set has a label to draw the amount
        // on. ReadRewards takes the amount from what is drawn there.
        cell->Count = engine::GameObject::Create("Count", object)->AddComponent<engine::ui::Text>();
        cell->Set(currency, id, count, false, false);
        return cell;
    }
};

// Every shown cell counts, not only the first: the same kind twice adds up, a single without a
// count is one, a hidden cell is not read, a heroine's tokens are hers, and a heroine herself
// is named as a cell the record cannot check.
TEST_F(UiScriptLedgerCellsTest, ReadsEveryShownCellOfADialogByItsKindAndDrawnCount)
{
    engine::GameObject* items = engine::GameObject::Create("Items", canvasObject);
    Cell(items, ID_Currency::Diamond, 0, 300);
    Cell(items, ID_Currency::Gold, 0, 1500);
    Cell(items, ID_Currency::Item, 2001, 1);
    Cell(items, ID_Currency::Diamond, 0, 50);
    // Its 7000 must be missing from the sum: gold stays 1500, and only 4 of the 5 cells made are
    // counted.
    Cell(items, ID_Currency::Gold, 0, 7000)->GameObject().SetActive(false);
    UiScriptLedger::ShownRewards shown = UiScriptLedger::ReadRewards(*items);
    EXPECT_EQ(shown.cells, 4);
    // The comparator is spelled out because comparing two maps with == needs both to be of the
    // same type, and `amounts` uses std::less<>.
    const std::map<std::string, int64_t, std::less<>> expected{{"cash", 350}, {"gold", 1500}, {"item:2001", 1}};
    EXPECT_EQ(shown.amounts, expected);
    EXPECT_TRUE(shown.unread.empty());

    // A cell whose turn to appear has not come is not read as a single: it is waited for.
    UICommonRewardSlot* late = Cell(items, ID_Currency::Gold, 0, 40);
    // An active cell with an inactive Window is one still to appear. It raises `appearing` and
    // neither `cells` nor the sums, whereas the hidden gold cell from before raises none of them.
    late->Window = engine::GameObject::Create("Window", &late->GameObject());
    late->Window->SetActive(false);
    shown = UiScriptLedger::ReadRewards(*items);
    EXPECT_EQ(shown.cells, 4);
    EXPECT_EQ(shown.appearing, 1);
    EXPECT_EQ(shown.amounts, expected);
    // Once the Window is active the same cell is read as usual, and gold becomes 1500 + 40 = 1540.
    late->Window->SetActive(true);
    shown = UiScriptLedger::ReadRewards(*items);
    EXPECT_EQ(shown.appearing, 0);
    EXPECT_EQ(shown.amounts.at("gold"), 1540);

    Cell(items, ID_Currency::ValkyriePiece, 1006, 20);
    Cell(items, ID_Currency::Valkyrie, 1001, 1);
    shown = UiScriptLedger::ReadRewards(*items);
    // Four cells from the start, the late one and these two make 7. A cell whose kind has no
    // member still counts as a cell, although it adds no amount.
    EXPECT_EQ(shown.cells, 7);
    EXPECT_EQ(shown.amounts.at("soul:1006"), 20);
    // An unread cell is named by the number of its kind and its id, which is enough to find it in
    // the dialog.
    EXPECT_EQ(shown.unread, std::vector<std::string>{"kind 999 id 1001"});
}

} // namespace

#endif
