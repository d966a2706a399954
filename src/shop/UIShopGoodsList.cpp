#include "shop/UIShopGoodsList.h"

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;

constexpr int32_t CometType = 3;
constexpr int32_t BoosterPlace = 7;


// "2026.1.5": a period bound's date without leading zeros.
std::string DateOf(const std::string& text)
{
    const auto parsed = GameUtil::ParseWallClock(text);
    if (!parsed)
        return {};
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(*parsed)};
    return std::to_string(static_cast<int>(date.year())) + "." + std::to_string(static_cast<unsigned>(date.month())) +
           "." + std::to_string(static_cast<unsigned>(date.day()));
}
} // namespace

namespace shop_goods
{
bool PlaceIconFx(engine::GameObject* parent, const std::string& name)
{
    if (parent == nullptr)
        return false;
    // The copies of earlier fills go: a list refills on every model broadcast.
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        parent->GetChild(i)->Destroy();
    // Only a plain object name: the bundle lookup must not be steered by a path.
    const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    const auto asset = plain ? ResourceLoad::GetUIBundleObject("icon_fx/" + name) : nullptr;
    parent->SetActive(asset != nullptr);
    if (!asset)
        return false;
    if (engine::GameObject* icon = asset->Instantiate(parent))
    {
        icon->Transform().SetLocalPosition({0, 0, 0});
        icon->Transform().SetLocalScale({1, 1, 1});
    }
    return true;
}
} // namespace shop_goods

// ---- Lists ----

void UIShopGoodsList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::SetUserData(userData);
    _userData = std::move(userData);
}

void UIShopGoodsList::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    _userData = userData;
    if (GameObject().ActiveInHierarchy())
        SetListInfo(userData);
}

void UIShopGoodsList::SetListInfo(const std::shared_ptr<Data_User>& userData)
{
    if (!userData)
        return;
    _userData = userData;
    _entries = Build(userData);
    DataList data;
    for (const auto& entry : _entries)
        data.emplace_back(std::make_shared<PackageInfo>(entry));
    Reset();
    Set(144, -109, 250, 218, 2, std::move(data));
}

std::vector<PackageInfo> UIReShopWindow_Shop_ListGeneric::Build(const std::shared_ptr<Data_User>& userData)
{
    std::vector<PackageInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->place_type == Type + 2)
            entries.push_back({row, userData, Type == CometType ? 0 : userData->GetShopPurchaseCount(row->id), false});
    // Goods limited per period keep their place when bought out; account-limited ones go last.
    entries = Ordered(std::move(entries), [](const PackageInfo& e) {
        return e.TableShop->sell_type == 0 && LimitReached(*e.TableShop, e.Count);
    });
    if (TMP_Duration)
        TMP_Duration->GameObject().SetActive(Type != CometType);
    return entries;
}

void UIReShopWindow_Shop_ListGeneric::UpdateImpl()
{
    if (!TMP_Duration || !TMP_Duration->GameObject().ActiveInHierarchy() || !_userData)
        return;
    bool daily = false;
    const auto left = SubTabRemaining(Type, GameUtil::GetServerTime(), _userData->TimeLeftUntilMidnight(), &daily);
    if (!left)
        return;
    TMP_Duration->SetText(daily ? ClockText(*left) : RemainingText(*left));
}

std::vector<PackageInfo> UIReshopWindow_Shop_CommonList::Build(const std::shared_ptr<Data_User>& userData)
{
    const auto now = GameUtil::GetServerTime();
    const int32_t place = PlaceOf(Type);
    std::vector<PackageInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        if (row->display_bool != 0 || row->place_type != place || !OnSale(*row, now, CloseBound::Included))
            continue;
        const bool booster = row->place_type == BoosterPlace && Booster(*row, *userData).soldOut;
        entries.push_back({row, userData, userData->GetShopPurchaseCount(row->id), booster});
    }
    entries = Ordered(std::move(entries), [](const PackageInfo& e) {
        return e.TableShop->place_type == BoosterPlace ? e.IsBoosterSouldOut : LimitReached(*e.TableShop, e.Count);
    });
    if (!entries.empty() && !entries.front().TableShop->close_time.empty() && TMP_Duration)
    {
        const Table_Shop& first = *entries.front().TableShop;
        TMP_Duration->SetText(TextManager::Instance().GetText("ui_shop_desc_02") + DateOf(first.open_tim) + "~" +
                              DateOf(first.close_time));
    }
    return entries;
}

// ---- The goods widget ----

void UIReShopWIndow_GenericListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<PackageInfo>();
    if (!info || !info->TableShop)
        return;
    const Table_Shop& row = *info->TableShop;
    kit::Show(Best, row.recommend == 1);
    kit::Show(Deco, row.place_type == 6);
    kit::SetText(TMP_Name, TextManager::Instance().GetText(row.name));
    kit::SetText(TMP_Value, row.money_type != 0 ? std::to_string(row.price) : row.currency + row.amount);
    PlaceIconFx(IconPref.Get(), row.image_file);
    const bool free = row.money_type == 1 && row.price == 0;
    if (Dia)
    {
        Dia->GameObject().SetActive(row.money_type != 0 && !free);
        if (row.money_type != 0 && !free)
            Dia->Set(row.money_type, 0, 0, false, false);
    }
    if (free)
        kit::SetText(TMP_Value, TextManager::Instance().GetText("ui_free"));
    kit::Show(Event, info->UserData && DoubleBonus(row, *info->UserData));
    if (TMP_EnableCount)
    {
        TMP_EnableCount->GameObject().SetActive(row.sell_count != 0);
        TMP_EnableCount->SetText(LimitText(row, info->Count));
    }
    const bool soldOut = LimitReached(row, info->Count);
    kit::Show(SoldOuts, soldOut);
    SetButtonEnable(!soldOut);
    if (row.place_type == BoosterPlace && info->IsBoosterSouldOut)
    {
        kit::Show(SoldOuts, false);
        SetButtonEnable(false);
    }
    kit::Show(NewMark, free && row.sell_count != 0 && info->Count < row.sell_count);
}

void UIReShopWIndow_GenericListItem::OpenDetail(MessageListener& sender, const Row& row, const Data_User* userData)
{
    bool allowed = row->need_tavrin_id < 1;
    if (!allowed && userData != nullptr)
        if (const auto heroine = userData->GetValkyrie(row->need_tavrin_id))
            allowed = heroine->IsEnable();
    const char* popup = allowed ? "UIShopDetail_PopUp" : "UIShop_Lack_Character_Popup";
    const M message = allowed ? M::Event_Shop_Production_Detail : M::Event_Shop_CharacterLack_Detail;
    sender.SendMessageImmediate(M::Call_UI_Push_Popup, std::string(popup));
    sender.SendMessageImmediate(M::Call_UI_MessageAfterPush,
                                engine::Payload(std::make_shared<Msg_DeliveryData>(message, engine::Payload(row))));
}

void UIReShopWIndow_GenericListItem::OnClickImpl()
{
    const auto info = _data.As<PackageInfo>();
    if (info && info->TableShop)
        OpenDetail(*this, info->TableShop, info->UserData.get());
}
