/*
 * Shows one production slot and handles taps on it according to whether it is locked, empty,
 * running or done. Model deliveries and certain packet responses lead to Draw, which picks the
 * visible windows and starts the countdown that Update refreshes. Unlocking and instant completion
 * first ask through a dialog, and their callbacks run later. Those callbacks hold engine::Ref
 * handles and look the widget up again, since it may be gone when the player answers. Requests do
 * not change the display themselves; it is redrawn when a response or new model data arrives.
 */
#include "workshop/UIRecruitSlot.h"
#include "workshop/UIRecruit_SlotMode.h"
#include "workshop/UIRecruit_ResetCount.h"
#include "workshop/UIRecruitSlot_Button_Free.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_ValkyrieInfos.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UISprite.h"

namespace
{
using M = MessageID;

constexpr int32_t DiamondCurrency = 1;
// The currency trade popup's kind for a production slot (UICurrencyTrade::Type_Trade).
constexpr int32_t TradeType_ProductionSlot = 3;
constexpr const char* ImmediatelyCompleteText = "ui_popup_Immediatelycomplete_dia";

// Taking the base pointer makes the payload hold a Packet_Base whatever the concrete packet is,
// the same type OnMessage asks for when it reads a response.
engine::Payload PacketPayload(std::shared_ptr<Network::Packet_Base> packet)
{
    return engine::Payload(std::move(packet));
}

/// A slot call of packet P for the slot at `index`.
template <class P> engine::Payload SlotPacket(int32_t index)
{
    auto packet = std::make_shared<P>();
    if (auto request = packet->RequestData())
        request->index = index;
    return PacketPayload(packet);
}

/// The text of `key` with {0} and {1} filled; the text as it stands when they cannot be.
std::string FormatPair(std::string_view key, int32_t first, int32_t second)
{
    const std::string text = kit::Text(key);
    try
    {
        return fmt::format(fmt::runtime(text), first, second);
    }
    catch (const fmt::format_error&)
    {
        return text;
    }
}

/// A confirmation dialog priced in diamonds; `onYes` runs when the player agrees.
void AskDiamonds(MessageListener& sender, M dialog, const std::string& text, int32_t price, std::function<void()> onYes)
{
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = text;
    popup->CurrenchID = DiamondCurrency;
    popup->Value1 = engine::Payload(price);
    popup->CallBack = [onYes = std::move(onYes)](bool yes, int32_t)
    {
        // Declining does nothing, and an empty function is skipped because calling one would
        // throw.
        if (yes && onYes)
            onYes();
    };
    sender.SendMessageImmediate(dialog, engine::Payload(popup));
}

/// The instant-completion dialog for `price` diamonds; on yes, the lack-of-diamonds dialog when
/// the player holds fewer, else `pay`.
void OfferInstant(MessageListener& sender, std::shared_ptr<Data_User> user, int32_t price, std::function<void()> pay)
{
    // The callback can run after this function has returned, so it keeps a Ref to the sender and
    // its own share of the user data, not references to the parameters.
    engine::Ref<MessageListener> self(&sender);
    AskDiamonds(sender, M::Call_Popup_ShowDialog_ImmediatelyComplete, kit::Text(ImmediatelyCompleteText), price,
                [self, user = std::move(user), price, pay = std::move(pay)]
                {
                    auto* s = self.Get();
                    if (s == nullptr)
                        return;
                    // The balance is read when the player agrees, not when the dialog opens, so
                    // diamonds spent or gained in between count. Holding exactly the price is
                    // enough.
                    if (!user || user->Diamond() < price)
                        s->SendMessageImmediate(M::Call_Popup_ShowDialog_LackDiamond);
                    else
                        pay();
                });
}

/// The request's slot index of a free or unlock packet; -1 for any other.
int32_t RequestIndex(const Network::Packet_Base& packet)
{
    if (const auto* free = dynamic_cast<const Network::Packet_ResearchHeroFree*>(&packet))
        return free->RequestData() ? free->RequestData()->index : -1;
    if (const auto* unlock = dynamic_cast<const Network::Packet_ResearchHeroSlotUnlock*>(&packet))
        return unlock->RequestData() ? unlock->RequestData()->index : -1;
    return -1;
}

int32_t Diamonds(const std::shared_ptr<Data_User>& user)
{
    return user ? user->Diamond() : 0;
}
} // namespace

