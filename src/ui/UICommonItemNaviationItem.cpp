/*
 * Turns the Info carried by a list entry into an icon and a place name, and keeps it in _info so
 * that a later tap knows where to go.
 */
#include "ui/UICommonItemNaviationItem.h"

#include <memory>
#include <string>

#include "resources/ResourceLoad.h"
#include "core/Msg_Navigation.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UISprite.h"

void UICommonItemNaviationItem::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info)
        return;
    const auto key = static_cast<int32_t>(_info->Navigation);
    if (Image_Mark)
    {
        const auto icon = GameUtil::GetContentIconName(Type_ContentResources::Navigation, key);
        // The mark is shown only if the target has an icon name and its sprite could be applied;
        // otherwise it is hidden.
        Image_Mark->GameObject().SetActive(icon && ui_sprite::Apply(*Image_Mark, ResourceLoad::GetIcon(*icon)));
    }
    if (TMP_NaviSite)
        TMP_NaviSite->SetText(GameUtil::GetContentName(Type_ContentResources::Navigation, key).value_or(std::string()));
}

void UICommonItemNaviationItem::OnClickImpl()
{
    if (!_info)
        return;
    // These two targets also need the item, so they travel in a Msg_Navigation. Listeners of
    // Call_Navigation_Goto get either that or the bare target.
    if (_info->Navigation == Type_Navigation::TavrinManagement_TargetInfo_Awake ||
        _info->Navigation == Type_Navigation::TavrinManagement_TargetInfo_Rebirth)
        SendMessage(MessageID::Call_Navigation_Goto, std::make_shared<Msg_Navigation>(_info->Navigation, _info->ItemID));
    else
        SendMessage(MessageID::Call_Navigation_Goto, _info->Navigation);
}
