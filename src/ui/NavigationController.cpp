/*
 * Carries out requests to move to a window, content or tutorial. `OnMessage` tracks the scene, the
 * last two windows and the user, and passes each request to `ShowChangeAction`, which checks it,
 * remembers it and raises the curtain if the target has one. `Goto` then repeats the checks, sends
 * the records of the target's table entry, directly in the lobby or after a scene load elsewhere,
 * and arms the follow-ups in `_messageInfos`. Those go out once, on `Event_Navigation_End`. The
 * curtain falls when the expected window has been shown, or through `Refuse`.
 */
#include "ui/NavigationController.h"

#include <fmt/format.h>

#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Navigation.h"
#include "core/Msg_NavigationGotoTutorial.h"
#include "core/Msg_NavigationGotoUnlockContents.h"
#include "core/SceneName.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Stage.h"
#include "model/Data_Tower.h"
#include "model/Data_TowerSeasonInfo.h"
#include "model/WorldLock.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"
#include "ui/UILoader.h"

namespace
{

constexpr int32_t Value(Type_Navigation n) { return static_cast<int32_t>(n); }
// Both bounds belong to the range: 73 to 75 accepts 73, 74 and 75. The checks below work on the
// numeric values of the targets, so renumbering the enum would change which rules apply to a
// target.
bool InRange(Type_Navigation n, int32_t low, int32_t high) { return Value(n) >= low && Value(n) <= high; }

const Table_Manager& Tables() { return Table_Manager::Instance(); }

/// The heroine info tab a target opens, for the same-tab rule; target 19 has none.
std::optional<UICharacterInfoTap> HeroineTab(Type_Navigation n)
{
    switch (Value(n))
    {
    case 13: return UICharacterInfoTap::Stat;
    case 14: return UICharacterInfoTap::Level;
    case 15: return UICharacterInfoTap::Skill;
    case 16:
    case 17: return UICharacterInfoTap::Equipment;
    case 18: return UICharacterInfoTap::Awaken;
    case 20: return UICharacterInfoTap::Rebirth;
    default: return std::nullopt;
    }
}

// Looks for a message in a record and in the records nested in its payload, at most three levels
// deep, and replaces the payload of the first match. For a delayed message that carries the wanted
// one, the outer record is level 0 and the match is level 1. The record is changed in place, so
// everyone who shares it sees the new data.
bool ReplaceIn(const std::shared_ptr<Msg_DeliveryData>& record, MessageID messageID, const engine::Payload& data)
{
    auto current = record;
    for (int depth = 0; depth < 3 && current; ++depth)
    {
        if (current->SendMessageID == messageID)
        {
            current->SendMessageData = data;
            return true;
        }
        current = current->SendMessageData.As<Msg_DeliveryData>();
    }
    return false;
}

// The current scene is kept as text because a load request may name it by enum or by string; this
// is the text it is compared with.
const std::string LobbySceneName{EnumToString(SceneName::LobbyScene)};

// The first window that a message opens, directly or through the records it carries (a
// delayed message, a message for the next window), and that has no template; empty when
// every such window exists. The empty name of the stage exit opens nothing on purpose.
std::string MissingWindow(MessageID id, const engine::Payload& data, int depth = 0)
{
    if (id == MessageID::Call_UI_Set || id == MessageID::Call_UI_Push || id == MessageID::Call_UI_Push_Popup)
    {
        const std::string name = data.ValueOr<std::string>({});
        return name.empty() || UILoader::HasWindowTemplate(name) ? std::string() : name;
    }
    const auto record = data.As<Msg_DeliveryData>();
    // A payload that is no record ends the chain, and the depth limit ends a chain that is nested
    // too deeply or refers to itself. Both count as nothing missing.
    if (!record || depth >= 4)
        return {};
    return MissingWindow(record->SendMessageID, record->SendMessageData, depth + 1);
}

// One report function for the whole process, shared by every controller. As a local static it is
// created on first use, so it can be set before any controller exists. `Goto` skips it while it is
// unset.
NavigationController::DesignEventTutorial& DesignEventTutorialReport()
{
    static NavigationController::DesignEventTutorial report;
    return report;
}

} // namespace

