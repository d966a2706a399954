#include "lobby/UITermsOfService.h"

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "engine/Application.h"
#include "lobby/UISingIn.h"

namespace
{
struct Pages
{
    std::string terms;
    std::string privacy;
};

Pages& PageUrls()
{
    static Pages pages;
    return pages;
}

std::string HttpsOnly(std::string url, const char* setting)
{
    if (!url.empty() && !url.starts_with("https://"))
    {
        LogManager::LogError(std::string(setting) + " is not an https address; the terms popup opens no page for it");
        url.clear();
    }
    return url;
}

void OpenPage(const std::string& url)
{
    if (!url.empty())
        engine::Application::OpenURL(url);
}
} // namespace

void UITermsOfService::SetPageUrls(std::string termsUrl, std::string privacyUrl)
{
    PageUrls().terms = HttpsOnly(std::move(termsUrl), "terms_url");
    PageUrls().privacy = HttpsOnly(std::move(privacyUrl), "privacy_url");
}

const std::string& UITermsOfService::TermsUrl()
{
    return PageUrls().terms;
}

const std::string& UITermsOfService::PrivacyUrl()
{
    return PageUrls().privacy;
}

void UITermsOfService_Button_Agree::OnClickImpl()
{
    SaveManager::SetInt(SaveManager::Key::ZRAgree, 1);
    LogManager::Log("UITermsOfService: terms agreed");
    SendMessage(MessageID::Call_UI_Pop);
    if (SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0) != 0)
        SendMessage(MessageID::Call_Intro_ShowTouchToStart);
    else
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(UISingIn::PopupName));
}

void UITermsOfService_Button_Close::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_PopupDialog_Exit);
}

void UITermsOfService_Button_Terms1::OnClickImpl()
{
    OpenPage(UITermsOfService::TermsUrl());
}

void UITermsOfService_Button_Terms2::OnClickImpl()
{
    OpenPage(UITermsOfService::PrivacyUrl());
}
