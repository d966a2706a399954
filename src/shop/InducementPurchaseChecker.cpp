#include "shop/InducementPurchaseChecker.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include <date/date.h>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/game/GameUtil.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

namespace
{

constexpr const char* PopupName = "UIPopup_FirstPurchase";

} // namespace

InducementPurchaseChecker::InducementPurchaseChecker(int32_t /*stageID*/, std::shared_ptr<Data_User> userData)
    : _userData(std::move(userData))
{
}

InducementPurchaseChecker::InducementPurchaseChecker(std::shared_ptr<Data_User> userData, int32_t shopID)
    : _userData(std::move(userData)), _tableGoods(Table_Manager::Instance().GetData<Table_Shop>(shopID))
{
}

bool InducementPurchaseChecker::IsFirstPopupViewAble() const
{
    return false;
}

bool InducementPurchaseChecker::IsOwned() const
{
    if (const auto& vault = _userData->VaultData(); vault && vault->HasVault(_tableGoods->id))
        return true;
    const auto& activity = _userData->ActivityInfo();
    return activity && std::any_of(activity->shop_purchases2.begin(), activity->shop_purchases2.end(),
                                   [this](const auto& purchase) { return purchase.data_id == _tableGoods->id; });
}

bool InducementPurchaseChecker::IsAfterPopupViewAble() const
{
    if (!_userData || !_tableGoods)
        return false;
    if (SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0) != _tableGoods->id)
        return false;
    if (IsOwned())
        return false;
    const std::string shown = SaveManager::GetString(SaveManager::Key::Inducement_Time);
    if (shown.empty())
        return false;
    const auto opened = GameUtil::ParseWallClock(shown);
    if (!opened)
        return false;
    return engine::Time::LocalNow() - *opened < std::chrono::hours(ReopenHours);
}

void InducementPurchaseChecker::ShowFirstPopup()
{
    if (!IsFirstPopupViewAble())
        return;
    SaveManager::SetInt(SaveManager::Key::Inducement_ID, _tableGoods->id);
    SaveManager::SetString(SaveManager::Key::Inducement_Time,
                           date::format("%Y-%m-%d %H:%M:%S",
                                        std::chrono::floor<std::chrono::seconds>(engine::Time::LocalNow())));
    OpenPopup();
}

void InducementPurchaseChecker::ShowAfterPopup()
{
    if (IsAfterPopupViewAble())
        OpenPopup();
}

void InducementPurchaseChecker::InitSaveData()
{
    SaveManager::SetInt(SaveManager::Key::Inducement_ID, 0);
    SaveManager::SetString(SaveManager::Key::Inducement_Time, "");
}

void InducementPurchaseChecker::OpenPopup()
{
    MessageManager::SendMessageImmediate(MessageID::Call_UI_Push_Popup, engine::Payload(PopupName));
    auto self = std::make_shared<InducementPurchaseChecker>(*this);
    MessageManager::SendMessageImmediate(
        MessageID::Call_UI_MessageAfterPush,
        engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_FirstPurchase,
                                                           engine::Payload(std::move(self)))));
}
