#pragma once
// The request queue of the game API: the one component that talks to the game server.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/MessageListener.h"
#include "net/Packet_Base.h"
#include "net/WireEnvelope.h"

namespace platform
{
class HttpRequest;
}

namespace Network
{
class Packet_Setting;
}

/// Lives on the first scene's persistent root for the whole run. Screens post a packet with
/// Request_Net_Packet; the controller queues it, sends one HTTPS request at a time with the
/// enciphered request record and the "X-QV-" headers, and answers on the bus: on success
/// Response_Net_UserDataUpdate and then Response_Net_Packet (both deferred, so they arrive in
/// the same later frame in this order); on failure Response_Net_Error and the error,
/// shortage, maintenance or network dialogs.
///
/// Order: a completed request frees the queue and the next waiting packet is sent at once. The
/// transfer is polled between frames, before the next frame's count advances (the engine's
/// BetweenFrames): a reply that came while the loop waited for the frame is delivered in that
/// frame, and a request sent from a reply's handling is answered in the next frame.
///
/// Every packet ends in exactly one answer: besides the replies of the server, an abort (the
/// controller destroyed at a game reset or quit; a sign-out still waiting is first given
/// `LogoutDeadline` to finish), a time-out, an empty API base and a reply that cannot be read
/// each answer the packet and let the next one go. Only the final states stop the queue: the
/// network-failure dialog after the retries (whose answer quits), the maintenance reply and
/// the null-reference stop.
///
/// Start-up: Call_Net_ServerSetting points the queue at the live environment and asks for the
/// server settings; the first settings reply of the run picks the environment from its
/// `client_custom_data` (or, for a developer in a development build, opens the server choice
/// of the logo screen). Later settings replies change nothing.
///
/// Play tokens: a stage or tower start reply leaves a token that the queue writes into the
/// next completion request of the same kind as it leaves; each token is used once.
///
/// The keys, the IV, the addresses, the trust anchors and the time-outs are settings
/// (Configure), read at start-up from the settings file.
class NetworkController : public MessageListener
{
public:
    static constexpr int32_t ServerType_Live = 0;
    static constexpr int32_t ServerType_Beta = 1;
    static constexpr int32_t ServerType_Alpha = 10;
    /// Retries of a failed transfer (GET always, other methods only before sending).
    static constexpr int _kRetryCount = 5;
    /// How long the queue, when it is destroyed, waits for a sign-out still under way.
    static constexpr std::chrono::milliseconds LogoutDeadline{2000};

    /// The settings of the queue.
    struct Settings
    {
        std::string serverLive;   // base addresses: scheme and host, no "/api"
        std::string serverBeta;
        std::string serverAlpha;
        std::string packetKey;    // 32 characters, used as their UTF-8 bytes
        std::string packetIv;     // 16 characters, used as their UTF-8 bytes
        std::string caFile;       // trust anchors added to the system store; empty: the store alone
        long connectTimeoutSeconds = 10;
        long totalTimeoutSeconds = 30;
    };

    /// Installs the settings for the run; false (with one log line) when the key is not 32
    /// bytes or the IV not 16, in which case no request body can be written or read.
    static bool Configure(Settings settings);
    static const Settings& CurrentSettings();

    static const std::string& Server_Live();
    static const std::string& Server_Beta();
    static const std::string& Server_Alpha();

    /// The answer of the road taken with NetworkMode off: a canned reply text for the packet,
    /// or none when it has none. The local simulation installs its table; until then no
    /// packet has one.
    using LocalReplySource = std::function<std::optional<std::string>(const Network::Packet_Base&)>;
    static void SetLocalReplySource(LocalReplySource source);

    /// `client_custom_data` of the server settings: a flag ("0" or "1"), then "#"-separated
    /// elements, each a key, "=" and an integer.
    struct ClientCustomData
    {
        /// "1" asks for the developer server choice; any other reading is "0".
        bool serverSelection = false;
        std::map<std::string, int32_t, std::less<>> values;
    };
    /// Reads the text; a flag other than "0" or "1" reads as "0", and an element that is not
    /// a key, "=" and an integer, or repeats a key, is skipped; each with one error line.
    static ClientCustomData ReadClientCustomData(std::string_view text);

    /// Reply and request envelopes (see WireEnvelope).
    using ResponseBody_ = WireEnvelope::ResponseBody_;

    /// true: packets go over HTTPS; false: the local road answers them.
    bool NetworkMode = true;

    NetworkController();
    ~NetworkController() override;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Deletes the stored user id, credential and login type, so the next start signs in anew.
    static void SoftResetUserId();

    /// The API base in use (empty until an environment is chosen).
    const std::string& ApiBase() const { return _sereverAPIURL; }
    /// Whether the settings reply of the current start-up has been seen.
    bool SettingsSeen() const { return _init; }
    /// Packets posted and not yet answered, the one in flight included.
    size_t PendingCount() const { return _packetQueue.size() + (_currentPacket ? 1 : 0); }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void Update() override;

private:
    /// Picks the environment from the first settings reply of a start-up.
    void SelectEnvironment(const Network::Packet_Setting& packet);
    /// Fills the token of a completion request from the start reply before it, once.
    void PutPlayToken(Network::Packet_Base& packet);
    /// Keeps the token of a successful start reply for the completion that follows.
    void KeepPlayToken(const Network::Packet_Base& packet);
    void SendStep();
    /// Takes the end of the transfer in flight, if it has ended (run between frames).
    void TakeEndedTransfer();
    /// Starts the request of the current packet, or answers it at once when it cannot go.
    void Send();
    void OnCompleted();
    void OnFinished(long status, const std::string& statusMessage, const std::string& body);
    /// The -1 road of a reply that cannot be read.
    void OnUnreadable(std::string_view what);
    void Dispatch(int32_t code, const std::optional<std::string>& maintenanceMessage);
    void NetworkFailure();
    void InputTrio();
    void PostError();
    /// Frees the queue for the next packet.
    void Release();
    /// Answers every packet still waiting with Response_Net_Error.
    void AnswerAborted();
    /// Whether a sign-out waits in the queue or is in flight.
    bool LogoutPending() const;
    /// Runs the queue until the waiting sign-out is answered, `LogoutDeadline` at most.
    void FinishLogout();

    std::deque<std::shared_ptr<Network::Packet_Base>> _packetQueue;
    std::shared_ptr<Network::Packet_Base> _currentPacket;
    std::unique_ptr<platform::HttpRequest> _request;
    /// Set while the current packet waits a frame for the local road, taken in _localFrame.
    bool _localPending = false;
    int64_t _localFrame = 0;
    /// The engine's between-frames step that polls the transfer (0: none).
    uint64_t _betweenFramesStep = 0;
    std::string _sereverAPIURL;
    bool _errorPopupEnable = true;
    bool _serverMaintenance = false;
    bool _enable = true;
    std::string _encryptionIV;
    bool _init = false;
    std::string _currentPlayStageToken;
    std::string _currentPlayTowerStageToken;
};
