#pragma once
// One floor of the tower ladder, and the ladder's section and body that hand floors out.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}
class Data_Stage_Tower;
class Data_Tower;
class Data_User;

/// A floor widget: its number (empty once cleared), the selected mark on the tower's
/// current floor or the floor chosen since, the dim mark above the current floor and the
/// cleared mark. Its enter button chooses the floor, its first-reward button opens the
/// floor's first-clear rewards.
class UIPhantomTower_Stage : public MessageListener
{
public:
    struct StageInfo
    {
        std::shared_ptr<Data_Stage_Tower> DataStage;
        std::shared_ptr<Data_User> DataUser;
        std::shared_ptr<Data_Tower> DataTower;
    };

    engine::Ref<engine::ui::Text> TMP_Floor;
    engine::Ref<engine::GameObject> Selected, Dim, Cleared;

    void SetStageInfo(std::shared_ptr<StageInfo> info);
    void OnClickEnter();
    void OnClickFirstReward();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<StageInfo>& Info() const { return _info; }

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<StageInfo> _info;
};

/// The floor widgets of a section, in floor order; widgets past the last floor hide.
class UIPhantomTower_TowerBody : public MessageListener
{
public:
    std::vector<engine::Ref<UIPhantomTower_Stage>> Stages;

    void SetStages(const std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>& floors);
};

/// A section of the ladder: the floors from `TowerIndex` on go to its body, the first time
/// only.
class UIPhantomTower_Sector : public MessageListener
{
public:
    int32_t TowerIndex = 0;
    engine::Ref<UIPhantomTower_TowerBody> Body;

    void SetSector(const std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>& floors);
    bool IsSet() const { return _set; }

private:
    bool _set = false;
};
