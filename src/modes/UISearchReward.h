#pragma once
// The result popup "UISearchReward" of a completed world search: the reward box opening, the
// rewards, the heroines that went, the buildings' points, the world's progress with its three
// attainment chests, and the repeat with the same or a new party.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Audio.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"
#include "modes/UISearchReward_Building.h"
#include "modes/UISearchReward_SDCharacter.h"

namespace engine
{
class GameObject;
}
namespace engine::skeleton
{
class SkeletonGraphic;
}
namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace Network
{
class Packet_WorldSearchComplete;
}
class Data_World;
class Table_World;
class UICommonRewardSlot;
class UICommonSDImage;
struct Msg_Popup_Reward;

/// Shows what a completed search brought; opened by the site card or status row whose
/// world's completion reply arrived.
class UISearchReward : public UIBase
{
public:
    static constexpr const char* WindowName = "UISearchReward";
    static constexpr const char* BoxSkeleton = "UISkeletons/fx_ui_search_box_SkeletonData";
    /// Real seconds after which a box animation that never ends is ended as if it had.
    static constexpr float BoxWatchdogSeconds = 5.0f;

    /// What the card or row hands over after the push.
    struct ReSearchInfo
    {
        std::shared_ptr<Network::Packet_WorldSearchComplete> packet;
        /// The heroines that went, in slot order, each once.
        std::vector<int32_t> ListSearchMember;
        std::shared_ptr<const Table_World> TableWorld;
        std::shared_ptr<Data_World> DataWorld;
    };

    engine::Ref<engine::ui::Button> ReSearchButton, Button_NewTeam;
    engine::Ref<engine::ui::Text> SiteName, SiteSearchPercent, SearchPercent, AttainmentPercent, ReSearchTime;
    engine::Ref<engine::ui::Image> RewardBox, Image_Background;
    /// The building cells; each carries a UISearchReward_Building.
    std::vector<engine::Ref<engine::ui::Image>> Buildings;
    std::vector<engine::Ref<UISearchReward_SDCharacter>> Characters;
    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<engine::GameObject> DirectionWindow;
    engine::Ref<engine::skeleton::SkeletonGraphic> OpenSpine;

    /// The skin of a box rarity: "skin0" and the rarity + 1.
    static std::string BoxSkin(int32_t rarity);
    /// The opening sound of a box rarity; none past 8.
    static std::optional<Audio> BoxSound(int32_t rarity);

    bool BoxDirection() const { return _boxDirection; }
    const std::shared_ptr<Msg_Popup_Reward>& RewardMsg() const { return _rewardMsg; }
    const std::shared_ptr<ReSearchInfo>& Info() const { return _info; }

    void OnClickReSearch();
    void OnClickNewTeam();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void Show(std::shared_ptr<ReSearchInfo> info);
    void ShowBuildings();
    void ShowCharacters();
    void PlayBox(int32_t rarity);
    void EndBox();

    std::shared_ptr<ReSearchInfo> _info;
    std::shared_ptr<Msg_Popup_Reward> _rewardMsg;
    bool _boxDirection = false;
    bool _boxEnded = false;
    bool _closedOnce = false;
    bool _reSearch = false;
    int _endListener = -1;
    std::vector<engine::tween::Tween> _timers;
};
