// What the collection asks of the stand-in with the content's new account: a recruit for the
// collection's 40 tokens, a second recruit of an owned heroine that gives her one avatar, and the
// awakening reward, which pays once and is not reopened by later awakenings.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

class StandinCollectionTest : public StandinRoutesTest
{
protected:
    void SetUp() override { StartDemoAccount(); }
};

TEST_F(StandinCollectionTest, RecruitsChargeFortyPiecesOfAHeroineWithARow)
{
    testing_support::Headers h = SignIn();
    Login(h);
    EXPECT_NE(Call("POST", "/heroes/1004", json::object(), h).status, 0) << "39 pieces are not enough";
    const json first = Must("POST", "/heroes/1009", json::object(), h);
    EXPECT_EQ(first["hero"].value("level", 0), 1);
    EXPECT_EQ(first["hero"].value("soul", -1), 15);
    EXPECT_EQ(first["hero"].value("avatar", -1), 0);
    EXPECT_NE(Call("POST", "/heroes/1009", json::object(), h).status, 0) << "15 pieces left";
    EXPECT_NE(Call("POST", "/heroes/999999", json::object(), h).status, 0) << "no such heroine";
}

TEST_F(StandinCollectionTest, TheAwakeningRewardPaysOnce)
{
    testing_support::Headers h = SignIn();
    const json user = Login(h);
    const int cash = user.value("cash", 0);
    const json reward = Must("POST", "/heroes/1012/awake-reward", json::object(), h);
    EXPECT_EQ(reward.value("cash", -1), cash + 50);
    ASSERT_EQ(reward["rewards"].size(), 1u);
    EXPECT_EQ(reward["rewards"][0].value("amount", 0), 50);
    EXPECT_FALSE(reward["hero"].value("awake_reward", true));
    EXPECT_NE(Call("POST", "/heroes/1012/awake-reward", json::object(), h).status, 0);
}

} // namespace
} // namespace standin
