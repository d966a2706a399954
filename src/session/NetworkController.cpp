/*
 * Sends the game's packets to the server one at a time, in posting order, and turns each result
 * into bus messages. A posted packet joins a queue; SendStep makes the front one current and
 * either starts an HTTP transfer or, with NetworkMode off, waits a frame for a local reply. An
 * ended transfer goes through OnCompleted and OnFinished to Dispatch, which picks the messages,
 * the error text and the dialogs. The current packet blocks the queue until Release, so a road
 * that ends a packet has to dispatch or post first, then release, then let SendStep run again.
 * Settings and the local reply source are shared by all controllers.
 */
#include "session/NetworkController.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Application.h"
#include "engine/BetweenFrames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/Packet_Setting.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_TowerStageComplete.h"
#include "platform/Crypto.h"
#include "platform/HttpRequest.h"

namespace
{

using Network::Packet_Base;
using platform::HttpRequest;

// Kept outside the controller, so the settings and the reply source outlive a root that is
// destroyed and built again at a game reset.
struct QueueState
{
    NetworkController::Settings settings;
    NetworkController::LocalReplySource localReplies;
};

QueueState& State()
{
    // Built at the first call, so Configure and SetLocalReplySource can run before a controller
    // exists.
    static QueueState state;
    return state;
}

std::string PacketName(const Packet_Base& packet)
{
    return std::string(EnumToString(packet.PacketID));
}

HttpRequest::Method ToHttp(Network::WebRequestMethod method)
{
    switch (method)
    {
    case Network::WebRequestMethod::Post:
        return HttpRequest::Method::Post;
    case Network::WebRequestMethod::Put:
        return HttpRequest::Method::Put;
    // Leaves the switch for the shared return below, so a value outside the enumerators also
    // becomes a GET.
    case Network::WebRequestMethod::Get:
        break;
    }
    return HttpRequest::Method::Get;
}

// "1{0:D2}{1:D3}{2:D3}" of the three version numbers: "101023000" for 1.23.0.
std::string VersionHeader()
{
    auto number = [](std::string_view text) { return std::stoi(std::string(text)); };
    return fmt::format("1{:02}{:03}{:03}", number(GameDefine::MainVersion), number(GameDefine::SubVersion),
                       number(GameDefine::PatchVersion));
}

// A code without a text still gives something to show: -7 becomes "Error[-7]".
std::string ErrorText(int32_t code)
{
    std::optional<std::string> text = TextManager::Instance().GetErrorText(code);
    return text ? *text : "Error[" + std::to_string(code) + "]";
}

// The "message" member of a maintenance reply's deciphered record, when it has one.
std::optional<std::string> MaintenanceMessage(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // With exceptions switched off, malformed text gives a discarded value instead of a throw; the
    // object check must come before find so that an array or a bare number counts as having no
    // message.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    const auto it = root.find("message");
    if (it == root.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

} // namespace

// Returns false when the key or IV has the wrong length, but stores the settings all the same: the
// server addresses stay usable, and only requests that need a body are refused in Send.
bool NetworkController::Configure(Settings settings)
{
    bool usable = true;
    if (settings.packetKey.size() != platform::Crypto::KeySize || settings.packetIv.size() != platform::Crypto::BlockSize)
    {
        engine::Log::Error("the settings' packet_key must be 32 bytes and packet_iv 16; no request body can be sent");
        usable = false;
    }
    State().settings = std::move(settings);
    return usable;
}

const NetworkController::Settings& NetworkController::CurrentSettings()
{
    return State().settings;
}

const std::string& NetworkController::Server_Live()
{
    return State().settings.serverLive;
}

const std::string& NetworkController::Server_Beta()
{
    return State().settings.serverBeta;
}

const std::string& NetworkController::Server_Alpha()
{
    return State().settings.serverAlpha;
}

void NetworkController::SetLocalReplySource(LocalReplySource source)
{
    State().localReplies = std::move(source);
}

NetworkController::NetworkController() = default;
NetworkController::~NetworkController() = default;

void NetworkController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // The IV is copied here once, while the key is read from the shared settings at each send.
    // Configure therefore has to run before this, or the controller goes on with the older IV.
    _encryptionIV = State().settings.packetIv;
    if (engine::Engine* engine = engine::Engine::Current())
        _betweenFramesStep = engine->Local<engine::BetweenFrames>().Add([this] { TakeEndedTransfer(); });
}

void NetworkController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Request_Net_Packet);
    AddListener(MessageID::Event_Net_UpdateServerURL);
    AddListener(MessageID::Call_Net_Error_PopupEnable);
    AddListener(MessageID::Event_Exception_NullReferenceException);
    AddListener(MessageID::Call_Net_ServerSetting);
    AddListener(MessageID::Response_Net_Packet);
}

