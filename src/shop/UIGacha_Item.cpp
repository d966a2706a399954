/*
 * Presents one summon banner and turns clicks on it into messages. SetItemInfo is the entry point:
 * it stores the banner row that the other steps rely on, lays out the buttons by banner type and
 * ends in UpdateCostInfo, which puts held tickets in place of the price. The summon clicks look at
 * tickets first and at currency second, then send the summon event, report a lack or offer a
 * trade. Show and Hide start a clip on the banner art; Update watches for its end, runs the stored
 * callback and also counts down the ad timer.
 */
#include "shop/UIGacha_Item.h"

#include <algorithm>

#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "shop/GachaShared.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/GachaInfo.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaCustomReset.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaPrice.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Gacha_step_rate.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;

using namespace gacha_shared;

// Compared with the row's id, not with its type: this one banner has its odds button hidden.
constexpr int32_t BannerWithoutOdds = 5;
constexpr int32_t CustomGachaHelp = 36;

std::string Format(const char* key, const std::vector<std::string>& values)
{
    return kit::FillPlaces(TextManager::Instance().GetText(key), values);
}

} // namespace

void UIGacha_Item::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::SetText(TMP_Single, Format("ui_gacha_count", {"1"}));
    kit::SetText(TMP_Multy, Format("ui_gacha_count", {"10"}));
    kit::SetText(TMP_DiscoutLeftTime, "");
}

// Ties a button to one of this class's click methods. The handler holds a reference that is looked
// up again at each click, so a click that comes after the item is gone does nothing. A button that
// is not bound is skipped.
void UIGacha_Item::Bind(const engine::Ref<engine::ui::Button>& button, void (UIGacha_Item::*click)())
{
    auto* b = button.Get();
    if (b == nullptr)
        return;
    engine::Ref<UIGacha_Item> self(this);
    b->OnClick().AddListener(
        [self, click]
        {
            if (auto* s = self.Get())
                (s->*click)();
        });
}

void UIGacha_Item::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_RewardVideo_FreeGachaEnd);
    Bind(Button_Single, &UIGacha_Item::OnClickSingle);
    Bind(Button_Multy, &UIGacha_Item::OnClickMulty);
    Bind(Button_Ad, &UIGacha_Item::OnclickAd);
    Bind(Button_Percentage, &UIGacha_Item::OnClickPercentage);
    Bind(Button_CustomSelection, &UIGacha_Item::OnClickCustomSelection);
    Bind(Button_CustomReselection, &UIGacha_Item::OnClickCustomReselection);
    Bind(Button_Help, &UIGacha_Item::OnClickHelp);
}

void UIGacha_Item::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The flag starts the countdown in Update. It is raised only if the banner shown is a normal
    // one with a free summon, since other banners have no ad timer to run.
    if (msgID == M::Event_RewardVideo_FreeGachaEnd && _info && _info->gacha_type == NormalBanner &&
        _info->free_value == 1)
        _isAddDisable = true;
}

// A null user leaves the last known one in place, so the counts do not drop to zero. The base
// class is served first because the pointer is moved from afterwards. The costs are redrawn in
// either case, as ticket counts may have changed.
void UIGacha_Item::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    if (userData)
        _userData = std::move(userData);
    UpdateCostInfo();
}

int32_t UIGacha_Item::Held(int32_t item) const
{
    // An item id of 0 stands for no ticket, and a missing user for an empty bag; both count as 0,
    // so callers can compare the result without further checks.
    return _userData && item != 0 ? _userData->GetItemCount(item) : 0;
}

