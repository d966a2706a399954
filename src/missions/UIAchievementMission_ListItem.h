#pragma once
// The entry of the stage-mission tab.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Payload.h"
#include "missions/UIAchievementEntryBase.h"

class Data_User;

/// Draws a stage mission and on a click claims it or jumps to its stage's battle preparation:
/// the screen curtain first, then the stage screen with its world, its filter, the preparation
/// popup and the stage record.
class UIAchievementMission_ListItem : public UIAchievementEntryBase
{
public:
    static constexpr const char* BattleIcon = "Ui_icon_achieve_battle";

    /// One entry; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        int32_t ID = 0;
        std::string Name;
        std::string Explanation;
        int32_t CurGage = 0;
        int32_t MaxGage = 0;
        int32_t RewardCurrencyID = 0;
        int32_t RewardID = 0;
        int32_t RewardCount = 0;
        int32_t StageID = 0;
        int32_t Trophy = 0;
        bool Complete = false; // target met (also once claimed)
        bool Finish = false;   // claimed
        std::shared_ptr<Data_User> UserData;
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }
    bool Goto() const { return _goto; }

    /// The place of stage `stageID` among the twelve of its group, 1 to 12.
    static int32_t StageIndex(int32_t stageID);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void StartJump(int32_t stageID);
    void Jump();

    std::shared_ptr<Info> _info;
    /// A jump is waiting for the curtain; set only once the curtain has been asked for.
    bool _goto = false;
    int32_t _gotoStage = 0;
};
