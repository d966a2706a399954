#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "heroine/EnchantChoice.h"
#include "heroine/EnchantRules.h"
#include "heroine/EnhanceHold.h"
#include "ui/UIButtonBase.h"

class Table_Item;
class UIMaterialString;
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One enchant scroll: its icon, the count still held and its rate for the picked row;
/// pressing asks for one more scroll, and holding repeats it.
class UICharacterInfo_Equipment_Button_EnchantItem : public UIButtonBase
{
public:
    int32_t ItemID = 0;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Rate;
    engine::Ref<UIMaterialString> Count;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// Bound to the pointer-down and pointer-up events of the button.
    void OnPress();
    void OnRelease();

    int32_t Chosen() const { return _choice.CountOf(ItemID); }
    float ScrollRate() const { return _rate; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void ShowScroll();
    void RedrawDisable();
    void RedrawRate();
    void AddOne();
    int32_t Held() const;

    std::shared_ptr<const Table_Item> _row;
    EnchantChoice _choice;
    EnhanceHold _hold;
    float _rate = 0.0f;
    bool _maxRate = false;
};