void NavigationController::SetDesignEventTutorial(DesignEventTutorial report)
{
    DesignEventTutorialReport() = std::move(report);
}

// The order of the calls matters: `Goto` sends the first record at once and makes the later ones
// wait for the window that the first one opens.
void NavigationController::NavigationInfo::AddMessage(MessageID messageID, engine::Payload data)
{
    AddMessageInfos.push_back(std::make_shared<Msg_DeliveryData>(messageID, std::move(data)));
}

// Gives a message already listed in the entry new data, for example the heroine to show. Only the
// first match changes, and without a match nothing is added.
void NavigationController::NavigationInfo::SetMessage(MessageID messageID, engine::Payload data)
{
    for (const auto& record : AddMessageInfos)
        if (ReplaceIn(record, messageID, data))
            return;
}

// The result is null for a target without an entry. The pointer stays owned by the table, so it
// must not be kept beyond the table's life.
const NavigationController::NavigationInfo* NavigationController::GetNavigationInfo(Type_Navigation navigation) const
{
    const auto* entry = _navigationeInfos.Find(navigation);
    return entry != nullptr ? entry->get() : nullptr;
}

void NavigationController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // The entries live as long as the controller and are shared with `_currentNavigationInfo`.
    // Moves to heroine targets write into them, so an entry keeps the heroine of its last move
    // until the next one replaces it.
    _navigationeInfos = BuildNavigationTable();
}

void NavigationController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_UI_Show, MessageID::Event_UI_Showed, MessageID::Event_Info_UserData,
                         MessageID::Call_Scene_Load, MessageID::Call_Navigation_Goto,
                         MessageID::Call_Navigation_GotoUnlockContents, MessageID::Call_Navigation_GotoTutorial,
                         MessageID::Event_UI_Created, MessageID::Event_CharacterInfo_ChangedTap,
                         MessageID::Event_ChangeAction_Showed, MessageID::Event_Navigation_End})
        AddListener(id);
}

void NavigationController::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Call_Scene_Load:
        if (const auto* scene = data.As<SceneName>())
            _currentSceneName = std::string(EnumToString(*scene));
        else if (const auto* name = data.As<std::string>())
            _currentSceneName = *name;
        // The windows of the scene being left no longer count. A stale name could make a later
        // request look as if its window were already open.
        _preUIName.clear();
        _currentUIName.clear();
        break;
    case MessageID::Event_UI_Show:
        // Two names are kept because the item popup opens over another window. With the popup over
        // the event window, `_preUIName` is "UIEvent" and `_currentUIName` is "UIItemInfo", which
        // the same-place rules in `IsMoveEnable` rely on.
        _preUIName = _currentUIName;
        if (const auto* name = data.As<std::string>())
            _currentUIName = *name;
        else
            _currentUIName.clear();
        break;
    case MessageID::Event_UI_Showed:
    {
        // The move ends only when the very window named by its entry has been shown; other windows
        // that appear on the way leave the curtain up. The pending request is cleared with it, so
        // that it cannot run again.
        const auto* name = data.As<std::string>();
        if (_currentNavigationInfo && !_currentNavigationInfo->ShowCheckUIName().empty() && name != nullptr &&
            *name == _currentNavigationInfo->ShowCheckUIName())
        {
            SendMessage(MessageID::Call_ChangeAction_Hide);
            _messageID = MessageID::None;
            _messageData = {};
            _currentNavigationInfo.reset();
        }
        break;
    }
    case MessageID::Event_Info_UserData:
        _userData = data.As<Data_User>();
        break;
    case MessageID::Call_Navigation_Goto:
        if (const auto target = ReadTarget(data))
            ShowChangeAction(target->first, msgID, data);
        else
            Refuse(false);
        break;
    case MessageID::Call_Navigation_GotoUnlockContents:
        if (const auto record = data.As<Msg_NavigationGotoUnlockContents>())
            ShowChangeAction(record->Navigation, msgID, data);
        else
        {
            LogManager::LogError("NavigationController: unlock request without its record");
            Refuse(false);
        }
        break;
    case MessageID::Call_Navigation_GotoTutorial:
        if (const auto record = data.As<Msg_NavigationGotoTutorial>())
            ShowChangeAction(record->Navigation, msgID, data);
        else
        {
            LogManager::LogError("NavigationController: tutorial request without its record");
            Refuse(false);
        }
        break;
    case MessageID::Event_ChangeAction_Showed:
        // The curtain is now closed, so the move that was remembered in `ShowChangeAction` can
        // start.
        Goto();
        break;
    case MessageID::Event_Navigation_End:
        SendMessageInfo();
        break;
    case MessageID::Event_CharacterInfo_ChangedTap:
        if (const auto* tab = data.As<UICharacterInfoTap>())
            _valkyrieInfoTap = *tab;
        break;
    default:
        break;
    }
}

