/*
 * Runs the maze's buff offer. A show message opens the window and rolls, a reset message rolls
 * again in place, and a selection message closes the window. Each roll draws rows by weight
 * without putting them back and hands them to the buttons in the order drawn.
 */
#include "battle/view/panels/UIBattleMazeBuffSelection.h"
#include "battle/view/panels/UIBattleMazeBuffSelection_Button_Buff.h"

#include <algorithm>
#include <utility>

#include "resources/ResourceLoad.h"
#include "core/WindowUIName.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/Packet_DungeonBuffReset.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "ui/UISprite.h"

using ID = MessageID;

// One offered buff ----------------------------------------------------------------------------

// The offer ----------------------------------------------------------------------------------

std::optional<size_t> UIBattleMazeBuffSelection::PickByWeight(const std::vector<int32_t>& weights, int64_t r)
{
    // Negative weights count as 0, so the running sum never falls. A draw from 0 up to just below
    // the total always finds a row.
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
    {
        sum += std::max<int32_t>(0, weights[i]);
        if (sum > r)
            return i;
    }
    return std::nullopt;
}

void UIBattleMazeBuffSelection::Start()
{
    // Hidden once everything under it has woken, so that the re-roll button hears the
    // player model from the start.
    if (Window)
        Window->SetActive(false);
}

void UIBattleMazeBuffSelection::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_Battle_Maze_ShowBuffSelection);
    AddListener(ID::Call_Battle_Maze_SelectionBuffsReset);
    AddListener(ID::Event_Battle_Maze_SelectBuff);
}

void UIBattleMazeBuffSelection::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Maze_ShowBuffSelection:
        if (Window)
            Window->SetActive(true);
        UpdateBuffs();
        break;
    case ID::Call_Battle_Maze_SelectionBuffsReset:
        UpdateBuffs();
        break;
    case ID::Event_Battle_Maze_SelectBuff:
        if (Window)
            Window->SetActive(false);
        break;
    default:
        break;
    }
}

void UIBattleMazeBuffSelection::UpdateBuffs()
{
    const auto& rows = Table_Manager::Instance().GetDataList<Table_Maze_random_buff>();
    // A copy of the list, since drawn rows are erased from it and the table itself must stay
    // whole.
    std::vector<std::shared_ptr<const Table_Maze_random_buff>> pool(rows.begin(), rows.end());
    std::vector<std::shared_ptr<const Table_Maze_random_buff>> chosen;
    while (chosen.size() < BuffButtons.size() && !pool.empty())
    {
        std::vector<int32_t> weights;
        int64_t total = 0;
        for (const auto& row : pool)
        {
            weights.push_back(row->list_value);
            // Clamped just as in PickByWeight, so that its running sum ends at this same total.
            total += std::max<int32_t>(0, row->list_value);
        }
        // Rows that weigh nothing are never offered: a pool of only those ends the roll.
        if (total <= 0)
            break;
        // The total is summed in 64 bits but Range takes 32, so it is capped before the cast,
        // which could otherwise change its value.
        const int64_t r =
            engine::Random::Presentation().Range(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
        const std::optional<size_t> pick = PickByWeight(weights, r);
        if (!pick)
            break;
        chosen.push_back(pool[*pick]);
        // Keeps a row from being offered twice and lowers the next total: from weights 10, 0 and
        // 30, drawing the last leaves 10.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(*pick));
    }
    for (size_t i = 0; i < BuffButtons.size(); ++i)
    {
        UIBattleMazeBuffSelection_Button_Buff* button = BuffButtons[i].Get();
        if (button == nullptr)
            continue;
        // Buttons past the last chosen row are switched off, so a shorter roll leaves no old offer
        // on show.
        button->GameObject().SetActive(i < chosen.size());
        if (i < chosen.size())
            button->Set(chosen[i]);
    }
}

// The paid re-roll ---------------------------------------------------------------------------