// Lays the item out for a banner, and can be called again on the same item with another one. It
// first puts every part into a common starting state, then swaps the art if needed, then lets the
// banner type decide on the buttons, and fills in the costs last. `state` may be null: a custom
// banner then counts as one without a chosen group, and the remaining count stays hidden.
void UIGacha_Item::SetItemInfo(std::shared_ptr<const Table_Gacha_basic> row,
                               std::shared_ptr<Data_User> player,
                               std::shared_ptr<const Network::GachaInfo> state)
{
    _info = std::move(row);
    if (player)
        _userData = std::move(player);
    // A null row still replaces the old one, which makes Update and the summon buttons idle until
    // a real banner is set.
    if (!_info)
        return;
    const Table_Gacha_basic& info = *_info;
    // Both slots start out with the banner's currency; UpdateCostInfo at the end replaces it where
    // a ticket will pay.
    for (auto* slot : {SingleCostItemSlot.Get(), MultyCostItemSlot.Get()})
        if (slot != nullptr)
            slot->Set(info.cost_type, 0, 0, false, false);
    kit::Show(CustomSelection, false);
    kit::Show(CustomReselection, false);
    kit::Show(CustomCharacterInfo, false);
    kit::Show(Help, false);
    kit::Show(Single, true);
    kit::Show(Multy, true);
    kit::Show(Free, info.gacha_type == NormalBanner && info.free_value == 1);
    kit::Show(Percentage, info.id != BannerWithoutOdds);
    kit::Show(DisCount, false);
    kit::SetText(TMP_DiscoutLeftTime, "");
    kit::SetText(TMP_EnableDate, info.gacha_date_string_key.empty()
                                ? std::string()
                                : TextManager::Instance().GetText(info.gacha_date_string_key));

    // The art is built anew only when its name changes, so a refresh of the same banner neither
    // recreates it nor cuts off a clip that is playing.
    if (info.gacha_image != _curBannerName)
    {
        // The art is a bundle object named by the table, never a path of ours.
        if (auto asset = ResourceLoad::GetUIBundleObject(info.gacha_image); asset && Image_Banner)
        {
            engine::GameObject* parent = Image_Banner.Get();
            if (parent->ChildCount() > 0)
                parent->GetChild(0)->Destroy();
            if (engine::GameObject* copy = asset->Instantiate(parent))
            {
                // Searched for in the new copy and not under the parent, so that the animator of
                // the old art cannot be picked up.
                _gachaPageAnimation = copy->GetComponentInChildren<engine::skeleton::Animator>(true);
                if (auto* animator = _gachaPageAnimation.Get())
                {
                    // New art rests with its animator off until Show or Hide plays a clip, and
                    // both flags are cleared so that Update does not take it for a move in
                    // progress.
                    animator->SetEnabled(false);
                    _animationPlay = false;
                    _show = false;
                }
            }
        }
        _curBannerName = info.gacha_image;
    }
    _isAddDisable = false;

    if (info.gacha_type == LimitBanner)
    {
        // A limited banner is paid for with tickets only, so a button without enough of them is
        // hidden. Nine tickets and no chain ticket show the single summon alone; one chain ticket
        // is enough for the ten summon.
        kit::Show(Single, Held(info.ticket_id) >= 1);
        kit::Show(Multy, Held(info.ticket_id) >= 10 || Held(info.chain_ticket_id) >= 1);
    }
    else if (info.gacha_type == CustomBanner)
    {
        std::shared_ptr<const Table_Gacha_custom_group> group;
        if (state)
        {
            kit::Show(Help, true);
            // A group matches only if both the banner and the group number agree with the player's
            // state, since a group number alone does not say which banner it belongs to. If none
            // matches, the banner is shown as not yet chosen.
            for (const auto& candidate : Table_Manager::Instance().GetDataList<Table_Gacha_custom_group>())
                if (candidate->id == state->gacha && candidate->group == state->custom_group)
                {
                    group = candidate;
                    break;
                }
        }
        if (group)
            SetCustomGacha(group, *state);
        else
            ResetCustomGacha();
    }
    else if (info.gacha_type == NormalBanner)
    {
        if (info.free_value == 1)
        {
            const auto& activity = _userData ? _userData->ActivityInfo() : nullptr;
            // When today's free summon is used up, the flag lets Update count the seconds to
            // midnight. Without user data the flag stays false and the time is 0.
            _isAddDisable = activity && activity->daily_play_free_gacha;
            _adLeftTime = _userData ? _userData->TimeLeftUntilMidnight() : 0;
            kit::Show(AdOff, _isAddDisable);
            SetAdTime();
        }
        // Here currency can pay too, so a button disappears only when it has neither a price above
        // 0 nor a ticket to use.
        kit::Show(Single, info.cost_value > 0 || Held(info.ticket_id) >= 1);
        kit::Show(Multy, info.chain_cost_value > 0 || Held(info.chain_ticket_id) >= 1);
    }

    if (auto* label = TMP_SSRGachaLeftCount.Get())
    {
        label->GameObject().SetActive(false);
        if (state && info.gacha_type != CustomBanner)
        {
            const auto rows = Table_Manager::Instance().GetDataList<Table_Gacha_step_rate>();
            // The remaining count makes sense only for a banner that has a step rate row with
            // `reset_value` 1; others keep the label hidden even if the state holds group counts.
            const bool counted =
                std::any_of(rows.begin(), rows.end(),
                            [&](const auto& r) { return r->reset_value == 1 && r->id == info.id; });
            int32_t most = 0;
            int32_t made = 0;
            for (const auto& group : state->gacha_groups)
            {
                most += group.max_count;
                made += group.count;
            }
            const std::string text = TextManager::Instance().GetText("ui_basic_gacha_SSR_remain_num");
            if (counted && most >= 1 && !text.empty())
            {
                label->GameObject().SetActive(true);
                // The summon that reaches the limit is counted in: with a limit of 10 and 3 made,
                // the label shows 8.
                label->SetText(kit::FillPlaces(text, {std::to_string(most - made + 1)}));
            }
        }
    }
    // Has to come after the slots were given the currency above, or that would cover the ticket
    // icons again.
    UpdateCostInfo();
}

