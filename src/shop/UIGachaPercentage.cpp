/*
 * Turns rows of the rate table into the odds popup. OnMessage picks one of two selections, a whole
 * banner or one group of a custom banner, and both gather RateInfo lines and end in Show. Show
 * adds up the weights, fills the grade rows with each grade's share, then builds one sorted line
 * per heroine. The table holds weights and not percentages, so a share depends on which lines were
 * selected.
 */
#include "shop/UIGachaPercentage.h"
#include "shop/UIGachaPercentage_Slot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Gacha_step_tavrin_rate.h"
#include "tables/Table_Manager.h"

namespace
{
// Ordered by grade from 1 to 5, so the index is the grade minus one.
constexpr const char* GradePrefix[] = {"N ", "R ", "SR ", "SSR ", "UR "};
} // namespace

std::string UIGachaPercentage::PercentText(float value)
{
    // A value of 0.0123456 becomes 1.23456, is rounded to 1.2346 and written as "1.23%".
    const float percent = value * 100.0f;
    // Four places first (halves to even), then two shown.
    const double rounded = std::nearbyint(static_cast<double>(percent) * 10000.0) / 10000.0;
    return fmt::format("{:.2f}%", rounded);
}

void UIGachaPercentage::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Evnet_Gacha_Percentage);
    AddListener(MessageID::Evnet_Gacha_Percentage_CustomGacha);
}

void UIGachaPercentage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Evnet_Gacha_Percentage)
    {
        // A banner is named by its id, while the custom case below brings the group row itself.
        if (const int32_t* id = data.As<int32_t>())
            SetGachaPercentage(*id);
    }
    else if (msgID == MessageID::Evnet_Gacha_Percentage_CustomGacha)
        SetCustomGachaPercentage(data.As<Table_Gacha_custom_group>());
}

void UIGachaPercentage::SetGachaPercentage(int32_t id)
{
    std::vector<RateInfo> lines;
    // A row whose heroine is not in the character table is left out, and its weight is then
    // missing from the total as well, so the remaining shares still add up to one.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Gacha_step_tavrin_rate>())
        if (row->id == id)
            if (auto hero = Table_Manager::Instance().GetData<Table_Character>(row->tavrin_id))
                lines.push_back({hero, row->tavrin_rate, row->recommend != 0});
    Show(lines);
}

void UIGachaPercentage::SetCustomGachaPercentage(const std::shared_ptr<const Table_Gacha_custom_group>& group)
{
    // Nothing is shown for a null group, which is what a payload of another type gives, or for a
    // banner without a basic row.
    if (!group || !Table_Manager::Instance().GetData<Table_Gacha_basic>(group->id))
        return;
    std::vector<RateInfo> lines;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Gacha_step_tavrin_rate>())
        if (row->id == group->id && (row->custom_group == 0 || row->custom_group == group->group))
            if (auto hero = Table_Manager::Instance().GetData<Table_Character>(row->tavrin_id))
                lines.push_back({hero, row->tavrin_rate, row->recommend != 0});
    Show(lines);
}

void UIGachaPercentage::Show(const std::vector<RateInfo>& selected)
{
    float total = 0.0f;
    // Indexed by the grade itself, hence six entries for grades up to 5; entries 0 and 1 stay
    // unused.
    float sums[6] = {};
    for (const RateInfo& line : selected)
    {
        total += static_cast<float>(line.Rate);
        const int32_t grade = line.Tavrin->grade;
        // Other grades have no row of their own, but their weight is already in the total. If such
        // heroines are listed, the grade rows add up to less than 100%.
        if (grade >= 2 && grade <= 5)
            sums[grade] += static_cast<float>(line.Rate);
    }
    // Nothing to share out: the popup stays empty rather than dividing by zero.
    if (total <= 0.0f)
    {
        for (const auto& row : Grades)
            if (auto* grade = row.Get())
                grade->GameObject().SetActive(false);
        return;
    }
    const std::string suffix = TextManager::Instance().GetText("ui_grade2");
    // The order has to match Grades, where index 0 is UR, because both are walked with the same
    // index.
    const struct
    {
        const char* label;
        int grade;
    } rows[] = {{"UR", 5}, {"SSR", 4}, {"SR", 3}, {"R", 2}};
    for (size_t i = 0; i < std::size(rows) && i < Grades.size(); ++i)
        if (auto* grade = Grades[i].Get())
        {
            const float sum = sums[rows[i].grade];
            // A grade without any weight is hidden instead of showing zero. With weights 3 in UR
            // and 97 in SR, those two rows show shares 0.03 and 0.97, and SSR and R disappear.
            grade->GameObject().SetActive(sum > 0.0f);
            if (sum > 0.0f)
                grade->SetGradePercent(std::string(rows[i].label) + suffix, sum / total);
        }
    std::vector<RateInfo> lines = selected;
    // Highest grade first, then the larger weight. The sort is stable, so heroines equal in both
    // keep the order of the table.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RateInfo& a, const RateInfo& b)
                     {
                         if (a.Tavrin->grade != b.Tavrin->grade)
                             return a.Tavrin->grade > b.Tavrin->grade;
                         return a.Rate > b.Rate;
                     });
    for (const RateInfo& line : lines)
    {
        engine::GameObject* o = engine::Templates::Instantiate(Slot, Items.Get());
        auto* slot = o != nullptr ? o->GetComponent<UIGachaPercentage_Slot>() : nullptr;
        // A line is skipped if the template could not be made or carries no slot component; the
        // others are still built.
        if (slot == nullptr)
            continue;
        o->Transform().SetLocalScale({1, 1, 1});
        const int32_t grade = line.Tavrin->grade;
        // The range test guards the array index; a grade outside 1 to 5 gets a name without a
        // prefix.
        const std::string prefix = grade >= 1 && grade <= 5 ? GradePrefix[grade - 1] : "";
        // Divided by the total of all lines and not by the sum of the grade, so the figure is the
        // heroine's share of the whole banner.
        slot->SetInfo(prefix + TextManager::Instance().GetText(line.Tavrin->name),
                      static_cast<float>(line.Rate) / total, line.Recommend);
    }
}
