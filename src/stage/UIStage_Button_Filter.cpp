/*
 * Keeps a difficulty button's three looks, lit, unlit and locked, in step with the stage screen.
 * Entering a world first runs CheckLock, then lights the button if its Type is the difficulty to
 * be shown; a later filter message only moves the light. _isLock gates both clicks and lighting.
 */
#include "stage/UIStage_Button_Filter.h"

#include "core/Type_Contents.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "stage/StageWidgets.h"
#include "stage/UIStage_List.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/kit/Helpers.h"



void UIStage_Button_Filter::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_StageLobby_Enter);
    AddListener(MessageID::Event_Stage_Filter);
}

void UIStage_Button_Filter::OnClickImpl()
{
    // The lock mark is the button's state, not only its look: a locked difficulty stays shut.
    if (_isLock)
        return;
    // Nothing is lit here; the look changes when the filter message reaches OnMessage.
    SendMessage(MessageID::Event_Stage_Filter, Type);
}

void UIStage_Button_Filter::Light(Type_Stage shown)
{
    kit::Show(On, shown == Type);
    kit::Show(Off, shown != Type);
}

void UIStage_Button_Filter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_StageLobby_Enter)
    {
        const auto info = data.As<UIStage_List::WorldInfo>();
        if (!info)
            return;
        CheckLock(info->WorldID);
        if (_isLock)
            return;
        const auto world = _userData ? _userData->GetWorldData(info->WorldID) : nullptr;
        const auto current = world ? world->GetNotClearedStage() : nullptr;
        // No world data or no uncleared stage falls back to Beginner.
        const Type_Stage type = current ? current->StageType : Type_Stage::Beginner;
        // UIStage_List::ApplyFilter applies the same Expert rule to the row.
        const bool hardOpen = _userData && _userData->IsEnableContents(Type_Contents::HardStage);
        if (type != Type_Stage::Expert || hardOpen || info->WorldID == UIStage_List::EventWorldID)
            Light(type);
        else
            Light(Type_Stage::Beginner);
    }
    else if (msgID == MessageID::Event_Stage_Filter && !_isLock)
    {
        if (const auto* type = data.As<Type_Stage>())
            Light(*type);
    }
}

void UIStage_Button_Filter::CheckLock(int32_t worldID)
{
    // The last match in table order stands for the whole lower difficulty; missing user or stage
    // data counts as uncleared.
    std::shared_ptr<const Table_Stage> last;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage>())
        if (row->world_id == worldID && row->stage_type == static_cast<int32_t>(Type) - 1)
            last = row;
    if (!last)
        return;
    const auto stage = _userData ? _userData->GetStageData(last->id) : nullptr;
    _isLock = !stage || !stage->IsCleared();
    if (_isLock)
    {
        kit::Show(On, false);
        kit::Show(Off, false);
    }
    // Unlocking only hides the lock mark; On or Off returns through the Light call that follows in
    // OnMessage.
    kit::Show(Lock, _isLock);
}
