#pragma once
// The info popup's two lists: the members with their ranks and last activity, and the
// applicants with their approve and refuse buttons; and the owner's member setting panel.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Guild;
class Data_GuildUser;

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

/// The owner's panel for one member: hand over the guild (a manager only), make a manager (a
/// plain member only), take the manager rank away, or remove the member; each asks first and
/// hides the panel. Nothing changes on the screen until the guild push that follows.
class UIGuild_MemberSetting : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Contribution;
    engine::Ref<engine::ui::Text> Position;
    engine::Ref<engine::GameObject> MendateOwner;
    engine::Ref<engine::GameObject> MendateSubOwner;
    engine::Ref<engine::GameObject> Demote;
    engine::Ref<engine::ui::Button> ButtonBack;
    engine::Ref<engine::ui::Button> ButtonExit;
    engine::Ref<engine::ui::Button> ButtonExile;
    engine::Ref<engine::ui::Button> ButtonMendateOwner;
    engine::Ref<engine::ui::Button> ButtonMendateSubOwner;
    engine::Ref<engine::ui::Button> ButtonDemote;

    void SetMemberInfo(std::shared_ptr<Data_GuildUser> member, const std::shared_ptr<Data_Guild>& guild);
    void OnClickMendateOwner();
    void OnClickMendateSubOwner();
    void OnClickDemote();
    void OnClickExile();
    void Hide();
    const std::shared_ptr<Data_GuildUser>& Member() const { return _info; }

protected:
    void AwakeImpl() override;

private:
    /// Hides the panel and asks; yes sends `Call` with the member's id.
    template <class Call> void Confirm(const char* titleKey, const char* warningKey);

    std::shared_ptr<Data_GuildUser> _info;
};

/// One member: rank mark, portrait, level, power, contribution and the time since the last
/// activity; the manage button only on the owner's view of another member's row. Redraws
/// after a donation.
class UIGuild_List_ItemMember : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_List_ItemMember";

    struct Info_GuildMember : engine::PayloadObject
    {
        using GuildGrade = guild_rules::GuildGrade;
        std::shared_ptr<Data_GuildUser> Data;
        GuildGrade Grade = GuildGrade::Normal;
        std::string MyID;
        /// The player owns the guild.
        bool ModifyAble = false;
    };

    /// The player's own name, then every other name.
    std::vector<engine::Color> TextColor;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> Contribution;
    engine::Ref<engine::ui::Text> LastTime;
    engine::Ref<engine::GameObject> OwnerMark;
    engine::Ref<engine::GameObject> SubOwnerMark;
    engine::Ref<engine::GameObject> Modify;
    engine::Ref<engine::ui::Button> ButtonModify;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<Info_GuildMember>& Info() const { return _info; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<Info_GuildMember> _info;
};

/// The members, owner first, then the managers (a later one before an earlier one), then the
/// others in the order received. Rows one per line from (225, -52.9), 100 apart.
class UIGuild_ListMember : public UIListVertical
{
public:
    engine::Ref<UIGuild_MemberSetting> MemberSetting;

    void SetMemberList(const std::shared_ptr<Data_Guild>& guild, const std::string& myId);
    void CreateSlots(DataList dataList);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const DataList& Rows() const { return _listInfo; }

    /// The row data in display order, by the insertion rule above.
    static std::vector<std::shared_ptr<UIGuild_List_ItemMember::Info_GuildMember>> Ordered(const Data_Guild& guild,
                                                                                            const std::string& myId);

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Guild> _data;
    DataList _listInfo;
};

/// One applicant: name, level, power, portrait; approve and refuse at once, without asking.
class UIGuild_List_ItemWaiting : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_List_ItemWaiting";

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Button> ButtonAccept;
    engine::Ref<engine::ui::Button> ButtonReject;

    void UpdateInfo() override;
    void OnClickAccept();
    void OnClickReject();

protected:
    void AwakeImpl() override;

private:
    std::shared_ptr<Data_GuildUser> _info;
};

/// The applicants in the order received and their count out of 30. Rows one per line from
/// (225, -81), 149 apart.
class UIGuild_ListWaiting : public UIListVertical
{
public:
    engine::Ref<engine::ui::Text> WaitingCount;

    void SetWaitingList(const std::shared_ptr<Data_Guild>& guild);
    void CreateSlots(DataList dataList);
    const DataList& Rows() const { return _listInfo; }

private:
    DataList _listInfo;
};
