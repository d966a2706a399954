#pragma once

#include "ui/UIButtonBase.h"

/// OK: after a battle the lobby scene, after a sweep the screen closes. It answers the first
/// click only.
class UIPvPBattleResult_Button_Ok : public UIButtonBase
{
public:
    enum class TypeGame
    {
        NormalGame = 0,
        QuickGame = 1,
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    TypeGame GameType() const { return _gameType; }

protected:
    void AddMessageListener() override;
    void OnFirstClickImpl() override;

private:
    TypeGame _gameType = TypeGame::NormalGame;
};
