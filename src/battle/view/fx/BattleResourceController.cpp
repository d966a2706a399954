/*
 * On the ready message, walks the condition table once, loading icons through ResourceLoad and
 * gathering effect names for PreloadFxNames. The list is cleared first, so a second battle does
 * not keep names from the one before.
 */
#include "battle/view/fx/BattleResourceController.h"

#include "resources/ResourceLoad.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Manager.h"

void BattleResourceController::AddMessageListener()
{
    AddListener(MessageID::Call_Battle_Stage_Ready);
}

void BattleResourceController::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& /*data*/)
{
    if (msgID != MessageID::Call_Battle_Stage_Ready)
        return;
    _preloadFxName.clear();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Condition_info>())
    {
        ResourceLoad::GetIcon(row->ui_icon_resource_name);
        // The part from '#' on is cut off, so "fx_a#2" and "fx_a" share the single key "fx_a".
        for (const std::string* column : {&row->resource_start_name, &row->resource_play_name,
                                          &row->resource_play_name_2, &row->resource_end_name,
                                          &row->resource_end_timming})
            if (!column->empty())
                _preloadFxName.try_emplace(column->substr(0, column->find('#')), PreloadCount);
    }
}
