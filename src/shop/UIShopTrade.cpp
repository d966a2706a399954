#include "shop/UIShopTrade.h"

#include <algorithm>

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIShopTradePopup.h"
#include "tables/Table_Item.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using ExchangeRow = std::shared_ptr<const Table_Shop_exchange>;

constexpr int32_t TradeGuildPage = 2;
constexpr int32_t TradeGradeCount = 5;
constexpr int32_t TradeFirstTokenItem = 5001;

void TradeSetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

int32_t TradeIntOf(const engine::Payload& data, int32_t fallback)
{
    const auto* value = data.As<int32_t>();
    return value != nullptr ? *value : fallback;
}
} // namespace

// ---- Entries ----

ShopExchangeInfo::ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Shop_exchange> row)
    : Type(Type_Exchange::Normal), SellType(row->sell_type),
      Purchase(user ? user->GetExchangeShopPurchaseCount(row->id) : 0), SellCount(row->sell_count),
      PriceType(row->price_type), PriceID(row->price_id), PriceValue(row->price_count), GoodsType(row->goods_type),
      GoodsID(row->goods_id), GoodsCount(row->goods_count), GoodsEvent(row->goods_event), UserData(std::move(user)),
      TableNormal(std::move(row))
{
}

ShopExchangeInfo::ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Item_exchange> row)
    : Type(Type_Exchange::Item), PriceType(ID_Currency::Item), PriceID(row->price_id), PriceValue(row->price_count),
      GoodsType(ID_Currency::Item), GoodsID(row->goods_id), GoodsCount(row->goods_count), UserData(std::move(user)),
      TableItem(std::move(row))
{
}

namespace trade_list
{
std::optional<TradeType> TradeTypeOf(const engine::Payload& data)
{
    if (const auto* type = data.As<TradeType>())
        return *type;
    if (const auto* value = data.As<int32_t>())
        return static_cast<TradeType>(*value);
    return std::nullopt;
}

std::shared_ptr<Data_Guild> GuildOf(const engine::Payload& data)
{
    auto guild = data.As<Data_Guild>();
    if (!guild)
        return nullptr;
    const Data_Guild& held = *guild;
    return typeid(held) == typeid(Data_Guild) ? guild : nullptr;
}

std::vector<ExchangeRow> Rows(bool byOrder, const std::function<bool(const Table_Shop_exchange&)>& keep)
{
    std::vector<ExchangeRow> rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
        if (keep(*row))
            rows.push_back(row);
    if (byOrder)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ExchangeRow& a, const ExchangeRow& b) { return a.get()->order_num > b.get()->order_num; });
    return rows;
}

Entries Split(const std::shared_ptr<Data_User>& user, const std::vector<ExchangeRow>& rows)
{
    Entries entries;
    for (const auto& row : rows)
        entries.push_back(std::make_shared<ShopExchangeInfo>(user, row));
    std::stable_partition(entries.begin(), entries.end(), [](const auto& e) { return !e->SoldOut(); });
    return entries;
}

std::vector<engine::Payload> DataOf(const Entries& entries)
{
    std::vector<engine::Payload> data;
    for (const auto& entry : entries)
        data.emplace_back(entry);
    return data;
}
} // namespace trade_list

// ---- Exchange list ----

void UIShopWindow_Trade_ListCommon::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    if (Type == TradeType::Guild)
        AddListener(M::Event_shop_Click_GuildLevel_Tap);
    if (Type == TradeType::Tavrin)
        AddListener(M::Event_Shop_Click_TradeSort);
}

void UIShopWindow_Trade_ListCommon::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    if (msgID == M::Event_shop_Click_GuildLevel_Tap && Type == TradeType::Guild)
    {
        const int32_t level = TradeIntOf(data, _curGuildLevel);
        if (level == _curGuildLevel)
            return;
        _curGuildLevel = level;
        SetListInfo();
    }
    else if (msgID == M::Event_Shop_Click_TradeSort && Type == TradeType::Tavrin)
    {
        _curSort = TradeIntOf(data, _curSort);
        SetListInfo();
    }
}

void UIShopWindow_Trade_ListCommon::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    _userData = std::move(userData);
    if (GameObject().ActiveInHierarchy())
        SetListInfo();
}

void UIShopWindow_Trade_ListCommon::UserDataSet(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SetListInfo();
}

void UIShopWindow_Trade_ListCommon::CreateSlots(std::vector<engine::Payload> entries)
{
    Reset();
    Set(121.7f, -109, 243.8f, 215.4f, 2, std::move(entries));
}

