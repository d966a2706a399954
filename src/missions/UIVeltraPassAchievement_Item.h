#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Type_Navigation.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "missions/UIAchievementEntryBase.h"

/// One mission row: its gauge, reward, season points and the claim, shortcut or taken look.
/// A click claims through the list on screen or goes where the mission's kind is counted.
class UIVeltraPassAchievement_Item : public UIAchievementEntryBase
{
public:
    /// One row; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        int32_t ID = 0;
        int32_t AchievementType = 0;
        std::string Name;
        std::string Explanation;
        int32_t CurGage = 0;
        int32_t MaxGage = 0;
        int32_t RewardCurrencyID = 0;
        int32_t RewardID = 0;
        int32_t RewardCount = 0;
        int32_t StageID = 0;
        int32_t Trophy = 0;
        int32_t Point = 0;
        bool Complete = false; // reached, reward waiting
        bool Finish = false;   // reward taken
        std::shared_ptr<Data_User> UserData;
    };

    engine::Ref<engine::ui::Text> RewardPoint;

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

    /// The shortcut of the season-pass missions: the kinds 1 to 22 only.
    static std::optional<Type_Navigation> ShortcutTarget(int32_t achievementType);

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};
