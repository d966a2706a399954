/*
 * Declares the panel whose widgets are filled by the private Redraw; the message handler and the
 * two user-data overrides only decide when it runs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The player's place: name, guild, level, power, grade mark, rank and best rank.
class UIRank_RankInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> Name, GuildName, Level, Power, CurrentRank, BestRank;
    // Sprite names by tier: the index is the player's grade divided by the grades per tier.
    std::vector<std::string> RankMarks;
    // Turned on by each redraw that has user data; without it, its visibility is left alone.
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();
};
