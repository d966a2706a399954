#include "devtools/UIDevSubButton.h"

#include "devtools/UIDevPage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_UserEmergency.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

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
