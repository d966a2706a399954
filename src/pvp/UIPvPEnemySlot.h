#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIPvP_Enemy_Info;
class Data_PvPEnemy;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
}

/// One opponent position (`Index` 0, 1, 2: left, centre, right) of the lobby. It draws the
/// opponent of that position on every arena reply, offers a sweep when the attack team's
/// sweep power reaches the opponent's power and a fight otherwise, and runs the fight and the
/// sweep of its position.
class UIPvPEnemySlot : public UIBase
{
public:
    static constexpr float IllustFade = 0.1f;

    int32_t Index = 0;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Illust;
    engine::Ref<engine::GameObject> FightButton;
    engine::Ref<engine::GameObject> SweepButton;
    engine::Ref<UIPvP_Enemy_Info> PvPUserInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    const std::shared_ptr<Data_User>& UserData() const { return _userData; }
    /// The opponent of this position; none past the list.
    std::shared_ptr<Data_PvPEnemy> Enemy() const;
    /// How many times the illustration was loaded.
    int32_t IllustLoads() const { return _illustLoads; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();
    void Fight();
    void Sweep();

    int32_t _illustLoads = 0;
};
