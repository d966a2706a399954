/*
 * Takes the player to the story screen from the heroine's page. The heroine message sets Dim from
 * her ownership, and the tap handler reads that object's active state as its only test of whether
 * she is owned.
 */
#include "team/UICollection_CharacterInfo_Button_Story.h"

#include "team/UICollection_CharacterInfoParts.h"

#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "ui/UICommonGlobal_Buttons.h"

using collection_info::ValkyrieOf;
using collection_info::AfterPush;

void UICollection_CharacterInfo_Button_Story::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_Button_Story::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    if (auto valkyrie = ValkyrieOf(data))
    {
        // The local pointer is empty after the move, so ownership is read through the member.
        _currentValkytireData = std::move(valkyrie);
        kit::Show(Dim, !_currentValkytireData->IsEnable());
    }
}

void UICollection_CharacterInfo_Button_Story::OnFirstClickImpl()
{
    if (Dim && Dim->ActiveSelf())
        return;
    // Switches screens first, so the filter that follows has the story screen to act on.
    SendMessageImmediate(MessageID::Call_UI_Set, std::string("UIStory"));
    // The story screen's heroine-story filter.
    AfterPush(*this, MessageID::Event_Story_FilterChange, engine::Payload(int32_t{1}));
}
