#pragma once
// The entry of the achievement, daily-mission and weekly-mission lists.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "missions/UIAchievementEntryBase.h"

class Data_User;

/// Draws an `Info` (its gauge, reward, kind icon, trophy mark and state) and on a click either
/// claims it through the visible tab's list (Call_Achievement_Complete) or goes to where its
/// kind is counted.
class UIAchievement_ListItem : public UIAchievementEntryBase
{
public:
    /// One entry; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        /// The table that `ID` names a row of.
        enum class TypeCheck
        {
            Achievement = 0,
            DailyMission = 1,
            WeeklyMission = 2,
        };

        int32_t ID = 0;
        TypeCheck CheckType = TypeCheck::Achievement;
        int32_t Type = 0; // a `Type_Achievement` value
        std::string Name;
        std::string Explanation;
        int32_t CurGage = 0;
        int32_t MaxGage = 0;
        int32_t RewardCurrencyID = 0;
        int32_t RewardID = 0;
        int32_t RewardCount = 0;
        int32_t StageID = 0;
        int32_t Trophy = 0;
        bool Complete = false; // reached, reward waiting
        bool Finish = false;   // reward taken
        std::shared_ptr<Data_User> UserData;
    };

    engine::Ref<engine::ui::Text> Name1;
    engine::Ref<engine::ui::Text> Explanation1;
    engine::Ref<engine::GameObject> TrophyOn;
    engine::Ref<engine::GameObject> TrophyOff;

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

    /// The kind of the row that `info` names in its table; `Max` (45) without one.
    static int32_t KindOf(const Info& info);

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};
