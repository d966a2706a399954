#pragma once

#include <memory>

#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIListItemBase.h"

namespace engine
{
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class Data_GuildUser;

/// One applicant: name, level, power, portrait; approve and refuse at once, without asking.
class UIGuild_List_ItemWaiting : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_List_ItemWaiting";

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Button> ButtonAccept;
    engine::Ref<engine::ui::Button> ButtonReject;

    void UpdateInfo() override;
    void OnClickAccept();
    void OnClickReject();

protected:
    void AwakeImpl() override;

private:
    std::shared_ptr<Data_GuildUser> _info;
};
