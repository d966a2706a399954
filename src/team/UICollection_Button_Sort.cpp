#include "team/UICollection_Button_Sort.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ID_Currency.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroRecruit.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonGachaCharacterProduction.h"

void UICollection_Button_Sort::OnClickImpl()
{
    _isLess = !_isLess;
    if (Less)
        Less->SetActive(_isLess);
    if (Greater)
        Greater->SetActive(!_isLess);
    SendMessage(MessageID::Event_Collection_Sort, _isLess);
}
