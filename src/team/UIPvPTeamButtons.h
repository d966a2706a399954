#pragma once
// The team editor's arena buttons: the attack and defence side buttons, the automatic play
// style buttons and the saved-team list opener.

#include <cstdint>
#include <memory>

#include "core/Type_AI.h"
#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"

class UICommonContentNotice;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// A side button of the editor's 1v1 mode (`Slot` 0 attack, 1 defence). It is on while its
/// side is edited, shows that team's power once the editor reports it (none before a side is
/// chosen), and warns while the team has an empty place.
class UIPvPTeamSlot_Button : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<UICommonContentNotice> ContentNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool IsEnable() const { return _enable; }

protected:
    explicit UIPvPTeamSlot_Button(int32_t slot) : _slot(slot) {}
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowTeamInfo();
    void SetWarning(bool warning);

    const int32_t _slot;
    std::shared_ptr<UITeamWindowRecords::TeamInfo> _teamInfo;
    bool _enable = false;
};

class UIPvPTeamSlot_Button_AttackTeam : public UIPvPTeamSlot_Button
{
public:
    UIPvPTeamSlot_Button_AttackTeam() : UIPvPTeamSlot_Button(0) {}
};

class UIPvPTeamSlot_Button_DefenceTeam : public UIPvPTeamSlot_Button
{
public:
    UIPvPTeamSlot_Button_DefenceTeam() : UIPvPTeamSlot_Button(1) {}
};

/// One automatic play style; on while it is the edited team's style.
class UIPvPTeamAI_Button : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    Type_AI AIType = Type_AI::Attack;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Mark(Type_AI selected);
};

/// Opens the saved-team list.
class UIPvPTeam_Button_GetTeamInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
