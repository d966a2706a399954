/*
 * Draws one sub-selection entry from its payload and reports a click back to the owning page.
 * UpdateInfo and OnClickImpl both read the same Info from _data, so a slot without one keeps its
 * last look and ignores clicks.
 */
#include "devtools/UIDevSubButton.h"

#include "devtools/UIDevPage.h"

#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"

using dev_page::DrawLabel;

namespace
{

using Info = UIDevSubButton::Info;

} // namespace

// ---- UIDevSubButton ----

void UIDevSubButton::UpdateInfo()
{
    const auto info = _data.As<Info>();
    if (!info)
        return;
    if (Name)
        Name->SetText(info->Name);
    if (ButtonImage)
        ButtonImage->SetSprite(info->Selected ? EnableIamge : DisableIamge);
    if (info->DevPage)
        DrawLabel(Name.Get(), *info->DevPage, info->Selected);
}

void UIDevSubButton::OnClickImpl()
{
    if (const auto info = _data.As<Info>(); info && info->DevPage)
        info->DevPage->OnClickSubTap(info->ID);
}
