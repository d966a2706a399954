/*
 * Runs GoogleTest cases over a hash map keyed by a 32-bit enumeration, and over the bit
 * conversions that turn integers into keys and back. Each case builds its own map, so no state
 * passes between tests and they can run in any order. The small cases pin down one rule each, such
 * as what an absent key gives, when an insert fails and which changes stop an iteration. A long
 * random run then applies the same operations to the map and to a std::map and compares the two.
 */
#include "core/EnumDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BitConvert.h"

namespace
{

// The fixed underlying type makes every int32_t value a valid Kind, so the tests may cast integers
// that no enumerator names.
enum class Kind : int32_t
{
    Zero = 0,
    One = 1,
    Seventeen = 17,
};

using Tessik::BitConvert;
using Tessik::EnumDictionary;

TEST(BitConvertTest, ReinterpretsTheSame32Bits)
{
    EXPECT_EQ(BitConvert::Enum32ToInt(Kind::Zero), 0);
    EXPECT_EQ(BitConvert::Enum32ToInt(Kind::Seventeen), 17);
    // Integers the enumeration does not name come back with the same bits.
    for (int32_t v : {-1, 5, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
    {
        // The two limits and -1 cover the sign bit: a conversion that lost it or narrowed the
        // value would fail here.
        const Kind k = BitConvert::IntToEnum32<Kind>(v);
        EXPECT_EQ(static_cast<int32_t>(k), v);
        EXPECT_EQ(BitConvert::Enum32ToInt(k), v);
    }
    // Checked while compiling, so this also requires the conversion to stay usable in constant
    // expressions.
    static_assert(BitConvert::Enum32ToInt(Kind::One) == 1);
}

TEST(EnumDictionaryTest, EmptyMapAnswersNothing)
{
    EnumDictionary<Kind, int> map;
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.TryGetValue(Kind::One).has_value());
    EXPECT_EQ(map.TryGetValue(Kind::One).value_or(0), 0);
    EXPECT_FALSE(map.Remove(Kind::One));
    EXPECT_FALSE(map.ContainsKey(Kind::Zero));
    EXPECT_EQ(map.Find(Kind::Zero), nullptr);
    EXPECT_TRUE(map.begin() == map.end());
    auto e = map.GetEnumerator();
    EXPECT_FALSE(e.MoveNext());
    // Reading an absent key through the subscript throws and does not insert a default, unlike
    // std::map.
    EXPECT_THROW(map[Kind::Seventeen], std::out_of_range);
}

TEST(EnumDictionaryTest, AddOfAPresentKeyFailsAndKeepsTheOldValue)
{
    EnumDictionary<Kind, std::string> map;
    map.Add(Kind::One, "first");
    // The failed Add must leave both the value and the count untouched, which the next two checks
    // confirm.
    EXPECT_THROW(map.Add(Kind::One, "second"), std::invalid_argument);
    EXPECT_EQ(map[Kind::One], "first");
    EXPECT_EQ(map.Count(), 1);

    map.Set(Kind::One, "replaced");
    EXPECT_EQ(map[Kind::One], "replaced");
    EXPECT_EQ(map.Count(), 1);
    map.Set(Kind::Zero, "added");
    EXPECT_EQ(map.Count(), 2);
}

TEST(EnumDictionaryTest, UnnamedKeysAreStoredFoundIteratedAndRemoved)
{
    EnumDictionary<Kind, int> map;
    const Kind unnamed = BitConvert::IntToEnum32<Kind>(-42);
    map.Add(unnamed, 7);
    map.Add(Kind::Seventeen, 3);
    EXPECT_TRUE(map.ContainsKey(unnamed));
    EXPECT_EQ(map[unnamed], 7);

    std::vector<int32_t> keys;
    for (auto [key, value] : map)
        keys.push_back(static_cast<int32_t>(key));
    // Sorted first, so the check does not depend on the order in which the map yields its entries.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int32_t>{-42, 17}));

    EXPECT_TRUE(map.Remove(unnamed));
    EXPECT_FALSE(map.ContainsKey(unnamed));
    EXPECT_EQ(map.Count(), 1);
}

TEST(EnumDictionaryTest, ClearEmptiesAndTheMapRefills)
{
    EnumDictionary<Kind, int> map;
    map.Add(Kind::One, 1);
    map.Add(Kind::Zero, 0);
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.ContainsKey(Kind::One));
    // Reuses a key from before the Clear: reading 11 shows that the old value 1 did not survive.
    map.Add(Kind::One, 11);
    EXPECT_EQ(map[Kind::One], 11);
}

TEST(EnumDictionaryTest, IterationWritesThroughAndEnumeratorVisitsEachEntryOnce)
{
    EnumDictionary<Kind, int> map;
    map.Add(Kind::Zero, 1);
    map.Add(Kind::One, 2);
    map.Add(Kind::Seventeen, 3);
    // The binding is a copy of what the iterator yields, yet its value part refers to the stored
    // int, so 1, 2 and 3 become 10, 20 and 30 and the sum below is 60.
    for (auto [key, value] : map)
        value *= 10;
    int sum = 0;
    int visits = 0;
    auto e = map.GetEnumerator();
    while (e.MoveNext())
    {
        sum += e.Current().second;
        ++visits;
    }
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(sum, 60);
    // Another call after the end must keep returning false.
    EXPECT_FALSE(e.MoveNext());
}

// Every change of the entry set invalidates running iterations; replacing a present key's
// value does not.
TEST(EnumDictionaryTest, ChangesDuringIterationFailAtTheNextStep)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*change)(EnumDictionary<Kind, int>&);
        bool invalidates;
    };
    const Case cases[] = {
        {"add", [](EnumDictionary<Kind, int>& m) { m.Add(BitConvert::IntToEnum32<Kind>(99), 0); }, true},
        {"set new key", [](EnumDictionary<Kind, int>& m) { m.Set(BitConvert::IntToEnum32<Kind>(98), 0); }, true},
        {"remove", [](EnumDictionary<Kind, int>& m) { m.Remove(Kind::One); }, true},
        {"remove absent", [](EnumDictionary<Kind, int>& m) { m.Remove(BitConvert::IntToEnum32<Kind>(5)); }, false},
        {"clear", [](EnumDictionary<Kind, int>& m) { m.Clear(); }, true},
        {"replace value", [](EnumDictionary<Kind, int>& m) { m.Set(Kind::One, 5); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Builds a fresh two-entry map for each half, since the change under test alters it. Keys
        // 99, 98 and 5 used above are absent from it, while One is present.
        auto make = [] {
            EnumDictionary<Kind, int> m;
            m.Add(Kind::Zero, 0);
            m.Add(Kind::One, 1);
            return m;
        };

        auto map = make();
        auto e = map.GetEnumerator();
        // The enumerator must already stand on an entry, so that the change falls in the middle of
        // an iteration.
        ASSERT_TRUE(e.MoveNext());
        c.change(map);
        if (c.invalidates)
            EXPECT_THROW(e.MoveNext(), std::logic_error);
        else
            EXPECT_NO_THROW(e.MoveNext());

        auto other = make();
        // Unlike the enumerator, begin() already stands on the first entry, so no step is needed
        // before the change.
        auto it = other.begin();
        c.change(other);
        if (c.invalidates)
            EXPECT_THROW(++it, std::logic_error);
        else
            EXPECT_NO_THROW(++it);
    }
}

TEST(EnumDictionaryTest, KeyAndValueViewsAreLive)
{
    EnumDictionary<Kind, std::shared_ptr<int>> map;
    // Both views are taken while the map is still empty; seeing the later entry proves that they
    // read the map itself and not a snapshot.
    auto keys = map.Keys();
    auto values = map.Values();
    auto shared = std::make_shared<int>(4);
    map.Add(Kind::Seventeen, shared);

    EXPECT_EQ(keys.Count(), 1);
    EXPECT_TRUE(keys.Contains(Kind::Seventeen));
    EXPECT_EQ(*keys.begin(), Kind::Seventeen);
    // Objects compare by identity: an equal number in another object is not contained.
    EXPECT_TRUE(values.Contains(shared));
    EXPECT_FALSE(values.Contains(std::make_shared<int>(4)));
    // The first dereference gives the stored shared_ptr, the second the int it points to.
    EXPECT_EQ(**values.begin(), 4);
}

// Random adds, sets and removes over a small key range (many collisions and probe runs)
// against std::map: the same entries after every step.
TEST(EnumDictionaryTest, AgreesWithAReferenceMapUnderRandomChanges)
{
    // The fixed seed repeats the same sequence on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(12345);
    EnumDictionary<Kind, int> map;
    std::map<int32_t, int> reference;
    // Four phases of 5000 steps: the first and third draw keys from -7 to 40, the second and
    // fourth from -7 to 3001 in steps of 64. The map is not cleared between phases, so leftovers
    // of one spacing mix with keys of the other.
    for (int step = 0; step < 20000; ++step)
    {
        // Keys spaced 64 apart collide under the multiplicative hash of small tables.
        const int32_t raw = static_cast<int32_t>(random() % 48) * ((step / 5000) % 2 == 0 ? 1 : 64) - 7;
        const Kind key = BitConvert::IntToEnum32<Kind>(raw);
        const int value = static_cast<int>(random() % 1000);
        switch (random() % 4)
        {
        case 0:
            if (reference.count(raw))
                EXPECT_THROW(map.Add(key, value), std::invalid_argument);
            else
            {
                map.Add(key, value);
                reference[raw] = value;
            }
            break;
        case 1:
            map.Set(key, value);
            reference[raw] = value;
            break;
        default:
            // The erase inside the check is what keeps the reference in step with the map, so it
            // must run exactly once. Two of the four draws land here, which keeps the map from
            // filling up.
            EXPECT_EQ(map.Remove(key), reference.erase(raw) == 1);
            break;
        }
        ASSERT_EQ(map.Count(), static_cast<int32_t>(reference.size()));
        // The full comparison is costly, so it runs on every 97th step and on each of the last 99.
        if (step % 97 == 0 || step > 19900)
        {
            std::map<int32_t, int> seen;
            for (auto [k, v] : map)
                seen[BitConvert::Enum32ToInt(k)] = v;
            ASSERT_EQ(seen, reference) << "at step " << step;
            for (const auto& [k, v] : reference)
                ASSERT_EQ(map[BitConvert::IntToEnum32<Kind>(k)], v);
        }
        // Looks up the key just changed on every step, also when the full comparison is skipped.
        const auto found = map.TryGetValue(key);
        ASSERT_EQ(found.has_value(), reference.count(raw) == 1);
    }
}

// The value type decides what an absent key reads as; bool values are real references.
TEST(EnumDictionaryTest, BoolAndListValues)
{
    EnumDictionary<Kind, bool> flags;
    EXPECT_FALSE(flags.TryGetValue(Kind::One).value_or(false));
    // Stored as false, so the true read below can come only from the write in the loop.
    flags.Set(Kind::One, false);
    for (auto [key, value] : flags)
        value = true;
    EXPECT_TRUE(flags[Kind::One]);

    EnumDictionary<Kind, std::vector<int>> lists;
    lists.Add(Kind::Zero, {});
    // Find returns a pointer to the stored list, so the push changes the map's own value; the Add
    // above guarantees that it is not null.
    lists.Find(Kind::Zero)->push_back(3);
    EXPECT_EQ(lists[Kind::Zero], (std::vector<int>{3}));
}

} // namespace
