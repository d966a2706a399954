#pragma once
// The summon odds popup "UIGachaPercentage".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "shop/UIGachaPercentage_Grade.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine
class Table_Character;
class Table_Gacha_custom_group;

/// Lists the odds of a banner (or of a custom banner's chosen group) from the rate table:
/// one row per grade UR to R with the share of the grade, and one line per heroine, highest
/// grade and weight first. Shares are of the total of the listed weights; a total of 0 shows
/// nothing.
class UIGachaPercentage : public UIBase
{
public:
    struct RateInfo
    {
        std::shared_ptr<const Table_Character> Tavrin;
        int32_t Rate = 0;
        bool Recommend = false;
    };

    /// Index 0 UR, 1 SSR, 2 SR, 3 R.
    std::vector<engine::Ref<UIGachaPercentage_Grade>> Grades;
    /// The template each heroine line is built from.
    std::string Slot;
    engine::Ref<engine::GameObject> Items;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void SetGachaPercentage(int32_t id);
    void SetCustomGachaPercentage(const std::shared_ptr<const Table_Gacha_custom_group>& group);

    /// value x 100 in single precision, rounded to four places, written with two and "%".
    static std::string PercentText(float value);

protected:
    void AddMessageListener() override;

private:
    void Show(const std::vector<RateInfo>& lines);
};