void UIShopWindow_Trade_ListCommon::SetListInfo()
{
    if (!_userData)
        return;
    if (Type == TradeType::Tavrin)
    {
        for (const auto& list : GradeList)
            if (list)
                list->GameObject().SetActive(false);
        if (_curSort >= 0 && _curSort < static_cast<int32_t>(GradeList.size()))
            if (const auto& list = GradeList[static_cast<size_t>(_curSort)])
            {
                list->GameObject().SetActive(true);
                list->SetListInfo(_userData);
            }
        return;
    }
    const auto page = static_cast<int32_t>(Type);
    const bool guild = Type == TradeType::Guild;
    const int32_t level = _curGuildLevel;
    _entries = trade_list::Split(_userData, trade_list::Rows(false, [&](const Table_Shop_exchange& row) {
                                     return row.page_type == page && (!guild || row.guild_level == level);
                                 }));
    CreateSlots(trade_list::DataOf(_entries));
}

void UIShopWindow_Trade_ListGradeCommon::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    if (GameObject().ActiveInHierarchy())
        SetListInfo(std::move(userData));
}

void UIShopWindow_Trade_ListGradeCommon::CreateSlots(std::vector<engine::Payload> entries)
{
    Reset();
    Set(144, -109, 250, 218, 2, std::move(entries));
}

void UIShopWindow_Trade_ListGradeCommon::SetListInfo(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    _userData = std::move(userData);
    const int32_t page = Type + 3;
    _entries = trade_list::Split(_userData, trade_list::Rows(true, [page](const Table_Shop_exchange& row) {
                                     return row.page_type == page;
                                 }));
    CreateSlots(trade_list::DataOf(_entries));
}

// ---- Entry cell ----

void UIShopWindow_Trade_List_ItemCommon::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _info = _data.As<ShopExchangeInfo>();
    for (const auto& lock : GuildLock)
        kit::Show(lock, false);
    if (!_info)
        return;
    const ShopExchangeInfo& e = *_info;
    if (TMP_Stock)
    {
        TMP_Stock->GameObject().SetActive(e.SellCount >= 1);
        TMP_Stock->SetText(shop_goods::LimitText(e.SellType, e.Purchase, e.SellCount));
    }
    TradeSetText(TMP_Cost, GameUtil::NumberToText(e.PriceValue));
    TradeSetText(TMP_Name, GameUtil::GetRewardName(e.GoodsType, e.GoodsID) + " x" + GameUtil::NumberToText(e.GoodsCount));
    if (Slot_Prod)
        Slot_Prod->Set(e.GoodsType, e.GoodsID, e.GoodsCount, false, true);
    if (Slot_Price)
        Slot_Price->Set(e.PriceType, e.PriceID, 0, false, true);
    if (e.SoldOut())
    {
        if (TMP_Stock)
            TMP_Stock->SetEnabled(true);
        SetButtonEnable(false);
        kit::Show(SoldOut, true);
        kit::Show(SoldOutBack, true);
    }
    else if (e.GuildLevelLock)
    {
        SetButtonEnable(false);
        for (const auto& lock : GuildLock)
            kit::Show(lock, true);
        kit::Show(SoldOut, false);
        kit::Show(SoldOutBack, false);
    }
    else
    {
        if (TMP_Stock)
            TMP_Stock->SetEnabled(e.SellCount != 0);
        SetButtonEnable(true);
        kit::Show(SoldOut, false);
        kit::Show(SoldOutBack, false);
    }
    kit::Show(Event, e.GoodsEvent != 0);
}

void UIShopWindow_Trade_List_ItemCommon::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    if (!_info || _info->PriceType == 0)
        return;
    auto record = std::make_shared<UIShop_TradePopup::ProductionInfo>();
    record->CostType = _info->PriceType;
    record->CostID = _info->PriceID;
    if (_info->Type == ShopExchangeInfo::Type_Exchange::Normal)
    {
        record->Type = UIShop_TradePopup::PopupType::Comomon;
        record->TableShop = _info->TableNormal;
    }
    else
    {
        record->Type = UIShop_TradePopup::PopupType::ItemExchange;
        record->TableItem = _info->TableItem;
    }
#if GC_DEV_TOOLS
    engine::Log::Info("Click:" + std::to_string(_info->PriceType) + "/" + std::to_string(_info->PriceID) + "/" +
                      std::to_string(static_cast<int32_t>(_info->Type)));
#endif
    UIShop_TradePopup::Push(*this, std::move(record));
}

// ---- Token tiles ----

void UIShopWindow_Trade_List_TradeToken::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    DataList grades;
    for (int32_t grade = 0; grade < TradeGradeCount; ++grade)
        grades.emplace_back(grade);
    Reset();
    Set(107, -108, 212, 214, 2, std::move(grades));
}

