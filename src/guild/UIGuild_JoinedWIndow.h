#pragma once
// The joined window of the guild screen: the player's guild with its level and exp bar, and
// the buttons to the info popup, the guild shop and the request screen.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "guild/UIGuild_Button_GuildShop.h"
#include "ui/UIButtonBase.h"

class Data_Guild;
class UIGuild_ListHistory;
class UIGuild_ListMission;
class UIGuild_PublicMission;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

/// Shows the last guild given to it (after the first push the lobby socket's own object, so
/// later pushes update it in place) and redraws on the guild pushes and the exp total push.
class UIGuild_JoinedWIndow : public UIBase
{
public:
    static constexpr const char* InfoPopupName = "UIGuild_Info";
    static constexpr const char* ShopPopupName = "UIShop_popup";

    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> GuildNotice;
    engine::Ref<engine::ui::Text> GuildLevel;
    engine::Ref<engine::ui::Text> GuildExp;
    /// The exp bar's fill, stretched from the left by the fraction.
    engine::Ref<engine::ui::RectTransform> ExpProgress;
    engine::Ref<engine::ui::Button> ButtonGuildInfo;
    engine::Ref<UIGuild_ListMission> MissionList;
    engine::Ref<UIGuild_PublicMission> PublicMission;
    engine::Ref<UIGuild_ListHistory> HistoryList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetGuildData(std::shared_ptr<Data_Guild> guild);
    /// Hands the player model to the mission list, the attendance panel and the feed.
    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void OnClickGuildInfo();
    const std::shared_ptr<Data_Guild>& ShownGuild() const { return _dataGuild; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetGuildInfo();
    void OpenInfo();
    bool Showing() const;

    std::shared_ptr<Data_Guild> _dataGuild;
};

