/*
 * Fills the error dialog and binds both buttons to OnClickYes, so a click on either gives the
 * callback (true, 0).
 */
#include "ui/PopupDialog_Error.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void PopupDialog_Error::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(OKButton, &PopupDialogBase::OnClickYes);
    BindClick(CloseButton, &PopupDialogBase::OnClickYes);
}

void PopupDialog_Error::Show(const std::string& title, const std::string& text, const std::string& errorCode,
                             const std::string& yesText, PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    SetLabel(Title, title);
    SetLabel(Text, text);
    SetLabel(ErrorCode, errorCode);
    // Without a title the whole title window goes, not just its text.
    SetShown(TitleWindow, !title.empty());
    if (CloseButton)
        CloseButton->GameObject().SetActive(true);
    // An empty `yesText` falls back to the text of ui_ok.
    SetLabel(OkText, TextOr(yesText, String_OK));
    PopupDialogBase::Show();
}
