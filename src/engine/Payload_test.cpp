/*
 * Checks how a Payload answers when asked for a type: boxed values match just their own type,
 * objects go by their dynamic type, and a callback runs only under the signature it was made with.
 * A wrong As tests false and a wrong Invoke returns false, so the tests ask for wrong types freely
 * but assert the right one before reading through it.
 */
#include "engine/Payload.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

enum class Color3 { Red = 1, Green = 2 };
enum class Other { Red = 1 };

struct Base : PayloadObject
{
    int value = 1;
};
struct Derived : Base
{
};
struct Sibling : Base
{
};
// Has no PayloadObject base, unlike Base, so it covers objects that can be matched by their static
// type alone.
struct Plain
{
    int x = 3;
};

TEST(PayloadTest, BoxedValuesAnswerOnlyToTheirOwnType)
{
    Payload i(int32_t{7});
    ASSERT_TRUE(i.As<int32_t>());
    EXPECT_EQ(*i.As<int32_t>(), 7);
    EXPECT_FALSE(i.As<float>());
    EXPECT_FALSE(i.As<int64_t>());
    EXPECT_FALSE(i.As<Color3>()) << "an int is not an enum";

    Payload e(Color3::Green);
    ASSERT_TRUE(e.As<Color3>());
    EXPECT_EQ(*e.As<Color3>(), Color3::Green);
    EXPECT_FALSE(e.As<Other>());
    EXPECT_FALSE(e.As<int32_t>());

    Payload s("UI/UIShop");
    ASSERT_TRUE(s.As<std::string>());
    EXPECT_EQ(*s.As<std::string>(), "UI/UIShop");
    EXPECT_EQ(Payload(true).ValueOr(false), true);
    EXPECT_EQ(Payload().ValueOr(5), 5);
    EXPECT_TRUE(Payload().IsEmpty());
    EXPECT_TRUE(Payload(std::shared_ptr<Plain>()).IsEmpty()) << "a null object is no payload";
}

TEST(PayloadTest, ObjectsAnswerByDynamicTypeWhenPolymorphic)
{
    // The pointer's static type is Base while the object is a Derived, so As<Derived> passes only
    // if the object itself is examined.
    std::shared_ptr<Base> asBase = std::make_shared<Derived>();
    Payload p(asBase);
    EXPECT_TRUE(p.As<Base>());
    EXPECT_TRUE(p.As<Derived>()) << "the derived-class test sees the object's real type";
    EXPECT_FALSE(p.As<Sibling>());
    EXPECT_FALSE(p.As<Plain>());
    EXPECT_FALSE(p.As<int32_t>());

    Payload plain(std::make_shared<Plain>());
    ASSERT_TRUE(plain.As<Plain>());
    EXPECT_EQ(plain.As<Plain>()->x, 3);
    EXPECT_FALSE(plain.As<Base>());
}

TEST(PayloadTest, CallbacksAreInvokedThroughTheirExactSignature)
{
    int got = 0;
    Payload cb = Payload::Callback<int>(std::function<void(int)>([&](int v) { got = v; }));
    EXPECT_FALSE(cb.Invoke<float>(1.0f));
    EXPECT_TRUE(cb.Invoke<int>(42));
    EXPECT_EQ(got, 42);
}

} // namespace
} // namespace engine
