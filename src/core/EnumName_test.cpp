/*
 * Checks the lookups between enumeration values and their names, at compile time and at run time.
 * The X lists feed macros that declare sample enumerations at global scope, in a namespace and
 * inside a class. The static asserts then run lookups in constant expressions, so a break there
 * stops the build before a test can start. The tests cast raw integers to read names, look names
 * up exactly and ignoring case, and read the entry table by position. They share only these
 * constant tables, so they can run in either order.
 */
#include "core/EnumName.h"

#include <gtest/gtest.h>

#include <string>

// Enumerations of every declaring form, with the cases the index must tell apart: repeated
// values, negative values, sparse values, names equal up to case.

#define GC_LIST_TestSparse(X)                                                                                \
    X(First, 0)                                                                                              \
    X(Alias, 0)                                                                                              \
    X(Negative, -5)                                                                                          \
    X(Far, 100000)                                                                                           \
    X(Near, 3)
// The order of the list is part of the tests: First must stay ahead of Alias, and the entry checks
// read Negative at index 2 and Near at index 4.
GC_ENUM(TestSparse, GC_LIST_TestSparse);

namespace testns
{
#define GC_LIST_TestDense(X)                                                                                 \
    X(Zero, 0)                                                                                               \
    X(one, 1)                                                                                                \
    X(ONE, 2)                                                                                                \
    X(Four, 4)
// The value 3 is left out, so a lookup has to notice a gap inside the range as well as values
// beyond its ends.
GC_ENUM(TestDense, GC_LIST_TestDense);

#define GC_LIST_TestSplit(X)                                                                                 \
    X(A, 10)                                                                                                 \
    X(B, 11)
// This form takes two macro calls, and both must be given the same list.
GC_ENUM_DECLARE(TestSplit, GC_LIST_TestSplit);
GC_ENUM_DEFINE(TestSplit, GC_LIST_TestSplit);
} // namespace testns

class TestHolder
{
public:
#define GC_LIST_TestHolder_Key(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Volume, 7)
    GC_NESTED_ENUM(Key, GC_LIST_TestHolder_Key);

    // Hidden is private, so a test cannot name it; this public function does the lookup from
    // inside the class.
    static std::string_view PrivateName()
    {
        return EnumToString(Hidden::Secret);
    }

private:
#define GC_LIST_TestHolder_Hidden(X) X(Secret, 1)
    GC_NESTED_ENUM(Hidden, GC_LIST_TestHolder_Hidden);
};

enum class TestPlain : int32_t
{
    A
};

// Compile-time lookups, and the concept that tells declared enumerations from others.
static_assert(NamedEnum<TestSparse> && NamedEnum<testns::TestDense> && NamedEnum<TestHolder::Key>);
static_assert(NamedEnum<testns::TestSplit>);
static_assert(!NamedEnum<TestPlain> && !NamedEnum<int>);
static_assert(static_cast<int32_t>(TestSparse::Negative) == -5);
// Both names stand for 0, so the value cannot tell which of them was written.
static_assert(EnumToString(TestSparse::Alias) == "First");
static_assert(EnumFromString<TestHolder::Key>("Volume") == TestHolder::Key::Volume);
// A miss is an empty result and not 0, which would be mistaken for Key::None.
static_assert(!EnumFromString<TestHolder::Key>("volume").has_value());
static_assert(EnumFromStringIgnoreCase<TestHolder::Key>("VOLUME") == TestHolder::Key::Volume);
// The size counts listed cases, not the span of values: 0 to 4 would make five.
static_assert(EnumEntries<testns::TestDense>().size() == 4);

TEST(EnumName, ValueToName)
{
    struct Case
    {
        int32_t value;
        std::string_view sparse; // TestSparse
        std::string_view dense;  // testns::TestDense
    };
    // Each row casts one number to both enumerations, and an empty string means the number has no
    // name there. For example, 3 is Near in the sparse list but falls in the gap of the dense one.
    const Case cases[] = {
        {0, "First", "Zero"}, // a repeated value gives the name listed first
        {-5, "Negative", ""}, {100000, "Far", ""}, {3, "Near", ""},     {1, "", "one"},
        {2, "", "ONE"},       {4, "", "Four"},     {5, "", ""},         {-1, "", ""},
        {99999, "", ""},      {INT32_MIN, "", ""}, {INT32_MAX, "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(EnumToString(static_cast<TestSparse>(c.value)), c.sparse) << c.value;
        EXPECT_EQ(EnumToString(static_cast<testns::TestDense>(c.value)), c.dense) << c.value;
    }
}

TEST(EnumName, NameToValue)
{
    // Alias is found by its own name, although turning the value back into text gives "First".
    EXPECT_EQ(EnumFromString<TestSparse>("Alias"), TestSparse::Alias);
    EXPECT_EQ(EnumFromString<TestSparse>("First"), TestSparse::First);
    EXPECT_EQ(EnumFromString<TestSparse>("Negative"), TestSparse::Negative);
    EXPECT_EQ(EnumFromString<TestSparse>("Far"), TestSparse::Far);
    // The exact lookup neither trims spaces nor accepts a prefix or a longer word.
    for (std::string_view miss : {"", "first", "Firs", "Firstt", " First", "Near "})
        EXPECT_FALSE(EnumFromString<TestSparse>(miss).has_value()) << miss;

    EXPECT_EQ(EnumFromString<testns::TestDense>("one"), testns::TestDense::one);
    EXPECT_EQ(EnumFromString<testns::TestDense>("ONE"), testns::TestDense::ONE);
    EXPECT_FALSE(EnumFromString<testns::TestDense>("One").has_value());
}

TEST(EnumName, NameToValueIgnoringCase)
{
    // Names equal up to case: the first listed wins, whatever the case asked for.
    EXPECT_EQ(EnumFromStringIgnoreCase<testns::TestDense>("One"), testns::TestDense::one);
    // An exact spelling gets no preference here: "ONE" gives the case with value 1, not 2.
    EXPECT_EQ(EnumFromStringIgnoreCase<testns::TestDense>("ONE"), testns::TestDense::one);
    EXPECT_EQ(EnumFromStringIgnoreCase<testns::TestDense>("fOUR"), testns::TestDense::Four);
    EXPECT_EQ(EnumFromStringIgnoreCase<TestSparse>("nEAR"), TestSparse::Near);
    EXPECT_FALSE(EnumFromStringIgnoreCase<TestSparse>("nea").has_value());
    EXPECT_FALSE(EnumFromStringIgnoreCase<TestSparse>("").has_value());
}

TEST(EnumName, EveryDeclaringForm)
{
    EXPECT_EQ(EnumToString(TestHolder::Key::Volume), "Volume");
    EXPECT_EQ(TestHolder::PrivateName(), "Secret");
    EXPECT_EQ(EnumToString(testns::TestSplit::B), "B");
    EXPECT_EQ(EnumFromString<testns::TestSplit>("A"), testns::TestSplit::A);
    // 12 is one past the last listed value.
    EXPECT_EQ(EnumToString(static_cast<testns::TestSplit>(12)), "");

    auto entries = EnumEntries<TestSparse>();
    // The repeated value keeps its own entry, so five come back. The assertion ends the test
    // before the indexing below could run past a shorter table.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[2].value, TestSparse::Negative);
    EXPECT_EQ(entries[2].name, "Negative");
    EXPECT_EQ(entries[4].name, "Near");
}
