#pragma once
// The account level-up popup.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

/// Shows the account's new level from the player model; its close button pops the popup,
/// whose closing the window stack announces (Event_UI_Hidden with the popup's name), which
/// is what the victory screen waits for.
class UIAccountLevelUp : public UIBase
{
public:
    static constexpr const char* PopupName = "UIAccountLevelUp";

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Button> CloseButton;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnClickClose();

protected:
    void AwakeImpl() override;

private:
    void Display();
};

/// Registers "UI/UIAccountLevelUp" (part of RegisterMissionTemplates).
void RegisterAccountLevelUpTemplate();
