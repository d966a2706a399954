#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class UIGuild_List_ItemMission;

/// The mission rows and the countdown to the next server midnight. The countdown runs on
/// real time and reads the model's seconds to midnight again at every tick, so a paused game
/// does not stop it and no drift adds up; past midnight it refills the rows.
class UIGuild_ListMission : public UIBase
{
public:
    std::vector<engine::Ref<UIGuild_List_ItemMission>> Items;
    engine::Ref<engine::ui::Text> TMP_DeadLine;

    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void SetMissionList();
    int32_t DeadLine() const { return _deadLine; }

protected:
    void Update() override;

private:
    void ShowDeadLine();

    int32_t _deadLine = 0;
    double _lastTick = 0.0;
    bool _counting = false;
};