// Accepts a target as a full record, as the enum or as a plain number; only the record brings a
// value, the other two forms give 0. A number without a name in the enum is logged and gives no
// target.
std::optional<std::pair<Type_Navigation, int32_t>> NavigationController::ReadTarget(const engine::Payload& data)
{
    std::optional<int32_t> raw;
    int32_t value = 0;
    if (const auto record = data.As<Msg_Navigation>())
    {
        raw = Value(record->Navigation);
        value = record->Value;
    }
    else if (const auto* target = data.As<Type_Navigation>())
        raw = Value(*target);
    else if (const auto* number = data.As<int32_t>())
        raw = *number;
    // Targets come from server notices and tables: only the values the table knows are moves.
    if (!raw || EnumToString(static_cast<Type_Navigation>(*raw)).empty())
    {
        LogManager::LogError(raw ? fmt::format("NavigationController: unknown navigation target {}", *raw)
                                 : std::string("NavigationController: navigation request without a target"));
        return std::nullopt;
    }
    return std::pair{static_cast<Type_Navigation>(*raw), value};
}

// Ends a move that will not happen. `curtainUp` has to be true only if this move raised the
// curtain. Input is unlocked in either case, because the request may have locked it before.
void NavigationController::Refuse(bool curtainUp)
{
    if (curtainUp)
        SendMessage(MessageID::Call_ChangeAction_Hide);
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
}

// Takes the key of a text, not the text itself, and looks it up in the current language.
void NavigationController::Toast(const std::string& textKey)
{
    SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(textKey));
}

void NavigationController::ToastContentLock(Type_Contents content)
{
    const auto row = Tables().GetData<Table_Contents_open_info>(static_cast<int32_t>(content));
    SendMessage(MessageID::Call_Popup_ShowToast,
                row ? TextManager::Instance().GetText(row->limit_string) : std::string());
}

// The first half of a move. The request is kept whole, because `Goto` needs its message id to
// choose the follow-ups. Only one request can wait: a new one that passes the checks replaces the
// one before it.
void NavigationController::ShowChangeAction(Type_Navigation navigation, MessageID messageID, engine::Payload data)
{
    // The check comes before the curtain, so a refused move shows at most its toast and the player
    // stays on the window.
    if (!IsMoveEnable(navigation))
        return;
    const auto* entry = _navigationeInfos.Find(navigation);
    if (entry == nullptr)
    {
        LogManager::LogError(fmt::format("NavigationController: no table entry for target {}", Value(navigation)));
        Refuse(false);
        return;
    }
    _messageID = messageID;
    _messageData = std::move(data);
    const std::string& check = (*entry)->ShowCheckUIName();
    // The curtain is lowered when the window with the check name appears. A target without such a
    // name would never lower it, so it moves at once.
    if (check.empty())
        Goto();
    else
        SendMessage(check == CheckNameNewYearStageList ? MessageID::Call_ChangeAction_NewYearShow
                                                       : MessageID::Call_ChangeAction_Show);
}

