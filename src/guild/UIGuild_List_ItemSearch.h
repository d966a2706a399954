#pragma once
// A row of the guild search results.

#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/SearchGuildInfo.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class Data_Guild;

/// One guild found: name, introduction, owner portrait and level, guild level, members,
/// join shape, and the join button or the waiting mark. Guild names and introductions are
/// other players' text, drawn without markup.
class UIGuild_List_ItemSearch : public UIListItemBase
{
public:
    static constexpr const char* InfoPopupName = "UIGuild_Info";

    /// The data object of one row.
    struct SearchInfo : engine::PayloadObject
    {
        Network::SearchGuildInfo GuildInfo;
        std::shared_ptr<Data_User> UserData;
        /// The list shows the player's own applications.
        bool IsWaiting = false;
    };

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Notice;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> OwnerLevel;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> MemberStatus;
    engine::Ref<engine::ui::Text> Condition;
    engine::Ref<engine::ui::Button> ButtonJoint;
    engine::Ref<engine::GameObject> JoinAble;
    engine::Ref<engine::GameObject> Waiting;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickJoin();

protected:
    void AddMessageListener() override;
    /// The join button is the row's button.
    void OnClickImpl() override;

private:
    void SetWaiting(bool waiting);
    std::shared_ptr<SearchInfo> _info;
};
