#pragma once
// The first-purchase offer: whether its popup may open after a victory or again from the lobby.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Payload.h"

class Data_User;
class Table_Shop;

/// A plain object made for each check; it keeps nothing but the two per-user settings
/// `Inducement_ID` (the goods of the offer last opened) and `Inducement_Time` (the moment it
/// opened). An opened offer may be reopened for 4 hours, unless it was bought or lies in the
/// vault. The moment is stored as an ISO 8601 date-time with the device's offset
/// ("2026-06-01T12:00:00+09:00"), and time passed is measured between instants, so that neither
/// a change of locale nor of daylight-saving time moves the end of the offer.
class InducementPurchaseChecker : public engine::PayloadObject
{
public:
    /// How long an opened offer can be reopened.
    static constexpr int32_t ReopenHours = 4;

    /// The offer tied to the stage, for the victory screen: the goods of the first
    /// `Table_First_purchase` row of the stage (none when the stage has no offer).
    InducementPurchaseChecker(int32_t stageID, std::shared_ptr<Data_User> userData);
    /// The offer of the `Table_Shop` row `shopID` (none when the row is absent).
    InducementPurchaseChecker(std::shared_ptr<Data_User> userData, int32_t shopID);

    const std::shared_ptr<const Table_Shop>& TableGoods() const { return _tableGoods; }

    /// Whether the offer may open for the first time after a victory: real-money purchases are
    /// on, it was not the offer last opened, it was neither bought nor is held, and no other
    /// offer opened less than 4 hours ago.
    bool IsFirstPopupViewAble() const;
    /// Whether the offer last opened may open again: it is these goods, the player neither
    /// holds them in the vault nor bought them, and it opened less than 4 hours ago.
    bool IsAfterPopupViewAble() const;
    /// Stores the goods and the moment and opens the popup, when allowed.
    void ShowFirstPopup();
    /// Reopens the popup when allowed; stores nothing.
    void ShowAfterPopup();
    /// Forgets the offer last opened.
    static void InitSaveData();

    /// The moment the offer last opened; none when nothing is stored or the text cannot be
    /// read (then with one error line: it counts as no offer).
    static std::optional<std::chrono::system_clock::time_point> OpenedAt();
    /// The whole seconds left until the reopening window of the offer last opened ends (may be
    /// negative); 0 without a readable moment.
    static int32_t LeftSeconds();
    /// The stored form of a moment, with the device's current offset.
    static std::string TimeText(std::chrono::system_clock::time_point utc, std::chrono::seconds offset);
    /// Reads the stored form back as an instant; none when it is not one.
    static std::optional<std::chrono::system_clock::time_point> ParseTime(std::string_view text);

private:
    bool IsOwned() const;
    void OpenPopup();

    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<const Table_Shop> _tableGoods;
};
