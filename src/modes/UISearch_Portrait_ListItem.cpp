/*
 * Draws one heroine's portrait and turns a tap into an enrolment request. The request carries the
 * shared Info itself, so whoever receives it works on the same object as the list. The item
 * doesn't set the enrolment flag; it only reads it when it is updated.
 */
#include "modes/UISearch_Portrait_ListItem.h"

#include <algorithm>
#include <cmath>

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/TutorialDataManager.h"
#include "ui/kit/Helpers.h"
#include "modes/SearchUi.h"
#include "net/Packet_WorldSearchStart.h"
#include "resources/ResourceLoad.h"
#include "stage/UIBattleStistics.h"
#include "tables/Table_World.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "modes/UISearch.h"
#include "modes/UISearch_Button_SearchMember.h"

using namespace search_ui;
using Info = UISearch_Portrait_ListItem::Info;
using MemberState = UISearch_Button_SearchMember::MemberState;

void UISearch_Portrait_ListItem::UpdateInfo()
{
    const auto info = _data.As<Info>();
    if (!info || !info->ValkyrieData)
    {
        GameObject().SetActive(false);
        return;
    }
    const Data_Character_Valkyrie& v = *info->ValkyrieData;
    if (auto* slot = CharacterSlot.Get())
        slot->Set(v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""),
                  v.Skin, false, 0);
    // Mark and button follow the same flag, so an enrolled heroine is marked and can't be tapped,
    // and a released one becomes available again at the next update.
    search_ui::Show(EnrolledMark, info->Enrolled);
    SetButtonEnable(!info->Enrolled);
}

void UISearch_Portrait_ListItem::OnClickImpl()
{
    const auto info = _data.As<Info>();
    if (!info || info->Enrolled)
        return;
    // Disabled before sending, so a second tap can't repeat the request. The next UpdateInfo sets
    // the button again from the flag.
    SetButtonEnable(false);
    SendMessage(MessageID::Request_Search_Enrollment, info);
}
