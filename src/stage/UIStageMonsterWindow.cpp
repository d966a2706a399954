/*
 * Spreads a stage's monsters over the cells placed in the window. A stage arriving by message goes
 * to SetInfo, which fills the boss cell, gathers the remaining monsters from the phase teams, and
 * then fills or hides the ordinary cells by position.
 */
#include "stage/UIStageMonsterWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

void UIStageMonsterWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageMonster_StageInfo);
}

void UIStageMonsterWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_StageMonster_StageInfo)
        if (const auto stage = data.As<Data_Stage>())
            SetInfo(*stage);
}

void UIStageMonsterWindow::SetInfo(const Data_Stage& stageData)
{
    // A stage without boss data leaves the boss cell as it is.
    if (BossInfo)
        if (const auto boss = stageData.BossMonsterData())
            BossInfo->Set(boss->ID(), boss->Level);
    // Every monster that is not its own phase's boss, the first of each enemy id.
    std::vector<std::pair<int32_t, int32_t>> others;
    for (const auto& [phase, team] : stageData.MonsterTeams())
    {
        if (!team)
            continue;
        const auto phaseBoss = team->BossInfo();
        for (const auto& info : team->Monsters())
        {
            // The comparison is with this phase's boss entry, not with the enemy id, so a monster
            // that leads one phase is still listed if it appears as an ordinary member of another.
            if (!info || !info->MonsterData || info == phaseBoss)
                continue;
            const int32_t id = info->MonsterData->ID();
            // The first occurrence also fixes the level shown: id 7 at level 10 in one phase and
            // level 12 in a later one gives a single entry at level 10.
            if (std::none_of(others.begin(), others.end(), [id](const auto& o) { return o.first == id; }))
                others.emplace_back(id, info->MonsterData->Level);
        }
    }
    for (size_t i = 0; i < MonsterInfos.size(); ++i)
    {
        UIStageMonsterInfo* cell = MonsterInfos[i].Get();
        if (!cell)
            continue;
        // With 5 cells and 3 monsters, cells 0 to 2 are filled and 3 and 4 hidden; monsters beyond
        // the last cell are not shown.
        cell->GameObject().SetActive(i < others.size());
        if (i < others.size())
            cell->Set(others[i].first, others[i].second);
    }
}
