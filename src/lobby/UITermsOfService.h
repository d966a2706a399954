#pragma once
// The terms popup of the title, "Popup_Terms_of_Service", and its buttons.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

/// The popup's root. Its two toggles are shown for the player; agreeing does not depend on them.
class UITermsOfService : public UIBase
{
public:
    static constexpr const char* PopupName = "Popup_Terms_of_Service";

    engine::Ref<engine::GameObject> TermsToggle;
    engine::Ref<engine::GameObject> ServiceToggle;

    /// The two pages the popup opens in the browser (the settings file's terms_url and
    /// privacy_url); only https addresses are kept, anything else opens nothing.
    static void SetPageUrls(std::string termsUrl, std::string privacyUrl);
    static const std::string& TermsUrl();
    static const std::string& PrivacyUrl();
};

/// Records the agreement before the popup closes, so a player who quits afterwards is not
/// asked again; then the touch prompt when an account kind is stored, else the sign-in popup.
class UITermsOfService_Button_Agree : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The exit question.
class UITermsOfService_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The terms of use page.
class UITermsOfService_Button_Terms1 : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The page of the terms for the collection of personal information.
class UITermsOfService_Button_Terms2 : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
