/*
 * Switches the detail's tabs and fills their containers on demand. A tab message swaps the visible
 * container and, at a tab's first opening, starts a routine that builds its content from a
 * template. The heroine of the latest data message is kept here, because content built later has
 * missed that message.
 */
#include "team/UICollection_CharacterInfoTap.h"

#include "team/UICollection_CharacterInfoParts.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"

using collection_info::ValkyrieOf;

// The tab switcher.

void UICollection_CharacterInfoTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CollectionCharacterInfo_ChangedTap);
}

void UICollection_CharacterInfoTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        if (auto valkyrie = ValkyrieOf(data))
            _currentValkytireData = std::move(valkyrie);
    }
    else if (msgID == MessageID::Event_CollectionCharacterInfo_ChangedTap)
    {
        // Choosing the open tab again does nothing, and None is refused because it has no
        // container.
        if (const auto* tap = data.As<Tap>(); tap && *tap != _currentTap && *tap != Tap::None)
            ChangeTap(*tap);
    }
}

void UICollection_CharacterInfoTap::ChangeTap(Tap tap)
{
    // Profile (1) gives index 0. None gives −1 and so null, which is what the first change meets,
    // as no tab is open before it.
    const auto container = [this](Tap t) -> engine::GameObject*
    {
        const int index = static_cast<int>(t) - 1;
        return index >= 0 && index < static_cast<int>(TapWindowList.size())
                   ? TapWindowList[static_cast<size_t>(index)].Get()
                   : nullptr;
    };
    if (engine::GameObject* current = container(_currentTap))
        current->SetActive(false);
    if (engine::GameObject* next = container(tap))
        next->SetActive(true);
    // A tab not yet in the map reads as false. It is marked before the routine starts, so leaving
    // and returning within the waiting frame does not build the content twice.
    if (!_checkTapWindow[tap])
    {
        _checkTapWindow[tap] = true;
        StartRoutine(CreateTapWindow(tap));
    }
    _currentTap = tap;
    SendMessage(MessageID::Call_ChangeAction_Hide);
}

engine::Routine UICollection_CharacterInfoTap::CreateTapWindow(Tap tap)
{
    co_await engine::NextFrame();
    const int index = static_cast<int>(tap) - 1;
    if (index < 0 || index >= static_cast<int>(TapWindowList.size()) || !TapWindowList[static_cast<size_t>(index)])
        co_return;
    const std::string name = std::string("UI/SubUI/") + (tap == Tap::Profile ? TapWindow1Name : TapWindow2Name);
    if (engine::Templates::Instantiate(name, TapWindowList[static_cast<size_t>(index)].Get()) == nullptr)
        co_return;
    // Hands the new content its heroine. The detail window listens for the same message and
    // redraws as well.
    if (_currentValkytireData)
        SendMessageImmediate(MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                             engine::Payload(_currentValkytireData));
}
