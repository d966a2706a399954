#pragma once
// The red-dot controller: the two mark tables behind every new mark and warning mark.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "model/Type_ContentNotice.h"
#include "ui/ContentNoticeState.h"

class Data_Guild;
class Data_User;
class Table_Shop;
class ContentNoticeRuleIndex;

namespace Network
{
struct BingoInfo;
struct VeltraPassContentInfo;
} // namespace Network

/// Lives on the first scene's persistent root for the whole run. It recomputes the two mark
/// tables from the player model, the static tables, the game-contents and bingo replies, a
/// few stored settings and the screen-state store, and hands the same two table objects to
/// every badge (a badge shows its mark while one watched kind is not received).
///
/// Triggers: the first user broadcast (no table broadcast), every later user broadcast (both
/// tables broadcast, deferred), the end of the login sequence, every game-contents and bingo
/// reply, and the two update calls, each followed by the broadcast of its table.
/// `Event_UI_Show` broadcasts without recomputing; the two requests are answered at once.
///
/// Values persist between passes: a rule that writes a kind only under some condition leaves
/// the previous value otherwise. The rules read the tables through indexes that are built on
/// the first pass after a table load and rebuilt once a reload has replaced a table.
class ContentNoticeController : public MessageListener
{
public:
    using ContentNoticeInfo = ::ContentNoticeInfo;
    using ContentNoticeWarningInfo = ::ContentNoticeWarningInfo;

    /// The account levels that end the three account-level packages.
    static constexpr int32_t AccountPackegeLimit1 = 30;
    static constexpr int32_t AccountPackegeLimit2 = 70;
    static constexpr int32_t AccountPackegeLimit3 = 100;

    ContentNoticeController();
    ~ContentNoticeController() override;

    const std::shared_ptr<ContentNoticeInfo>& NoticeInfo() const { return _noticeInfo; }
    const std::shared_ptr<ContentNoticeWarningInfo>& NoticeWarningInfo() const { return _noticeWarningInfo; }
    /// The event kinds of the events running at the last recomputation, in table order.
    const std::vector<Type_ContentNotice>& EventNotice() const { return _eventNotice; }
    const std::vector<Type_ContentWarningNotice>& EventWarningNotice() const { return _eventWarningNotice; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The new marks (and the warning kinds `NewFormation` and `NewValkyrie`); nothing while no
    /// model is held.
    void UpdateNoticeInfo();
    /// The warning marks; nothing while no model is held.
    void UpdateWarningNoticeInfo();
    /// The goal event's mark and day tabs from the attendance record's day and claimed ids.
    void UpdateEventGoalUser(int32_t goalDay, const std::vector<int32_t>& goal_ids);
    /// Rebuilds the kinds named by the events running now on the server clock.
    void UpdateEventNotice();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Recompute(bool goalEvent);
    void BroadcastNotice();
    void BroadcastWarning();
    void BuildShopInfo();
    /// The rule indexes over the current tables, rebuilt when a table was reloaded.
    const ContentNoticeRuleIndex& Index();

    // The rule groups of the new-mark pass, in the order they run.
    void UpdateRewardNotices(const Data_User& user);
    void UpdateSearchNotices(const Data_User& user);
    void UpdateRosterNotices(const Data_User& user);
    void UpdateShopNotices(const Data_User& user);
    void UpdateEventNotices(const Data_User& user);

    // The rules of the warning pass.
    void UpdateValkyrieWarnings(const Data_User& user);
    void UpdateTranscendenceWarning(const Data_User& user);

    bool IsActive(Type_ContentNotice kind) const;
    bool IsActive(Type_ContentWarningNotice kind) const;
    void Set(Type_ContentNotice kind, bool receive) { _noticeInfo->SetCheck(kind, receive); }
    void Set(Type_ContentWarningNotice kind, bool receive) { _noticeWarningInfo->SetCheck(kind, receive); }

    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<Data_Guild> _guildData;
    const std::shared_ptr<ContentNoticeInfo> _noticeInfo = std::make_shared<ContentNoticeInfo>();
    const std::shared_ptr<ContentNoticeWarningInfo> _noticeWarningInfo = std::make_shared<ContentNoticeWarningInfo>();
    /// Shop rows by `Type_ShopPlace` value, in table order; built at the title.
    std::map<int32_t, std::vector<std::shared_ptr<const Table_Shop>>> _shopInfo;
    std::shared_ptr<Network::VeltraPassContentInfo> _veltraPassContentInfo;
    std::shared_ptr<Network::BingoInfo> _bingoInfo;
    std::vector<Type_ContentNotice> _eventNotice;
    std::vector<Type_ContentWarningNotice> _eventWarningNotice;
    std::unique_ptr<ContentNoticeRuleIndex> _index;
};
