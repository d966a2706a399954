#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIPvP3vs3UserInfo;
class Data_PvP3vs3;
class Data_PvPEnemy;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
}

/// One opponent position of the lobby (`Index` into the opponent list). It hides past the
/// list, draws the opponent's emblem, illustration and card, and opens the ready panel when
/// its fight button asks.
class UIPvP3vs3EnemySlot : public UIBase
{
public:
    static constexpr float IllustFade = 0.1f;

    int32_t Index = 0;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Illust;
    engine::Ref<engine::GameObject> FightButton;
    engine::Ref<UIPvP3vs3UserInfo> PvPUserInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The opponent of this position; none past the list.
    std::shared_ptr<Data_PvPEnemy> Enemy() const;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_PvP3vs3> _pvpData;
};
