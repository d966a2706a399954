/*
 * Checks the encoder against a table of exact results, covering kept characters, delimiters,
 * dot-only segments, UTF-8 bytes and an embedded zero.
 */
#include "net/PathSegment.h"

#include <gtest/gtest.h>

namespace Network
{
namespace
{

TEST(PathSegmentTest, KeepsUnreservedAndEncodesTheRest)
{
    struct Case
    {
        std::string_view text;
        std::string_view segment;
    };
    // The zero-byte row passes its length, 3, because a view made from the bare literal would stop
    // after "a".
    const Case cases[] = {
        // text                      segment
        {"abcXYZ019-_.~", "abcXYZ019-_.~"},
        {"", ""},
        {"a/b", "a%2Fb"},
        {"x?y=1#z", "x%3Fy%3D1%23z"},
        {"100%", "100%25"},
        {"../admin", "..%2Fadmin"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"a..b", "a..b"},
        {"sp ace+", "sp%20ace%2B"},
        {"\xED\x95\x9C", "%ED%95%9C"},
        {std::string_view("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathSegment(c.text), c.segment) << c.text;
}

} // namespace
} // namespace Network
