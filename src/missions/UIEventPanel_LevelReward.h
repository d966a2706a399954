#pragma once

#include <memory>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class UIAccountReward_GoodsList;
class UIAccountReward_ProgressBar;

/// The event window's account level panel: the track, the account level and the packages.
class UIEventPanel_LevelReward : public UIEventPanelBase
{
public:
    engine::Ref<UIAccountReward_ProgressBar> ProgressBar;
    engine::Ref<engine::ui::Text> TMP_Level;
    engine::Ref<UIAccountReward_GoodsList> GoodsList;

    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
};