// Applies the lock rule to the world's table row and shows the row's own limit text. A world
// without a row is not blocked here.
bool NavigationController::IsWorldTableBlocked(int32_t worldID)
{
    const auto world = Tables().GetData<Table_World>(worldID);
    if (!world)
        return false;
    const bool blocked = IsWorldLocked(_userData.get(), *world);
    if (blocked)
        Toast(world->limit_string);
    return blocked;
}

// Decides whether a move may go on. It is more than a query: it can show a toast, open the event
// window and set or clear `_currentNavigationInfo`. It runs once before the curtain and again in
// `Goto`, as the state may have changed in between. The order counts too, since the checks for
// being in place already come before those that would show a refusal.
bool NavigationController::IsMoveEnable(Type_Navigation navigation)
{
    const int32_t target = Value(navigation);
    const bool fromItemInfo = _currentUIName == "UIItemInfo";

    // 1. The heroine info tab already shown under the item info.
    if (fromItemInfo && (_preUIName == "UICharacterInfo_01" || _preUIName == "UICharacterInfo_Equipment_Enchant"))
    {
        const auto tab = HeroineTab(navigation);
        // Only the tab that is already shown counts as the same place. From the stat tab, target
        // 14 still moves to the level tab, while target 13 is answered with the same-place
        // message.
        if (tab && *tab == _valkyrieInfoTap)
        {
            SendMessage(MessageID::Event_Navigation_SamePlace);
            return false;
        }
    }
    // 2. and 3. Back into the window the item info came from.
    if (fromItemInfo && _preUIName == "UIEvent" && navigation == Type_Navigation::Event)
        return false;
    if (fromItemInfo)
    {
        if (_preUIName == "UIPhantomTower")
        {
            if (InRange(navigation, 73, 75))
                return false;
        }
        else if (_preUIName == "UIMaze_Info" && navigation == Type_Navigation::Maze)
            return false;
    }
    // 4. Per-target checks.
    if (target == 8 || target == 55)
    {
        if (_userData && _userData->PvPSeasonInfo() && _userData->PvPSeasonInfo()->IsMaintenance())
        {
            Toast("arena_1vs1_ui_season_open_expl");
            return false;
        }
    }
    if (InRange(navigation, 41, 45) || InRange(navigation, 67, 69))
    {
        // The two groups of targets map to consecutive worlds: 43 gives 43 - 40 = 3, and 68 gives
        // 68 - 61 = 7.
        if (IsWorldTableBlocked(target <= 45 ? target - 40 : target - 61))
            return false;
    }
    if (target == 46 || InRange(navigation, 73, 75))
    {
        // The season is worked out afresh for each request, so `UpdateDate` has to run before the
        // maintenance state is read.
        Data_TowerSeasonInfo season;
        season.UpdateDate();
        if (season.IsMaintenance())
        {
            const std::string text = TextManager::Instance().GetText("areaoftower_ui_season_start");
            std::string shown = text;
            try
            {
                // The text comes from the language data, so its places can only be checked at run
                // time. If they do not fit the argument, the exception is caught and the text is
                // shown unfilled.
                shown = fmt::format(fmt::runtime(text), season.NewSeasonReminingMinute());
            }
            catch (const fmt::format_error&)
            {
            }
            SendMessage(MessageID::Call_Popup_ShowToast, shown);
            return false;
        }
    }
    // 5. The entry.
    const auto* entry = _navigationeInfos.Find(navigation);
    // A missing entry is let through here, because both callers look the entry up themselves, log
    // the target and refuse it.
    if (entry == nullptr)
        return true;
    _currentNavigationInfo = *entry;
    // 6. The event window opens over the lobby without a move.
    if (navigation == Type_Navigation::Event)
    {
        // Only in the lobby, and only without the item popup as the current or previous window. In
        // other cases the event target goes on to the lock check and moves like any other.
        if (_currentSceneName == LobbySceneName && !fromItemInfo && _preUIName != "UIItemInfo")
        {
            SendMessage(MessageID::Call_MegaMenu_Hide);
            SendMessage(MessageID::Call_Event_Show_Net);
            return false;
        }
    }
    // 7. Already there.
    else if ((fromItemInfo && _preUIName == _currentNavigationInfo->WindowName) ||
             _currentUIName == _currentNavigationInfo->WindowName)
    {
        _currentNavigationInfo.reset();
        return false;
    }
    // 8. The content lock.
    const Type_Contents lock = _currentNavigationInfo->LockCheckContents;
    // Until user data has arrived, a target with a content lock counts as locked and one without a
    // lock stays open.
    if (_userData == nullptr ? lock != Type_Contents::None : !_userData->IsEnableContents(lock))
    {
        ToastContentLock(lock);
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        return false;
    }
    return true;
}

