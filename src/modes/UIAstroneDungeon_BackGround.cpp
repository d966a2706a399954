/*
 * Swaps the picture behind the daily dungeon as the player moves between lobby and dungeons. It
 * builds a list of resource paths once at creation, then uses the tab number of each incoming
 * message as the index into it, with entry 0 for the lobby.
 */
#include "modes/UIAstroneDungeon_BackGround.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "modes/AstroneDungeonRules.h"
#include "resources/ResourceLoad.h"

void UIAstroneDungeon_BackGround::AwakeImpl()
{
    MessageListener::AwakeImpl();
    _image_Back = GameObject().GetComponent<engine::ui::Image>();
    // Loading reports a picture the pack lacks; the image is given its resource path.
    for (const char* name : StoryBackgrounds)
    {
        ResourceLoad::GetStoryBackgroundImage(name);
        // Order matters, since the tab number is the index. With one entry from the template,
        // "StoryImages/Backgrounds/mine" becomes entry 1; a template with none or two would shift
        // every dungeon's picture.
        Sprits_Astrone.emplace_back(std::string(StoryBackgroundFolder) + name);
    }
    ShowEntry(0);
}

void UIAstroneDungeon_BackGround::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_AstroneDungeon_ChangedTap);
    AddListener(MessageID::Event_AstroneDungeon_ChangedTap_Immedi);
    AddListener(MessageID::Event_AstroneDungeon_Lobby);
}

void UIAstroneDungeon_BackGround::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_AstroneDungeon_ChangedTap:
    case MessageID::Event_AstroneDungeon_ChangedTap_Immedi:
        if (const auto tab = astrone_dungeon::TabOf(data))
        {
            ShowEntry(static_cast<int32_t>(*tab));
            // Only the immediate variant also sets the image's colour to white, which clears any
            // tint or fade on it.
            if (msgID == MessageID::Event_AstroneDungeon_ChangedTap_Immedi && _image_Back)
                _image_Back->SetColor(engine::Color::White());
        }
        break;
    case MessageID::Event_AstroneDungeon_Lobby: ShowEntry(0); break;
    default: break;
    }
}

// An index outside the list, or a missing image, leaves the present picture standing.
void UIAstroneDungeon_BackGround::ShowEntry(int32_t entry)
{
    if (!_image_Back || entry < 0 || entry >= static_cast<int32_t>(Sprits_Astrone.size()))
        return;
    _image_Back->SetSprite(Sprits_Astrone[static_cast<size_t>(entry)]);
}
