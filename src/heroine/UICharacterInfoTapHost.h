#pragma once
// The tab host of the heroine info window.

#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;

/// Shows one tab at a time. A tab's window is built from its template the first time the tab
/// is chosen, under its scene object, and afterwards only shown and hidden; right after it is
/// built it receives the player model (Event_CharacterInfo_UserData) and the current heroine
/// (Event_CharacterInfo_SetValkyrieData) at once, since its parts were not alive for the
/// earlier heroine message. A tab built while the window is still hidden (the first tab, chosen
/// before the window is shown) has no live parts yet: it receives both once the window shows.
/// A tab whose template is missing stays shown and empty.
class UICharacterInfoTapHost : public UIBase
{
public:
    static constexpr const char* TapWindow1Name = "UICharacterInfo_TapWindow01_01";
    static constexpr const char* TapWindow2Name = "UICharacterInfo_TapWindow02";
    static constexpr const char* TapWindow3Name = "UICharacterInfo_TapWindow03_01";
    static constexpr const char* TapWindow4Name = "UICharacterInfo_TapWindow04_01";
    static constexpr const char* TapWindow5Name = "UICharacterInfo_TapWindow05";
    static constexpr const char* TapWindow6Name = "UICharacterInfo_TapWindow06";

    /// The parent of tab n at index n - 1.
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void ChangeTap(UICharacterInfoTap tap);

    UICharacterInfoTap CurrentTap() const { return _currentTap; }
    bool IsCreated(UICharacterInfoTap tap) const { return _checkTapWindow.contains(tap); }

    /// The help page of each tab (Call_Help_Index_Change); 0 for None.
    static int32_t HelpIndex(UICharacterInfoTap tap);

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void CreateTapWindow(UICharacterInfoTap tap);
    void SendTabData();
    engine::GameObject* TapWindow(UICharacterInfoTap tap) const;

    std::map<UICharacterInfoTap, bool> _checkTapWindow;
    UICharacterInfoTap _currentTap = UICharacterInfoTap::None;
    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    bool _sendWhenShown = false;
};