// The second half of a move: prepares the follow-ups for the kind of request that was remembered,
// then starts the move itself. With no request waiting, the id is `None` and nothing happens, so a
// curtain raised by someone else is harmless here.
void NavigationController::Goto()
{
    const MessageID messageID = _messageID;
    const engine::Payload data = _messageData;
    switch (messageID)
    {
    case MessageID::Call_Navigation_Goto:
    {
        _messageInfos.clear();
        // Input stays off while the windows change. The lock is sent at once, and each refusal in
        // the other `Goto` lifts it again.
        SendMessageImmediate(MessageID::Call_InputEvent_Lock);
        if (const auto target = ReadTarget(data))
            Goto(target->first, target->second);
        break;
    }
    case MessageID::Call_Navigation_GotoUnlockContents:
    {
        // The record is used without a null check: `OnMessage` stores this message id only after
        // it has found the record in the payload.
        const auto record = data.As<Msg_NavigationGotoUnlockContents>();
        // The follow-ups are filled in before the move starts, because the move checks their
        // windows and may clear the list. They are only collected here and go out after
        // `Event_Navigation_End`.
        _messageInfos.clear();
        _messageInfos.emplace_back(MessageID::Call_InputEvent_Lock, engine::Payload());
        _messageInfos.emplace_back(MessageID::Call_UI_Push_Popup, "UIContentsUnlock");
        // A tutorial takes precedence over a help page. Ids below 1 mean none, so with TutorialID
        // 0 and Tooltip 5 the window is given help page 5, and with both at 0 it is given neither.
        if (record->TutorialID >= 1)
            _messageInfos.emplace_back(MessageID::Call_UI_MessageAfterPush,
                                       std::make_shared<Msg_DeliveryData>(MessageID::Call_ContentUnlock_SetTutorial,
                                                                          record->TutorialID));
        else if (record->Tooltip >= 1)
            _messageInfos.emplace_back(MessageID::Call_UI_MessageAfterPush,
                                       std::make_shared<Msg_DeliveryData>(MessageID::Call_ContentUnlock_SetTooltip,
                                                                          record->Tooltip));
        if (record->TutorialID == 27)
            UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::PvP3vs3_Set, 0);
        if (DesignEventTutorialReport())
            DesignEventTutorialReport()(record->TutorialID);
        Goto(record->Navigation, 0);
        break;
    }
    case MessageID::Call_Navigation_GotoTutorial:
    {
        const auto record = data.As<Msg_NavigationGotoTutorial>();
        _messageInfos.clear();
        if (record->TutorialID >= 1)
        {
            if (record->TutorialID == 27)
                UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::PvP3vs3_Set, 0);
            // The tutorial of the content and the one that follows it run as one sequence.
            TutorialDataManager::Instance().Set(record->TutorialID);
            TutorialDataManager::Instance().Add(record->NextTutorialID);
            _messageInfos.emplace_back(MessageID::Call_InputEvent_Lock, engine::Payload());
            _messageInfos.emplace_back(MessageID::Call_UI_Push_Tutorial, engine::Payload());
            _messageInfos.emplace_back(MessageID::Call_Tutorial_TutorialStart, engine::Payload());
        }
        else if (record->TooltipID >= 1)
        {
            _messageInfos.emplace_back(MessageID::Call_UI_Push_Popup, "UIHelp");
            _messageInfos.emplace_back(
                MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Help_Tab_Change, record->TooltipID));
        }
        Goto(record->Navigation, 0);
        break;
    }
    default:
        break;
    }
    // The request is used up, so a second report of the closed curtain does not start the same
    // move again.
    _messageID = MessageID::None;
    _messageData = {};
}

