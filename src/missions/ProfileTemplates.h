#pragma once
// The templates of the profile screens.

/// Registers the user info window "UI/UIUserInfo", the name change popup
/// "UI/UIUserInfo_ChangeNamePopUp" and the account link popup "UI/Popup_AccountLinkage".
void RegisterProfileTemplates();
