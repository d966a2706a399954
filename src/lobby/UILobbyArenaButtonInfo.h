#pragma once
// The lobby's 1v1 arena button with its season state.

#include <memory>

#include "engine/Ref.h"
#include "model/ModelTime.h"
#include "ui/UIBase.h"

class Table_Pvp_info;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
}
} // namespace engine

/// Shows the arena's entry as locked (ContetnsLockWindow on: the title, arena text and grade
/// icon off), closed (Dim on) or open. When it is made it finds the season running now in the
/// season table; a row whose dates cannot be read is skipped with one error line. A tap on
/// the navigation button asks the season checker for the season state and, on its answer,
/// goes to the arena or, during maintenance, toasts "arena_1vs1_ui_season_open_expl", as a
/// tap on the dimmed cover does at once. Every minute tick of the checker asks again.
class UILobbyArenaButtonInfo : public UIBase
{
public:
    static constexpr const char* SeasonClosedText = "arena_1vs1_ui_season_open_expl";

    engine::Ref<engine::GameObject> GradeIcon;
    engine::Ref<engine::GameObject> ContetnsLockWindow;
    /// What opens the arena, shown on the lock.
    engine::Ref<engine::ui::Text> LockCondition;
    engine::Ref<engine::GameObject> TitleText;
    engine::Ref<engine::GameObject> ArenaText;
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::ui::Button> NavigationButton;
    engine::Ref<engine::ui::Button> DimButton;
    bool IsClosed = true;
    ModelTime::DateTime SeasonStartDate{};
    ModelTime::DateTime SeasonEndDate{};

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void OnClickNavigation();
    void OnClickDim();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Display();

    bool _movePvP = false;
    std::shared_ptr<const Table_Pvp_info> _currentInfo;
};
