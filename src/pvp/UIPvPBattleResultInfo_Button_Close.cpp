/*
 * Resets the stored grades, then asks for the popup to be popped.
 */
#include "pvp/UIPvPBattleResultInfo_Button_Close.h"

#include "model/UIStateInfoManager.h"

using ID = MessageID;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvPBattleResultInfo_Button_Close::ClearGradeKeys()
{
    auto& store = UIStateInfoManager::Instance();
    store.Remove(Key::PvP_Quick);
    // 0 is also what UIPvPBattleResultInfo::Start falls back to when a grade key is missing.
    store.SetInfo(Key::PvP_Result_PrevGrade, engine::Payload(0));
    store.SetInfo(Key::PvP_Result_CurrentGrade, engine::Payload(0));
}

void UIPvPBattleResultInfo_Button_Close::OnClickImpl()
{
    ClearGradeKeys();
    SendMessage(ID::Call_UI_Pop);
}
