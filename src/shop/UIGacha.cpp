/*
 * Takes a summon from request to reveal. RequestGacha stores the banner id and the draw count and
 * sends the packet; the reply comes back through OnMessage, which passes the drawn ids to
 * ResponseGachaPachet. From there the steps are chained by callbacks: StartPresentation,
 * OnProductionEnd, OnIntroductionEnd, with BackToIdle as the way out when there is nobody to
 * introduce. The stored id and count are the link between request and reply, as both the length
 * check and the shortfall handling read them. OnNetError answers a failed paid summon with a
 * currency trade or an error dialog.
 */
#include "shop/UIGacha.h"

#include <algorithm>
#include <string>

#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_ValkyrieInfos.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shop/GachaShared.h"
#include "model/UIStateInfoManager.h"
#include "net/ErrorCode.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_GachaFree2.h"
#include "net/Packet_Gachas.h"
#include "shop/Gacha.h"
#include "shop/GachaPrice.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Manager.h"
#include "ui/ResultlessReply.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;
using SKey = SaveManager::Key;
using namespace gacha_shared;

constexpr float MusicFade = 0.5f;
// Used both to push the popup and to recognise its hiding in OnMessage, so the two must stay the
// same name.
constexpr const char* RewardWindow = "UIGachaReward";

// The parameter type turns a pointer to any concrete packet into a Packet_Base pointer before it
// is wrapped.
engine::Payload PacketPayload(std::shared_ptr<Network::Packet_Base> packet)
{
    return engine::Payload(std::move(packet));
}

// Gives the fallback when the stored value is not an int32_t.
int32_t StoredInt(Key key, int32_t fallback)
{
    const engine::Payload value = UIStateInfoManager::Instance().GetInfo(key);
    const int32_t* stored = value.As<int32_t>();
    return stored != nullptr ? *stored : fallback;
}

} // namespace

void UIGacha::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The ten-summon trade after a shortfall asks for the discounted price, so the screen
    // keeps the game events as the banner list does.
    SendMessage(M::Request_GameEvent_List);
}

void UIGacha::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id : {M::Event_Gacha_Single, M::Call_Tutorial_PlayGacha, M::Event_Gacha_Multy, M::Event_Gacha_Free,
                 M::Event_Gacha_Free2, M::Call_Gacha_Force, M::Event_InfoUpdate_Valkyries,
                 M::Response_Net_Packet, M::Response_Net_Error, M::Event_UI_Hide, M::Response_GameEvent_List})
        AddListener(id);
}

void UIGacha::OnDestroyImpl()
{
    // A paid summon still in flight would otherwise leave the queue's dialogs off for good.
    if (_errorPopupOff)
        SetErrorPopupEnable(true);
}

void UIGacha::SetErrorPopupEnable(bool enable)
{
    // The flag mirrors what was last sent, so that OnDestroyImpl knows whether the dialog still
    // has to be turned on again.
    _errorPopupOff = !enable;
    SendMessageImmediate(M::Call_Net_Error_PopupEnable, enable);
}

void UIGacha::SetGachaProduction(Gacha* gacha)
{
    TestGacha = gacha;
}

