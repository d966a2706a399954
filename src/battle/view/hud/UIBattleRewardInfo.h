#pragma once
// The gold and drop boxes of the monsters killed so far.

#include <cstdint>
#include <map>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The gold and drop boxes of the monsters killed so far; each box grade takes the next free
/// slot at its first drop.
class UIBattleRewardInfo : public MessageListener
{
public:
    struct RewardBoxInfo
    {
        engine::Ref<engine::ui::Text> CountText;
        int32_t Count = 0;
    };

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> GoldValue;
    std::vector<engine::Ref<engine::ui::Image>> BoxList;

    int32_t Gold() const { return _gold; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    int32_t _gold = 0;
    std::map<int32_t, RewardBoxInfo> _rewardBoxInfoDic;
};
