#pragma once
// The stage defeat screen "UIBattleResult_Failure".

#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "stage/BattleResultShared.h"

class Data_Stage;
class Data_Team_Valkyrie;
class Msg_BattleResultInfo;
class UICommonBattleResultCharacterInfos;

namespace Network
{
class Packet_Base;
}

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Reports a lost stage battle (a lost guild raid asks the battle scene for its local result
/// instead) and, once the reply has been applied, shows the heroines in the lose pose with the
/// replay and lobby buttons. A completion that fails still shows the page, for its lobby
/// button: the play token is spent and nothing can be resent.
class UIBattleResultFailure : public MessageListener
{
public:
    static constexpr const char* WindowName = "UIBattleResult_Failure";

    engine::Ref<engine::GameObject> LoseText, Window;
    engine::Ref<engine::ui::Text> StageName;
    engine::Ref<UICommonBattleResultCharacterInfos> BattleResultCharacterInfos;
    engine::Ref<engine::GameObject> RestartButton;
    std::vector<engine::Ref<engine::GameObject>> EventIcons;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

private:
    void OnSkillUseInfo(const engine::Payload& data);
    void OnNetInfo(const engine::Payload& data);
    void SetLoseTextVisible(bool visible);

    std::shared_ptr<Msg_BattleResultInfo> _resultInfo;
    std::shared_ptr<Data_Stage> _stageData;
    std::shared_ptr<Data_Team_Valkyrie> _battleTeam;
    engine::Vector3 _loseTextPos;
    bool _resultPacket = false;
    battle_result::EventIconIndex _eventIndexByType;
    std::shared_ptr<Network::Packet_Base> _completion;
};