void UIGacha_Item::SetAdTime()
{
    // Minutes and seconds in two digits, as a clock reads ("15:07:09", not "15:7:9").
    const int32_t left = _adLeftTime;
    const auto twoDigits = [](int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // 54429 seconds give 15 hours, 429 left over for 7 minutes, and 9 seconds. The hours are not
    // padded.
    kit::SetText(TMP_AdTime, Format("ui_guild_left_time", {std::to_string(left / 3600), twoDigits(left % 3600 / 60),
                                                           twoDigits(left % 60)}));
}

// Writes the costs in rising priority, each step overwriting the one before: the price, then plain
// tickets, then chain tickets. A ticket's text is the number held and not what a summon takes.
// With 12 tickets and 2 chain tickets the single button shows 12 and the ten button 2; with 9
// tickets and no chain ticket the ten button keeps its price.
void UIGacha_Item::UpdateCostInfo()
{
    if (!_info)
        return;
    const Table_Gacha_basic& info = *_info;
    kit::SetText(TMP_SingleCost, GameUtil::NumberToText(info.cost_value));
    kit::SetText(TMP_MultyCost, GameUtil::NumberToText(info.chain_cost_value));
    const int32_t tickets = Held(info.ticket_id);
    if (tickets >= 1)
    {
        if (auto* slot = SingleCostItemSlot.Get())
            slot->Set(ID_Currency::Item, info.ticket_id, 0, false, false);
        kit::SetText(TMP_SingleCost, GameUtil::NumberToText(tickets));
    }
    if (tickets >= 10)
    {
        if (auto* slot = MultyCostItemSlot.Get())
            slot->Set(ID_Currency::Item, info.ticket_id, 0, false, false);
        kit::SetText(TMP_MultyCost, GameUtil::NumberToText(tickets));
    }
    if (const int32_t chain = Held(info.chain_ticket_id); chain >= 1)
    {
        if (auto* slot = MultyCostItemSlot.Get())
            slot->Set(ID_Currency::Item, info.chain_ticket_id, 0, false, false);
        kit::SetText(TMP_MultyCost, GameUtil::NumberToText(chain));
    }
}

// The price that is both shown as the discount and checked on a click, so the two cannot drift
// apart. It is 0 while no banner is set.
int32_t UIGacha_Item::Get10GachPrice() const
{
    return _info ? gacha_price::TenSummonPrice(_info->chain_cost_value, _discountRate) : 0;
}

// Call this after SetItemInfo, which hides the discount and does not bring it back. The rate is
// stored even without a banner, so that later price calculations use it.
void UIGacha_Item::SetDiscountRate(int32_t percent)
{
    _discountRate = percent;
    if (!_info)
        return;
    // A discount concerns currency only. If a chain ticket or ten plain tickets will pay for the
    // ten summon, the mark is hidden whatever the rate.
    if (Held(_info->chain_ticket_id) == 0 && Held(_info->ticket_id) < 10)
    {
        if (percent < 1)
        {
            kit::Show(DisCount, false);
            kit::SetText(TMP_DiscountCost, "");
        }
        else
        {
            kit::Show(DisCount, true);
            kit::SetText(TMP_DiscountCost, GameUtil::NumberToText(Get10GachPrice()));
        }
    }
    else
        kit::Show(DisCount, false);
}

void UIGacha_Item::SetCustomGacha(std::shared_ptr<const Table_Gacha_custom_group> group,
                                  const Network::GachaInfo& state)
{
    _customInfo = std::move(group);
    kit::Show(CustomSelection, false);
    for (const auto* o : {&Percentage, &CustomReselection, &CustomCharacterInfo, &Single, &Multy})
        kit::Show(*o, true);
    if (_customInfo)
        if (auto row = Table_Manager::Instance().GetData<Table_Character>(_customInfo->tavrin1_id))
        {
            if (auto* slot = CustomSelectionCharacter.Get())
                slot->Set(row->grade, row->image_key, 0, 0);
            kit::SetText(CustomSelectionCharacterName, TextManager::Instance().GetText(row->name));
        }
    // Counts and limits are added up over all the groups: 3 of 10 and 1 of 30 read as 4 and 40,
    // and the bar stands at 0.1. The bar stops at 1 if more were made than the limit, while the
    // text keeps the real numbers.
    int32_t made = 0;
    int32_t most = 0;
    for (const auto& g : state.gacha_groups)
    {
        made += g.count;
        most += g.max_count;
    }
    kit::SetText(CustomProgressValue,
            Format("ui_custom_leftcountvalue", {std::to_string(made), std::to_string(most)}));
    // Without any group limit there is no progress to show.
    if (auto* bar = CustomProgressBar.Get())
        bar->SetValue(most > 0 ? std::min(static_cast<float>(made) / static_cast<float>(most), 1.0f) : 0.0f);
}

// The counterpart of SetCustomGacha: hides what that shows and leaves the selection button. The
// group is cleared as well, because OnClickPercentage chooses its message by it.
void UIGacha_Item::ResetCustomGacha()
{
    _customInfo = nullptr;
    for (const auto* o : {&Single, &Multy, &CustomReselection, &CustomCharacterInfo, &Percentage})
        kit::Show(*o, false);
    kit::Show(CustomSelection, true);
}

void UIGacha_Item::PlayButtonSound()
{
    SendMessage(M::Call_Audio_PlayFX, std::string("ui_button"));
}

// Opens the currency trade window and summons once the trade is complete. `price` is the amount to
// trade for and `count` the number of summons, although the trade's own field for the amount is
// called Count. A banner must be set, as its id is read without a check.
void UIGacha_Item::OfferTrade(int32_t tradeType, int32_t price, int32_t count)
{
    auto trade = std::make_shared<Msg_CurrencyTradeInfo>();
    trade->TradeType = tradeType;
    trade->Count = price;
    engine::Ref<UIGacha_Item> self(this);
    const int32_t id = _info->id;
    // The id is copied, so the summon goes to the banner that was clicked even if this item shows
    // another by the time the trade ends.
    trade->TradeComplete = [self, id, count]
    {
        if (auto* s = self.Get())
            s->SendMessage(M::Request_Net_Packet, engine::Payload(SummonPacket(id, count)));
    };
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UICurrencyTrade"));
    SendMessageImmediate(
        M::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(M::Call_CurrencyTrade_SetInfo, engine::Payload(trade)));
}

void UIGacha_Item::OnClickSingle()
{
    if (!_info)
        return;
    PlayButtonSound();
    // Currency matters only when no ticket is held. A balance equal to the price is enough: at a
    // price of 300, 300 goes through and 299 does not. Without user data nothing can be compared,
    // and the event is sent as it is.
    if (Held(_info->ticket_id) == 0 && _userData)
    {
        if (_info->cost_type == ID_Currency::CashDiamond && _userData->PDiamond() < _info->cost_value)
        {
            SendMessage(M::Call_Popup_ShowDialog_LackPDiamond);
            return;
        }
        if (_info->cost_type == ID_Currency::Diamond && _userData->Diamond() < _info->cost_value)
        {
            OfferTrade(TradeGacha1, _info->cost_value, 1);
            return;
        }
    }
    SendMessage(M::Event_Gacha_Single, _info->id);
}

void UIGacha_Item::OnClickMulty()
{
    if (!_info)
        return;
    PlayButtonSound();
    // The same order of payment as UpdateCostInfo shows: one chain ticket or ten plain tickets
    // skip the currency check. Otherwise the discounted price is compared, and it is also the
    // amount offered for trade.
    if (Held(_info->chain_ticket_id) == 0 && Held(_info->ticket_id) <= 9 && _userData)
    {
        const int32_t price = Get10GachPrice();
        if (_info->cost_type == ID_Currency::CashDiamond && _userData->PDiamond() < price)
        {
            SendMessage(M::Call_Popup_ShowDialog_LackPDiamond);
            return;
        }
        if (_info->cost_type == ID_Currency::Diamond && _userData->Diamond() < price)
        {
            OfferTrade(TradeGacha10, price, 10);
            return;
        }
    }
    SendMessage(M::Event_Gacha_Multy, _info->id);
    UIStateInfoManager::Instance().SetInfo(Key::GachaType, _info->gacha_type);
    UIStateInfoManager::Instance().SetInfo(Key::Gacha_AD, 0);
}

void UIGacha_Item::OnclickAd()
{
    if (!_info)
        return;
    // The banner type and the ad mark are stored before the messages go out, so that they are in
    // place for whoever reads them in response. OnClickMulty sets the same mark back to 0.
    UIStateInfoManager::Instance().SetInfo(Key::GachaType, _info->gacha_type);
    UIStateInfoManager::Instance().SetInfo(Key::Gacha_AD, 1);
    PlayButtonSound();
    // The banner is announced ahead of the video request, because that request does not say which
    // banner the free summon is for.
    SendMessage(M::Event_Gacha_ReadyFree, _info->id);
    SendMessage(M::Call_RewardVideo_FreeGacha);
    _isAddDisable = true;
}

void UIGacha_Item::OnClickPercentage()
{
    if (!_info)
        return;
    PlayButtonSound();
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UIGachaPercentage"));
    // With a chosen group the whole group row is delivered, otherwise just the banner id; the two
    // go under different messages, so the receiver knows which kind of payload to expect.
    auto delivery =
        _customInfo
            ? std::make_shared<Msg_DeliveryData>(
                  M::Evnet_Gacha_Percentage_CustomGacha,
                  engine::Payload(std::const_pointer_cast<Table_Gacha_custom_group>(_customInfo)))
            : std::make_shared<Msg_DeliveryData>(M::Evnet_Gacha_Percentage, engine::Payload(_info->id));
    SendMessageImmediate(M::Call_UI_MessageAfterPush, delivery);
}

void UIGacha_Item::OnClickCustomSelection()
{
    if (!_info)
        return;
    PlayButtonSound();
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UIGacha_Custom_Popup"));
    SendMessageImmediate(M::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(M::Event_Gacha_SelectionCustomGachaID,
                                                            engine::Payload(_info->id)));
}

void UIGacha_Item::OnClickCustomReselection()
{
    if (!_info)
        return;
    PlayButtonSound();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = TextManager::Instance().GetText("msg_popup_custom_reset");
    // The buttons' texts, not their keys (the dialog showed "ui_ok" and "ui_cancel").
    popup->YesText = TextManager::Instance().GetText("ui_ok");
    popup->NoText = TextManager::Instance().GetText("ui_cancel");
    engine::Ref<UIGacha_Item> self(this);
    const int32_t id = _info->id;
    // Only a yes sends the reset. Nothing changes on this item at that moment: the chosen group
    // stays visible until SetItemInfo is called with a new state.
    popup->CallBack = [self, id](bool yes, int32_t)
    {
        if (auto* s = self.Get(); s && yes)
            s->SendMessage(M::Request_Net_Packet,
                           engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                               std::make_shared<Network::Packet_GachaCustomReset>(id))));
    };
    SendMessage(M::Call_Popup_ShowDialog_YesNo, popup);
}

