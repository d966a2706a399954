/*
 * Swaps the stage screen's picture when a world is entered or a tutorial stage is announced.
 * OnMessage takes the world number from either payload, and BackgroundName turns it into the
 * resource name to load.
 */
#include "stage/UIStage_Background.h"

#include <fmt/format.h>

#include "resources/ResourceLoad.h"
#include "engine/ui/Image.h"
#include "stage/UIStage_List.h"
#include "tables/Table_Stage.h"
#include "ui/UISprite.h"

std::string UIStage_Background::BackgroundName(int32_t worldID)
{
    if (worldID == UIStage_List::EventWorldID)
        return "stage_lobby_bg_world_09";
    // World 3 gives "stage_lobby_bg_world_03"; world 9 shares its picture with the event world.
    return fmt::format("stage_lobby_bg_world_{:02}", worldID);
}

void UIStage_Background::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageLobby_Enter);
    AddListener(MessageID::Event_Stage_Tutorial);
}

void UIStage_Background::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Stays -1 when the payload has another type, which leaves the current picture alone.
    int32_t world = -1;
    if (msgID == MessageID::Event_StageLobby_Enter)
    {
        if (auto info = data.As<UIStage_List::WorldInfo>())
            world = info->WorldID;
    }
    else if (msgID == MessageID::Event_Stage_Tutorial)
    {
        if (auto row = data.As<const Table_Stage>())
            world = row->world_id;
    }
    if (world >= 0 && Image_Backgroud)
        ui_sprite::Apply(*Image_Backgroud, ResourceLoad::GetUIResourceImage(BackgroundName(world)));
}
