#pragma once
// The battle HUD's automatic-repeat toggle.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Msg_BattleStageReady;

namespace engine
{
class GameObject;
}

/// Switches the automatic repeat of the stage being fought on or off. Hidden until the battle
/// is ready and the first game event answer after that shows that a further run is possible:
/// there is a next run of the series, the stamina covers it and the stage has at least two
/// plays left today; a story battle never shows it. Switching on stores the repeat request
/// (UIStateInfoManager::Key::StageAutoNextPlay) and forgets an earlier end; switching off lets
/// the current battle end normally and stores the end reason `Stop`, so its victory starts no
/// countdown.
///
/// The toggle is not hidden for an already cleared tower floor: the battle's stage is the
/// floor itself, whose next floor decides the series, and the stage-list rule that hid it is
/// never given a stage row in battle.
class UIBattle_Button_Repeat : public UIButtonBase
{
public:
    /// Shown while the repeat is on.
    engine::Ref<engine::GameObject> EnableImage;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void CheckVisible(const engine::Payload& events);

    bool _autoNextPlay = false;
    bool _eventCheck = true;
    std::shared_ptr<Msg_BattleStageReady> _stageReadyData;
};
