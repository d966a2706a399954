#pragma once
// The templates of the start-up notice popups.

/// Registers the window "UI/SubUI/UINotice_Popup", one popup "UI/CommonUI/UINoticeCheckPopup"
/// (page, "do not show again today" and close) and the page "UI/CommonUI/UINotice_UniWeb".
void RegisterNoticeTemplates();
