#pragma once
// The countdown notice of the automatic repeat on the victory screen, and the series' sum.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ClampedSum.h"
#include "core/MessageListener.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class Data_Stage;
class Data_User;
class Msg_BattleResultNetInfo;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// After a victory of a repeat series: finds the next run, and either ends the series (no
/// next run: `Normal`; not enough stamina: `LackHearts`) or counts 3, 2, 1, 0 in real seconds,
/// so a paused game does not stop it, and then posts the next run's start request. Closing
/// it ends the series and asks the victory screen for the summary
/// (Call_Battle_Result_ShowAutoNextResult). It takes only the first game event answer after
/// Show; the victory screen's own event requests are answered to every listener too.
class UIBattleResultAutoNextPlay : public MessageListener
{
public:
    /// The sum of a series, kept under UIStateInfoManager::Key::StageAutoNextPlayReward.
    class RewardInfo : public engine::PayloadObject
    {
    public:
        class Item
        {
        public:
            int32_t CurrencyID = 0; // an ID_Currency value
            int32_t ItemID = 0;
            int32_t Count = 0;
        };

        int32_t Gold = 0;
        int32_t Count = 0;     // summed victories
        int32_t StageType = 0; // the Type_Stage of the first summed run
        std::vector<Item> Items;

        void AddCount() { ++Count; }
        void AddGold(int32_t gold) { ClampedAdd(Gold, gold); }
        /// Adds to the entry of the same currency and item id, else appends one; entries keep
        /// the order they were first seen in.
        void AddRewardItem(int32_t currencyID, int32_t itemID, int32_t count);
    };

    static constexpr int32_t CountdownSeconds = 3;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Text> Countdown;
    engine::Ref<engine::ui::Button> CloseButton;

    /// Keeps the player, the stage just won and the winning team's index, and asks the game
    /// event list at once (its answer runs the check).
    void Show(std::shared_ptr<Data_User> userData, std::shared_ptr<Data_Stage> stageData, int32_t teamIndex);
    /// Adds a victory to the series' sum, creating the sum with the battle's stage type.
    static void SetSaveRewardInfo(const Msg_BattleResultNetInfo& info);

    void OnClickClose();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Update() override;

    bool IsCounting() const { return _timeCheck; }
    bool IsNextStageStarted() const { return _nextStageStart; }
    int32_t CheckSecond() const { return _checkSecond; }
    const std::shared_ptr<Data_Stage>& NextStageData() const { return _nextStageData; }

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

private:
    /// The picker's next queued stage, or the stage just played.
    std::shared_ptr<Data_Stage> QueuedOrCurrentStage() const;
    void CheckNextStage(const engine::Payload& events);
    void CountdownStep();
    void StartNextStage();
    void HideWindow();

    std::shared_ptr<Data_Stage> _stageData;
    std::shared_ptr<Data_Stage> _nextStageData;
    std::shared_ptr<Data_User> _userData;
    int32_t _currentTeamIndex = 0;
    float _second = 0.0f;
    int32_t _checkSecond = CountdownSeconds;
    bool _timeCheck = false;
    bool _nextStageStart = false;
    bool _checkNextStageEnergy = true;
    int _closeListener = 0;
};
