#include "workshop/UIRecruitSlot.h"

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
        if (yes && onYes)
            onYes();
    };
    sender.SendMessageImmediate(dialog, engine::Payload(popup));
}

/// The instant-completion dialog for `price` diamonds; on yes, the lack-of-diamonds dialog when
/// the player holds fewer, else `pay`.
void OfferInstant(MessageListener& sender, std::shared_ptr<Data_User> user, int32_t price, std::function<void()> pay)
{
    engine::Ref<MessageListener> self(&sender);
    AskDiamonds(sender, M::Call_Popup_ShowDialog_ImmediatelyComplete, kit::Text(ImmediatelyCompleteText), price,
                [self, user = std::move(user), price, pay = std::move(pay)]
                {
                    auto* s = self.Get();
                    if (s == nullptr)
                        return;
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
        if (Index == (msgID == M::Call_Tutorial_Recruit_Slot1 ? 0 : 1))
            OnClickImpl();
        break;
    case M::Response_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>())
        {
            using P = Network::PacketID;
            const P id = packet->PacketID;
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
    _secondCheck = 0.0f;
    kit::Show(ProductWindow, true);
    kit::Show(CompleteWindow, false);
    DrawTime();
}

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
    kit::SetText(ImmediatelyCompleteValue, GameUtil::ToDiamondText(GameFormula::GetImmediatelyCompleteDiaValue(left)));
    if (slot->IsDone())
        ReachZero();
}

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
    OfferInstant(*this, _userData, GameFormula::GetImmediatelyCompleteDiaValue(slot->LeftSecond()),
                 [self]
                 {
                     if (auto* s = self.Get())
                         s->Complete();
                 });
}

void UIRecruitSlot::Unlock()
{
    const int32_t cost = ValkyrieProductionData->UnlockCost();
    const int32_t index = Index;
    engine::Ref<UIRecruitSlot> self(this);
    AskDiamonds(*this, M::Call_Popup_ShowDialog_Unlock, std::string(), cost,
                [self, cost, index]
                {
                    auto* s = self.Get();
                    if (s == nullptr)
                        return;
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
                    trade->TradeComplete = send;
                    s->SendMessage(M::Call_UI_Push_Popup, std::string("UICurrencyTrade"));
                    s->SendMessage(M::Call_UI_MessageAfterPush,
                                   std::make_shared<Msg_DeliveryData>(M::Call_CurrencyTrade_SetInfo, engine::Payload(trade)));
                });
}

void UIRecruitSlot::Complete()
{
    SendMessage(M::Request_Net_Packet, SlotPacket<Network::Packet_ResearchHeroComplete>(Index));
}

// UIRecruitSlot_Button_Free ------------------------------------------------------------------

int32_t UIRecruitSlot_Button_Free::ResetsUsed(const Data_User* user)
{
    if (user == nullptr)
        return 0;
    const auto& ids = user->AdsRewardIDs();
    return static_cast<int32_t>(std::count(ids.begin(), ids.end(), 7));
}

void UIRecruitSlot_Button_Free::DrawModel()
{
    kit::Show(Disable, ResetsUsed(_userData.get()) >= ResetLimit);
}

void UIRecruitSlot_Button_Free::OnClickImpl()
{
    if (const auto* disable = Disable.Get(); disable != nullptr && disable->ActiveSelf())
        return;
    SendMessage(M::Call_RewardVideo_ResetProduct, _slotIndex);
}

// UIRecruit_ResetCount -----------------------------------------------------------------------

void UIRecruit_ResetCount::DrawModel()
{
    const int32_t limit = UIRecruitSlot_Button_Free::ResetLimit;
    kit::SetText(Text, FormatPair("ui_pr_production_piece_reset", limit - UIRecruitSlot_Button_Free::ResetsUsed(_userData.get()),
                              limit));
}

void UIRecruit_SlotMode_Button_BatchComplete::OnClickImpl()
{
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_BatchComplete);
}

// UIRecruit_SlotMode -------------------------------------------------------------------------

void UIRecruit_SlotMode::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id : {M::Response_Net_Packet, M::Response_Net_Error, M::Event_Workshop_ValkyrieProduction_Click_SlotMode,
                 M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_Click_BatchComplete, M::Event_InfoUpdate_Valkyries})
        AddListener(id);
}

void UIRecruit_SlotMode::Start()
{
    if (auto* production = CharacterProduction.Get())
        production->GameObject().SetActive(false);
}

