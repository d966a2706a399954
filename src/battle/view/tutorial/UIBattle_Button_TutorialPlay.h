#pragma once
// The result screen's button that starts the tutorial of a content the battle opened.

#include <memory>

#include "ui/UIButtonBase.h"

class BattleContentOpenCheck;

/// Keeps the content-open check the result screen broadcasts. A click moves to the newly opened
/// content's tutorial when the check can; otherwise (no pending content, or no check received)
/// it leaves the battle like the pause popup's exit button.
class UIBattle_Button_TutorialPlay : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<BattleContentOpenCheck> _contentsOpenCheck;
};