void UIGacha::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Read once for all the summon messages; it is null when the payload is of another type, which
    // is why each of those cases tests it.
    const int32_t* id = data.As<int32_t>();
    switch (msgID)
    {
    case M::Event_Gacha_Single:
    case M::Call_Tutorial_PlayGacha:
        if (id)
            RequestGacha(*id, Type_Gacha::Single);
        break;
    case M::Event_Gacha_Multy:
        if (id)
            RequestGacha(*id, Type_Gacha::Multi);
        break;
    case M::Event_Gacha_Free:
        if (id)
            RequestGacha(*id, Type_Gacha::Free);
        break;
    case M::Event_Gacha_Free2:
        // This free summon does not go through RequestGacha, so it stores the id and count itself.
        // Without the count of 1, ResponseGachaPachet would measure the reply against the number
        // left by an earlier summon.
        if (id)
        {
            UIStateInfoManager::Instance().SetInfo(Key::GachaID, *id);
            UIStateInfoManager::Instance().SetInfo(Key::GachaCount, 1);
            SendMessage(M::Request_Net_Packet,
                        PacketPayload(std::make_shared<Network::Packet_GachaFree2>(*id)));
        }
        break;
    case M::Call_Gacha_Force:
        // Presents the given ids directly, with no request to the server; forced marks each of
        // them as new.
        if (auto ids = data.As<std::vector<int32_t>>())
            StartPresentation(*ids, true);
        break;
    case M::Event_InfoUpdate_Valkyries:
        // Replaces the whole list. OnProductionEnd reads it when the production is over, so an
        // update that arrives while the animation plays still counts.
        if (auto infos = data.As<Msg_ValkyrieInfos>())
            _newValkyries = infos->NewValkyries;
        break;
    case M::Response_Net_Packet:
        // The packet is tried as each summon type in turn. A summon reply without response data
        // leaves ids empty, which ResponseGachaPachet reports to the player. Other packets skip
        // the presentation but still turn the error dialog back on.
        if (auto packet = data.As<Network::Packet_Base>())
        {
            std::vector<int32_t> ids;
            bool summon = true;
            if (auto paid = data.As<Network::Packet_Gacha>())
                ids = paid->ResponseData() ? paid->ResponseData()->gacha_hero_ids : ids;
            else if (auto free = data.As<Network::Packet_GachaFree>())
                ids = free->ResponseData() ? free->ResponseData()->gacha_hero_ids : ids;
            else if (auto free2 = data.As<Network::Packet_GachaFree2>())
                ids = free2->ResponseData() ? free2->ResponseData()->gacha_hero_ids : ids;
            else
                summon = false;
            if (summon)
                ResponseGachaPachet(ids);
            SetErrorPopupEnable(true);
        }
        break;
    case M::Response_Net_Error:
        OnNetError(data);
        break;
    case M::Event_UI_Hide:
        // The review prompt waits until the reward popup has been hidden. The flag is cleared
        // first so that a later hide does not prompt again, and the two saved values feed the
        // reviewOpen test in OnProductionEnd.
        if (const std::string* name = data.As<std::string>(); name && *name == RewardWindow && _isEvaluation)
        {
            _isEvaluation = false;
            SendMessage(M::Call_UI_Push_Popup, std::string("UIEvaluation"));
            SaveManager::SetInt(SKey::EvaluationCount, SaveManager::GetInt(SKey::EvaluationCount, 0) + 1);
            SaveManager::SetInt(SKey::EvaluationDayComplete, 1);
        }
        break;
    case M::Response_GameEvent_List:
        // Kept for OnNetError, which works out the discounted ten-summon price from it.
        if (auto events = data.As<std::vector<EventController::GameEventInfo>>())
            _gameEvents = *events;
        break;
    default:
        break;
    }
}

void UIGacha::RequestGacha(int32_t id, Type_Gacha type)
{
    std::shared_ptr<Network::Packet_Base> packet;
    int32_t count = 1;
    if (type == Type_Gacha::Free)
        packet = std::make_shared<Network::Packet_GachaFree>(id);
    else
    {
        count = type == Type_Gacha::Multi ? ChainCount : 1;
        packet = SummonPacket(id, count);
        // Only the paid types turn the dialog off; a free summon leaves it as it is. It has to
        // happen before the packet is sent, or a shortfall could meet the queue's own dialog.
        SetErrorPopupEnable(false);
    }
    SendMessageImmediate(M::Event_Gacha_Request, id);
    // Stored before the packet goes out, because the handlers of the reply and of the error read
    // both values back.
    UIStateInfoManager::Instance().SetInfo(Key::GachaID, id);
    UIStateInfoManager::Instance().SetInfo(Key::GachaCount, count);
    SendMessage(M::Request_Net_Packet, PacketPayload(std::move(packet)));
}

void UIGacha::ShowProduction(bool shown)
{
    if (Gacha* gacha = TestGacha.Get())
        gacha->GameObject().SetActive(shown);
}

