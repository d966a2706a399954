/*
 * Declares a tab button that carries the tab it stands for and two objects shown in turn.
 */
#pragma once

#include "engine/Ref.h"
#include "pvp/UIRankTab.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

class UIRank_Button_Tap : public UIButtonBase
{
public:
    UIRankTab::Tap Tap = UIRankTab::Tap::Grade;
    /* Shown while the last announced tab equals Tap; Off is shown for any other. */
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
