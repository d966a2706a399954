#pragma once
// The start of a tower battle.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_TowerStage_Request_TowerStage(X) \
    X(int32_t, team_index, 0)

#define GC_MEMBERS_Packet_TowerStage_Encrypted(X) \
    X(std::string, token, "")
// clang-format on

/// Starts a tower floor's battle with one of the player's teams (POST "/tower/stages/" + the
/// floor's stage id). The reply's token goes with the floor's completion report.
class Packet_TowerStage : public Packet_Base
{
public:
    struct Request_TowerStage : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_TowerStage, GC_MEMBERS_Packet_TowerStage_Request_TowerStage);
    };

    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_TowerStage_Encrypted);
    };

    explicit Packet_TowerStage(int32_t towerStageId);

    int32_t TowerStageId = 0;

    std::shared_ptr<Request_TowerStage> RequestData() const;
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
