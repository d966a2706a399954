#pragma once
// The daily dungeon's key popup "UIAstrone_Dungeon_PopUp".

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

/// Offers to spend one key (item 2000) for entries: OK uses it and stays disabled until the
/// popup closes on the reply.
class UIAstroneDungeon_Popup : public UIBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Amount;
    engine::Ref<engine::ui::Button> ButtonCancle, ButtonOK;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    void OnClickOK();
    void OnClickCancel();

protected:
    void AddMessageListener() override;

private:
    bool _requested = false;
};
