/*
 * Shows one stage of the picker and lets a click tick it. UpdateInfo reads the row's
 * FastMissionInfo from its data and draws from it; the tick itself lives in that shared object,
 * not in the row. A click flips it and tells the list, while the list's all toggle comes back as a
 * message that the rows follow.
 */
#include "stage/UIFastMission_List_Item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/UIStateInfoManager.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_StageWindow.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/kit/Helpers.h"

void UIFastMission_List_Item::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_FastMission_AllCheck);
}

void UIFastMission_List_Item::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_FastMission_AllCheck || !_info)
        return;
    if (const auto* on = data.As<bool>())
    {
        _info->IsCheck = *on;
        kit::Show(Check, *on);
    }
}

std::shared_ptr<Data_Character_Monster> UIFastMission_List_Item::PortraitMonster(const Data_Stage& stage)
{
    if (auto boss = stage.BossMonsterData())
        return boss;
    // Phases are walked from the last back, and missing teams, empty places and entries without
    // data are passed over: if the last phase holds no usable monster, the one before it is tried.
    const auto& phases = stage.MonsterTeams();
    for (auto phase = phases.rbegin(); phase != phases.rend(); ++phase)
        if (phase->second)
            for (const auto& info : phase->second->Monsters())
                if (info && info->MonsterData)
                    return info->MonsterData;
    return nullptr;
}

void UIFastMission_List_Item::UpdateInfo()
{
    _info = Data().As<FastMissionInfo>();
    if (!_info || !_info->DataStage)
        return;
    const Data_Stage& stage = *_info->DataStage;
    kit::Show(Check, _info->IsCheck);
    if (Portrait)
        if (const auto face = PortraitMonster(stage))
            stage_widgets::ApplyOrKeep(*Portrait,
                                       ResourceLoad::GetCharacterPotraitImage(face->ResourceKey().value_or(""), 0));
    TextManager& texts = TextManager::Instance();
    kit::SetText(StageName, texts.GetText(stage.NameKey));
    // Text keys and colours count from 0 while degrees count from 1: degree 3 uses
    // ui_stage_difficulty2 and DifficultyColor[2], and degree 0 is shown as degree 1. A degree
    // past the colour list keeps the label's present colour.
    const int32_t degree = std::max(stage.Degree, 1);
    kit::SetText(Difficulty, texts.GetText("ui_stage_difficulty" + std::to_string(degree - 1)));
    if (Difficulty && static_cast<size_t>(degree - 1) < DifficultyColor.size())
        Difficulty->SetColor(DifficultyColor[static_cast<size_t>(degree - 1)]);
    kit::SetText(ActivePoint, std::to_string(stage.NeedEnergy));
}

void UIFastMission_List_Item::OnClickImpl()
{
    if (!_info)
        return;
    // Flipped before sending, because the list's OnCheck decides from IsCheck whether to add or
    // remove the stage.
    _info->IsCheck = !_info->IsCheck;
    kit::Show(Check, _info->IsCheck);
    SendMessage(MessageID::Event_FastMission_CheckStage, _info);
}
