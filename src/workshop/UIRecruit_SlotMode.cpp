/*
 * Runs slot mode's complete-all flow and the reveal of the heroines collected. A batch request is
 * priced from the unfinished slots, confirmed in a dialog when it costs anything, and sent as a
 * packet. The reply is turned into stored results, which wait either for the heroine update
 * message or for a frame limit checked in Update. Reveal then plays the presentation and opens the
 * reward dialog when it ends. _resultInfoReady ties these steps together: a reply sets it, and the
 * first path to reach Reveal clears it.
 */
#include "workshop/UIRecruit_SlotMode.h"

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
constexpr const char* ImmediatelyCompleteText = "ui_popup_Immediatelycomplete_dia";

// The parameter type converts each concrete packet to the base pointer before it is wrapped, so
// the payload is built from the same type whatever the packet.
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

/// A confirmation dialog priced in diamonds; `onYes` runs when the player agrees.
void AskDiamonds(MessageListener& sender, M dialog, const std::string& text, int32_t price, std::function<void()> onYes)
{
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = text;
    popup->CurrenchID = DiamondCurrency;
    popup->Value1 = engine::Payload(price);
    // Declining does nothing, and an empty onYes is skipped because calling an empty std::function
    // throws.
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
    // The callback runs later, when the player answers, so the sender is held through a Ref and
    // checked again instead of being captured as a plain reference.
    engine::Ref<MessageListener> self(&sender);
    AskDiamonds(sender, M::Call_Popup_ShowDialog_ImmediatelyComplete, kit::Text(ImmediatelyCompleteText), price,
                [self, user = std::move(user), price, pay = std::move(pay)]
                {
                    auto* s = self.Get();
                    if (s == nullptr)
                        return;
                    // The balance is read when the player agrees, not when the dialog opens, so
                    // diamonds spent or gained in between count. The price is the one captured at
                    // opening. A missing user is treated as lacking diamonds.
                    if (!user || user->Diamond() < price)
                        s->SendMessageImmediate(M::Call_Popup_ShowDialog_LackDiamond);
                    else
                        pay();
                });
}
} // namespace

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
    // The presentation stays hidden until Reveal has something to play.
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
        // Heroine updates can arrive for other reasons; without a reply waiting they are ignored.
        // An update with no readable info still reveals, with no heroine marked as new.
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
    // Each running slot is priced by its own time left and the prices are added up, which need not
    // equal the price of the summed time. Empty and finished slots cost nothing.
    int32_t price = 0;
    for (const auto& ref : ValkyrieProductionSlotList)
        if (const auto* slot = ref.Get())
            if (const auto& entry = slot->ValkyrieProductionData; entry && !entry->IsEmpty() && !entry->IsDone())
                price += GameFormula::GetImmediatelyCompleteDiaValue(entry->LeftSecond());
    // With nothing left to speed up, the request goes out without a dialog.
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
    // all_of is true for an empty list too, so neither a user without slots nor one with only
    // empty slots sends a request. The check runs again after the dialog, as the slots may have
    // changed while it was open.
    if (std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return !slot || slot->IsEmpty(); }))
        return;
    SendMessage(M::Request_Net_Packet, PacketPayload(std::make_shared<Network::Packet_ResearchHeroCompleteAll>()));
}

void UIRecruit_SlotMode::OnReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    std::vector<const Network::ResearchHeroResultInfo*> results;
    bool heroesChanged = false;
    // A null packet fails both casts and leaves through the final return, as does any other packet
    // type, so unrelated replies do not disturb a pending reveal.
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
    // This is set even when the reply holds no results; Reveal then clears the flag and returns
    // without showing anything.
    _resultInfoReady = true;
    _heroUpdateDue = heroesChanged;
    _replyFrame = engine::Time::FrameCount();
    _resultInfos.clear();
    for (const auto* result : results)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Character>(result->hero_id);
        // A hero ID without a table row is left out here, so it appears in neither the
        // presentation nor the reward dialog.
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
    // For a reply at frame 100 that changed no heroine, an Update still in frame 100 has waited 0
    // and does nothing, while one in frame 101 reveals. With changed heroines the limit is
    // HeroUpdateWaitFrames instead.
    const int64_t waited = engine::Time::FrameCount() - _replyFrame;
    if (waited >= (_heroUpdateDue ? HeroUpdateWaitFrames : 1))
        Reveal({});
}

void UIRecruit_SlotMode::Reveal(std::vector<int32_t> newValkyries)
{
    // Clearing the flag first makes the reveal happen once per reply, whether the update message
    // or the frame limit came first.
    _resultInfoReady = false;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    popup->Title = kit::Text("ui_lab_vp_complete");
    popup->countBelowOneVisible = false;
    std::vector<UICommonGachaCharacterProduction::CharInfo> reveal;
    for (const auto& result : _resultInfos)
    {
        // Each match is used up, so duplicates are told apart. With results 7 and 7 and one new
        // entry 7, the first is shown as a new Valkyrie and the second as ValkyrieAvatar. The list
        // is passed by value, so erasing from it does not alter the caller's message.
        const auto found = std::find(newValkyries.begin(), newValkyries.end(), result.ValkyrieID);
        const bool isNew = found != newValkyries.end();
        if (isNew)
            newValkyries.erase(found);
        popup->AddRewardInfo(static_cast<int32_t>(isNew ? ID_Currency::Valkyrie : ID_Currency::ValkyrieAvatar),
                             result.ValkyrieID, 1, true);
        reveal.push_back({Table_Manager::Instance().GetData<Table_Character>(result.ValkyrieID), isNew});
    }
    auto* production = CharacterProduction.Get();
    // Without results or a presentation object there is no later callback, so the reward dialog is
    // not opened either.
    if (reveal.empty() || production == nullptr)
        return;
    production->GameObject().SetActive(true);
    engine::Ref<UIRecruit_SlotMode> self(this);
    // The callback shares ownership of the finished popup, so the rewards stay as they were built
    // even if a later reply replaces _resultInfos. The reward dialog is requested before the
    // presentation is hidden, and both are skipped if this object is gone by then.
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
