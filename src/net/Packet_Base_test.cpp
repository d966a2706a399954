#include "net/Packet_Base.h"

#include <gtest/gtest.h>

#include "engine/Payload.h"
#include "net/ErrorCode.h"

namespace Network
{
namespace
{

class Packet_Probe : public Packet_Base
{
public:
    Packet_Probe() : Packet_Base(PacketID::Setting, WebRequestMethod::Get, "/setting", std::make_shared<Request>()) {}
};

TEST(Packet_BaseTest, FreshPacketState)
{
    Packet_Probe p;
    EXPECT_EQ(p.ResponseCode, 1);
    EXPECT_TRUE(p.UserInfoUpdate);
    EXPECT_FALSE(p.Error.has_value());
    EXPECT_EQ(p.RequestJsonText(), "{}");
    EXPECT_TRUE(p.SetResponseJsonText(R"({"anything":1})")) << "the base has no reply record to fail on";
    p.SetRequestData(nullptr);
    EXPECT_EQ(p.RequestJsonText(), "{}") << "no record still writes a well-formed empty request";
}

TEST(Packet_BaseTest, PayloadAnswersByDynamicClass)
{
    std::shared_ptr<Packet_Base> base = std::make_shared<Packet_Probe>();
    engine::Payload payload(base);
    EXPECT_TRUE(payload.As<Packet_Probe>());
    EXPECT_TRUE(payload.As<Packet_Base>());
    EXPECT_TRUE(payload.As<engine::PayloadObject>());
}

TEST(Packet_BaseTest, NamesAndValuesAreFixed)
{
    struct Case
    {
        PacketID id;
        int32_t value;
        std::string_view name;
    };
    for (const Case& c : {Case{PacketID::Begin, 0, "Begin"}, Case{PacketID::Team, 44, "Team"},
                          Case{PacketID::UserAdvertisement, 48, "UserAdvertisement"},
                          Case{PacketID::UserEmergency, 50, "UserEmergency"}, Case{PacketID::StageFree, 61, "StageFree"},
                          Case{PacketID::BuildingsFree, 69, "BuildingsFree"},
                          Case{PacketID::ResearchHeroFree, 72, "ResearchHeroFree"},
                          Case{PacketID::ShopExchangeItem, 131, "ShopExchangeItem"}, Case{PacketID::End, 158, "End"}})
    {
        EXPECT_EQ(static_cast<int32_t>(c.id), c.value) << c.name;
        EXPECT_EQ(EnumToString(c.id), c.name);
    }
    EXPECT_EQ(EnumEntries<PacketID>().size(), 157u) << "0 to 158 without 49 and 130";
    EXPECT_EQ(EnumToString(static_cast<PacketID>(49)), "");
    EXPECT_EQ(static_cast<int32_t>(ErrorCode::kNotEnoughPCash), -116);
    EXPECT_EQ(EnumToString(ErrorCode::kServerMaintenance), "kServerMaintenance");
    EXPECT_EQ(EnumToString(WebRequestMethod::Put), "Put");
}

} // namespace
} // namespace Network
