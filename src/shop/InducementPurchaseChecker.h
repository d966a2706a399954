#pragma once
// The first-purchase offer: whether its popup may open after a victory or again from the lobby.

#include <cstdint>
#include <memory>

#include "engine/Payload.h"

class Data_User;
class Table_Shop;

/// A plain object made for each check; it keeps nothing but the two per-user settings
/// `Inducement_ID` (the goods of the offer last opened) and `Inducement_Time` (the local time
/// it opened, as text). An opened offer may be reopened for 4 hours, unless it was bought or
/// lies in the vault.
class InducementPurchaseChecker : public engine::PayloadObject
{
public:
    /// How long an opened offer can be reopened.
    static constexpr int32_t ReopenHours = 4;

    /// The offer tied to the stage, for the victory screen. Which offer a stage carries is
    /// not known yet, so a stage's checker holds no goods and never opens.
    InducementPurchaseChecker(int32_t stageID, std::shared_ptr<Data_User> userData);
    /// The offer of the `Table_Shop` row `shopID` (none when the row is absent).
    InducementPurchaseChecker(std::shared_ptr<Data_User> userData, int32_t shopID);

    const std::shared_ptr<const Table_Shop>& TableGoods() const { return _tableGoods; }

    /// Whether the offer may open for the first time after a victory: false until the stage
    /// offers are known.
    bool IsFirstPopupViewAble() const;
    /// Whether the offer last opened may open again: it is these goods, the player neither
    /// holds them in the vault nor bought them, and it opened less than 4 hours ago.
    bool IsAfterPopupViewAble() const;
    /// Opens the popup for the first time when allowed (never, for now).
    void ShowFirstPopup();
    /// Reopens the popup when allowed; stores nothing.
    void ShowAfterPopup();
    /// Forgets the offer last opened.
    static void InitSaveData();

private:
    bool IsOwned() const;
    void OpenPopup();

    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<const Table_Shop> _tableGoods;
};
