#pragma once
// The battle's pause: the game time stopped while the pause popup is open.

#include <cstdint>

#include "core/MessageListener.h"

/// On Show_Battle_Pause (the pause button, or the back key with no window open) it opens one
/// pause of the game time and pushes the popup "UIInGamePause", handing it whether the battle
/// is a 3v3 arena match (Event_Battle_PvP3vs3Play) for its skip button.
///
/// The popup's close is reported twice on the close button's path: Hide_Battle_Pause, then
/// Event_UI_Hidden when the window stack has popped it; any other way of closing it (the back
/// key) reports only the second. The window resumes once per pause it took: a Hide resumes
/// one and lets the popup's following Hidden pass, a Hidden without a Hide before it resumes
/// one, and neither resumes a pause the window does not hold (a loading screen's, a skill's).
class UIBattlePauseWindow : public MessageListener
{
public:
    static constexpr const char* PopupName = "UIInGamePause";

    int32_t HeldPauses() const { return _pauses; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void ResumeOne();

    bool _pvp3vs3Play = false;
    int32_t _pauses = 0;         // pauses taken and not resumed yet
    int32_t _hiddenToCome = 0;   // popups resumed by their Hide whose Hidden has not come yet
};
