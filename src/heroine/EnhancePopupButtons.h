#pragma once
// The enhancement popup's enhance button, rate and gold displays, and the equipment tab's
// button that opens the popup.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_Equipment;
class UIMaterialImage;
class UIMaterialString;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The gold cost against the gold held, and the enhance request; with no material chosen
/// its `Disable` marker shows and a click only explains why.
class UICharacterInfo_Equipment_Button_Enhance : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldButtonImage;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    bool _effect = false;
    bool _autoMode = false;
};

/// "base(+bonus)%" of every calculation.
class UICharacterInfo_Equipment_PercentInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> TotalRate;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The gold cost of every calculation against the gold held.
class UICharacterInfo_Equipment_GoldInfo : public UIBase
{
public:
    engine::Ref<UIMaterialString> GoldValueText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// On the equipment tab: opens the enhancement popup on the heroine and the selected piece
/// (slot 0 until a piece is selected).
class UICharacterInfo_Equipment_Button_Enhance1 : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UICharacterInfo_MainEquipment";

    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Equipment> _equipment;
};