// UIRecruitSlot ------------------------------------------------------------------------------

void UIRecruitSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (M id : {M::Response_Net_Packet, M::Call_Tutorial_Recruit_Slot1, M::Call_Tutorial_Recruit_Slot2})
        AddListener(id);
}

void UIRecruitSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIRecruitModelDrawn::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Call_Tutorial_Recruit_Slot1:
    case M::Call_Tutorial_Recruit_Slot2:
        // The tutorial messages count from 1 and Index from 0. The matching slot runs the same
        // code as a real tap.
        if (Index == (msgID == M::Call_Tutorial_Recruit_Slot1 ? 0 : 1))
            OnClickImpl();
        break;
    case M::Response_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>())
        {
            using P = Network::PacketID;
            const P id = packet->PacketID;
            // These three responses make each slot fetch its data again, with no index check. The
            // free and unlock responses redraw only the slot named in the request, from the data
            // it already holds.
            if (id == P::ResearchHero || id == P::ResearchHeroComplete || id == P::ResearchHeroCompleteAll)
                DrawModel();
            else if ((id == P::ResearchHeroFree || id == P::ResearchHeroSlotUnlock) && RequestIndex(*packet) == Index)
                Draw();
        }
        break;
    default:
        break;
    }
}

void UIRecruitSlot::DrawModel()
{
    ValkyrieProductionData = _userData ? _userData->GetValkyrieProduction(Index) : nullptr;
    Draw();
}

void UIRecruitSlot::Draw()
{
    // Cleared first, so that missing data, a locked slot and an empty slot all leave the countdown
    // stopped. Only the running case below turns it on again.
    _timeUpdate = false;
    const auto& slot = ValkyrieProductionData;
    if (!slot)
        return;
    if (slot->IsLock())
    {
        kit::Show(LockWindow, true);
        kit::Show(EmptyWindow, false);
        kit::Show(ProductionWindow, false);
        kit::SetText(UnlockLevel, "Lv" + std::to_string(slot->UnlockLevel()));
        kit::SetText(UnlockPrice, "x" + GameUtil::ToDiamondText(slot->UnlockCost()));
        return;
    }
    kit::Show(LockWindow, false);
    if (slot->IsEmpty())
    {
        kit::Show(EmptyWindow, true);
        kit::Show(ProductionWindow, false);
        return;
    }
    kit::Show(EmptyWindow, false);
    kit::Show(ProductionWindow, true);
    if (auto* icon = Icon.Get())
        icon->GameObject().SetActive(ui_sprite::Apply(*icon, ResourceLoad::GetIcon(slot->Icon_Name().value_or(""))));
    if (slot->IsDone())
    {
        ReachZero();
        return;
    }
    _timeUpdate = true;
    // DrawTime below draws the first value at once, so the next refresh should wait for a full
    // interval.
    _secondCheck = 0.0f;
    kit::Show(ProductWindow, true);
    kit::Show(CompleteWindow, false);
    DrawTime();
}

// Under an hour the text has minutes and seconds, from an hour on hours and minutes. 45 gives 0
// and 45, 125 gives 2 and 5, and 3725 gives 1 and 2 with the last 5 seconds dropped.
std::string UIRecruitSlot::TimeText(int32_t second)
{
    if (second < 60)
        return FormatPair("ui_time_min_second", 0, second);
    if (second < 3600)
        return FormatPair("ui_time_min_second", second / 60, second % 60);
    return FormatPair("ui_time_hour_min", second / 3600, second % 3600 / 60);
}

void UIRecruitSlot::DrawTime()
{
    const auto& slot = ValkyrieProductionData;
    if (!slot)
        return;
    const int32_t left = slot->LeftSecond();
    kit::SetText(RemainingTrainingTime, TimeText(left));
    // The price is worked out from the time left, so it is refreshed together with the clock.
    kit::SetText(ImmediatelyCompleteValue, GameUtil::ToDiamondText(GameFormula::GetImmediatelyCompleteDiaValue(left)));
    // Checked after the texts are set, because ReachZero blanks the time and would otherwise be
    // overwritten.
    if (slot->IsDone())
        ReachZero();
}

