#include "lobby/UIIntro_SignIn_AccountLink.h"

#include <string>

#include "core/SaveManager.h"
#include "engine/ui/Button.h"

void UIIntro_SignIn_AccountLink::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
}

// The template calls it once it has set the images, so that the title's first frame shows the
// button as it stays; a button built otherwise reads the kind on its first frame.
void UIIntro_SignIn_AccountLink::Start()
{
    ShowSignInKind();
}

void UIIntro_SignIn_AccountLink::ShowSignInKind()
{
    const int32_t loginType = SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0);
    engine::GameObject* buttonObject = Button ? &Button->GameObject() : &GameObject();
    switch (loginType)
    {
    case 0:
        buttonObject->SetActive(false);
        break;
    case 1:
        GameObject().SetActive(true);
        if (!AccountImage.empty() && AccountImage.front())
            AccountImage.front()->SetActive(true);
        break;
    case 2:
    case 3:
        GameObject().SetActive(false);
        break;
    default:
        break; // as the template has it
    }
}

void UIIntro_SignIn_AccountLink::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(PopupName));
}
