/*
 * Runs the purchase of formation experience as a chain of messages and callbacks. A click opens
 * the charge dialog, its answer either sends the request or opens the currency trade first, and
 * the response packet plays an effect and reposts the team. The team kept from the last update
 * message decides both the button's look and the formation ID that is sent.
 */
#include "team/UITeam_Button_FormationUpgrade.h"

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

int32_t FormationExpCash()
{
    return GameDefine::Instance().ServerSetting.formation_exp_cash;
}

} // namespace

// The level-up button -------------------------------------------------------------------------

void UITeam_Button_FormationUpgrade::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
    AddListener(MessageID::Response_Net_Packet);
}

void UITeam_Button_FormationUpgrade::OnDestroyImpl()
{
    // Cancels the pending hide of the effect so the timer does not outlive the button.
    _fxTimer.Kill();
    UIButtonBase::OnDestroyImpl();
}

bool UITeam_Button_FormationUpgrade::CanLevelUp() const
{
    // The null checks come first, so this may be called before any team has arrived.
    return _teamInfo && _teamInfo->Formation && _teamInfo->Formation->IsEnable() &&
           !_teamInfo->Formation->IsMaxLevel();
}

void UITeam_Button_FormationUpgrade::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
    {
        // A payload without a team keeps the previous one, and the look is still refreshed from
        // it.
        if (auto team = data.As<TeamInfo>())
            _teamInfo = team;
        if (!_teamInfo || !_teamInfo->Formation)
        {
            kit::Show(MaxLevel, false);
            kit::Show(Normal, false);
        }
        else if (!CanLevelUp())
        {
            kit::Show(MaxLevel, true);
            kit::Show(Normal, false);
        }
        else
        {
            // The price is read again on each refresh, so the label follows the current server
            // setting.
            kit::SetText(Cost, GameUtil::ToNumberText(FormationExpCash()));
            kit::Show(Normal, true);
            kit::Show(MaxLevel, false);
        }
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    auto packet = data.As<Network::Packet_Base>();
    // Responses to other requests arrive under the same message, so the packet ID picks out the
    // upgrade.
    if (!packet || packet->PacketID != Network::PacketID::FormationExpUpgrade)
        return;
    // A running effect is neither restarted nor extended. With `FxDuation` at 1.0, a second
    // response arriving 0.4 into the run still leaves the hide at 1.0, not 1.4.
    if (auto* fx = ExpFx.Get(); fx && !fx->ActiveSelf())
    {
        fx->SetActive(true);
        // The effect object may be destroyed during the delay, so the callback holds a reference
        // that it checks when it fires.
        engine::Ref<engine::GameObject> shown(fx);
        _fxTimer = engine::tween::DelayedCall(
            FxDuation,
            [shown]
            {
                if (auto* o = shown.Get())
                    o->SetActive(false);
            },
            true);
    }
    // Reposting the kept team refreshes its listeners, this button included. It cannot loop,
    // because the update branch above returns without sending anything.
    if (_teamInfo)
        SendMessage(MessageID::Event_Team_UpdateTeamInfo, engine::Payload(_teamInfo));
}

void UITeam_Button_FormationUpgrade::OnClickImpl()
{
    if (!CanLevelUp())
        return;
    auto charge = std::make_shared<Msg_Popup_Charge>();
    charge->Title = kit::Text("ui_information");
    charge->Text = kit::Text("ui_popup_meteor_use_notice");
    charge->CurrencyID = ID_Currency::Diamond;
    charge->Cost = FormationExpCash();
    // The dialog may be answered after this button is gone, so the callback goes through a checked
    // reference instead of capturing `this`.
    engine::Ref<UITeam_Button_FormationUpgrade> self(this);
    charge->CallBack = [self](bool yes, int32_t)
    {
        if (auto* button = self.Get())
            button->OnChargeAnswer(yes);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Charge, engine::Payload(charge));
}

void UITeam_Button_FormationUpgrade::OnChargeAnswer(bool yes)
{
    if (!yes)
        return;
    const int32_t cost = FormationExpCash();
    // The comparison is strict: at a cost of 100, a balance of 100 goes straight to the request,
    // while 99 opens the trade. Without user data the check is skipped and the request is sent.
    if (_userData && _userData->Diamond() < cost)
    {
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(UICurrencyTrade::PopupName));
        auto info = std::make_shared<Msg_CurrencyTradeInfo>();
        info->TradeType = static_cast<int32_t>(UICurrencyTrade::Type_Trade::FormationExp);
        info->Count = cost;
        engine::Ref<UITeam_Button_FormationUpgrade> self(this);
        // A completed trade sends the request directly, with no second dialog or balance check.
        info->TradeComplete = [self]
        {
            if (auto* button = self.Get())
                button->SendRequest();
        };
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(MessageID::Call_CurrencyTrade_SetInfo, engine::Payload(info)));
        return;
    }
    SendRequest();
}

void UITeam_Button_FormationUpgrade::SendRequest()
{
    // Time passes between the click and this call, so the team is checked again; the ID sent
    // belongs to the formation held now.
    if (!_teamInfo || !_teamInfo->Formation)
        return;
    std::shared_ptr<Network::Packet_Base> packet =
        std::make_shared<Network::Packet_FormationExpUpgrade>(_teamInfo->Formation->ID());
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(packet));
}
