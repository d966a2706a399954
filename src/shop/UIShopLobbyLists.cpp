/*
 * Fills two horizontal lists and their widgets: the booster goods of place 7 and the strip of
 * recommended goods. Each SetListInfo walks the shop table, sorts through the shared Ordered rule
 * and keeps its entries as shared pointers, which the list data points to as well. A widget
 * therefore works on the list's own entry, and a flag it sets there lasts until the next fill
 * creates new entries. Clicks open the detail popup or send tab messages.
 */
#include "shop/UIShopLobbyLists.h"

#include <algorithm>

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;

constexpr int32_t KeeperBoosterPlace = 7;
// Both lists: first slot, spacing, one row, and room to scroll past the last one.
constexpr float FirstX = 268.0f;
constexpr float FirstY = -263.55f;
constexpr float SpaceX = 390.0f;
constexpr float ExtraScrollWidth = 200.0f;


// A row with a money type shows its number alone, because the currency appears as an icon; a
// real-money row shows currency and amount as one text.
std::string Price(const Table_Shop& row)
{
    return row.money_type != 0 ? std::to_string(row.price) : row.currency + row.amount;
}

// Returns the first row that matches, or null when none does, so callers have to check.
template <class Pred> std::shared_ptr<const Table_Repeat_goods> RepeatRow(Pred pred)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Repeat_goods>())
        if (pred(*row))
            return row;
    return nullptr;
}

// The per-user list of goods ids already seen, by place type 1 to 7.
std::optional<SaveManager::Key> SeenKey(int32_t placeType)
{
    if (placeType < 1 || placeType > 7)
        return std::nullopt;
    // This needs the seven keys to follow one another in the enum: place 1 gives
    // New_ShopGoods_Special itself and place 7 the key six further on. The range check above keeps
    // other places from landing on an unrelated key.
    return static_cast<SaveManager::Key>(static_cast<int32_t>(SaveManager::Key::New_ShopGoods_Special) + placeType - 1);
}

template <class Entry> UIListBase::DataList KeeperData(const std::vector<std::shared_ptr<Entry>>& entries)
{
    UIListBase::DataList data;
    for (const auto& entry : entries)
        data.emplace_back(entry);
    return data;
}
} // namespace

// ---- The booster widget ----

void UIReShopWindow_Lobby_ListItemPackage::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(M::Call_ContentNotice_Update);
}

void UIReShopWindow_Lobby_ListItemPackage::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != M::Call_ContentNotice_Update)
        return;
    // The mark goes with the first notice update of a later frame. If it was decided in frame 100,
    // a notice in frame 100 is ignored, as the mark would vanish before it was seen, and one in
    // frame 101 hides it.
    if (const auto info = _data.As<PackageInfo>(); info && info->NewCheck && engine::Time::FrameCount() > _decidedFrame)
        kit::Show(NewMark, false);
}

// Uses the first subscription with this id; the text is empty when the user has none.
std::string UIReShopWindow_Lobby_ListItemPackage::RemainPackageTime(int32_t id, const Data_User& userData)
{
    for (const auto& subscription : userData.SubscriptionInfos())
        if (subscription.subscription_id == id)
            return RemainingText(std::chrono::seconds(subscription.expires));
    return {};
}

