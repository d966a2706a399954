/*
 * Declares the win form of the shared result screen, which also takes sweep results and adds a
 * statistics button.
 */
#pragma once

#include <string>

#include "engine/Ref.h"
#include "pvp/UIPvPBattleResult.h"

namespace engine
{
class GameObject;
}

class UIPvPBattleResultSuccess : public UIPvPBattleResultBase
{
public:
    engine::Ref<engine::GameObject> WinText;
    /* Hidden in Start and shown by ShowBattleExtras; OnQuickResult does not touch it. */
    engine::Ref<engine::GameObject> StatisticsButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    bool IsWin() const override { return true; }
    engine::GameObject* BigText() const override { return WinText.Get(); }
    bool MovesAsideFor(const std::string& window) const override;
    void ShowBattleExtras() override;

private:
    void OnQuickResult(const engine::Payload& data);
};
