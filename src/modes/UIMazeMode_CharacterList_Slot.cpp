/*
 * Draws one heroine, or an empty numbered place, into a reusable slot and reports taps on it. List
 * data comes in through UpdateInfo and a team member through ShowTeamSlot; both meet in
 * SetItemInfo, which stores the shared row that the click handler reads. A tap on a dead heroine
 * goes to the parent list's revival flow, while a living one is announced by message with a
 * reference to this slot.
 */
#include "modes/UIMazeMode_CharacterList_Slot.h"

#include <algorithm>

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterManagement_List.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "modes/MazeRevival.h"
#include "modes/UIMazeMode_PlacementList.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "modes/UIMazeMode_CharacterList.h"

using ID = MessageID;
using kit::SetText;

void UIMazeMode_CharacterList_Slot::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    kit::Show(Dim, false);
}

void UIMazeMode_CharacterList_Slot::UpdateInfo()
{
    if (const auto info = _data.As<SlotInfo>())
        SetItemInfo(*info);
}

void UIMazeMode_CharacterList_Slot::ResetImpl() { _info.reset(); }

void UIMazeMode_CharacterList_Slot::SetItemInfo(const SlotInfo& info)
{
    _info = info.valkyrie;
    // The slot may have shown an empty place or another heroine before, so the panel comes back
    // and the optional parts are hidden until the new row asks for them.
    kit::Show(Panel, true);
    kit::Show(Awaken, false);
    kit::Show(TeamNumber, false);
    kit::Show(DetailButton, false);
    kit::Show(SlotNumber, false);
    if (!_info || !_info->Valkrire)
        return;
    const Data_Character_Valkyrie& v = *_info->Valkrire;
    const std::string& owner = GameObject().Name();
    SetText(Level, std::to_string(v.Level));
    SetText(Power, GameUtil::ToPowerText(v.Power));
    SetText(Name, v.Name());
    const int grade = static_cast<int>(v.Grade());
    // Grades count from 1 and the sprite lists from 0, so grade 3 takes entry 2.
    kit::SetSpriteEntry(GradeMark, GradeMarks, grade - 1, "grade mark", owner);
    kit::SetSpriteEntry(GradeFrame, GradeFrames, grade - 1, "grade frame", owner);
    if (auto* portrait = Portrait.Get())
        ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(v.ResourceKey().value_or(""), v.Skin));
    if (auto* faction = Affiliation.Get())
        ui_sprite::Apply(*faction, ResourceLoad::GetIcon(v.Icon_Faction().value_or("")));
    kit::Show(Dim, _info->Dead);
    heroine_view::SetRebirthAndAwaken(Rebirth, Awaken, AwakenMarks, v, owner);
    // The index is shown counting from 1, so Index 2 reads "3".
    if (_info->Index >= 0 && !_info->Dead)
    {
        kit::Show(TeamNumber, true);
        SetText(TeamNumberText, std::to_string(_info->Index + 1));
    }
    kit::Show(Selected, _info->ListSelected);
}

void UIMazeMode_CharacterList_Slot::ShowTeamSlot(int32_t index, bool dead,
                                                 std::shared_ptr<Data_Character_Valkyrie> valkyrie)
{
    // Wraps the team member in a temporary row so that both uses share one drawing path.
    // ListSelected keeps its default, which leaves the selection mark hidden.
    SlotInfo info;
    info.valkyrie = std::make_shared<UIMazeMode::MazeValkyrieInfo>();
    info.valkyrie->Index = index;
    info.valkyrie->Dead = dead;
    info.valkyrie->Valkrire = std::move(valkyrie);
    SetItemInfo(info);
}

void UIMazeMode_CharacterList_Slot::SetEmpty(int32_t index)
{
    // Dropping the row also makes taps on the empty place do nothing.
    _info.reset();
    kit::Show(Panel, false);
    kit::Show(Dim, false);
    kit::Show(DetailButton, false);
    kit::Show(SlotNumber, true);
    SetText(SlotNumber, GameUtil::NumberToText(index + 1));
}

void UIMazeMode_CharacterList_Slot::ShowDetailButton(bool show) { kit::Show(DetailButton, show); }

void UIMazeMode_CharacterList_Slot::OnClickImpl()
{
    if (!_info || !_info->Valkrire)
        return;
    // Death is checked before selection, so a dead heroine never becomes the selected slot. Where
    // no list is among the parents, the tap has no effect.
    if (_info->Dead)
    {
        if (auto* list = GameObject().GetComponentInParent<UIMazeMode_CharacterList>())
            list->OfferRevival();
        return;
    }
    ShowDetailButton(true);
    SendMessage(ID::Event_Maze_SelectCharacter, std::make_shared<engine::Ref<UIMazeMode_CharacterList_Slot>>(this));
}
