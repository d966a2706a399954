#pragma once
// The shortcut buttons of the enhancement popup's cap panels: they close the popup and lead
// to where the piece can grow further (a tab of the info window, the world map or the
// enchantment popup).

#include <memory>

#include "core/EnumName.h"
#include "ui/UIButtonBase.h"

class Data_Equipment;

// clang-format off
#define GC_LIST_UICharacterInfo_Equipment_Button_TapMove_ShortMove(X) \
    X(Stage, 0) X(Stat, 1) X(Level, 2) X(Skill, 3) X(Equipment, 4) X(Awaken, 5) X(Rebirth, 6)
// clang-format on

/// Closes the enhancement popup and moves on: `Stage` to the world map, `Equipment` to the
/// enchantment popup with the piece that reached its final cap (the last
/// Event_CharacterInfo_Equipment_SelectedEnchantItem), any other value to the info window's
/// tab of the same number.
class UICharacterInfo_Equipment_Button_TapMove : public UIButtonBase
{
public:
    GC_NESTED_ENUM(ShortMove, GC_LIST_UICharacterInfo_Equipment_Button_TapMove_ShortMove);

    static constexpr const char* EnchantPopupName = "UICharacterInfo_Equipment_Enchant";

    ShortMove MovingArea = ShortMove::Stage;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Data_Equipment>& Equipment() const { return _equipment; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Equipment> _equipment;
};
