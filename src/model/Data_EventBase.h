#pragma once
// The record behind one tab of the event window.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Payload.h"
#include "model/Type_ContentNotice.h"

/// One event tab: the event's id, the panel template it opens, its names, tab image (a
/// resource name, or a texture loaded from the web), date text, the server data its panel
/// shows and the notice kinds of its red dots. The event controller creates and fills it.
class Data_EventBase : public engine::PayloadObject
{
public:
    /// The goal event, whose tab disappears once everything in it is claimed.
    static constexpr int32_t GoalEventID = 102;

    void SetEventID(int32_t id) { ID = id; }
    void SetPrefebName(std::string prefName) { PrefebName = std::move(prefName); }
    void SetName(std::string name) { Name = std::move(name); }
    /// Names the tab by a text key, looked up again each time the name is shown.
    void SetNameKey(std::string key) { NameKey = std::move(key); }
    void SetSubName(std::string subName) { SubName = std::move(subName); }
    void SetTabImage(std::string resourceName) { TabImageName = std::move(resourceName); }
    void SetTabWebTexture(std::string texture) { TabWebImage = std::move(texture); }
    void SetDate(std::string dateString) { EventDate = std::move(dateString); }
    void SetEventData(engine::Payload data) { EventData = std::move(data); }
    void SetContentType(Type_ContentNotice type) { Notice = type; }
    /// A value's name, letter case ignored; an empty text or no such name gives None.
    void SetContentType(std::string_view typeName);
    void SetContentWarningType(Type_ContentWarningNotice type) { NoticeWarning = type; }
    /// As `SetContentType` for the warning kinds.
    void SetContentWarningType(std::string_view typeName);

    /// Whether the tab is listed: always, except for a goal event without data or with every
    /// goal and every point reward claimed.
    bool IsActive() const;

    /// The name a tab shows: the text of its key as the texts stand now (a tab made before the
    /// downloaded texts arrived reads them once they are in), else `Name` (the server's own).
    std::string DisplayName() const;

    int32_t ID = 0;
    std::string PrefebName;
    std::string Name;
    std::string NameKey;
    std::string SubName;
    std::string TabImageName;
    std::string EventDate;
    /// For the goal event a `Network::GoalUserInfo`; for the attendance events their record.
    engine::Payload EventData;
    /// The web texture as the resource name the screens' raw images take; empty for none.
    std::string TabWebImage;
    Type_ContentNotice Notice = Type_ContentNotice::None;
    Type_ContentWarningNotice NoticeWarning = Type_ContentWarningNotice::None;
};
