#pragma once
// Test support for the bingo panel: its tables, prices and texts, one board builder, the panel
// made from its template and the server's replies handed to it.

#include <memory>
#include <string>
#include <vector>

#include "core/ID_Item.h"
#include "game/GameDefine.h"
#include "engine/Templates.h"
#include "events/EventFixture.h"
#include "events/UIEventPanel_Bingo.h"
#include "events/UIEventPanel_Bingo_BoxList.h"
#include "events/UIEventPanel_Bingo_Button_Random.h"
#include "events/UIEventPanel_Bingo_Button_ResetToDia.h"
#include "events/UIEventPanel_Bingo_Button_Select.h"
#include "net/Packet_Base.h"
#include "tables/Table_All_bingo_list.h"
#include "tables/Table_Bingo.h"
#include "tables/Table_Item.h"

namespace bingo_testing
{

/// A board of 25 boxes: every box closed (state −1, reward waiting) unless `open` names it as
/// {slot, state}; boxes in `taken` have `has_reward` off.
struct Board
{
    std::vector<std::pair<int, int>> open;
    std::vector<int> taken;
    int completed = 0;
    int size = 25;

    std::string Json() const
    {
        std::string slots;
        for (int i = 0; i < size; ++i)
        {
            int state = -1;
            for (const auto& [slot, value] : open)
                if (slot == i)
                    state = value;
            bool reward = true;
            for (int slot : taken)
                if (slot == i)
                    reward = false;
            slots += std::string(i > 0 ? "," : "") + "{\"state\": " + std::to_string(state) +
                     ", \"has_reward\": " + (reward ? "true" : "false") + "}";
        }
        return "{\"completed\": " + std::to_string(completed) + ", \"slots\": [" + slots + "]}";
    }
    /// Every box opened with reward row 1 (bombs where `open` says 0).
    static Board AllOpen(std::vector<std::pair<int, int>> bombs = {})
    {
        Board board;
        for (int i = 0; i < 25; ++i)
            board.open.emplace_back(i, 1);
        for (const auto& [slot, value] : bombs)
            board.open[static_cast<size_t>(slot)].second = value;
        return board;
    }
};

/// The Bingo rows 1 to 4 (gold 100, diamonds 5, item 7 × 1, item 8 × 2) and nine all-bingo
/// rows, row i giving i + 1 × 1000 gold.
inline std::string BingoRows()
{
    return "id,group_id,goods_type,goods_id,goods_count\n1,1,2,0,100\n2,1,1,0,5\n3,1,6,7,1\n4,1,6,8,2\n";
}

inline std::string AllBingoRows(int rows = 9)
{
    std::string text = "id,group_id,goods_type,goods_id,goods_count\n";
    for (int i = 0; i < rows; ++i)
        text += std::to_string(i + 1) + ",1,2,0," + std::to_string((i + 1) * 1000) + "\n";
    return text;
}

template <class Base> class BingoTestOf : public event_testing::EventTestOf<Base>
{
protected:
    using Self = event_testing::EventTestOf<Base>;

    BingoTestOf()
    {
        Base::UseTexts({{"KO", "event_name_3\tBingo\n"
                               "event_100days_bingo_coin\tCoins\n"
                               "event_100days_bingo_goods_all\tBingo reward {0}\n"
                               "event_100days_bingo_random\tRandom\n"
                               "event_100days_bingo_select\tChoose\n"
                               "event_100days_bingo_reset\tFresh board\n"
                               "event_100days_bingo_reset_expl\tDeal a fresh board?\n"
                               "event_100days_bingo_all_list\tAll-bingo rewards\n"
                               "event_100days_bingo_box_list\tBox rewards\n"
                               "event_100days_bingo_all_clear\tEvery box is open!\n"
                               "event_100days_bingo_get_reward\tClaim\n"
                               "event_100days_bingo_pop_base\u200B\tBox rewards\n"
                               "event_100days_bingo_pop_base_expl\u200B\tEach box holds one of these.\n"}});
        this->tables.template Set<Table_Bingo>(BingoRows());
        this->tables.template Set<Table_All_bingo_list>(AllBingoRows());
        // The items of the reward rows, with the pack's icons.
        this->tables.template Set<Table_Item>("id,item_type,item_name,item_explain,item_image_name\n"
                                              "7,2,item_name_7,item_expl_7,icon_item_faction_material_zwaensara\n"
                                              "8,2,item_name_8,item_expl_8,icon_item_faction_material_asirian\n");
        this->tables.Load();
        auto& prices = GameDefine::Instance().ServerSetting;
        prices.bingo_cost_com = 1;
        prices.bingo_cost_user = 3;
        prices.bingo_reset_cash = 100;
        this->player->SetItem(ID_Item::Event_Bingo_Coin, 10);
        this->player->SetDiamond(500);
    }

    /// The panel made from its template as the event window makes it, given the player model.
    UIEventPanel_Bingo* Make(engine::GameObject* parent = nullptr)
    {
        engine::GameObject* root = engine::Templates::Instantiate("UI/SubUI/EventUI/UIEventPanel_Bingo",
                                                                  parent != nullptr ? parent : this->canvasObject);
        panel = root->GetComponent<UIEventPanel_Bingo>();
        board = root->GetComponentInChildren<UIEventPanel_Bingo_BoxList>();
        random = root->GetComponentInChildren<UIEventPanel_Bingo_Button_Random>();
        select = root->GetComponentInChildren<UIEventPanel_Bingo_Button_Select>();
        reset = root->GetComponentInChildren<UIEventPanel_Bingo_Button_ResetToDia>();
        this->Send(MessageID::Event_InfoUpdate_UserData, this->player, 1);
        panel->SetUserDataPanel(this->player);
        this->RunFrames(1, 0.02);
        return panel;
    }

    /// The server's reply of packet type P with `members` and the board `board`, as the
    /// request queue delivers it.
    template <class P> std::shared_ptr<P> Reply(const Board& shown, const std::string& members = "",
                                                 int frames = 2)
    {
        auto packet = std::make_shared<P>();
        const std::string json = "{" + members + (members.empty() ? "" : ", ") + "\"bingo\": " + shown.Json() + "}";
        EXPECT_TRUE(packet->SetResponseJsonText(json)) << json;
        this->Send(MessageID::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet), frames);
        return packet;
    }

    UIEventPanel_Bingo_BoxList_Item* Box(int slot) const
    {
        return board->BoxList_Items[static_cast<size_t>(slot)].Get();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    UIEventPanel_Bingo* panel = nullptr;
    UIEventPanel_Bingo_BoxList* board = nullptr;
    UIEventPanel_Bingo_Button_Random* random = nullptr;
    UIEventPanel_Bingo_Button_Select* select = nullptr;
    UIEventPanel_Bingo_Button_ResetToDia* reset = nullptr;
};

} // namespace bingo_testing
