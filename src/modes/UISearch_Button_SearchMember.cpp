/*
 * Fills and empties one party slot. Take stores the heroine's shared Info, draws her and announces
 * the enrolment; Drop undoes this and also tells the party component how much power has left. Both
 * keep the Info's flag and the slot's own `_state` in step, and both send that same `_state`
 * object as the message payload.
 */
#include "modes/UISearch_Button_SearchMember.h"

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
#include "modes/UISearch_Portrait_ListItem.h"
#include "modes/UISearch_SearchMember.h"

using namespace search_ui;
using Info = UISearch_Portrait_ListItem::Info;
using MemberState = UISearch_Button_SearchMember::MemberState;

void UISearch_Button_SearchMember::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_Search_Unselect);
}

// The tutorial's unselect call reaches every listening slot, and only the one holding the heroine
// with Index 1 reacts.
void UISearch_Button_SearchMember::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_Search_Unselect && _info && _info->Index == 1)
        Drop();
}

void UISearch_Button_SearchMember::ShowFaces()
{
    search_ui::Show(EnrolledSlot, _info != nullptr);
    search_ui::Show(EmptySlot, _info == nullptr);
}

// Also returns false for a null Info or one without ValkyrieData, and changes nothing in those
// cases.
bool UISearch_Button_SearchMember::Take(const std::shared_ptr<Info>& info)
{
    if (_info || !info || !info->ValkyrieData)
        return false;
    _info = info;
    _info->Enrolled = true;
    _state->Index = info->Index;
    _state->Enrolled = true;
    const Data_Character_Valkyrie& v = *info->ValkyrieData;
    SetText(Name, v.Name());
    SetText(Level, GameUtil::ToLevelText(v.Level));
    ShowFaces();
    if (auto* sd = UICharacter.Get())
    {
        sd->SetSDCharacter(Index, v.SDResourceName().value_or(""), v.SDSubResourceName1().value_or(""),
                           v.SDSubResourceName2().value_or(""), v.Skin);
        sd->SetAnimation("Idle", true);
    }
    SendMessage(MessageID::Response_Search_Enrollment, _state);
    return true;
}

void UISearch_Button_SearchMember::Drop()
{
    if (!_info)
        return;
    // Moved to a local first, so the slot already reads as empty when the message and OnDropped go
    // out, while her power can still be read. `_state->Index` is left as it was, which tells
    // receivers who was released.
    const auto info = std::move(_info);
    _info.reset();
    info->Enrolled = false;
    _state->Enrolled = false;
    SendMessage(MessageID::Response_Search_Enrollment, _state);
    if (MemberGroup)
        if (auto* party = MemberGroup->GetComponent<UISearch_SearchMember>())
            party->OnDropped(info->ValkyrieData ? info->ValkyrieData->Power : 0);
    ShowFaces();
}

void UISearch_Button_SearchMember::OnClickImpl()
{
    Drop();
}
