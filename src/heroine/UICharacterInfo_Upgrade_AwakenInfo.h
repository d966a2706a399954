/*
 * A popup filled as a whole by one message carrying a heroine, with no heroine state of its own
 * between messages.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The awakening information popup "UICharacterInfo_AwakeInfo".
class UICharacterInfo_Upgrade_AwakenInfo : public UIBase
{
public:
    // The info button passes this name to OpenWith.
    static constexpr const char* PopupName = "UICharacterInfo_AwakeInfo";

    engine::Ref<engine::ui::Image> GradeIcon;
    // Indexed by the grade value minus 1.
    std::vector<std::string> GradeMarkSprites;
    engine::Ref<engine::ui::Image> AwakeMark;
    // Indexed by the awakening minus 1; awakening 0 uses no entry.
    std::vector<std::string> AwakenSprites;
    engine::Ref<engine::ui::Text> ValkyrieName;
    // Handed to ShowReached together with Disables and her awakening.
    std::vector<engine::Ref<engine::GameObject>> Enables;
    std::vector<engine::Ref<engine::GameObject>> Disables;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos1;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
