#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/UIBase.h"

/// The root of "UIPvP_01". On its first frame it offers the grade change a quick battle left,
/// asks for the arena state and adds the season clock with its automatic check. It shows the
/// result popups (the grade change once, the weekly result on an arena-state reply while no
/// grade popup is up), asks for a new set of opponents once the last open one is fought, and
/// answers its own sweep: the quick result on the reply; on a failure, or a reply without the
/// sweep's result, the result screen that was pushed for it is popped and input unlocked (a
/// resultless reply also shows the generic error and asks for the arena again).
class UIPvPWindow : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    int32_t PvPScore() const { return _pvpScore; }
    bool ShowResultPopup() const { return _showResultPopup; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    /// Offers "UIPvPBattleResult_Info" when the stored grades before and after differ.
    void CheckGradeChange();
    void OnQuickResultHidden();
    void OnSweepReply(const engine::Payload& data);
    void OnSweepFailed();
    /// Pops the result screen pushed for the sweep, when it is on top, and unlocks input.
    void TakeDownSweepResult();

    int32_t _pvpScore = 0;
    bool _showResultPopup = false;
    /// A sweep was clicked and its reply has not come.
    bool _sweepPending = false;
    /// The base name of the window on top of the stack, as last shown.
    std::string _topWindow;
};
