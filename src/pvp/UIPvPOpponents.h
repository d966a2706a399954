#pragma once
// The arena's opponents: one slot per opponent with its card and its fight or sweep button,
// the opponent and player cards other arena screens reuse, and the quick result transition.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "net/PacketID.h"
#include "ui/UIDirection_Base.h"

class Data_PvPEnemy;
class UIPvP_Enemy_Info;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// What both arena player cards show: grade icon, name, guild (its widgets may be absent),
/// level, total power and, in the three-team form, the power of each team. The team powers
/// start empty and hidden.
class UIPvPCardBase : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::GameObject> GuildNameGroup;
    engine::Ref<engine::ui::Text> TotalPowers;
    std::vector<engine::Ref<engine::GameObject>> TeamPowers;
    std::vector<engine::Ref<engine::ui::Text>> TeamPowerTexts;

protected:
    void Awake() override;
    /// Another player's name and guild, with markup off; an empty guild hides its group.
    void SetNameAndGuild(const std::string& name, const std::string& guildname);
    /// Shows every team power: "Team k : power".
    void SetTeamPowers(const int32_t (&powers)[3]);
};

/// The opponent card: name, guild, grade, level, power and rating.
class UIPvP_Enemy_Info : public UIPvPCardBase
{
public:
    engine::Ref<engine::ui::Text> GradeText;
    engine::Ref<engine::ui::Text> Point;

    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power, int32_t grade,
             int32_t rating);
    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1, int32_t power2,
             int32_t power3, int32_t grade, int32_t rating);
};

/// The PvP player card of the rankings and histories; its guild and rating widgets may be
/// absent.
class UIPvPUserInfo : public UIPvPCardBase
{
public:
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Rating;

    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power, int32_t grade,
             int32_t rating);
    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1, int32_t power2,
             int32_t power3, int32_t grade, int32_t rating);
};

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

/// The shared part of the two action buttons: the owning slot and the cover of an opponent
/// already fought.
class UIPvPEnemySlot_Button : public UIButtonBase
{
public:
    engine::Ref<UIPvPEnemySlot> Slot;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override;
    void OnClickImpl() override;
    void UpdateDisable();

    /// The reply that answers this button's kind besides the refresh.
    virtual Network::PacketID OwnReply() const = 0;
    virtual MessageID ClickMessage() const = 0;
    virtual const char* AnalyticsName() const = 0;
};

class UIPvPEnemySlot_Button_FightButton : public UIPvPEnemySlot_Button
{
public:
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    Network::PacketID OwnReply() const override;
    MessageID ClickMessage() const override;
    const char* AnalyticsName() const override { return "Fight"; }
};

class UIPvPEnemySlot_Button_SweepButton : public UIPvPEnemySlot_Button
{
protected:
    Network::PacketID OwnReply() const override;
    MessageID ClickMessage() const override;
    const char* AnalyticsName() const override { return "Sweep"; }
};

/// The quick result's transition: it shows and hides on the next frame, its object left on.
class UIDirection_PvPQuickResult : public UIDirection_Base
{
protected:
    void ShowImpl(std::function<void()> callback) override;
    void HideImpl(std::function<void()> callback) override;
};
