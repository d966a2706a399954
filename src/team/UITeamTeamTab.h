#pragma once
// The team tab of the team editor: the leader skill and formation panel, the team slots with
// renaming, the left panel and its heroine slots.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Data_Team_Valkyrie;
class UICommonContentNotice;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class InputField;
class Text;
} // namespace ui
} // namespace engine

/// The edited team's leader skill (or its lock with the awakening step that opens it) and its
/// formation with whether its effect applies.
class UITeamTeamSettingTap : public UIBase
{
public:
    engine::Ref<engine::GameObject> EnableLeaderSkill;
    engine::Ref<engine::GameObject> LockLeaderSkill;
    engine::Ref<engine::ui::Text> LeaderSkillNotice;
    engine::Ref<engine::ui::Text> LeaderSkillName;
    engine::Ref<engine::ui::Text> LeaderSkillExplication;
    engine::Ref<engine::ui::Text> FormationEffectName;
    engine::Ref<engine::ui::Text> FormationEffectExplication;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<UITeamWindowRecords::TeamInfo> _currentTeamInfo;
};

/// One of the player's normal teams: its name (renamed through the name input), power and
/// warning; a locked look for an index the player has no team at.
class UITeamSlot : public UIBase
{
public:
    int32_t Index = 0;
    engine::Ref<engine::GameObject> EnableWindow;
    engine::Ref<engine::GameObject> SelectionWindow;
    engine::Ref<engine::GameObject> LockWindow;
    engine::Ref<engine::ui::Text> TeamPower;
    engine::Ref<engine::ui::InputField> TeamNameInput;
    engine::Ref<engine::ui::Text> TeamNameInput_Text;
    engine::Ref<engine::ui::Text> TeamName;
    engine::Color EnableFontColor = engine::Color::White();
    engine::Color DisableFontColor = engine::Color::FromBytes(140, 140, 150);
    engine::Ref<UICommonContentNotice> ContentNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    /// The end of editing the name input: a trimmed, allowed and changed name is sent.
    void OnEndEditName(const std::string& text);
    void OnClickSlot();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ReadTeam();
    void Draw();
    void SetWarning(bool shown);

    std::shared_ptr<Data_Team_Valkyrie> _teamData;
    std::string _originTeamName;
    bool _selected = false;
};

/// The left panel: the slots of the normal teams, or the arena's, by the mode the editor was
/// opened in. It takes the arena keys away when it goes, so the next opening edits normal
/// teams unless its opener sets a key again.
class UITeamManagement : public UIBase
{
public:
    engine::Ref<engine::GameObject> StageTeamLeftSlots;
    engine::Ref<engine::GameObject> PvPTeamLeftSlots;
    engine::Ref<engine::GameObject> PvP3vs3TeamLeftSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;
};

/// The heroine at position `Index` of the selected team.
class UITeamManagementTeamCharSlot : public UIBase
{
public:
    int32_t Index = 0;
    engine::Ref<engine::GameObject> EnableWindow;
    engine::Ref<engine::GameObject> CharacterImage;
    engine::Ref<engine::GameObject> LeaderMark;
    engine::Ref<engine::ui::Text> CharacterGrade;
    engine::Ref<engine::ui::Text> CharacterPower;
    engine::Ref<engine::ui::Text> CharacterName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _currentCharacterData;
};
