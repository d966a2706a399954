#pragma once
// The list of the skin popup "UISkin_Popup".

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/UIListHorizontal.h"

class Table_Character;
class Table_Character_skin;

/// The heroine's default look first, then each of her skin rows in table order, named by the
/// row's id (the id the worn skin, the owned list and the pictures use).
class UICharacterInfo_SkinList : public UIListHorizontal
{
public:
    /// One entry of the popup.
    struct SkinData
    {
        int32_t ValkyrieID = 0;
        std::shared_ptr<const Table_Character> CurrentValkyrieTable;
        int32_t ValkyrieSkinNum = 0;
        bool IsHas = false;
    };

    /// The layout of the entries, set by the template.
    float SlotStart_X = 0.0f;
    float SlotStart_Y = 0.0f;
    float SlotSpace_X = 0.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The entries of heroine `valkyrieID` among `rows`, given the owned skin ids.
    static std::vector<std::shared_ptr<SkinData>>
    Entries(int32_t valkyrieID, const std::vector<std::shared_ptr<const Table_Character_skin>>& rows,
            const std::vector<int32_t>& owned);

protected:
    void AddMessageListener() override;

private:
    void Build();

    int32_t _valkyrieDataID = 0;
    std::vector<std::shared_ptr<const Table_Character_skin>> _skinDataInfo;
};
