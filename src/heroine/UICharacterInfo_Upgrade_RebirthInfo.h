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

/// The rebirth information popup "UICharacterInfo_RebirthInfo": her stars lit from the last
/// one backwards and the bonus of every rebirth grade of her grade.
class UICharacterInfo_Upgrade_RebirthInfo : public UIBase
{
public:
    static constexpr const char* PopupName = "UICharacterInfo_RebirthInfo";

    engine::Ref<engine::ui::Image> GradeIcon;
    std::vector<std::string> GradeMarkSprites;
    engine::Ref<engine::GameObject> Stars;
    engine::Ref<engine::ui::Text> ValkyrieName;
    std::vector<engine::Ref<engine::GameObject>> Enables;
    std::vector<engine::Ref<engine::GameObject>> Disables;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos1;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