// Finds the heroine to show: the wanted one, else heroine 1, else the first of the roster. If id 7
// is not owned, heroine 1 is shown without a log entry; the log is written only when heroine 1 is
// missing as well. The result is null without user data or with an empty roster.
std::shared_ptr<Data_Character_Valkyrie> NavigationController::HeroineFor(int32_t id)
{
    if (_userData == nullptr)
        return nullptr;
    if (auto heroine = _userData->GetValkyrie(id))
        return heroine;
    if (id != 1)
        if (auto heroine = _userData->GetValkyrie(1))
            return heroine;
    // Without heroine 1 the info window would get no heroine at all: show the first one.
    const auto& roster = _userData->Valkyries();
    if (roster.empty())
        return nullptr;
    LogManager::LogError(fmt::format("NavigationController: no heroine {}, showing heroine {}", id,
                                     roster.front()->ID()));
    return roster.front();
}

// Carries out the move. All checks come before the first window message, so a refused move leaves
// the windows as they are. `value` is used only by the heroine targets 19 and 20, as the heroine's
// id.
void NavigationController::Goto(Type_Navigation navigation, int32_t value)
{
    // The curtain is up for every move that has one: each refusal below lowers it again.
    const auto* found = _navigationeInfos.Find(navigation);
    const bool curtainUp = found != nullptr && !(*found)->ShowCheckUIName().empty();

    if (!IsMoveEnable(navigation))
    {
        Refuse(curtainUp);
        return;
    }
    if (found == nullptr)
    {
        LogManager::LogError(fmt::format("NavigationController: no table entry for target {}", Value(navigation)));
        Refuse(curtainUp);
        return;
    }
    _currentNavigationInfo = *found;
    NavigationInfo& info = *_currentNavigationInfo;
    if (_userData && !_userData->IsEnableContents(info.LockCheckContents))
    {
        ToastContentLock(info.LockCheckContents);
        Refuse(curtainUp);
        return;
    }

    const int32_t target = Value(navigation);
    // Collected instead of returned at once, so that the checks after the first one still run and
    // can show their own text.
    bool blocked = false;
    auto& tutorials = TutorialDataManager::Instance();
    // First move into a newly opened content: its unlock presentation instead of the target.
    if (info.LockCheckContents != Type_Contents::None)
    {
        const int32_t content = static_cast<int32_t>(info.LockCheckContents);
        // The treasure fountain has no presentation of its own here: it uses the row of content 2.
        // Content 99 is never presented, though its lock still applies.
        const auto row = Tables().GetData<Table_Contents_open_info>(
            info.LockCheckContents == Type_Contents::Root_DailyDungeon_Treasure_Fountain ? 2 : content);
        if (row && !tutorials.IsCompleteContentOpenTutorial(row->id) && content != 99)
        {
            // A content without a result target shows the unlock window over the current one.
            // Otherwise a new request is sent, which goes through the whole path again with its
            // own curtain.
            if (row->result_navigation < 1)
                SendMessage(MessageID::Call_UI_Push_Popup, "UIContentsUnlock");
            else
            {
                auto unlock = std::make_shared<Msg_NavigationGotoUnlockContents>();
                unlock->Navigation = static_cast<Type_Navigation>(row->result_navigation);
                // An opening presented on the very window the player asked for moves to the
                // target itself, so that its tab and other follow-ups still come after it.
                const auto* presented = _navigationeInfos.Find(unlock->Navigation);
                if (presented != nullptr && !info.ShowCheckUIName().empty() &&
                    (*presented)->ShowCheckUIName() == info.ShowCheckUIName())
                    unlock->Navigation = navigation;
                unlock->Tooltip = row->tooltip_id;
                unlock->TutorialID = row->enter_tutorial_id;
                SendMessage(MessageID::Call_Navigation_GotoUnlockContents, unlock);
            }
            // Marked as done right after the request is sent. The presentation may move to a
            // target behind the same lock, and without the mark it would be redirected to itself
            // again.
            tutorials.SetContentOpenTutorial(row->id);
            blocked = true;
        }
    }
    if (target == 8)
    {
        // The shop of this target also depends on content 12, which is not the lock of its own
        // entry. If the row is missing, the condition is skipped.
        const auto row = Tables().GetData<Table_Contents_open_info>(12);
        if (row && !tutorials.IsCompleteContentOpenTutorial(row->id))
        {
            Toast("popup_msg_shop_exchange_pvp");
            blocked = true;
        }
    }
    else if (target == 10)
    {
        const auto row = Tables().GetData<Table_Contents_open_info>(11);
        // Besides the presentation of content 11, this target needs a guild: a user without a
        // guild name, or no user data at all, is refused.
        if (row && (!tutorials.IsCompleteContentOpenTutorial(row->id) || !_userData ||
                    _userData->GuildName().empty()))
        {
            Toast("popup_msg_shop_exchange_guild");
            Refuse(curtainUp);
            return;
        }
    }
    else if (InRange(navigation, 13, 20))
    {
        // Targets 13 to 18 open the window on heroine 1, while 19 and 20 use the id from the
        // request. The data has to be in the entry before its records are sent below.
        info.SetMessage(MessageID::Event_CharacterInfo_ValkyrieData,
                        engine::Payload(HeroineFor(target >= 19 ? value : 1)));
    }
    // Worlds 1 to 5 are checked a second time, now against the user's own world data instead of
    // the table row alone.
    if (InRange(navigation, 41, 45) && CheckWorldLimit(target - 40))
        blocked = true;
    if (blocked)
    {
        Refuse(curtainUp);
        return;
    }

    const auto& list = info.AddMessageInfos;
    // The window stack refuses a window without a template: the curtain would stay shut over
    // a window that never comes, and the move's records would reach whatever window opens
    // next. Such a move is dropped whole; so are follow-ups that would open a missing window.
    for (const auto& record : list)
    {
        const std::string missing = MissingWindow(record->SendMessageID, record->SendMessageData);
        if (missing.empty())
            continue;
        LogManager::LogError(fmt::format("NavigationController: no window {} for target {}; the move is dropped",
                                         missing, EnumToString(navigation)));
        _messageInfos.clear();
        _currentNavigationInfo.reset();
        Refuse(curtainUp);
        return;
    }
    // Unlike a missing target window, a missing follow-up window does not stop the move: only the
    // follow-ups are dropped, all of them together, since the later ones count on the window
    // before them.
    for (const auto& [id, data] : _messageInfos)
    {
        const std::string missing = MissingWindow(id, data);
        if (missing.empty())
            continue;
        LogManager::LogError(fmt::format("NavigationController: no window {} after target {}; its follow-ups are dropped",
                                         missing, EnumToString(navigation)));
        _messageInfos.clear();
        break;
    }
    if (_currentSceneName == LobbySceneName)
    {
        SendMessage(MessageID::Call_Popup_HideAllPopup);
        SendMessage(MessageID::Call_MegaMenu_Hide);
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            // The first record opens the window. The others are addressed to it, so they are
            // wrapped to wait until it has been pushed.
            if (i == 0)
                SendMessage(list[i]->SendMessageID, list[i]->SendMessageData);
            else
                SendMessage(MessageID::Call_UI_MessageAfterPush, list[i]);
        }
        if (InRange(navigation, 73, 75) && _userData)
        {
            // Targets 73 to 75 are towers 1 to 3, as in 74 - 72 = 2. An open tower gets its popup
            // on top of the target's window; a closed one ends at that window.
            const auto tower = _userData->GetTower(target - 72);
            if (tower && tower->IsOpen())
            {
                SendMessage(MessageID::Call_UI_MessageAfterPush,
                            std::make_shared<Msg_DeliveryData>(MessageID::Call_UI_Push_Popup, "UIPhantomTower"));
                // Wrapped twice because two windows are pushed in turn. The outer record waits for
                // the target's window, and the inner one then waits for the popup, which is the
                // window that needs the tower's data.
                SendMessage(MessageID::Call_UI_MessageAfterPush,
                            std::make_shared<Msg_DeliveryData>(
                                MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(
                                    MessageID::Event_PhantomTower_Enter,
                                    std::make_shared<UIPhantomTowerInfo>(UIPhantomTowerInfo{tower, _userData}))));
            }
        }
        // Arms the follow-ups, so that the next `Event_Navigation_End` sends them.
        _messageInfoSend = false;
        return;
    }
    // A move from another scene drops the stored battle type; a move within the lobby returned
    // above and leaves it alone.
    UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::Battle_Type);
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        // The first record waits for the lobby to load. The others wait for the load and then for
        // the window as well, which keeps the same order as a move inside the lobby.
        if (i == 0)
            SendMessage(MessageID::Call_Scene_MesssageAfterLoad, list[i]);
        else
            SendMessage(MessageID::Call_Scene_MesssageAfterLoad,
                        std::make_shared<Msg_DeliveryData>(MessageID::Call_UI_MessageAfterPush, list[i]));
    }
    _messageInfoSend = false;
    // Sent last, so that the records are handed over before the load is requested.
    SendMessage(MessageID::Call_Scene_Load, SceneName::LobbyScene);
}

