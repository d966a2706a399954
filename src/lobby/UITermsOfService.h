#pragma once
// The terms popup of the title, "Popup_Terms_of_Service", and its buttons.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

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
