#pragma once
// The enhancement popup's enhance button, rate and gold displays, its exit, slot and cancel
// buttons, its explanation line, and the equipment tab's button that opens the popup, the
// tab's piece name and its button row.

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

/// Follows the popup's automatic mode: sets `flag` on Event_CharacterInfo_Equipment_OnAutoModeEnhance,
/// clears it on Event_CharacterInfo_Equipment_OffAutoModeEnhance; false for any other message.
bool FollowAutoMode(MessageID msgID, bool& flag);

/// A control of the enhancement popup that is locked from the moment an attempt leaves until
/// its result has been shown; in a repeat run it stays locked until the run ends.
class EnhancePopupControl : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    /// An attempt left (Event_EnhanceDirection_Begin).
    virtual void OnBusy() { SetButtonEnable(false); }
    /// The attempt's result was shown outside a repeat run, or the run ended.
    virtual void OnIdle() { SetButtonEnable(true); }

    bool _autoMode = false;
};

/// Closes the enhancement popup.
class UICharacterInfo_Equipment_Button_Exit : public EnhancePopupControl
{
protected:
    void OnClickImpl() override;
};

/// Shows the heroine's other piece, the next one.
class UICharacterInfo_Equipment_Button_Next : public EnhancePopupControl
{
protected:
    void OnClickImpl() override;
};

/// Shows the heroine's other piece, the previous one.
class UICharacterInfo_Equipment_Button_Previous : public EnhancePopupControl
{
protected:
    void OnClickImpl() override;
};

/// Drops the chosen materials. Its `Window` shows only after a material was picked from
/// outside the popup (Event_CharacterInfo_Equipment_SelectedEnhanceItem); a new piece, a new
/// heroine, a cancel or a request hides it again.
class UICharacterInfo_Equipment_Button_EnhanceCancel : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// The popup's explanation line: how to raise the rate, or that an attempt is under way.
class UICharacterInfo_Equipment_NoticeText : public UIBase
{
public:
    engine::Ref<engine::ui::Text> NoticeText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(const char* key);

    bool _autoMode = false;
};

/// On the equipment tab: selects the heroine's first piece whenever a heroine arrives, and
/// shows the selected piece's own name, without its enchantments.
class UICharacterInfo_Equipment_first : public UIBase
{
public:
    engine::Ref<engine::ui::Text> EquipmentName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Equipment> _equipment;
};

/// On the equipment tab: the row holding the enhance and the enchant buttons. It keeps the
/// player model; the buttons keep the look the template gives them.
class UICharacterInfo_Equipment_BaseButtonInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> EnhanceButton;
    engine::Ref<engine::GameObject> EnchantButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Data_User>& UserData() const { return _userData; }

protected:
    void AddMessageListener() override;
};