void UIRecruit_SlotMode::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Workshop_ValkyrieProduction_Click_SlotMode:
        kit::Show(Window, true);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
        kit::Show(Window, false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_BatchComplete:
        BatchComplete();
        break;
    case M::Response_Net_Packet:
        OnReply(data.As<Network::Packet_Base>());
        break;
    case M::Event_InfoUpdate_Valkyries:
        if (_resultInfoReady)
        {
            const auto infos = data.As<Msg_ValkyrieInfos>();
            Reveal(infos ? infos->NewValkyries : std::vector<int32_t>{});
        }
        break;
    default:
        break;
    }
}

void UIRecruit_SlotMode::BatchComplete()
{
    int32_t price = 0;
    for (const auto& ref : ValkyrieProductionSlotList)
        if (const auto* slot = ref.Get())
            if (const auto& entry = slot->ValkyrieProductionData; entry && !entry->IsEmpty() && !entry->IsDone())
                price += GameFormula::GetImmediatelyCompleteDiaValue(entry->LeftSecond());
    if (price < 1)
    {
        SendCompleteAll();
        return;
    }
    engine::Ref<UIRecruit_SlotMode> self(this);
    OfferInstant(*this, _userData, price,
                 [self]
                 {
                     if (auto* s = self.Get())
                         s->SendCompleteAll();
                 });
}

void UIRecruit_SlotMode::SendCompleteAll()
{
    if (!_userData)
        return;
    const auto& slots = _userData->ValkyrieProductionList();
    if (std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return !slot || slot->IsEmpty(); }))
        return;
    SendMessage(M::Request_Net_Packet, PacketPayload(std::make_shared<Network::Packet_ResearchHeroCompleteAll>()));
}

void UIRecruit_SlotMode::OnReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    std::vector<const Network::ResearchHeroResultInfo*> results;
    bool heroesChanged = false;
    if (const auto* one = dynamic_cast<const Network::Packet_ResearchHeroComplete*>(packet.get()))
    {
        if (const auto response = one->ResponseData(); response && response->research_hero_result)
        {
            results.push_back(response->research_hero_result.get());
            heroesChanged = !response->updated_heroes.empty();
        }
    }
    else if (const auto* all = dynamic_cast<const Network::Packet_ResearchHeroCompleteAll*>(packet.get()))
    {
        if (const auto response = all->ResponseData())
        {
            for (const auto& result : response->research_hero_results)
                results.push_back(&result);
            heroesChanged = !response->updated_heroes.empty();
        }
    }
    else
        return;
    _resultInfoReady = true;
    _heroUpdateDue = heroesChanged;
    _replyFrame = engine::Time::FrameCount();
    _resultInfos.clear();
    for (const auto* result : results)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Character>(result->hero_id);
        if (!row)
            continue;
        UIWorkshopValkyriePieceSlot::SlotInfo info;
        info.ValkyrieName = kit::Text(row->name);
        info.ValkyrieResourceKey = row->image_key;
        info.ValkyrieGrade = row->grade;
        info.ValkyrieID = row->id;
        _resultInfos.push_back(std::move(info));
    }
}

void UIRecruit_SlotMode::Update()
{
    // A reply that changed no heroine brings no heroine update: reveal without one. One that
    // changed some waits for the update, which tells which heroines are new, and reveals
    // without it only when it never comes.
    if (!_resultInfoReady)
        return;
    const int64_t waited = engine::Time::FrameCount() - _replyFrame;
    if (waited >= (_heroUpdateDue ? HeroUpdateWaitFrames : 1))
        Reveal({});
}

void UIRecruit_SlotMode::Reveal(std::vector<int32_t> newValkyries)
{
    _resultInfoReady = false;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    popup->Title = kit::Text("ui_lab_vp_complete");
    popup->countBelowOneVisible = false;
    std::vector<UICommonGachaCharacterProduction::CharInfo> reveal;
    for (const auto& result : _resultInfos)
    {
        const auto found = std::find(newValkyries.begin(), newValkyries.end(), result.ValkyrieID);
        const bool isNew = found != newValkyries.end();
        if (isNew)
            newValkyries.erase(found);
        popup->AddRewardInfo(static_cast<int32_t>(isNew ? ID_Currency::Valkyrie : ID_Currency::ValkyrieAvatar),
                             result.ValkyrieID, 1, true);
        reveal.push_back({Table_Manager::Instance().GetData<Table_Character>(result.ValkyrieID), isNew});
    }
    auto* production = CharacterProduction.Get();
    if (reveal.empty() || production == nullptr)
        return;
    production->GameObject().SetActive(true);
    engine::Ref<UIRecruit_SlotMode> self(this);
    production->Set(std::move(reveal),
                    [self, popup]
                    {
                        auto* s = self.Get();
                        if (s == nullptr)
                            return;
                        s->SendMessageImmediate(M::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
                        if (auto* p = s->CharacterProduction.Get())
                            p->GameObject().SetActive(false);
                    },
                    false);
}
