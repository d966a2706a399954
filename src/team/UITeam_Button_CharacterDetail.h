#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "team/UITeamTap.h"
#include "team/UITeam_Button_SlotMenu.h"

class Data_Team_Valkyrie;
class UICommonTeamInfo;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Opens the heroine info screen of the kept slot behind the screen change effect.
class UITeam_Button_CharacterDetail : public UITeam_Button_SlotMenu
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnClickSlot(const std::shared_ptr<SlotInfo>& /*slot*/) override {}

private:
    bool _waitShowed = false;
};
