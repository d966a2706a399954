#pragma once
// The transcendence confirmation "Popup_Notice_Transcendence" and the grade change popups
// "UI_Transcendence_R" and "UI_Transcendence_SR".

#include <cstdint>
#include <memory>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class UICommonCharacterSlot;

namespace engine::ui
{
class Button;
class Text;
}

/// The heroine before and after (level 1, one grade more) with the cost of her step; the
/// start button sends the transcendence and closes the popup.
class UIWorkshop_Trans_Popup : public UIBase
{
public:
    static constexpr int32_t MinLevel = 1;

    engine::Ref<UICommonCharacterSlot> BeforeCharacter;
    engine::Ref<UICommonCharacterSlot> AfterCharacter;
    engine::Ref<engine::ui::Text> ItemCount;
    engine::Ref<engine::ui::Text> TokenCount;
    engine::Ref<engine::ui::Text> Gold;
    engine::Ref<engine::ui::Button> CancelButton;
    engine::Ref<engine::ui::Button> StartButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t SelectedID() const { return _selectedID; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(int32_t heroID);
    void Cancel();
    void StartTranscendence();

    int32_t _selectedID = 0;
};