void UIGacha_Item::OnClickHelp()
{
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UIHelp"));
    SendMessageImmediate(
        M::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(M::Event_Help_Tab_Change, engine::Payload(CustomGachaHelp)));
}

// Starts a clip from its beginning and keeps the callback for Update to run at its end. A callback
// still waiting from an earlier move is replaced without being run. Null means that there was no
// animator and the callback has already been called, so the caller must not start watching for an
// end.
engine::skeleton::Animator* UIGacha_Item::PlayBannerClip(const char* state, bool show, std::function<void()> callback)
{
    _animationCallBack = std::move(callback);
    auto* animator = _gachaPageAnimation.Get();
    if (animator == nullptr)
    {
        // Art without clips: the move is over at once.
        if (auto done = std::move(_animationCallBack))
            done();
        return nullptr;
    }
    _show = show;
    animator->SetEnabled(true);
    animator->Play(state, 0, 0.0f);
    return animator;
}

void UIGacha_Item::Show(bool next, std::function<void()> callback)
{
    // Hide's clip ends with this object switched off, so it has to be active again before the next
    // clip can be seen.
    GameObject().SetActive(true);
    if (PlayBannerClip(next ? ShowNext : ShowPrevious, true, std::move(callback)) != nullptr)
        _animationPlay = true;
}