void UIGacha::ResponseGachaPachet(const std::vector<int32_t>& gacha_hero_ids)
{
    std::vector<int32_t> ids = gacha_hero_ids;
    // A summon draws as many heroines as it asked for: a longer list is the server's fault,
    // and presenting it whole would stall the screen.
    const size_t drawn = static_cast<size_t>(std::max(StoredInt(Key::GachaCount, 1), 1));
    // The limit is at least 1, even if the stored count is zero or negative. With 10 asked for and
    // 12 ids in the reply, the first 10 stay; a shorter list passes unchanged.
    if (ids.size() > drawn)
    {
        engine::Log::Error("UIGacha summon: the reply names " + std::to_string(ids.size()) + " heroines for " +
                             std::to_string(drawn) + " drawn; the first are presented");
        ids.resize(drawn);
    }
    if (ids.empty())
    {
        // Paid for and nothing drawn: the player is told and the banners are asked again.
        ui::ReportResultlessReply(*this, "UIGacha summon", {std::make_shared<Network::Packet_Gachas>()});
        return;
    }
    StartPresentation(ids, false);
    // Asks for the banners again after each summon that drew something. OnProductionEnd counts on
    // this and therefore names no packet of its own when it reports an empty result.
    SendMessage(M::Request_Net_Packet, PacketPayload(std::make_shared<Network::Packet_Gachas>()));
}

void UIGacha::StartPresentation(const std::vector<int32_t>& ids, bool forced)
{
    // Hiding the UI, fading the music and locking the back key are undone in OnIntroductionEnd or
    // BackToIdle. Any new way out of the presentation has to end in one of them, or the player is
    // left without controls.
    if (auto* ui = UI.Get())
        ui->SetActive(false);
    ShowProduction(true);
    _presenting = true;
    SendMessage(M::Call_Audio_BGMFadeOut, MusicFade);
    SendMessage(M::Call_InputEvent_BackKey_Lock);
    // The callback may come after the screen is gone, so it holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<UIGacha> self(this);
    Gacha* gacha = TestGacha.Get();
    bool started = false;
    if (gacha != nullptr)
        started = gacha->PlayProduction(ids,
                                        [self, ids, forced]
                                        {
                                            if (auto* s = self.Get())
                                                s->OnProductionEnd(ids, forced);
                                        });
    // Without a production (none loaded, or no drawn heroine it knows) the introduction
    // follows at once.
    if (!started)
        OnProductionEnd(ids, forced);
}

void UIGacha::OnProductionEnd(const std::vector<int32_t>& ids, bool forced)
{
    auto intro = std::vector<UICommonGachaCharacterProduction::CharInfo>();
    // Holds the same entries as intro. That one is moved into the introduction widget, while this
    // one lives on in the callback until the reward popup receives it.
    auto reveal = std::make_shared<std::vector<UICommonGachaCharacterProduction::CharInfo>>();
    std::vector<int32_t> seen;
    const int32_t evaluationCount = SaveManager::GetInt(SKey::EvaluationCount, 0);
    // Open for saved counts 0, 1 and 2, as long as neither completion mark is set; the third
    // prompt raises the count to 3 and ends it.
    const bool reviewOpen = evaluationCount <= 2 && SaveManager::GetInt(SKey::EvaluationComplete, 0) == 0 &&
                            SaveManager::GetInt(SKey::EvaluationDayComplete, 0) == 0;
    for (const int32_t id : ids)
    {
        auto row = Table_Manager::Instance().GetData<Table_Character>(id);
        // An id the character table lacks is dropped, and the others are still presented.
        if (!row)
            continue;
        bool isNew = forced;
        if (!forced)
        {
            const bool added =
                std::find(_newValkyries.begin(), _newValkyries.end(), id) != _newValkyries.end();
            const bool earlier = std::find(seen.begin(), seen.end(), id) != seen.end();
            // Only the first copy in a draw is new: if 101 is in _newValkyries and the draw is
            // 101, 101, the first entry is marked new and the second is not. A forced presentation
            // skips this test.
            isNew = added && !earlier;
        }
        seen.push_back(id);
        // Grade 4 or 5 is needed. This only notes the wish; the prompt itself comes when the
        // reward popup hides.
        if (isNew && row->grade > 3 && reviewOpen)
            _isEvaluation = true;
        intro.push_back({row, isNew});
        reveal->push_back({row, isNew});
    }
    if (intro.empty())
    {
        // The introduction widget would never call back with an empty list. A summon that
        // drew only heroines the tables lack presents nothing: the player is told (the
        // banners were asked again with the reply).
        BackToIdle();
        if (!forced)
            ui::ReportResultlessReply(*this, "UIGacha summon", {});
        return;
    }
    UICommonGachaCharacterProduction* widget = GachaReward.Get();
    // Without the widget the reveal follows directly, so the back key and the UI are still given
    // back.
    if (widget == nullptr)
    {
        OnIntroductionEnd(reveal);
        return;
    }
    widget->GameObject().SetActive(true);
    engine::Ref<UIGacha> self(this);
    widget->Set(
        std::move(intro),
        [self, reveal]
        {
            if (auto* s = self.Get())
                s->OnIntroductionEnd(reveal);
        },
        true);
}

