#include "team/UITeam_Formation.h"

#include "ui/kit/Helpers.h"

#include <algorithm>
#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Charge.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/UICurrencyTrade.h"
#include "model/Data_User.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Formation_Info.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"

namespace
{

using TeamInfo = UITeamWindowRecords::TeamInfo;

} // namespace

void UITeam_Formation::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_TeamFormation_TeamInfo);
}

void UITeam_Formation::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_TeamFormation_TeamInfo)
        return;
    auto team = data.As<UITeamWindowRecords::TeamInfo>();
    const auto formation = team ? team->Formation : nullptr;
    kit::SetText(Name, formation ? formation->Name() : std::string());
    kit::SetText(Description, formation ? formation->Information() : std::string());
    for (size_t i = 0; i < Cells.size(); ++i)
        kit::Show(Cells[i], false);
    if (!formation)
        return;
    for (size_t k = 0; k < formation->XList.size() && k < formation->YList.size(); ++k)
    {
        const size_t cell = static_cast<size_t>(formation->XList[k] * 4 + formation->YList[k]);
        if (cell < Cells.size())
            kit::Show(Cells[cell], true);
    }
}