// Returns true and shows the limit text if the user may not enter the world yet. At level 25 a
// world with entry level 31 is blocked, while a level equal to the limit passes. Without user data
// or without the world nothing is blocked here.
bool NavigationController::CheckWorldLimit(int32_t id)
{
    if (_userData == nullptr)
        return false;
    const auto world = _userData->GetWorldData(id);
    if (!world)
        return false;
    bool blocked = _userData->Level() < world->EnterLevel();
    // World 1 has no world before it, so only its level counts. The others also need the beginner
    // stages of the world before them cleared.
    if (!blocked && id != 1)
    {
        const auto previous = _userData->GetWorldData(id - 1);
        // A previous world without beginner stages does not block, as in the table check.
        blocked = previous && !previous->GetStages(Type_Stage::Beginner).empty() && !previous->IsBeginnerAllCleared();
    }
    if (blocked)
        Toast(world->LimitString().value_or(std::string()));
    return blocked;
}

// Sends the follow-ups of the last move in the order they were added. The end event can arrive
// more than once for a move, so the flag is set first and later events do nothing until another
// move clears it.
void NavigationController::SendMessageInfo()
{
    if (_messageInfoSend)
        return;
    _messageInfoSend = true;
    for (const auto& [id, data] : _messageInfos)
        SendMessage(id, data);
}