void UIShopWindow_Trade_List_Item_TradeToken::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _grade = TradeIntOf(_data, 0);
    const auto at = static_cast<size_t>(_grade);
    if (Image_Background && at < Colors_Back.size())
        Image_Background->SetColor(Colors_Back[at]);
    if (Image_Mark && at < Sprites_Mark.size())
        Image_Mark->SetSprite(Sprites_Mark[at]);
    const auto row = Table_Manager::Instance().GetData<Table_Item>(TradeFirstTokenItem + _grade);
    if (TMP_Name)
    {
        TMP_Name->SetEnabled(row != nullptr);
        if (row)
            TMP_Name->SetText(TextManager::Instance().GetText(row->item_name));
    }
}

void UIShopWindow_Trade_List_Item_TradeToken::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UIShop_TradeToken"));
    SendMessageImmediate(M::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(M::Event_Shop_Enter_TradePopup, engine::Payload(_grade)));
}

// ---- Trade window and its buttons ----

void UIShopWindow_Trade::AwakeImpl()
{
    UIShopWindowBase::AwakeImpl();
    std::fill(std::begin(_isListSet), std::end(_isListSet), false);
    // The window opens on the random shop one frame later.
    SendMessage(M::Event_Shop_Click_TradeTap, static_cast<int32_t>(TradeTab::Random));
}

void UIShopWindow_Trade::AddMessageListener()
{
    UIShopWindowBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_TradeTap);
}

void UIShopWindow_Trade::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIShopWindowBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Shop_Click_TradeTap)
        Show(TradeIntOf(data, -1));
}

void UIShopWindow_Trade::Show(int32_t tab)
{
    for (const auto& content : ListTrade)
        kit::Show(content, false);
    if (tab < 0 || tab >= static_cast<int32_t>(ListTrade.size()) || !ListTrade[static_cast<size_t>(tab)])
        return;
    engine::GameObject* content = ListTrade[static_cast<size_t>(tab)].Get();
    // A window inside a tab gets the model before it shows, as the shop's own windows do.
    if (auto* window = content->GetComponent<UIShopWindowBase>(); window && _userData)
        window->UserDataSet(_userData);
    content->SetActive(true);
    const auto at = static_cast<size_t>(tab);
    if (at < TabCount && !_isListSet[at])
        if (auto* list = content->GetComponent<UIShopWindow_Trade_ListCommon>(); list && _userData)
        {
            list->UserDataSet(_userData);
            _isListSet[at] = true;
        }
}

void UIShopWindow_Trade_Tab::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(Message());
}

void UIShopWindow_Trade_Tab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != Message())
        return;
    _curTap = TradeIntOf(data, -1);
    kit::Show(On, _curTap == Tap);
    kit::Show(Off, _curTap != Tap);
}

void UIShopWindow_Trade_Tab::OnClickImpl()
{
    if (_curTap != Tap)
        SendMessage(Message(), Tap);
}

// ---- Token window and special trade ----

void UIShopWindow_SpecialTrade_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    if (GameObject().ActiveInHierarchy())
        SetListInfo(std::move(userData));
}

void UIShopWindow_SpecialTrade_List::SetListInfo(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    _userData = std::move(userData);
    auto rows = Table_Manager::Instance().GetDataList<Table_Item_exchange>();
    std::vector<std::shared_ptr<const Table_Item_exchange>> sorted(rows.begin(), rows.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->order_num != b->order_num ? a->order_num > b->order_num : a->index < b->index;
    });
    _entries.clear();
    for (const auto& row : sorted)
        _entries.push_back(std::make_shared<ShopExchangeInfo>(_userData, row));
    Reset();
    Set(121.7f, -109, 243.8f, 215.4f, 2, trade_list::DataOf(_entries));
}

// ---- Guild level tabs ----

void UIShopWindow_Guild_Tap_Condition::SetCondition(Type_Condition condition)
{
    kit::Show(On, false);
    kit::Show(Off, false);
    kit::Show(Disable, false);
    switch (condition)
    {
    case Type_Condition::On: kit::Show(On, true); break;
    case Type_Condition::Off: kit::Show(Off, true); break;
    case Type_Condition::Disable:
        kit::Show(Off, true);
        kit::Show(Disable, true);
        break;
    }
}

void UIShopWindow_Guild_Tap::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(M::Event_shop_Click_GuildLevel_Tap);
    shop_goods::BindClick(Button_Tap.Get(), this, &UIShopWindow_Guild_Tap::OnClickTap);
}

UIShopWindow_Guild_Tap_Condition* UIShopWindow_Guild_Tap::Look() const
{
    return _look < Taps.size() ? Taps[_look].Get() : nullptr;
}