// True while a sign-out is in flight or still waiting. The null check matters because no packet is
// current when the queue is idle.
bool NetworkController::LogoutPending() const
{
    auto isLogout = [](const std::shared_ptr<Packet_Base>& packet)
    { return packet && packet->PacketID == Network::PacketID::UserLogout; };
    return isLogout(_currentPacket) || std::any_of(_packetQueue.begin(), _packetQueue.end(), isLogout);
}

// Blocks the calling thread and drives the queue by hand, since no more frames will do it. Packets
// queued ahead of the sign-out go first and share the same deadline.
void NetworkController::FinishLogout()
{
    // The sign-out is posted just before the root goes (at a game reset or the quit): the
    // queue keeps sending until it has been answered, for a short while at most, so the
    // server hears it instead of a cancelled transfer.
    const auto deadline = std::chrono::steady_clock::now() + LogoutDeadline;
    // Without NetworkMode there is no server to tell, so the loop is skipped. It also ends as soon
    // as the sign-out has been released, even when later packets are still waiting.
    while (NetworkMode && LogoutPending() && std::chrono::steady_clock::now() < deadline)
    {
        if (!_request)
        {
            SendStep();
            // Nothing could be sent (the failure dialog holds the packet, or maintenance).
            if (!_request)
                return;
        }
        if (_request->Poll() != HttpRequest::State::Running)
        {
            // OnCompleted empties _request, so the next pass either finds the transfer that
            // SendStep started or returns.
            OnCompleted();
            SendStep();
            continue;
        }
        // A short pause between polls keeps the wait from using a whole processor core.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void NetworkController::OnDestroyImpl()
{
    // Must come before the abort below, which would otherwise cut off a sign-out that is still
    // being sent.
    FinishLogout();
    // A game reset or the quit destroys the root: the packets still waiting are answered, so
    // no sender keeps waiting for them.
    if (_request && _request->GetState() == HttpRequest::State::Running)
    {
        // The aborted transfer goes through OnCompleted like any other, which posts its error and
        // releases it; AnswerAborted then finds only what is left.
        _request->Abort();
        OnCompleted();
    }
    AnswerAborted();
    // The step captured this controller, so it has to be removed before the object goes. 0 means
    // that no step was registered.
    if (_betweenFramesStep != 0)
        if (engine::Engine* engine = engine::Engine::Current())
            if (engine::BetweenFrames* steps = engine->FindLocal<engine::BetweenFrames>())
                steps->Remove(_betweenFramesStep);
    _betweenFramesStep = 0;
    MessageListener::OnDestroyImpl();
}

void NetworkController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // After maintenance began or a null reference was reported, messages stop here: a packet
    // posted then is neither queued nor answered.
    if (_serverMaintenance || !_enable)
        return;
    switch (msgID)
    {
    case MessageID::Request_Net_Packet:
        if (std::shared_ptr<Packet_Base> packet = data.As<Packet_Base>())
        {
            // With another packet current, SendStep does nothing and this one waits its turn; with
            // an idle queue it leaves within this call.
            _packetQueue.push_back(std::move(packet));
            SendStep();
        }
        break;
    case MessageID::Event_Net_UpdateServerURL: {
        // A type that is neither alpha nor beta selects the live address, so an unknown number
        // from the settings reply ends there too.
        const int32_t type = GameDefine::Instance().ServerType;
        const std::string& base = type == ServerType_Alpha  ? Server_Alpha()
                                  : type == ServerType_Beta ? Server_Beta()
                                                            : Server_Live();
        // No address configured leaves the base empty, so requests take the "URL NULL" road.
        _sereverAPIURL = base.empty() ? std::string() : base + "/api";
        break;
    }
    case MessageID::Call_Net_Error_PopupEnable:
        if (const bool* enable = data.As<bool>())
            _errorPopupEnable = *enable;
        break;
    case MessageID::Event_Exception_NullReferenceException:
        // Stops SendStep as well as this handler. A transfer already running is still polled and
        // answered.
        _enable = false;
        break;
    case MessageID::Call_Net_ServerSetting:
        // A start-up talks to the live environment until its settings reply says otherwise.
        _init = false;
        // The address has to be set before the request below: an idle queue sends it during that
        // immediate call, and Send reads the address then.
        _sereverAPIURL = Server_Live().empty() ? std::string() : Server_Live() + "/api";
        SendMessageImmediate(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Setting>());
        break;
    case MessageID::Response_Net_Packet:
        // The controller listens to its own answers. Only the first settings reply after
        // Call_Net_ServerSetting chooses the environment; other packets fail the cast and leave
        // _init false.
        if (!_init)
            if (std::shared_ptr<Network::Packet_Setting> setting = data.As<Network::Packet_Setting>())
                SelectEnvironment(*setting);
        break;
    default:
        break;
    }
}

// Reads a flag followed by key=integer elements, separated by '#'. "1#1.23.0=2" gives
// serverSelection true and the value 2 under "1.23.0". A bad element is logged and skipped, and
// the rest are still read.
NetworkController::ClientCustomData NetworkController::ReadClientCustomData(std::string_view text)
{
    ClientCustomData out;
    size_t start = 0;
    bool first = true;
    // The comparison includes the end, so text that is empty or ends in '#' yields one last empty
    // element, which is logged as an error. After the last element start is size + 1, which ends
    // the loop.
    while (start <= text.size())
    {
        size_t end = text.find('#', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view element = text.substr(start, end - start);
        start = end + 1;
        if (first)
        {
            first = false;
            if (element == "1")
                out.serverSelection = true;
            else if (element != "0")
                LogManager::LogError("client_custom_data: the flag '" + std::string(element) +
                                     "' is neither 0 nor 1 and reads as 0");
            continue;
        }
        const size_t eq = element.find('=');
        int32_t value = 0;
        const std::string_view key = eq == std::string_view::npos ? std::string_view() : element.substr(0, eq);
        const std::string_view number = eq == std::string_view::npos ? std::string_view() : element.substr(eq + 1);
        // from_chars takes no leading space or plus sign and reports a number beyond int32_t.
        // Comparing the end position also rejects trailing characters, so "2x" is not read as 2.
        const auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (key.empty() || number.empty() || error != std::errc() || at != number.data() + number.size())
        {
            LogManager::LogError("client_custom_data: the element '" + std::string(element) +
                                 "' is not a key, '=' and an integer; skipped");
            continue;
        }
        // emplace keeps the entry already there, so the first of two equal keys wins.
        if (!out.values.emplace(std::string(key), value).second)
            LogManager::LogError("client_custom_data: the key '" + std::string(key) + "' repeats; skipped");
    }
    return out;
}

void NetworkController::SelectEnvironment(const Network::Packet_Setting& packet)
{
    // Set before the choice is made, so a later settings reply cannot change the environment, not
    // even while the selection screen is open.
    _init = true;
    const std::shared_ptr<Network::ServerSetting> reply = packet.ResponseData();
    const std::string text = reply ? reply->client_custom_data : std::string();
    // Live stands when the reply has no record, its text is empty, or it has no entry for the
    // running version.
    int32_t serverType = ServerType_Live;
    if (!text.empty())
    {
        const ClientCustomData data = ReadClientCustomData(text);
#ifdef GC_DEV_TOOLS
        // The developer flag is stored on the device, where anyone can set it, so the choice
        // of environment is open in development builds only; a release build reads the flag as 0.
        if (data.serverSelection && SaveManager::GetInt(SaveManager::Key::Developer, 0) == 1)
        {
            // Returns without setting ServerType or announcing an address; until a choice is made,
            // requests keep using the live address set at the start.
            SendMessage(MessageID::Call_Logo_ShowServerSelection);
            return;
        }
#endif
        if (const auto it = data.values.find(GameDefine::Version); it != data.values.end())
            serverType = it->second;
    }
    // Stored before the message goes out, because the handler of Event_Net_UpdateServerURL reads
    // it from GameDefine.
    GameDefine::Instance().ServerType = serverType;
    SendMessage(MessageID::Event_Net_UpdateServerURL);
}

// Stage and tower runs keep separate tokens, so a start of one kind does not disturb a run of the
// other. The token is cleared even when the packet has no request data to carry it.
void NetworkController::PutPlayToken(Packet_Base& packet)
{
    // The sender leaves the token empty; it goes once, in the first completion after the start.
    if (packet.PacketID == Network::PacketID::StageComplete)
    {
        if (auto* complete = dynamic_cast<Network::Packet_StageComplete*>(&packet); complete && complete->RequestData())
            complete->RequestData()->token = _currentPlayStageToken;
        _currentPlayStageToken.clear();
    }
    else if (packet.PacketID == Network::PacketID::TowerStageComplete)
    {
        if (auto* complete = dynamic_cast<Network::Packet_TowerStageComplete*>(&packet);
            complete && complete->RequestData())
            complete->RequestData()->token = _currentPlayTowerStageToken;
        _currentPlayTowerStageToken.clear();
    }
}

// Called for successful replies only, so a start that failed leaves the earlier token in place.
void NetworkController::KeepPlayToken(const Packet_Base& packet)
{
    // A start replaces a token that was never used; a reply without one leaves none.
    if (packet.PacketID == Network::PacketID::StageStart)
    {
        const auto* start = dynamic_cast<const Network::Packet_StageStart*>(&packet);
        const auto reply = start ? start->ResponseData() : nullptr;
        _currentPlayStageToken = reply && reply->stage ? reply->stage->token : std::string();
    }
    else if (packet.PacketID == Network::PacketID::TowerStage)
    {
        const auto* start = dynamic_cast<const Network::Packet_TowerStage*>(&packet);
        const auto reply = start ? start->ResponseData() : nullptr;
        _currentPlayTowerStageToken = reply ? reply->token : std::string();
    }
}

void NetworkController::Update()
{
    // The strict comparison holds the reply back until a later frame than the one that took the
    // packet, so a sender never gets its answer inside its own call.
    if (_localPending && engine::Time::FrameCount() > _localFrame)
    {
        _localPending = false;
        Packet_Base& packet = *_currentPacket;
        LogManager::Log_ServerRequest("[LOCAL REQ] [" + std::string(EnumToString(packet.WebRequest)) + "]" +
                                      packet.WebPath + "\n" + packet.RequestJsonText());
        const LocalReplySource& source = State().localReplies;
        // Without a source, or when the source has no reply for this packet, the packet is
        // released with no message and the queue moves on.
        if (std::optional<std::string> reply = source ? source(packet) : std::nullopt)
        {
            packet.ResponseCode = 0;
            packet.SetResponseJsonText(*reply);
            Dispatch(0, std::nullopt);
        }
        Release();
        SendStep();
    }
}

// Does nothing between transfers, when _request is null. After a transfer that ended in
// State::Error the packet stays current, so the SendStep here starts nothing.
void NetworkController::TakeEndedTransfer()
{
    // Between frames: a transfer that ended while the loop waited for this frame is answered
    // now, so its deferred answers reach their listeners in the frame about to run rather
    // than in the one after it, and the next packet leaves at once.
    if (_request && _request->Poll() != HttpRequest::State::Running)
    {
        OnCompleted();
        SendStep();
    }
}

void NetworkController::SendStep()
{
    // A loop, because Send can end a packet on the spot, for example without a server address; the
    // next one is then tried at once. A transfer that is running keeps _currentPacket set and ends
    // the loop.
    while (!_currentPacket && !_packetQueue.empty() && !_serverMaintenance && _enable)
    {
        _currentPacket = std::move(_packetQueue.front());
        _packetQueue.pop_front();
        // The token goes in when the packet leaves, not when it is posted. A completion queued
        // behind its own start thus gets the token of that start's reply, which has been handled
        // by then.
        PutPlayToken(*_currentPacket);
        if (!NetworkMode)
        {
            // The local road answers one frame later.
            _localPending = true;
            _localFrame = engine::Time::FrameCount();
            return;
        }
        Send();
    }
}

// Needs a current packet. On return either a transfer is running or the packet has been dealt
// with, and in most failures released.
void NetworkController::Send()
{
    Packet_Base& packet = *_currentPacket;
    if (_sereverAPIURL.empty())
    {
        engine::Log::Error("URL NULL");
        // Dispatch reads _currentPacket, so Release has to come after it, here and on the other
        // failure roads.
        Dispatch(-1, std::nullopt);
        Release();
        return;
    }

    const Settings& settings = State().settings;
    HttpRequest::Headers headers = {
        {"X-QV-id", SaveManager::GetString(SaveManager::Key::UserID)},
        {"X-QV-credential", SaveManager::GetString(SaveManager::Key::Credential)},
        {"X-QV-channel", "google"},
        {"X-QV-version", VersionHeader()},
        {"X-QV-os", engine::Application::OperatingSystem()},
    };
    const std::string json = packet.RequestJsonText();
    std::optional<std::string> body;
    // "{}" goes without a body.
    if (json.size() > 2)
    {
        body = WireEnvelope::WriteRequestBody(json, settings.packetKey, _encryptionIV);
        if (!body)
        {
            LogManager::LogError("[REQ][" + PacketName(packet) + "] not sent: the packet key or IV has the wrong length");
            Dispatch(-1, std::nullopt);
            Release();
            return;
        }
        // Added only with a body, so a request whose JSON is "{}" declares no content type.
        headers.emplace_back("Content-Type", "application/json");
    }
    LogManager::Log_ServerRequest("[REQ] [" + std::string(EnumToString(packet.WebRequest)) + "][" +
                                  PacketName(packet) + "] " + packet.WebPath + "\n" + json);

    HttpRequest::Options options;
    options.caFile = settings.caFile;
    options.connectTimeoutSeconds = settings.connectTimeoutSeconds;
    options.totalTimeoutSeconds = settings.totalTimeoutSeconds;
    options.maxRetries = _kRetryCount;
    _request = std::make_unique<HttpRequest>(ToHttp(packet.WebRequest), _sereverAPIURL + packet.WebPath,
                                             std::move(headers), std::move(body), std::move(options));
    // A request can have ended as soon as it is made. Handling it here lets SendStep go on without
    // waiting for the next poll.
    if (_request->GetState() != HttpRequest::State::Running)
        OnCompleted();
}

void NetworkController::OnCompleted()
{
    // Taken out of the member first, so the ended transfer cannot be handled twice and _request is
    // already empty when a later packet is sent.
    const std::unique_ptr<HttpRequest> request = std::move(_request);
    switch (request->GetState())
    {
    case HttpRequest::State::Running:
        break;
    case HttpRequest::State::Finished:
        OnFinished(request->Status(), request->StatusMessage(), request->Body());
        break;
    case HttpRequest::State::Error:
        // The dialog's answer quits; the packet stays in flight until then.
        NetworkFailure();
        engine::Log::Error("Request Finished with Error! " + request->Failure() + "\nNo Exception");
        break;
    case HttpRequest::State::Aborted:
        engine::Log::Warning("Request Aborted!");
        _currentPacket->ResponseCode = -1;
        PostError();
        Release();
        break;
    case HttpRequest::State::ConnectionTimedOut:
    case HttpRequest::State::ProcessingTimedOut:
        engine::Log::Error(request->GetState() == HttpRequest::State::ConnectionTimedOut
                               ? "Connection Timed Out!"
                               : "Processing the request Timed Out!");
        // Unlike the error case, a timeout shows the dialog and also answers and releases the
        // packet, so the queue can continue behind the dialog.
        NetworkFailure();
        _currentPacket->ResponseCode = -1;
        PostError();
        Release();
        break;
    }
}

// Reduces the HTTP status and the envelope's own status to one code for Dispatch. A 200 whose
// envelope says -104 gives -104, a plain 404 gives 404, and an envelope without a status gives -1.
void NetworkController::OnFinished(long status, const std::string& statusMessage, const std::string& body)
{
    Packet_Base& packet = *_currentPacket;
    const Settings& settings = State().settings;
    int32_t code = 0;
    std::string replyText;
    bool envelopeRead = false;
    if (status >= 200 && status <= 299)
    {
        WireEnvelope::ReadError error;
        std::optional<ResponseBody_> envelope =
            WireEnvelope::ReadResponseBody(body, settings.packetKey, _encryptionIV, error);
        if (!envelope)
        {
            packet.ResponseCode = -1;
            OnUnreadable(error.message);
            // OnUnreadable has released the packet, so the reference above must not be used after
            // it.
            return;
        }
        code = envelope->status.value_or(-1);
        packet.ResponseCode = code;
        if (code == 0)
        {
            LogManager::Log_ServerResponse("[RES][" + PacketName(packet) + "] " + envelope->text);
            // A record that cannot be read has written its one error line.
            if (!packet.SetResponseJsonText(envelope->text))
            {
                packet.ResponseCode = -1;
                Dispatch(-1, std::nullopt);
            }
            else
                Dispatch(0, std::nullopt);
            Release();
            return;
        }
        LogManager::LogError("[RES] Error:" + std::to_string(code));
        replyText = std::move(envelope->text);
        envelopeRead = true;
    }
    else if (status == 502)
    {
        // A 502 is handled as the general failure -1 without reading its body, so its dialog quits
        // the game.
        Dispatch(-1, std::nullopt);
        Release();
        return;
    }
    else
    {
        code = static_cast<int32_t>(status);
        engine::Log::Warning(fmt::format(
            "Request finished Successfully, but the server sent an error. Status Code: {}-{} Message: {}", status,
            statusMessage, body));
    }

    std::optional<std::string> maintenanceMessage;
    if (code == 503)
    {
        // A 503 inside a 2xx reply has been deciphered above and its text is ready; only an HTTP
        // 503 still needs its body read.
        if (!envelopeRead)
        {
            // An HTTP 503 carries its own envelope, whose status decides.
            WireEnvelope::ReadError error;
            std::optional<ResponseBody_> envelope =
                WireEnvelope::ReadResponseBody(body, settings.packetKey, _encryptionIV, error);
            if (!envelope)
            {
                OnUnreadable(error.message);
                return;
            }
            // An HTTP 503 whose envelope says -12 goes on as -12 and does not start maintenance.
            code = envelope->status.value_or(-1);
            // An HTTP 5xx never reads as a success, whatever its envelope says.
            if (code == 0)
                code = 503;
            replyText = std::move(envelope->text);
        }
        if (code == 503)
            maintenanceMessage = MaintenanceMessage(replyText);
    }
    // Applies to a 401 from either the HTTP status or the envelope. The saved identity is gone
    // before Dispatch shows the dialog that quits.
    if (code == 401)
        SoftResetUserId();
    Dispatch(code, maintenanceMessage);
    Release();
}

// Ends the packet as -1. It releases the packet, so callers return straight after it.
void NetworkController::OnUnreadable(std::string_view what)
{
    LogManager::LogError("[RES][" + PacketName(*_currentPacket) + "] the reply cannot be read: " + std::string(what));
    Dispatch(-1, std::nullopt);
    Release();
}

void NetworkController::Dispatch(int32_t code, const std::optional<std::string>& maintenanceMessage)
{
    // Holds the packet through the immediate messages below. The caller releases it afterwards, so
    // a packet posted by one of their listeners only joins the queue.
    const std::shared_ptr<Packet_Base> packet = _currentPacket;
    // Every failure leaves its code on the packet, an HTTP status included, so that the
    // screens that read the error can tell one from another.
    if (code != 0)
        packet->ResponseCode = code;
    switch (code)
    {
    case 0:
        // Kept before the answers go out, so a completion posted in response to them already finds
        // its token.
        KeepPlayToken(*packet);
        SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        SendMessage(MessageID::Response_Net_Packet, packet);
        return;
    case 503: {
        InputTrio();
        // Set before the immediate messages, so requests their listeners make are refused. Waiting
        // packets stay queued, and this packet gets no Response_Net_Error.
        _serverMaintenance = true;
        const std::string text = maintenanceMessage ? *maintenanceMessage : ErrorText(503);
        SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIInspection"));
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_Inspection_SetInfo, text));
        SendMessageImmediate(MessageID::Event_Net_ServiceMaintenance);
        return;
    }
    case -116:
    case -104:
    case -103:
        // The switch only silences the dialog; the sender hears of the failure through PostError
        // either way.
        if (_errorPopupEnable)
            SendMessageImmediate(code == -116   ? MessageID::Call_Popup_ShowDialog_LackPDiamond
                                 : code == -104 ? MessageID::Call_Popup_ShowDialog_LackHeart
                                                : MessageID::Call_Popup_ShowDialog_LackDiamond);
        PostError();
        return;
    // Left to the sender alone: no dialog, no log line and no text in the packet's Error.
    case -22:
        PostError();
        return;
    default:
        break;
    }

    const std::string text = ErrorText(code);
    // Written before PostError, so the listeners that receive the packet can show the text.
    packet->Error = text;
    PostError();
    if (_errorPopupEnable)
    {
        // These four codes leave no way on: closing the dialog quits the game. Other codes, such
        // as 404, get a callback that does nothing, and play continues.
        const bool quits = code == -12 || code == -2 || code == -1 || code == 401;
        if (quits)
            InputTrio();
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = text;
        popup->Value1 = "code:" + std::to_string(code);
        if (quits)
            popup->CallBack = [](bool, int32_t) { GameUtil::ApplicationQuit(); };
        else
            popup->CallBack = [](bool, int32_t) {};
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Error, popup);
    }
    LogManager::Log_ServerResponse(text);
}

