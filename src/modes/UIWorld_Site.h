#pragma once

#include "modes/UIWorldWindow.h"

/// A story world's site on the adventure tab: level, name, faction mark, icon, the open or
/// locked face, and the search progress. A tap closes the curtain, then opens the world's
/// stage list with the running stamina discount event.
class UIWorld_Site : public UIBase
{
public:
    int32_t SiteID = 1;
    std::vector<engine::Ref<engine::ui::Text>> Level, Name;
    engine::Ref<engine::ui::Image> Mark, EnableSiteIcon, DisableSiteIcon;
    std::vector<std::string> AffiliationMark;
    engine::Ref<engine::GameObject> Enable, Disable;
    engine::Ref<engine::ui::Text> SearchPercent;
    /// The site's own enter button: off while the site is locked.
    engine::Ref<UIButtonBase> EnterButton;

    void EnterStage();
    void OnClickLock();
    bool IsLocked() const { return _locked; }
    bool MoveReady() const { return _moveReady; }
    const std::shared_ptr<GameEventRecord>& EventInfo() const { return _eventInfo.Record(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Refresh();
    void ShowPercent();

    std::shared_ptr<const Table_World> _world;
    std::shared_ptr<Data_World> _worldData;
    WorldEventRecord _eventInfo;
    bool _moveReady = false;
    bool _locked = true;
};
