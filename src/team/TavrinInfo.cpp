#include "team/TavrinInfo.h"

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

std::shared_ptr<Data_Character_Valkyrie> TavrinInfo::ModelOrPreview() const
{
    if (ValData)
        return ValData;
    return ValTable ? std::make_shared<Data_Character_Valkyrie>(ValTable) : nullptr;
}