void NetworkController::NetworkFailure()
{
    InputTrio();
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("ui_check_network");
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    // The callback ignores which button was pressed, so cancel quits just as OK does.
    popup->CallBack = [](bool, int32_t) { GameUtil::ApplicationQuit(); };
    SendMessage(MessageID::Call_Popup_ShowDialog_OK, popup);
}

// Runs before the dialogs whose answer quits and before the maintenance popup. It lifts the input
// lock so they can be answered, and locks the back key.
void NetworkController::InputTrio()
{
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Lock);
    SendMessageImmediate(MessageID::Call_Net_DisableInputLock);
}

// Sends whatever is current, so it has to run before Release.
void NetworkController::PostError()
{
    SendMessage(MessageID::Response_Net_Error, _currentPacket);
}

// Only frees the place; it does not start the next packet. That happens in SendStep's loop or in
// the SendStep call that follows.
void NetworkController::Release()
{
    _currentPacket.reset();
}

void NetworkController::AnswerAborted()
{
    // Covers a packet held since a failed transfer as well as one waiting for its local reply.
    if (_currentPacket)
    {
        PostError();
        Release();
    }
    while (!_packetQueue.empty())
    {
        // Each waiting packet is made current in turn, because PostError takes its packet from
        // there.
        _currentPacket = std::move(_packetQueue.front());
        _packetQueue.pop_front();
        PostError();
        Release();
    }
    // Update dereferences _currentPacket while this is set, and there is no current packet any
    // more.
    _localPending = false;
}

// Send reads the user id and credential from the save for each request, so later requests no
// longer carry the refused ones.
void NetworkController::SoftResetUserId()
{
    SaveManager::DeleteKey(SaveManager::Key::UserID);
    SaveManager::DeleteKey(SaveManager::Key::Credential);
    SaveManager::DeleteKey(SaveManager::Key::ZRLoginType);
}
