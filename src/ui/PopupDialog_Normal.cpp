/*
 * Fills one dialog in either of two layouts, with okMode choosing the button group, the labels and
 * the close button. Every button but No is bound to the yes handler, so closing a one-button
 * message answers the same as OK.
 */
#include "ui/PopupDialog_Normal.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void PopupDialog_Normal::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(OKButton, &PopupDialogBase::OnClickYes);
    BindClick(YesButton, &PopupDialogBase::OnClickYes);
    BindClick(CloseButton, &PopupDialogBase::OnClickYes);
    BindClick(NoButton, &PopupDialogBase::OnClickNo);
}

void PopupDialog_Normal::Show(const std::string& title, const std::string& text, const std::string& yesText,
                              const std::string& noText, bool okMode, PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    SetLabel(Title, title);
    SetLabel(Text, text);
    SetShown(TitleWindow, !title.empty());
    SetShown(OKMode, okMode);
    SetShown(YesNoMode, !okMode);
    const engine::Ref<engine::GameObject> close = CloseButton ? &CloseButton->GameObject() : nullptr;
    // Hidden first and shown again only in okMode, so nothing carries over from an earlier show.
    SetShown(close, false);
    if (okMode)
    {
        SetLabel(OkText, TextOr(yesText, String_OK));
        SetShown(close, true);
    }
    else
    {
        SetLabel(YesText, TextOr(yesText, String_OK));
        SetLabel(NoText, TextOr(noText, String_Cancel));
    }
    PopupDialogBase::Show();
}
