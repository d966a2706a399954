#include "missions/UIAccountLevelUp.h"

#include <string>

#include "core/game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "ui/PopupTemplateParts.h"

void UIAccountLevelUp::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIAccountLevelUp> self = this;
    if (CloseButton)
        CloseButton->OnClick().AddListener([self] {
            if (self)
                self->OnClickClose();
        });
}

void UIAccountLevelUp::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Display();
}

void UIAccountLevelUp::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Display();
}

void UIAccountLevelUp::Display()
{
    if (Level && _userData)
        Level->SetText(std::to_string(_userData->Level()));
}

void UIAccountLevelUp::OnClickClose()
{
    SendMessage(MessageID::Call_UI_Pop);
}

namespace
{

void BuildAccountLevelUp(engine::GameObject& root)
{
    engine::GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    engine::GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {520, 320});
    title->SetText(TextManager::Instance().GetText("ui_account_level_up"));
    auto* popup = root.AddComponent<UIAccountLevelUp>();
    text->SetFontSize(64);
    popup->Level = text;
    popup->CloseButton = ui_template::CloseButton(frame);
}

} // namespace

void RegisterAccountLevelUpTemplate()
{
    engine::Templates::Register("UI/" + std::string(UIAccountLevelUp::PopupName), BuildAccountLevelUp);
}
