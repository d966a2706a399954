#pragma once
// The multi-stage quick battle picker "UIFastMission".

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Monster;
class Data_Stage;
class UICommonSDReadyBattle;

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Image;
class Text;
class Toggle;
} // namespace ui
} // namespace engine

/// One listed stage of the picker.
class UIFastMission_List_Item : public UIListItemBase
{
public:
    class FastMissionInfo : public engine::PayloadObject
    {
    public:
        std::shared_ptr<Data_Stage> DataStage;
        bool IsCheck = false;
    };

    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> StageName, Difficulty, ActivePoint;
    engine::Ref<engine::GameObject> Check;
    /// The difficulty's colour by degree − 1.
    std::vector<engine::Color> DifficultyColor;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

    /// The monster whose portrait stands for `stage`: its boss; a stage without one (most
    /// story stages have a boss only every few stages) shows the first monster of its last
    /// phase rather than no face at all. None for a stage without monsters.
    static std::shared_ptr<Data_Character_Monster> PortraitMonster(const Data_Stage& stage);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<FastMissionInfo> _info;
};

/// Lists the player's cleared Beginner, Expert and Veteran stages of the story worlds; the
/// ticked ones cost their summed stamina, the first goes to the ready panel and the others
/// become the automatic repeat's queue. It also starts the first stage's battle.
class UIFastMission_List : public UIListVertical
{
public:
    static constexpr const char* WindowName = "UIFastMission";
    static constexpr float StartX = 195.0f;
    static constexpr float StartY = -50.0f;
    static constexpr float SpacingY = 100.0f;

    enum class SortType : int32_t
    {
        AscWorld = 0,
        DscWolrd = 1,
        AscDifficulty = 2,
        DscDifficulty = 3,
    };
    using FastMissionInfo = UIFastMission_List_Item::FastMissionInfo;

    engine::Ref<engine::ui::Toggle> Toggle_All;
    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<UICommonSDReadyBattle> ReadyBattle;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    void CreateSlots(std::vector<std::shared_ptr<FastMissionInfo>> list);
    void SortList(SortType type);
    void SetStageInfo();
    void OnToggleAll(bool value);

    const std::vector<std::shared_ptr<FastMissionInfo>>& Listed() const { return _listStage; }
    const std::vector<std::shared_ptr<FastMissionInfo>>& Selected() const { return _listSelectedStage; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void OnCheck(const std::shared_ptr<FastMissionInfo>& info);
    void UpdateCount();
    void OnStart();

    std::vector<std::shared_ptr<FastMissionInfo>> _listStage;
    std::vector<std::shared_ptr<FastMissionInfo>> _listSelectedStage;
    bool _isAll = false;
    int32_t _teamIndex = 0;
    int _toggleListener = 0;
};

/// Cycles the picker's order: world and difficulty, each ascending then descending.
class UIFastMission_Button_DifficultyOrder : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> SortText;
    engine::Ref<engine::GameObject> Arrow;

    UIFastMission_List::SortType CurrentSort() const { return _sortType; }

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    void UpdateLabel();

    UIFastMission_List::SortType _sortType = UIFastMission_List::SortType::AscWorld;
};
