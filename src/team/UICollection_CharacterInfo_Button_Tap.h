/*
 * Declares a tab button that announces its tab on click and shows itself selected or not by the
 * tab last announced.
 */
#pragma once

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "team/UICollection_CharacterInfoTap.h"

namespace engine
{
class GameObject;
} // namespace engine

/// A tab button: `Selection` while its tab is shown, `Unselection` otherwise.
class UICollection_CharacterInfo_Button_Tap : public UIButtonBase
{
public:
    // The tab this button stands for; give each button its own value, or several light up
    // together.
    UICollection_CharacterInfoTap::Tap Tap = UICollection_CharacterInfoTap::Tap::Profile;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
