/*
 * Keeps one social page address for all buttons of this type and opens it on a click if it passes
 * the web view's address check. Until SetSocialUrl is called, a click only logs the error.
 */
#include "lobby/UINotice_Button_Facebook.h"

#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/WebView.h"

namespace
{

std::string& SocialUrlSetting()
{
    static std::string url;
    return url;
}

} // namespace

void UINotice_Button_Facebook::SetSocialUrl(std::string url)
{
    SocialUrlSetting() = std::move(url);
}

const std::string& UINotice_Button_Facebook::SocialUrl()
{
    return SocialUrlSetting();
}

void UINotice_Button_Facebook::OnClickImpl()
{
    if (!platform::WebView::IsAllowedUrl(SocialUrl()))
    {
        engine::Log::Error("UINotice: the social page is not an https address; nothing opens");
        return;
    }
    engine::Application::OpenURL(SocialUrl());
}
