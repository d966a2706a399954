/*
 * Decides whether the first-purchase popup may open, stores the offer that opened, and hands the
 * popup what it needs. A constructor resolves the goods from a stage or a shop id and may leave
 * them null, which both visibility checks take as a refusal. The two checks split on the stored
 * id: a first opening needs a different id, a reopening needs the same one. Each Show method runs
 * its own check before opening, so callers need not ask first.
 */
#include "shop/InducementPurchaseChecker.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <utility>

#include <date/date.h>

#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_First_purchase.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

namespace
{

constexpr const char* PopupName = "UIPopup_FirstPurchase";
constexpr std::chrono::hours ReopenWindow(InducementPurchaseChecker::ReopenHours);

// Returns the first row with this id, or null, which the constructors keep as having no offer.
std::shared_ptr<const Table_Shop> ShopRow(int32_t id)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->id == id)
            return row;
    return nullptr;
}

} // namespace

InducementPurchaseChecker::InducementPurchaseChecker(int32_t stageID, std::shared_ptr<Data_User> userData)
    : _userData(std::move(userData))
{
    if (!_userData)
        return;
    for (const auto& offer : Table_Manager::Instance().GetDataList<Table_First_purchase>())
        if (offer->condition_stage_id == stageID)
        {
            // The first matching row settles it even when its goods have no shop row: the goods
            // then stay null and later rows of the stage are not tried.
            _tableGoods = ShopRow(offer->shop_goods_id);
            return;
        }
}

InducementPurchaseChecker::InducementPurchaseChecker(std::shared_ptr<Data_User> userData, int32_t shopID)
    : _userData(std::move(userData)), _tableGoods(ShopRow(shopID))
{
}

std::string InducementPurchaseChecker::TimeText(std::chrono::system_clock::time_point utc,
                                                std::chrono::seconds offset)
{
    // Flooring to whole seconds keeps %S from printing a fraction, which ParseTime would refuse.
    // The offset is added by hand, so the printed digits are local wall time.
    const auto local = std::chrono::floor<std::chrono::seconds>(utc) + offset;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
    // The sign is split off because integer division would lose it for offsets under an hour. For
    // -12600 s, minutes is -210 and magnitude 210, giving "-03:30".
    const long long magnitude = minutes < 0 ? -minutes : minutes;
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return date::format("%Y-%m-%dT%H:%M:%S", local) + zone;
}

std::optional<std::chrono::system_clock::time_point> InducementPurchaseChecker::ParseTime(std::string_view text)
{
    std::istringstream in{std::string(text)};
    date::sys_seconds at;
    in >> date::parse("%Y-%m-%dT%H:%M:%S%Ez", at);
    // Text left over after the offset is refused too. fail() must come first, since peek() at the
    // end of the input can itself set the fail bit.
    if (in.fail() || in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return at;
}

std::optional<std::chrono::system_clock::time_point> InducementPurchaseChecker::OpenedAt()
{
    const std::string text = SaveManager::GetString(SaveManager::Key::Inducement_Time);
    if (text.empty())
        return std::nullopt;
    const auto at = ParseTime(text);
    if (!at)
        LogManager::LogError("InducementPurchaseChecker: unreadable offer time '" + text + "', taken as none");
    return at;
}

int32_t InducementPurchaseChecker::LeftSeconds()
{
    const auto opened = OpenedAt();
    if (!opened)
        return 0;
    // Rounds down, so 30.5 s left gives 30 and half a second past the end gives -1.
    const auto left = std::chrono::floor<std::chrono::seconds>(*opened + ReopenWindow - engine::Time::UtcNow());
    return static_cast<int32_t>(left.count());
}

// Dereferences both members, so callers must have ruled out null first. A missing vault or
// activity record counts as not owned.
bool InducementPurchaseChecker::IsOwned() const
{
    if (const auto& vault = _userData->VaultData(); vault && vault->HasVault(_tableGoods->id))
        return true;
    const auto& activity = _userData->ActivityInfo();
    return activity && std::any_of(activity->shop_purchases2.begin(), activity->shop_purchases2.end(),
                                   [this](const auto& purchase) { return purchase.data_id == _tableGoods->id; });
}

bool InducementPurchaseChecker::IsFirstPopupViewAble() const
{
    if (GameDefine::Instance().ServerSetting.disable_iap || !_userData || !_tableGoods)
        return false;
    // Holds however long ago the offer opened: the same goods get no second first opening while
    // their id is stored.
    if (SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0) == _tableGoods->id)
        return false;
    if (IsOwned())
        return false;
    const auto opened = OpenedAt();
    if (!opened)
        return true;
    return engine::Time::UtcNow() - *opened >= ReopenWindow;
}

bool InducementPurchaseChecker::IsAfterPopupViewAble() const
{
    if (!_userData || !_tableGoods)
        return false;
    if (SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0) != _tableGoods->id)
        return false;
    if (IsOwned())
        return false;
    // Read last, so an unreadable time is logged only when every other condition holds.
    const auto opened = OpenedAt();
    return opened && engine::Time::UtcNow() - *opened < ReopenWindow;
}

void InducementPurchaseChecker::ShowFirstPopup()
{
    if (!IsFirstPopupViewAble())
        return;
    // Both settings are written before the popup opens, so whatever handles its messages already
    // finds this offer stored.
    SaveManager::SetInt(SaveManager::Key::Inducement_ID, _tableGoods->id);
    SaveManager::SetString(SaveManager::Key::Inducement_Time,
                           TimeText(engine::Time::UtcNow(), engine::Time::LocalOffset()));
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
    // The popup gets a shared copy because this checker may be a temporary that is gone once the
    // call returns.
    auto self = std::make_shared<InducementPurchaseChecker>(*this);
    MessageManager::SendMessageImmediate(
        MessageID::Call_UI_MessageAfterPush,
        engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_FirstPurchase,
                                                           engine::Payload(std::move(self)))));
}
