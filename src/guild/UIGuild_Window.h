#pragma once
// The guild screen "UIGuild": the sign-in to the guild channel and the choice between the
// joined and the unjoined window.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Guild;
class UIGuild_JoinedWIndow;
class UIGuild_ListHistory;
class UIGuild_UnJoinedWindow;

namespace engine
{
class GameObject;
}

/// Hides both child windows and signs in when it is created; the sign-in answer and every
/// guild push then choose the joined or the unjoined window. A guild push that no longer
/// lists the player closes the screen with "ui_alarm_kick_guild", except during the
/// player's own leave. On the return from a guild request battle (Call_Guild_Request before
/// any guild push) it reopens "UIGuild_Request" at the battle's stage index once the sign-in
/// answers; on the return from a raid battle it asks the raid entry button to reopen the
/// raid lobby.
class UIGuild_Window : public UIBase
{
public:
    static constexpr const char* WindowName = "UIGuild";
    static constexpr const char* RequestWindowName = "UIGuild_Request";

    engine::Ref<engine::GameObject> JoinedTab;
    engine::Ref<engine::GameObject> UnJoinedTab;
    engine::Ref<UIGuild_JoinedWIndow> JoinedWindow;
    engine::Ref<UIGuild_UnJoinedWindow> UnJoinedWindow;
    /// The joined window's feed, emptied on a kick.
    engine::Ref<UIGuild_ListHistory> HistoryList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    /// Shows the joined window with `guild`, the unjoined one without a guild, or neither
    /// while the player model still names a guild the answer did not bring.
    void SetGuildTap(const std::shared_ptr<Data_Guild>& guild);
    /// Closes the screen when the player is not among `guild`'s members; true then.
    bool KickCheck(const Data_Guild& guild);

    bool IsLeaveCheck() const { return _isLeaveCheck; }
    bool IsEndRequest() const { return _isEndRequest; }
    int32_t RequestPlayIndex() const { return _requestPlayIndex; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    bool _isLeaveCheck = false;
    bool _isInit = false;
    bool _isEndRequest = false;
    int32_t _requestPlayIndex = 0;
    bool _isCooperativeUIOpen = false;
};
