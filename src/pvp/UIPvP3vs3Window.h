#pragma once

#include <memory>

#include "ui/UIBase.h"

/// The root of "UIPvP3vs3". At its start it offers the grade change a match left and asks for
/// the arena state; the first model brings the weekly settlement popup (unless the grade
/// popup is up); the state reply selects the team tab. While the navigation layer's
/// first-visit key is stored, the first broadcast after that reply fills and saves the six
/// teams.
class UIPvP3vs3Window : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool ShowResultPopup() const { return _showResultPopup; }
    bool UpdatedPvPData() const { return _updatedPvPData; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void CheckGradeChange();
    void SetFirstVisitTeams();

    bool _showResultPopup = false;
    bool _updatedPvPData = false;
};
