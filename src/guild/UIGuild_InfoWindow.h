#pragma once
// The guild info popup "UIGuild_Info": a guild in full, with the buttons of the player's rank.

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Guild;
class UIGuild_GuildInfo_Setting;
class UIGuild_ListMember;
class UIGuild_ListWaiting;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

/// Opened with Event_Guild_Popup delivered after its push: a guild id (a foreign guild,
/// fetched with GuildInfo) or the player's own Data_Guild. Draws the member view for a guild
/// that lists the player, else the visitor view. Leave and dissolve close it with their toast
/// once the server has answered; a refused call leaves it open and fetches the guild again.
/// A refuse-all sends one Refuse per guild push until no applicant is left.
class UIGuild_InfoWindow : public UIBase
{
public:
    static constexpr const char* PopupName = "UIGuild_Info";
    static constexpr const char* ChangePopupName = "UIGuild_Popup_MessageChange";

    engine::Ref<engine::GameObject> WaitingConfirm;
    engine::Ref<engine::GameObject> GuildMember;
    engine::Ref<engine::GameObject> WaitingConfirmCancel;
    engine::Ref<engine::ui::Button> ButtonWaitingConfirm;
    engine::Ref<engine::ui::Button> ButtonWaitingConfirmCancel;
    engine::Ref<engine::ui::Button> ButtonGuildMember;
    engine::Ref<engine::ui::Button> ButtonDeleteGuild;
    engine::Ref<engine::ui::Button> ButtonSecessionGuild;
    engine::Ref<engine::ui::Button> ButtonModifyMessage;
    engine::Ref<engine::ui::Button> ButtonModifyNotice;
    engine::Ref<engine::ui::Button> ButtonAllReject;
    engine::Ref<engine::ui::Button> ButtonModiySetting;
    engine::Ref<engine::ui::Button> ButtonApplyJoin;
    engine::Ref<engine::ui::Button> ButtonCancelJoin;
    engine::Ref<engine::ui::Button> ButtonClose;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> GuildIntroduction;
    engine::Ref<engine::ui::Text> GuildNotice;
    engine::Ref<engine::ui::Text> GuildLevel;
    engine::Ref<engine::ui::Text> GuildExt;
    engine::Ref<engine::ui::Text> GuildMemberStatus;
    engine::Ref<engine::ui::Text> JoinShape;
    engine::Ref<engine::ui::Text> JoinLimit;
    engine::Ref<engine::ui::Text> OwnerLevel;
    engine::Ref<engine::ui::Text> OwnerPower;
    engine::Ref<engine::ui::Text> OwnerName;
    engine::Ref<engine::ui::Image> OwnerPortrait;
    engine::Ref<engine::ui::RectTransform> ExpProgress;
    engine::Ref<engine::GameObject> ModifyMessage;
    engine::Ref<engine::GameObject> ModifyNotice;
    engine::Ref<engine::GameObject> ConfirmWaiting;
    engine::Ref<engine::GameObject> ModifyGuildSetting;
    engine::Ref<engine::GameObject> DeleteGuild;
    engine::Ref<engine::GameObject> SecessionGuild;
    engine::Ref<engine::GameObject> ModifySetting;
    engine::Ref<engine::GameObject> ApplyJoin;
    engine::Ref<engine::GameObject> CancelJoin;
    engine::Ref<UIGuild_GuildInfo_Setting> InfoSetting;
    engine::Ref<UIGuild_ListMember> MemberList;
    engine::Ref<UIGuild_ListWaiting> WaitingList;
    engine::Ref<engine::GameObject> MainWindow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClickApplyJoin();
    void OnClickCancelJoin();
    void OnClickSecession();
    void OnClickDeleteGuild();
    void AllReject();
    void OnClickModifySetting();
    void OnClickModifyNotice(bool notice);
    /// The applicant page (true) or the member page.
    void ShowWaitingPage(bool waiting);

    const std::shared_ptr<Data_Guild>& ShownGuild() const { return _data; }
    bool IsKicking() const { return _isKicking; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetGuildInfo(bool memberView);
    void ShowGuild(std::shared_ptr<Data_Guild> guild);
    void Close(const char* toastKey);
    /// The one-button dialog of two texts.
    void Tell(const char* titleKey, const char* textKey);
    /// The yes/no dialog; `onYes` runs on yes while the popup lives.
    void Ask(const char* titleKey, std::string text, void (*onYes)(UIGuild_InfoWindow&));
    /// Sends the call whose one argument is the shown guild's id.
    template <class Call> void SendWithGuildId();

    std::shared_ptr<Data_Guild> _data;
    bool _isKicking = false;
};
