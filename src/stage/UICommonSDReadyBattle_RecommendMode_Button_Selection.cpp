/*
 * A click posts Event_Recommend_Valkyries_Click with Index as its payload, the team slot counted
 * from 0, so the listener needs no reference to the button that was pressed.
 */
#include "stage/UICommonSDReadyBattle_RecommendMode_Button_Selection.h"

#include <string>

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/kit/Helpers.h"

void UICommonSDReadyBattle_RecommendMode_Button_Selection::OnClickImpl()
{
    SendMessage(MessageID::Event_Recommend_Valkyries_Click, Index);
}
