/*
 * Declares a panel with two lists of character slots, one for each team, and a power text for each
 * list. New data reaches it through messages and through the two user-data overrides.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_PvP;
class UICommonCharacterSlot;
namespace engine::ui
{
class Text;
}

/// The stored attack and defence teams with their powers.
class UIPvP_TeamInfo : public UIBase
{
public:
    std::vector<engine::Ref<UICommonCharacterSlot>> AttackTeam;
    std::vector<engine::Ref<UICommonCharacterSlot>> DefenseTeam;
    engine::Ref<engine::ui::Text> AttactTeamPower;
    engine::Ref<engine::ui::Text> DefenseTeamPower;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Take(const std::shared_ptr<Data_User>& userData);
    void Redraw();

    // Shared ownership: the object stays alive while this panel holds it.
    std::shared_ptr<Data_PvP> _pvpData;
};