// Changes the display only. The finished production stays in the slot until a tap sends the
// completion request.
void UIRecruitSlot::ReachZero()
{
    _timeUpdate = false;
    kit::Show(ProductWindow, false);
    kit::Show(CompleteWindow, true);
    kit::SetText(RemainingTrainingTime, "");
}

void UIRecruitSlot::Update()
{
    if (!_timeUpdate || !ValkyrieProductionData || ValkyrieProductionData->IsEmpty())
        return;
    _secondCheck += engine::Time::DeltaTime();
    if (_secondCheck <= 1.0f)
        return;
    // The part above one second is dropped, but the clock does not drift, since DrawTime reads
    // LeftSecond afresh and does not count ticks.
    _secondCheck = 0.0f;
    DrawTime();
}

void UIRecruitSlot::OnClickImpl()
{
    const auto& slot = ValkyrieProductionData;
    if (!slot)
        return;
    if (slot->IsLock())
    {
        Unlock();
        return;
    }
    if (slot->IsEmpty())
    {
        GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Recruit,
                                                     "Slot" + std::to_string(Index), "In");
        SendMessage(M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode, Index);
        return;
    }
    if (slot->IsDone())
    {
        Complete();
        return;
    }
    engine::Ref<UIRecruitSlot> self(this);
    // The price is fixed at the tap and is used for both the dialog and the later balance check,
    // even though the timer keeps running behind the dialog.
    OfferInstant(*this, _userData, GameFormula::GetImmediatelyCompleteDiaValue(slot->LeftSecond()),
                 [self]
                 {
                     if (auto* s = self.Get())
                         s->Complete();
                 });
}

void UIRecruitSlot::Unlock()
{
    // Needs slot data, which OnClickImpl has checked before calling. Cost and index are copied so
    // the callback does not depend on what the slot holds later.
    const int32_t cost = ValkyrieProductionData->UnlockCost();
    const int32_t index = Index;
    engine::Ref<UIRecruitSlot> self(this);
    AskDiamonds(*this, M::Call_Popup_ShowDialog_Unlock, std::string(), cost,
                [self, cost, index]
                {
                    auto* s = self.Get();
                    if (s == nullptr)
                        return;
                    // Serves two paths: called at once when the balance is enough, or handed to
                    // the trade popup to run later. It therefore looks the widget up again.
                    const auto send = [self, index]
                    {
                        if (auto* slot = self.Get())
                            slot->SendMessage(M::Request_Net_Packet, SlotPacket<Network::Packet_ResearchHeroSlotUnlock>(index));
                    };
                    if (Diamonds(s->_userData) >= cost)
                    {
                        send();
                        return;
                    }
                    auto trade = std::make_shared<Msg_CurrencyTradeInfo>();
                    trade->TradeType = TradeType_ProductionSlot;
                    trade->Count = cost;
                    // The unlock request is tied to the end of the trade, so the player need not
                    // tap the slot again.
                    trade->TradeComplete = send;
                    s->SendMessage(M::Call_UI_Push_Popup, std::string("UICurrencyTrade"));
                    // The popup is pushed first and its trade data follows, wrapped in a message
                    // meant for after the push.
                    s->SendMessage(M::Call_UI_MessageAfterPush,
                                   std::make_shared<Msg_DeliveryData>(M::Call_CurrencyTrade_SetInfo, engine::Payload(trade)));
                });
}

void UIRecruitSlot::Complete()
{
    // Used for a finished slot and for an agreed instant completion alike; the packet carries only
    // the slot index set here, not the price.
    SendMessage(M::Request_Net_Packet, SlotPacket<Network::Packet_ResearchHeroComplete>(Index));
}

// UIRecruitSlot_Button_Free ------------------------------------------------------------------

// UIRecruit_ResetCount -----------------------------------------------------------------------

// UIRecruit_SlotMode -------------------------------------------------------------------------
