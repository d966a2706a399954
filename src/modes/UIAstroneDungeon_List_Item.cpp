#include "modes/UIAstroneDungeon_List_Item.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "tables/Table_Stage.h"

void UIAstroneDungeon_List_Item::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_AstroneDungeon_SelectStage);
}

void UIAstroneDungeon_List_Item::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_AstroneDungeon_SelectStage)
        return;
    const auto row = data.As<Table_Stage>();
    _curID = row ? row->id : 0;
    ShowSelected();
}

void UIAstroneDungeon_List_Item::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info || !_info->TableStage || !_info->DataUser)
        return;
    const Table_Stage& stage = *_info->TableStage;
    if (TMP_StageName)
        TMP_StageName->SetText(TextManager::Instance().GetText(stage.stage_name));
    if (TMP_Difficulty)
    {
        const auto colour = static_cast<size_t>(stage.stage_degree - 1);
        if (stage.stage_degree >= 1 && colour < Colors_Difficulty.size())
            TMP_Difficulty->SetColor(Colors_Difficulty[colour]);
        // The difficulty's own name ("ui_stage_difficulty0" Beginner …), as the stage
        // window shows it, rather than the bare word with a number after it.
        TMP_Difficulty->SetText(
            TextManager::Instance().GetText("ui_stage_difficulty" + std::to_string(stage.stage_degree - 1)));
    }
    _locked = astrone_dungeon::IsLocked(stage, *_info->DataUser);
    // The icon goes by the dungeon listing the stage: its id's ten-thousands name the next
    // dungeon for each dungeon's last stage (30000, 40000) and no dungeon at all for 50000.
    if (Image_Icon)
        Image_Icon->SetSprite(Sprites_Icon[static_cast<size_t>(astrone_dungeon::IconIndex(_info->Tab, _locked))]);
    if (TMP_Difficulty)
        TMP_Difficulty->SetEnabled(!_locked);
    if (Button)
        Button->SetInteractable(!_locked);
    ShowSelected();
}

void UIAstroneDungeon_List_Item::ShowSelected()
{
    if (auto* selected = Selected.Get())
        selected->SetActive(_info && _info->TableStage && _curID == _info->TableStage->id);
}

void UIAstroneDungeon_List_Item::OnClickImpl()
{
    if (_info && _info->TableStage && !_locked)
        SendMessage(MessageID::Event_AstroneDungeon_SelectStage, engine::Payload(_info->TableStage));
}
