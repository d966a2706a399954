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
