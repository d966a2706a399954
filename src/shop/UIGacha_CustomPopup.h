#pragma once
// The custom group picker "UIGacha_Custom_Popup".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "shop/UIGacha_CustomPopup_Button_Slot.h"

namespace engine
{
class GameObject;
}
class Data_Character_Valkyrie;
class Table_Character;
class Table_Gacha_custom_group;

/// Shows one button per group of a custom banner (as many as it has buttons); a tap opens the
/// heroine detail in its pick mode, which steps through the groups and picks the shown one.
/// Once the server confirms the pick, the detail closes, then the picker.
class UIGacha_CustomPopup : public UIBase
{
public:
    static constexpr const char* DetailWindow = "UICollection_CharacterInfo";

    std::vector<engine::Ref<UIGacha_CustomPopup_Button_Slot>> Characters;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<std::shared_ptr<const Table_Gacha_custom_group>>& Groups() const
    {
        return _checkGroups;
    }
    int32_t CurrentGroup() const { return _currentGroupID; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Fill(int32_t bannerID);
    void OpenDetail(int32_t group);
    void StepGroup(int delta);
    std::shared_ptr<Data_Character_Valkyrie> HeroineOf(const Table_Gacha_custom_group& group) const;

    int32_t _customGachaID = 0;
    std::vector<std::shared_ptr<const Table_Gacha_custom_group>> _checkGroups;
    int32_t _currentGroupID = 0;
    std::shared_ptr<const Table_Gacha_custom_group> _selectionGroupTable;
    bool _selectionCharacter = false;
};
