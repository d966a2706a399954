#include "stage/UIStageOpen.h"

#include <string>

#include "resources/ResourceLoad.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "stage/UIStage_Background.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UISprite.h"

void UIStageOpen::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageOpen_Info);
}

void UIStageOpen::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_StageOpen_Info)
        return;
    const auto stage = data.As<Data_Stage>();
    if (!stage)
        return;
    if (Window)
        Window->SetActive(true);
    const auto world = Table_Manager::Instance().GetData<Table_World>(stage->WorldID);
    if (!world)
        return;
    if (Icon)
        ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(world->local_image));
    // The same picture as the stage screen's, whose names carry the world in two digits.
    if (Backgroud)
        ui_sprite::Apply(*Backgroud, ResourceLoad::GetUIResourceImage(UIStage_Background::BackgroundName(stage->WorldID)));
    const char* mode = stage->StageType == Type_Stage::Veteran  ? "unlock_string_mod_master"
                       : stage->StageType == Type_Stage::Expert ? "unlock_string_mod_expert"
                       : stage->StageType == Type_Stage::Beginner ? "unlock_string_mod_beginner"
                                                                  : nullptr;
    TextManager& texts = TextManager::Instance();
    if (Name)
        Name->SetText("[" + texts.GetText(world->local_name) + "] " + (mode ? texts.GetText(mode) : std::string()));
}
