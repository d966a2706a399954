#pragma once
// A tab button of the heroine info window.

#include <memory>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class UICommonContentNotice;

/// Selects its tab and points the screen's help button at the tab's page. The awakening and
/// rebirth buttons carry a badge set by hand: its warning shows while the heroine is listed
/// as ready to be awakened (list 33) or reborn (list 34).
class UICharacterInfo_Button_Tap : public UIButtonBase
{
public:
    UICharacterInfoTap Tap = UICharacterInfoTap::None;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;
    /// Only on some tab buttons.
    engine::Ref<UICommonContentNotice> NoticeMark;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateMark();

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
};
