#pragma once
// Lists the player's cleared Beginner, Expert and Veteran stages of the story worlds; the

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "stage/UIFastMission_List_Item.h"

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