void UIGacha_Item::Hide(bool next, std::function<void()> callback)
{
    if (PlayBannerClip(next ? HideNext : HidePrevious, false, std::move(callback)) == nullptr)
        return;
    // The clip is watched from a tenth of a second on, once the animator has switched to it.
    engine::Ref<UIGacha_Item> self(this);
    engine::tween::DelayedCall(
        0.1f,
        [self]
        {
            if (auto* s = self.Get())
                s->_animationPlay = true;
        },
        true);
}

void UIGacha_Item::Update()
{
#ifdef GC_DEV_TOOLS
    // Development builds only: A asks to reset the custom pick, through the same confirmation
    // as the reselection button.
    if (_info && _info->gacha_type == CustomBanner && engine::Input::GetKeyDown(engine::Key::A))
        OnClickCustomReselection();
#endif
    if (!_info)
        return;
    // A clip has played through once its normalized time reaches 1. After a hide the whole item is
    // switched off; after a show the animator stays enabled.
    if (_animationPlay)
        if (auto* animator = _gachaPageAnimation.Get())
            if (animator->GetCurrentAnimatorStateInfo().normalizedTime >= 1.0f)
            {
                if (!_show)
                {
                    animator->SetEnabled(false);
                    GameObject().SetActive(false);
                }
                // The flag is cleared and the callback moved out before it is called, so that a
                // callback which starts the next move does not have its new flag and callback
                // wiped afterwards.
                _animationPlay = false;
                if (auto done = std::move(_animationCallBack))
                    done();
            }
    if (_isAddDisable)
    {
        // Real time is gathered until a full second has passed, so a slowed or paused game clock
        // does not hold up the timer. Going from 1 to 0 ends the countdown and hides AdOff without
        // writing a time of zero.
        _deltaTime += engine::Time::UnscaledDeltaTime();
        if (_deltaTime >= 1.0f)
        {
            --_adLeftTime;
            if (_adLeftTime <= 0)
            {
                _isAddDisable = false;
                kit::Show(AdOff, false);
            }
            else
                SetAdTime();
            _deltaTime = 0.0f;
        }
    }
}