void UIReShopWindow_Lobby_ListItemPackage::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<PackageInfo>();
    if (!info || !info->TableShop)
        return;
    const Table_Shop& row = *info->TableShop;
    kit::Show(Best, row.recommend == 1);
    kit::SetText(TMP_Name, TextManager::Instance().GetText(row.name));
    kit::SetText(TMP_Value, Price(row));
    PlaceIconFx(IconPref.Get(), row.image_file);
    if (Dia)
    {
        Dia->GameObject().SetActive(row.money_type != 0);
        if (row.money_type != 0)
            Dia->Set(row.money_type, 0, 0, false, false);
    }
    kit::Show(Event, info->UserData && DoubleBonus(row, *info->UserData));
    if (TMP_EnableCount)
        TMP_EnableCount->SetText(row.place_type == KeeperBoosterPlace ? BoosterPeriodText(info->TableRepeat_good.get())
                                                                : LimitText(row, info->Count));
    kit::Show(SoldOuts, info->IsBoosterSouldOut);
    SetButtonEnable(!info->IsBoosterSouldOut);
    // This replaces the price written above, so it has to come later. An active booster shows its
    // remaining time, or nothing if the repeat row or the user is absent; one that is not active
    // shows the notice text.
    if (info->IsBoosterSouldOut)
    {
        if (info->IsActive)
            kit::SetText(TMP_Value, info->TableRepeat_good && info->UserData
                                   ? RemainPackageTime(info->TableRepeat_good->id, *info->UserData)
                                   : std::string());
        else
            kit::SetText(TMP_Value, TextManager::Instance().GetText("ui_shop_notice_1"));
    }
    // The deliveries as type icons: the first, the second, then the third for every further cell.
    if (const auto repeat = RepeatRow([&](const Table_Repeat_goods& r) { return r.name == row.name; }))
        for (size_t k = 0; k < ThumnailItem.size(); ++k)
            if (auto* slot = ThumnailItem[k].Get())
            {
                const int32_t type = k == 0 ? repeat->repeat_goods_type : k == 1 ? repeat->repeat_goods_type1
                                                                                 : repeat->repeat_goods_type2;
                slot->Set(type, 0, 0, false, false);
            }
    // The decision is made once per entry, because NewCheck is kept in the shared entry. Deciding
    // again on the next update would find the id already saved and hide the mark at once.
    if (!info->NewCheck)
    {
        info->NewCheck = true;
        _decidedFrame = engine::Time::FrameCount();
        kit::Show(NewMark, false);
        if (const auto key = SeenKey(row.place_type))
        {
            const std::string id = std::to_string(row.id);
            if (!SaveManager::ContainsStringListItem(*key, id))
            {
                // The id is saved as soon as the mark is shown, so entries built later for the
                // same goods come up without it.
                kit::Show(NewMark, true);
                SaveManager::AddStringListItem(*key, id);
            }
        }
    }
}

void UIReShopWindow_Lobby_ListItemPackage::OnClickImpl()
{
    const auto info = _data.As<PackageInfo>();
    // The raw user pointer stays valid during the call because info holds the shared one.
    if (info && info->TableShop)
        UIReShopWIndow_GenericListItem::OpenDetail(*this, info->TableShop, info->UserData.get());
}

// ---- The strip widget ----

void UIShopWindow_Lobby_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    // BindClick adds a listener each time and removes none, so this must run once per widget;
    // after a second run one click would act twice.
    BindClick(Button_ShortCut.Get(), this, &UIShopWindow_Lobby_ListItem::OnClickShortCut);
}

void UIShopWindow_Lobby_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<LobbyPackage>();
    if (!info || !info->TableShop)
        return;
    const Table_Shop& row = *info->TableShop;
    kit::SetText(TMP_Name, TextManager::Instance().GetText(row.name));
    kit::SetText(TMP_Explain, TextManager::Instance().GetText(row.expain));
    PlaceIconFx(IconPref.Get(), row.image_file);
    if (Slot_Cost)
    {
        Slot_Cost->GameObject().SetActive(row.money_type != 0);
        if (row.money_type != 0)
            Slot_Cost->Set(row.money_type, 0, 0, false, false);
    }
    kit::SetText(TMP_Cost, Price(row));
    // The count is read from the user here and not stored in the entry, so each update shows the
    // current state.
    const int32_t count = info->DataUser ? info->DataUser->GetShopPurchaseCount(row.id) : 0;
    // The list sorts by this same rule, so the sold-out objects and the position in the strip
    // follow one definition.
    const bool soldOut = UIShopWindow_Lobby_List::StripSoldOut(row, count);
    for (const auto& object : SoldOut)
        kit::Show(object, soldOut);
    kit::Show(Best, row.recommend == 1);
}

UIShopWindow_Lobby_ListItem::ShortCut UIShopWindow_Lobby_ListItem::ShortCutOf(int32_t placeType)
{
    // The list that shows the place in this shop: the limited tab for place 1, the goods shop's
    // sub-tabs for places 2 to 5, the booster tab for place 7.
    if (placeType == 1)
        return {UIShopWindowTap::Limited, -1};
    // Place 2 opens sub-tab 0 and place 5 opens sub-tab 3. A sub-tab of -1 stands for none, since
    // 0 is a real one.
    if (placeType >= 2 && placeType <= 5)
        return {UIShopWindowTap::Secret, placeType - 2};
    if (placeType == KeeperBoosterPlace)
        return {UIShopWindowTap::Monthly, -1};
    // Place 6 and unknown places end here; OnClickShortCut sends nothing when the tab is None.
    return {};
}

