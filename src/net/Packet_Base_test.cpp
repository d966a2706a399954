/*
 * Checks what a packet promises before it is posted: its id, method, path, request text and fresh
 * reply state. A minimal probe class exercises the base alone, and a table of real packets then
 * checks that each constructor passes the right values down. Other tests pin the numbers and names
 * of the enums, the lookup of a packet's class through a bus payload, and the replacement of the
 * request record. Nothing is sent; every check reads the packet object directly.
 */
#include "net/Packet_Base.h"

#include <gtest/gtest.h>

#include "engine/Payload.h"
#include "net/ErrorCode.h"
#include "net/Packet_BuildingsFree.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_StageFree.h"
#include "net/Packet_Team.h"
#include "net/Packet_UserAdvertisement.h"

namespace Network
{
namespace
{

// The base constructor is protected, so a derived class is needed to create a packet with no reply
// record of its own.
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
    // A null record takes the other branch of RequestJsonText, which must not dereference it.
    p.SetRequestData(nullptr);
    EXPECT_EQ(p.RequestJsonText(), "{}") << "no record still writes a well-formed empty request";
}

TEST(Packet_BaseTest, PayloadAnswersByDynamicClass)
{
    // The pointer's static type is the base, so finding Packet_Probe below proves that the payload
    // looks at the object's dynamic class.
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
    // The samples include both ends and ids on either side of the gaps at 49 and 130, so an entry
    // inserted or dropped in between shifts a number and fails here.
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
    // 0 to 158 is 159 values; less the two gaps that leaves 157.
    EXPECT_EQ(EnumEntries<PacketID>().size(), 157u) << "0 to 158 without 49 and 130";
    // 49 has no entry, so the name lookup gives empty text instead of a neighbour's name.
    EXPECT_EQ(EnumToString(static_cast<PacketID>(49)), "");
    EXPECT_EQ(static_cast<int32_t>(ErrorCode::kNotEnoughPCash), -116);
    EXPECT_EQ(EnumToString(ErrorCode::kServerMaintenance), "kServerMaintenance");
    EXPECT_EQ(EnumToString(WebRequestMethod::Put), "Put");
}

// Every packet class follows one construction pattern: id, method and path fixed by the
// constructor, an empty request record, and the fresh state of the base.
TEST(Packet_BaseTest, ConstructionPatternOfEachCall)
{
    struct Case
    {
        std::shared_ptr<Packet_Base> packet;
        PacketID id;
        WebRequestMethod method;
        const char* path;
        const char* request; // as written by a sender that set nothing
    };
    // BuildingsFree appears with slots 0 and 3 to show that the argument reaches the path. Team
    // and ResearchHeroFree have request members, so their untouched records write defaults instead
    // of "{}".
    const Case cases[] = {
        {std::make_shared<Packet_Team>(), PacketID::Team, WebRequestMethod::Post, "/user/team",
         R"({"index":0,"team":{"name":"","formation_id":0,"hero_ids":[],"leader_hero_id":0,"attack_power":0}})"},
        {std::make_shared<Packet_UserAdvertisement>(), PacketID::UserAdvertisement, WebRequestMethod::Post,
         "/user/advertisement", "{}"},
        {std::make_shared<Packet_StageFree>(), PacketID::StageFree, WebRequestMethod::Post, "/stage/v1/free", "{}"},
        {std::make_shared<Packet_BuildingsFree>(0), PacketID::BuildingsFree, WebRequestMethod::Post,
         "/buildings/0/free", "{}"},
        {std::make_shared<Packet_BuildingsFree>(3), PacketID::BuildingsFree, WebRequestMethod::Post,
         "/buildings/3/free", "{}"},
        {std::make_shared<Packet_ResearchHeroFree>(), PacketID::ResearchHeroFree, WebRequestMethod::Post,
         "/research/hero/free", R"({"index":0})"},
    };
    for (const Case& c : cases)
    {
        // Adds the path to any failure message in this pass, since all cases share the same
        // checks.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.packet->PacketID, c.id);
        EXPECT_EQ(c.packet->WebRequest, c.method);
        EXPECT_EQ(c.packet->WebPath, c.path);
        EXPECT_EQ(c.packet->RequestJsonText(), c.request);
        EXPECT_EQ(c.packet->ResponseCode, 1);
        EXPECT_TRUE(c.packet->UserInfoUpdate);
        EXPECT_FALSE(c.packet->Error.has_value());

        engine::Payload payload(c.packet);
        EXPECT_TRUE(payload.As<Packet_Base>());
        // Both sides are true for the StageFree case and false for the others, so one line tests
        // the match and the mismatches.
        EXPECT_EQ(static_cast<bool>(payload.As<Packet_StageFree>()), c.id == PacketID::StageFree)
            << "a payload answers only to the packet's own class";
    }
    EXPECT_EQ(Packet_BuildingsFree(2).SlotIndex, 2);
}

TEST(Packet_BaseTest, RequestDataIsNoneForARecordOfAnotherClass)
{
    Packet_ResearchHeroFree p;
    // Stops the test here if the record is none, because the next line dereferences it.
    ASSERT_TRUE(p.RequestData());
    p.RequestData()->index = 2;
    EXPECT_EQ(p.RequestJsonText(), R"({"index":2})");

    // The new record is stored as the base type, so its virtual JsonText still writes it, while
    // the typed accessor finds another class and gives none.
    p.SetRequestData(std::make_shared<Packet_Team::Request_Team>());
    EXPECT_FALSE(p.RequestData());
    EXPECT_TRUE(p.RequestJsonText().starts_with(R"({"index":0,"team":)")) << "the record set is what is sent";
}

TEST(Packet_BaseTest, UserInfoUpdateCanBeSwitchedOff)
{
    Packet_StageFree p;
    p.SetUserInfoUpdate(false);
    EXPECT_FALSE(p.UserInfoUpdate);
}

} // namespace
} // namespace Network
