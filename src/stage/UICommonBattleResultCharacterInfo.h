#pragma once
// One heroine's result: her figure in the win or lose pose, her level and the experience bar

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Msg_BattleResultPreInfos;
class UICommonSDImage;
class UIProgressBarBase;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// One heroine's result: her figure in the win or lose pose, her level and the experience bar
/// from before the battle to now (with the level-up effects when she rose a level), and the
/// megaphone once her end-of-battle voice has played.
class UICommonBattleResultCharacterInfo : public MessageListener
{
public:
    int32_t Index = 0; // the SD image slot index
    engine::Ref<engine::ui::Text> Level, ExpInfo;
    engine::Ref<UICommonSDImage> CharacterImage;
    engine::Ref<UIProgressBarBase> ExpBar;
    engine::Ref<engine::GameObject> Megaphone, LevelUpFx1, LevelUpFx2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void Set(int32_t id, int32_t level, int32_t exp, const std::string& sdName, const std::string& sdSubName1,
             const std::string& sdSubName2, int32_t skin, float expRate, bool win);
    void SetBlank();

    int32_t ValkyrieID() const { return _valkyrieID; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine ShowMegaphone();

    int32_t _valkyrieID = 0;
    std::shared_ptr<Msg_BattleResultPreInfos> _preInfos;
};