void UIShopWindow_Lobby_ListItem::OnClickShortCut()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    const auto info = _data.As<LobbyPackage>();
    if (!info || !info->TableShop)
        return;
    const ShortCut target = ShortCutOf(info->TableShop->place_type);
    if (target.tab == UIShopWindowTap::None)
        return;
    // The main tab is chosen first, so the sub-tab message follows once its window has been asked
    // for.
    SendMessage(M::Event_Shop_Click_Tap, target.tab);
    if (target.subTab >= 0)
        SendMessage(M::Event_Shop_Click_ShopTap, target.subTab);
}

// ---- The lists ----

void UIReShopWindow_Lobby_List::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    _addContentSizeX = ExtraScrollWidth;
}

// Works in three steps: collect the full entries, order a reduced copy of them, then rebuild the
// full entries in that order. Without a model the list stays as it was.
void UIReShopWindow_Lobby_List::SetListInfo(const std::shared_ptr<Data_User>& userData)
{
    if (!userData)
        return;
    std::vector<PackageInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        // Place type is the only test, so a sold-out booster stays in the list and is told apart
        // by its state.
        if (row->place_type != KeeperBoosterPlace)
            continue;
        const auto state = Booster(*row, *userData);
        PackageInfo entry;
        entry.TableShop = row;
        // This can be null when no repeat row has the same text; the widget checks it before
        // reading the id.
        entry.TableRepeat_good = RepeatRow([&](const Table_Repeat_goods& r) { return r.expain == row->expain; });
        entry.UserData = userData;
        entry.Count = userData->GetShopPurchaseCount(row->id);
        entry.IsBoosterSouldOut = state.soldOut;
        entry.IsActive = state.active;
        entries.push_back(entry);
    }
    // The shared order rule works on the goods lists' entry; the booster's state rides along.
    std::vector<shop_goods::PackageInfo> plain;
    for (const auto& entry : entries)
        plain.push_back({entry.TableShop, userData, entry.Count, entry.IsBoosterSouldOut});
    plain = Ordered(std::move(plain), [](const shop_goods::PackageInfo& e) { return e.IsBoosterSouldOut; });
    _entries.clear();
    // Ordered returns only the reduced entries, so each is matched back to its full entry by the
    // address of its table row. This compares every pair, 25 comparisons for 5 boosters, and
    // relies on a row occurring once in the table.
    for (const auto& ordered : plain)
        for (const auto& entry : entries)
            if (entry.TableShop == ordered.TableShop)
                _entries.push_back(std::make_shared<PackageInfo>(entry));
    Reset();
    Set(FirstX, FirstY, SpaceX, 0, 1, KeeperData(_entries));
}

// With a sell_count of 3, a count of 2 is still open and 3 is sold out. Both the strip's order and
// its widget use this.
bool UIShopWindow_Lobby_List::StripSoldOut(const Table_Shop& row, int32_t count)
{
    return count >= row.sell_count;
}

void UIShopWindow_Lobby_List::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    // Set after the base AwakeImpl, so the base cannot overwrite the extra scroll room.
    _addContentSizeX = ExtraScrollWidth;
}

// The strip takes recommended rows of any place type, which is why its widget needs a shortcut to
// the tab that sells them.
void UIShopWindow_Lobby_List::SetListInfo(const std::shared_ptr<Data_User>& userData)
{
    if (!userData)
        return;
    std::vector<shop_goods::PackageInfo> plain;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->recommend == 1)
            plain.push_back({row, userData, userData->GetShopPurchaseCount(row->id), false});
    // The purchase count serves only this ordering; the entries kept below hold just the row and
    // the user.
    plain = Ordered(std::move(plain),
                    [](const shop_goods::PackageInfo& e) { return StripSoldOut(*e.TableShop, e.Count); });
    _entries.clear();
    for (const auto& entry : plain)
        _entries.push_back(std::make_shared<LobbyPackage>(LobbyPackage{entry.TableShop, userData}));
    Reset();
    Set(FirstX, FirstY, SpaceX, 0, 1, KeeperData(_entries));
}
