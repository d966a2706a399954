#pragma once
// The team editor's buttons and the team list popup "UITeam_List".

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "team/UITeamTap.h"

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

/// Posts the automatic selection.
class UITeam_Button_AutoSelection : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The base of the slot-menu buttons: keeps the slot whose edit menu is open; without one a
/// click does nothing. Every action ends the edit menu first.
class UITeam_Button_SlotMenu : public UIButtonBase
{
public:
    using SlotInfo = UITeamWindowRecords::SlotInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<SlotInfo>& KeptSlot() const { return _slot; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    /// The click with a kept slot, after the end of editing was posted.
    virtual void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) = 0;

    std::shared_ptr<SlotInfo> _slot;
};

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

/// Ends the edit menu.
class UITeam_Button_CharacterEditEnd : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Takes the kept slot's heroine out of the team.
class UITeam_Button_CharacterRelease : public UITeam_Button_SlotMenu
{
protected:
    void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) override;
};

/// Makes the kept slot's heroine the leader.
class UITeam_Button_LeaderChange : public UITeam_Button_SlotMenu
{
protected:
    void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) override;
};

/// Starts the placement of the kept slot's heroine.
class UITeam_Button_PlacementChange : public UITeam_Button_SlotMenu
{
protected:
    void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) override;
};

/// Ends the leader change.
class UITeam_Button_LeaderChangeClose : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Switches the editor to tab `Index`.
class UITeam_Button_Tap : public UIButtonBase
{
public:
    int32_t Index = 1;

protected:
    void OnClickImpl() override;
};

/// The base of the two save buttons: disabled (its `Disable` shown) until the edited team
/// changes in the way the button watches; a click while enabled posts the save and disables
/// it again.
class UITeam_Button_SaveBase : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsSaveEnabled() const { return _enabled; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
    /// Whether `msgID` marks a change this button saves.
    virtual bool Enables(MessageID msgID) const = 0;

private:
    void SetEnabled(bool enabled);

    bool _enabled = false;
};

/// The team tab's save button: placements, leader, AI style, releases and the automatic
/// selection enable it.
class UITeam_Button_TeamSettingSaveButton : public UITeam_Button_SaveBase
{
protected:
    bool Enables(MessageID msgID) const override;
};

/// The formation tab's save button: a formation choice enables it.
class UITeam_Button_FormationSettingSaveButton : public UITeam_Button_SaveBase
{
protected:
    bool Enables(MessageID msgID) const override;
};

/// The player's teams, one item each, in list order.
class UITeam_List_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 394.5f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 110.0f;
    static constexpr int ListLine = 1;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void CreateSlots(const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& infoList);
};

/// One stored team: name, power, heroines and formation; a click copies it into the edited
/// team and closes the popup.
class UITeam_List_ListItem : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TeamName;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<UICommonTeamInfo> CommonTeamInfo;
    engine::Ref<engine::GameObject> FormationIcon;
    engine::Ref<engine::GameObject> FormationLevel;

    void UpdateInfo() override;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};

/// Closes "UITeam_List".
class UITeam_List_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
