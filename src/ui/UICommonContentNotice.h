#pragma once
// The badge on a menu button: a new mark and a warning mark.

#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/ContentNoticeState.h"

/// Shows `Mark` while any watched notice kind is unchecked and `WarningMark` while any
/// watched warning kind is raised, from the states the notice controller broadcasts. In
/// force mode the marks are set by hand and broadcasts are ignored.
class UICommonContentNotice : public MessageListener
{
public:
    std::vector<Type_ContentNotice> CheckRewards;
    std::vector<Type_ContentWarningNotice> CheckWarning;
    engine::Ref<engine::GameObject> Mark;
    engine::Ref<engine::GameObject> WarningMark;

    void AddNotice(Type_ContentNotice notice);
    void AddNotice(const std::vector<Type_ContentNotice>& notices);
    void AddWarning(Type_ContentWarningNotice warning);
    void AddWarning(const std::vector<Type_ContentWarningNotice>& warnings);
    bool ContainNotice(Type_ContentNotice notice) const;
    bool ContainWarning(Type_ContentWarningNotice notice) const;
    void SetVisibleNew(bool visible);
    void SetVisibleWarning(bool visible);
    void SetForceVisible(bool forceVisible) { _forceMode = forceVisible; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override;

private:
    std::shared_ptr<ContentNoticeInfo> _noticeInfo;
    std::shared_ptr<ContentNoticeWarningInfo> _noticeWarningInfo;
    bool _forceMode = false;
};
