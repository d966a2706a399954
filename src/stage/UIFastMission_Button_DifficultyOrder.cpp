/*
 * Keeps the picker's current order and steps to the next one on each click. The new order is shown
 * by a label and an arrow and then sent as a message, which UIFastMission_List answers by sorting.
 * Nothing is sent on awake, since the list already starts in ascending world order, the same as
 * this button.
 */
#include "stage/UIFastMission_Button_DifficultyOrder.h"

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

void UIFastMission_Button_DifficultyOrder::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    UpdateLabel();
}

void UIFastMission_Button_DifficultyOrder::UpdateLabel()
{
    const bool world = _sortType == UIFastMission_List::SortType::AscWorld ||
                       _sortType == UIFastMission_List::SortType::DscWolrd;
    kit::SetText(SortText, TextManager::Instance().GetText(world ? "ui_location" : "ui_difficulty"));
    const bool ascending = _sortType == UIFastMission_List::SortType::AscWorld ||
                           _sortType == UIFastMission_List::SortType::AscDifficulty;
    if (Arrow)
        Arrow->Transform().SetLocalRotation(ascending ? 90.0f : -90.0f);
}

void UIFastMission_Button_DifficultyOrder::OnClickImpl()
{
    // Relies on the four SortType values running from 0 to 3: a click on DscWolrd (1) gives
    // AscDifficulty (2), and DscDifficulty (3) wraps to AscWorld (0).
    _sortType = static_cast<UIFastMission_List::SortType>((static_cast<int32_t>(_sortType) + 1) % 4);
    UpdateLabel();
    SendMessage(MessageID::Event_FastMission_Change_Sort, _sortType);
}
