#pragma once
// The templates of the start-up notice popups.

/// Registers the window "UI/UINotice_Popup", one popup "UI/CommonUI/UINoticeCheckPopup"
/// (page, "do not show again today" and close), the page "UI/CommonUI/UINotice_UniWeb", and
/// the board "UI/UINotice" with its entries "UI/CommonUI/UINotice_List_ItemEvent" and
/// "UI/CommonUI/UINotice_List_ItemNormal".
void RegisterNoticeTemplates();
