/*
 * Keeps two lists of watched kinds and sets one mark from each whenever a notice or warning state
 * arrives on the bus. Enabling the badge requests both states, and the answers take the same path
 * through OnMessage as later broadcasts. Changing the lists does not redraw anything by itself;
 * the marks follow at the next state message.
 */
#include "ui/UICommonContentNotice.h"
#include "ui/kit/Helpers.h"

#include <algorithm>

namespace
{
// Keeps the list free of duplicates with a linear search, preserving the order in which kinds were
// added.
template <typename T> void AddOnce(std::vector<T>& list, T kind)
{
    if (std::find(list.begin(), list.end(), kind) == list.end())
        list.push_back(kind);
}
template <typename T> bool Contains(const std::vector<T>& list, T kind)
{
    return std::find(list.begin(), list.end(), kind) != list.end();
}
} // namespace

void UICommonContentNotice::AddNotice(Type_ContentNotice notice) { AddOnce(CheckRewards, notice); }
void UICommonContentNotice::AddNotice(const std::vector<Type_ContentNotice>& notices)
{
    for (auto notice : notices)
        AddOnce(CheckRewards, notice);
}
void UICommonContentNotice::AddWarning(Type_ContentWarningNotice warning) { AddOnce(CheckWarning, warning); }
void UICommonContentNotice::AddWarning(const std::vector<Type_ContentWarningNotice>& warnings)
{
    for (auto warning : warnings)
        AddOnce(CheckWarning, warning);
}
bool UICommonContentNotice::ContainNotice(Type_ContentNotice notice) const { return Contains(CheckRewards, notice); }
bool UICommonContentNotice::ContainWarning(Type_ContentWarningNotice notice) const
{
    return Contains(CheckWarning, notice);
}
// Works in either mode, but outside force mode the next notice state overwrites what was set here.
void UICommonContentNotice::SetVisibleNew(bool visible) { kit::Show(Mark, visible); }
void UICommonContentNotice::SetVisibleWarning(bool visible) { kit::Show(WarningMark, visible); }

void UICommonContentNotice::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Both marks start hidden and stay so until a state says otherwise.
    SetVisibleNew(false);
    SetVisibleWarning(false);
}

void UICommonContentNotice::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Notice_ContentInfo);
    AddListener(MessageID::Response_Notice_ContentInfo);
    AddListener(MessageID::Event_Notice_ContentWarningInfo);
    AddListener(MessageID::Response_Notice_ContentWarningInfo);
}

void UICommonContentNotice::OnEnable()
{
    MessageListener::OnEnable();
    // Both states, so that a badge enabled after the last warning broadcast still shows it.
    SendMessageImmediate(MessageID::Request_Notice_ContentInfo);
    SendMessageImmediate(MessageID::Request_Notice_ContentWarningInfo);
}

void UICommonContentNotice::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // States that arrive in force mode are dropped, not stored. After force mode ends the marks
    // therefore keep their hand-set look until the next state message.
    if (_forceMode)
        return;
    switch (msgID)
    {
    case MessageID::Event_Notice_ContentInfo:
    case MessageID::Response_Notice_ContentInfo:
        _noticeInfo = data.As<ContentNoticeInfo>();
        // A payload of another type or an empty watch list hides the mark. The empty list is
        // tested first, so IsChecked is asked only about real kinds.
        SetVisibleNew(_noticeInfo && !CheckRewards.empty() && !_noticeInfo->IsChecked(CheckRewards));
        break;
    case MessageID::Event_Notice_ContentWarningInfo:
    case MessageID::Response_Notice_ContentWarningInfo:
        _noticeWarningInfo = data.As<ContentNoticeWarningInfo>();
        SetVisibleWarning(_noticeWarningInfo && !CheckWarning.empty() &&
                          !_noticeWarningInfo->IsChecked(CheckWarning));
        break;
    default:
        break;
    }
}
