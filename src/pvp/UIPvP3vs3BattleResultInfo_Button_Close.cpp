/*
 * Zeroes the stored previous and current grade and then asks for the popup to be popped, in that
 * order, so a handler of the pop already reads 0.
 */
#include "pvp/UIPvP3vs3BattleResultInfo_Button_Close.h"

#include "model/UIStateInfoManager.h"

using ID = MessageID;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvP3vs3BattleResultInfo_Button_Close::OnClickImpl()
{
    auto& store = UIStateInfoManager::Instance();
    store.SetInfo(Key::PvP3vs3_Result_PrevGrade, engine::Payload(int32_t{0}));
    store.SetInfo(Key::PvP3vs3_Result_CurrentGrade, engine::Payload(int32_t{0}));
    SendMessage(ID::Call_UI_Pop);
}