void UIShopWindow_Guild_Tap::SetTapInfo(const LevelTapInfo& info, std::shared_ptr<Data_Guild> guild)
{
    _info = info;
    _guild = std::move(guild);
    if (Button_Tap)
        Button_Tap->SetInteractable(true);
    for (const auto& look : Taps)
        if (look)
            look->GameObject().SetActive(false);
    for (const auto& label : TMPs_Level)
        TradeSetText(label, GameUtil::ToLevelText(_info.Level));
    _look = _info.IsFirst ? 0 : (_info.IsEnd ? 2 : 1);
    if (auto* look = Look())
    {
        look->GameObject().SetActive(true);
        if (_info.IsFirst)
            look->SetCondition(UIShopWindow_Guild_Tap_Condition::Type_Condition::On);
    }
    if (_info.IsFirst && Button_Tap)
        Button_Tap->SetInteractable(false);
}

void UIShopWindow_Guild_Tap::SetGuildInfo(std::shared_ptr<Data_Guild> guild)
{
    _guild = std::move(guild);
    _locked = false;
    if (Button_Tap)
        Button_Tap->SetInteractable(true);
    if (_guild && _guild->Level() < _info.Level)
    {
        if (auto* look = Look())
            look->SetCondition(UIShopWindow_Guild_Tap_Condition::Type_Condition::Disable);
        _locked = true;
        if (Button_Tap)
            Button_Tap->SetInteractable(false);
    }
}

void UIShopWindow_Guild_Tap::OnClickTap()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(M::Event_shop_Click_GuildLevel_Tap, _info.Level);
}

void UIShopWindow_Guild_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != M::Event_shop_Click_GuildLevel_Tap || _locked)
        return;
    const bool selected = TradeIntOf(data, -1) == _info.Level;
    if (auto* look = Look())
        look->SetCondition(selected ? UIShopWindow_Guild_Tap_Condition::Type_Condition::On
                                    : UIShopWindow_Guild_Tap_Condition::Type_Condition::Off);
    if (Button_Tap)
        Button_Tap->SetInteractable(!selected);
}

void UIShopWindow_Trade_GuildTapCreate::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_Popup_Set_Guild);
    AddListener(M::Event_Guild_Popup);
}

void UIShopWindow_Trade_GuildTapCreate::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    _userData = std::move(userData);
}

void UIShopWindow_Trade_GuildTapCreate::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    _userData = std::move(userData);
}

void UIShopWindow_Trade_GuildTapCreate::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_Popup_Set_Guild && msgID != M::Event_Guild_Popup)
        return;
    auto guild = trade_list::GuildOf(data);
    if (!guild)
        return;
    _guildData = std::move(guild);
    if (msgID == M::Event_Shop_Popup_Set_Guild)
    {
        if (!_isCreated)
            Create();
        return;
    }
    if (!_guildData->GetMemberData(Data_User::UserId()))
    {
        // The player has left or been removed from the guild.
        SendMessage(M::Call_UI_Pop);
        SendMessageImmediate(M::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_alarm_kick_guild"));
        return;
    }
    for (const auto& tab : _listTap)
        if (tab)
            tab->SetGuildInfo(_guildData);
}

void UIShopWindow_Trade_GuildTapCreate::Create()
{
    std::vector<int32_t> levels;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
        if (row->page_type == TradeGuildPage && std::find(levels.begin(), levels.end(), row->guild_level) == levels.end())
            levels.push_back(row->guild_level);
    std::sort(levels.begin(), levels.end());
    for (size_t i = 0; i < levels.size(); ++i)
    {
        engine::GameObject* copy = engine::Templates::Instantiate(Tap, ParentTap.Get());
        auto* tab = copy != nullptr ? copy->GetComponent<UIShopWindow_Guild_Tap>() : nullptr;
        if (tab == nullptr)
        {
            engine::Log::Error("UIShopWindow_Trade_GuildTapCreate: the level tab template " + Tap + " carries no tab");
            return;
        }
        copy->SetName("Level_" + std::to_string(levels[i]));
        copy->Transform().SetLocalPosition({0, 0, 0});
        copy->Transform().SetLocalScale({1, 1, 1});
        UIShopWindow_Guild_Tap::LevelTapInfo info;
        info.Level = levels[i];
        info.IsFirst = i == 0;
        info.IsEnd = i + 1 == levels.size() && i != 0;
        tab->SetTapInfo(info, _guildData);
        // A level the guild has not reached is locked at once, not only at the next guild update.
        if (_guildData->Level() < info.Level)
            tab->SetGuildInfo(_guildData);
        _listTap.emplace_back(tab);
    }
    _isCreated = true;
}
