#pragma once
// The formation tab of the team editor: the effect panel, the formation list and its items,
// and the level-up and detail buttons.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

class UIProgressBarBase;
class Table_Formation_Info;

namespace engine
{
class GameObject;
namespace ui
{
class Image;

class Text;
} // namespace ui
} // namespace engine

/// The effect of the edited team's formation: with four heroines its stat now and at the
/// next level, else one check mark per filled slot; the level and experience in both cases.
class UITeamFormationSettingTap : public UIBase
{
public:
    using TeamInfo = UITeamWindowRecords::TeamInfo;

    engine::Ref<engine::ui::Text> FormationEffectName;
    engine::Ref<engine::ui::Text> FormationLevel;
    engine::Ref<engine::ui::Text> FormationExp;
    engine::Ref<UIProgressBarBase> ExpBar;
    engine::Ref<engine::GameObject> Full;
    engine::Ref<engine::GameObject> NotFull;
    engine::Ref<engine::GameObject> NotFull_SlotCheck;
    engine::Ref<engine::ui::Text> NotFull_SlotValue;
    engine::Ref<engine::ui::Text> CurrentStatValue;
    engine::Ref<engine::ui::Text> Full_CurrentStatLevel;
    engine::Ref<engine::ui::Text> Full_NextStatLevel;
    engine::Ref<engine::ui::Text> Full_CurrentStatNameValue;
    engine::Ref<engine::ui::Text> Full_NextStatNameValue;
    engine::Ref<engine::ui::Text> Full_CurrentStatValue;
    engine::Ref<engine::ui::Text> Full_NextStatValue;
    engine::Ref<engine::GameObject> PreStat;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> NextStat;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The effect of `row` at `level` in ten-thousandths.
    static int32_t EffectAt(const Table_Formation_Info& row, int32_t level);

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<TeamInfo> _currentTeamInfo;
};

/// The editor's formations side by side: formations free for this team first, then by open
/// level. It sorts the editor's own list, so both keep one order.
class UITeamFormationList : public UIListHorizontal
{
public:
    using TeamInfo = UITeamWindowRecords::TeamInfo;
    using FormationInfo = UITeamWindowRecords::FormationInfo;
    using FormationList = std::vector<std::shared_ptr<FormationInfo>>;

    static constexpr float SlotStartX = 120.0f;
    static constexpr float SlotStartY = -75.0f;
    static constexpr float SlotSpaceX = 230.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Free formations (no other 3v3 sub-team uses them) first, then by open level; stable.
    static void Sort(FormationList& list);

protected:
    void AddMessageListener() override;

private:
    void Rebuild();
    void Step(int step);

    std::shared_ptr<TeamInfo> _currentTeamInfo;
    std::shared_ptr<FormationList> _formationList;
    bool _create = false;
};

/// One formation of the list: icon, name, level, the lock, the new, equipped and 3v3 marks.
/// A click picks it for the edited team.
class UITeamFormationListSlot : public UIListItemBase
{
public:
    using FormationInfo = UITeamWindowRecords::FormationInfo;

    static constexpr float SelectionLocalPositionY = 16.0f;

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Equip;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> New;
    engine::Ref<engine::GameObject> PvP3vs3;
    engine::Ref<engine::ui::Text> PvP3vs3Number;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;
    const std::shared_ptr<FormationInfo>& Formation() const { return _formationInfoInfo; }

    /// The ids of SaveManager::Key::NewFormations.
    static std::vector<int32_t> NewFormationIds();

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void SetSelected(bool selected);

    std::shared_ptr<FormationInfo> _formationInfoInfo;
};

/// Buys formation experience with diamonds: the pay dialog, then the request, or the
/// currency exchange first when diamonds are short. Shows the max look for a formation
/// not owned or at its top.
class UITeam_Button_FormationUpgrade : public UIButtonBase
{
public:
    using TeamInfo = UITeamWindowRecords::TeamInfo;

    static constexpr float FxDuation = 1.0f;

    engine::Ref<engine::ui::Text> Cost;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::GameObject> ExpFx;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void OnClickImpl() override;

private:
    bool CanLevelUp() const;
    void OnChargeAnswer(bool yes);
    void SendRequest();

    std::shared_ptr<TeamInfo> _teamInfo;
    engine::tween::Tween _fxTimer;
};

/// Opens "UITeam_Formation" with the edited team.
class UITeam_Button_FormationDetail : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UITeam_Formation";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<UITeamWindowRecords::TeamInfo> _teamInfo;
};

/// The popup "UITeam_Formation": name, description and the cells of the edited team's
/// formation.
class UITeam_Formation : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Description;
    /// One cell per grid place, column-major (eight columns of four rows).
    std::vector<engine::Ref<engine::GameObject>> Cells;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
