#pragma once
// The music of the screens and of the lobby.

#include <string>
#include <string_view>

#include "core/MessageListener.h"

/// Chooses the music when a screen is shown and when the player changes the lobby music:
/// adventure, arena, team, shop and lobby screens each have their track, the lobby's being
/// the stored lobby music (or "Lobby_Castle").
class BGMController : public MessageListener
{
public:
    static constexpr std::string_view DefaultLobbyBGM = "Lobby_Castle";

    /// Reads the lobby's base track from the stored lobby music number.
    void SetBGM();
    const std::string& CurrentBackgroundBaseBGM() const { return _currentBackgroundBaseBGM; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    std::string _currentBackgroundBaseBGM;
};
