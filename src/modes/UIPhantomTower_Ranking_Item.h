#pragma once
// One row of the tower ranking, and the button that opens the ranking popup.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

namespace Network
{
/// A ranker of the tower ranking, as a ranking reply would carry it.
struct TowerRankerInfo
{
    int32_t user_id = 0;
    std::string name;
    int32_t level = 0;
    int32_t profile_hero_id = 0;
    int32_t profile_hero_skin_id = 0;
    std::string guild_name;
    int32_t tower_level = 0;
    int32_t attack_power = 0;
};
} // namespace Network

/// A ranking row: the special background of ranks 1 to 3 or the fourth with the rank
/// number, name and guild, the floor reached, the power and the ranker's portrait. The
/// player's own row without a record shows the fifth background, the player's name, guild
/// and profile heroine, and "-" as power.
class UIPhantomTower_Ranking_Item : public UIListItemBase
{
public:
    struct Info
    {
        Network::TowerRankerInfo RankerInfo;
        std::string ImageKey;
        int32_t Skin = 0;
        int32_t Rank = 0;
    };

    std::array<engine::Ref<engine::GameObject>, 5> Backgrounds;
    engine::Ref<engine::ui::Text> TMP_Rank, TMP_Name, TMP_GuildName, TMP_Floor, TMP_Power;
    engine::Ref<engine::ui::Image> Image_Portrait;

    void UpdateInfo() override;
    void SetInfo(const Info& info);
    void SetMyRankInfo(const std::optional<Info>& info);

private:
    void ShowBackground(size_t index);
    void SetPortrait(const std::string& imageKey, int32_t skin);
    static void ShowPlayerText(const engine::Ref<engine::ui::Text>& text, const std::string& value);
};
