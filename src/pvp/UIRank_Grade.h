#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Table_Account_rank_reward;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// One grade row of the ladder.
class UIRank_Grade : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Number, Grade, Standard, Income, RewardBox;
    engine::Ref<engine::GameObject> Back1, Back2;

    /// Fills the row at position `index` from `data`, whose band starts at `minStandard` percent.
    void SetGradeData(int32_t index, std::shared_ptr<const Table_Account_rank_reward> data, float minStandard);
    /// The band text: "a% - b%", one decimal unless the grade is the last (index 11).
    static std::string StandardText(int32_t grade, float minStandard, float maxStandard);
    /// `gold` with at least four digits and a thousands separator: 500 reads "0,500".
    static std::string IncomeText(int32_t gold);

private:
    std::shared_ptr<const Table_Account_rank_reward> _data;
};