// Last step of a presentation that has heroines to show, reached from the introduction's callback
// or directly when there is no widget.
void UIGacha::OnIntroductionEnd(
    std::shared_ptr<std::vector<UICommonGachaCharacterProduction::CharInfo>> reveal)
{
    SendMessage(M::Call_Audio_BGMFadeIn, MusicFade);
    // The popup is pushed before the two messages meant for delivery after a push: first its
    // reward list, then the unlocking of the back key. The key thus stays locked until the popup
    // has been pushed.
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string(RewardWindow));
    SendMessageImmediate(
        M::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(M::Event_Gacha_Reward, engine::Payload(std::move(reveal))));
    SendMessageImmediate(
        M::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(M::Call_InputEvent_BackKey_Unlock, engine::Payload()));
    if (auto* ui = UI.Get())
        ui->SetActive(true);
    _presenting = false;
}

// Undoes StartPresentation when no reward popup will follow. The back key is unlocked directly
// here, as there is no push to tie it to, and the production is hidden again.
void UIGacha::BackToIdle()
{
    SendMessage(M::Call_Audio_BGMFadeIn, MusicFade);
    SendMessage(M::Call_InputEvent_BackKey_Unlock);
    ShowProduction(false);
    if (auto* ui = UI.Get())
        ui->SetActive(true);
    _presenting = false;
}

void UIGacha::OnNetError(const engine::Payload& data)
{
    auto packet = data.As<Network::Packet_Base>();
    // Only a failed paid summon is handled here. An error of any other packet goes straight to the
    // last line, which turns the queue's dialog on.
    if (packet && packet->PacketID == Network::PacketID::Gacha)
    {
        const int32_t code = packet->ResponseCode;
        if (code == static_cast<int32_t>(Network::ErrorCode::kNotEnoughCash))
        {
            // The id and count stored by RequestGacha tell which summon fell short. If the id has
            // no row in the table, no trade is offered.
            const int32_t id = StoredInt(Key::GachaID, 0);
            const int32_t count = StoredInt(Key::GachaCount, 1);
            if (auto row = Table_Manager::Instance().GetData<Table_Gacha_basic>(id))
            {
                auto info = std::make_shared<Msg_CurrencyTradeInfo>();
                // The stored count decides the kind of trade: ChainCount means the ten-summon
                // price with its discount, anything else the plain single price.
                if (count == ChainCount)
                {
                    // The trade makes up the price the player would pay now, discount included.
                    info->TradeType = TradeGacha10;
                    info->Count = gacha_price::TenSummonPrice(row->chain_cost_value,
                                                              gacha_price::DiscountRate(_gameEvents));
                }
                else
                {
                    info->TradeType = TradeGacha1;
                    info->Count = row->cost_value;
                }
                engine::Ref<UIGacha> self(this);
                // Repeats the same summon once the trade is done. The id and count are captured by
                // value, so a summon stored in the meantime does not change what is sent.
                info->TradeComplete = [self, id, count]
                {
                    if (auto* s = self.Get())
                        s->SendMessage(M::Request_Net_Packet, PacketPayload(SummonPacket(id, count)));
                };
                // The trade window is pushed first; its price and callback follow as a message
                // delivered after the push.
                SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UICurrencyTrade"));
                SendMessageImmediate(
                    M::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(M::Call_CurrencyTrade_SetInfo, engine::Payload(info)));
            }
        }
        else
        {
            auto popup = std::make_shared<Msg_Popup>();
            // The queue's text of the code, which falls back to "Error[N]" for a code
            // without a text.
            popup->Text = packet->Error && !packet->Error->empty()
                              ? *packet->Error
                              : TextManager::Instance().GetErrorText(code).value_or("Error[" + std::to_string(code) + "]");
            popup->Value1 = "code:" + std::to_string(code);
            popup->CallBack = [](bool, int32_t) {
            };
            SendMessageImmediate(M::Call_Popup_ShowDialog_Error, popup);
        }
    }
    // Reached on each path through this method, so the dialog does not stay off after an error.
    SetErrorPopupEnable(true);
}
