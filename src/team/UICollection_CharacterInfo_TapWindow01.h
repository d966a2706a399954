/*
 * Declares a tab driven by messages: one override subscribes, the other receives, and the public
 * references are the widgets it has to fill.
 */
#pragma once

#include <string>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Image;
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

/// The profile tab: faction, name, story and the ten profile texts of her row.
class UICollection_CharacterInfo_TapWindow01 : public UIBase
{
public:
    // The values run from 0 to 9 without a gap, so each one can serve as a position in a list of
    // ProfileCount entries. A value added here needs ProfileCount raised with it.
    enum class ProfileType
    {
        Age = 0,
        Birthday = 1,
        Height = 2,
        Advantages = 3,
        Disadvantages = 4,
        Favorite = 5,
        Hate = 6,
        BloodType = 7,
        Constellation = 8,
        Weight = 9,
    };
    static constexpr int ProfileCount = 10;

    engine::Ref<engine::ui::Image> AffiliationIcon;
    std::vector<std::string> AffiliationImages;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Story;
    std::vector<engine::Ref<engine::ui::Text>> ProfileTexts;
    engine::Ref<engine::ui::ScrollRect> StoryScroll;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
