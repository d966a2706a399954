#pragma once
// The sign-in popup of the title, "Popup_Sing_In".

/// The popup's name; the popup itself is its buttons.
struct UISingIn
{
    static constexpr const char* PopupName = "Popup_Sing_In";
};
