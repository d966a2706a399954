#pragma once
// What the arena's opponent and player cards share, and the shared part of an opponent
// slot's fight and sweep buttons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "net/PacketID.h"

class UIPvPEnemySlot;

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
