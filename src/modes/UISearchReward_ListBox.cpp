/*
 * Shows the number of keys the player holds. Both user data hooks run the UIBase version first and
 * then Draw, which reads the _userData member and not the argument, so the base call has to stay
 * ahead of the draw.
 */
#include "modes/UISearchReward_ListBox.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Type_Contents.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Building.h"
#include "model/Data_User.h"
#include "modes/SearchUi.h"
#include "net/Packet_BuildingReward.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Building_exp.h"
#include "tables/Table_Manager.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
#include "modes/UISearchRewardLobby.h"

using namespace search_ui;

void UISearchReward_ListBox::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Draw();
}

void UISearchReward_ListBox::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Draw();
}

void UISearchReward_ListBox::Draw()
{
    // Without user data the text is left as it was, not blanked.
    if (_userData)
        SetText(TMP_KeyValue, GameUtil::ToKeyText(_userData->Key()));
}
