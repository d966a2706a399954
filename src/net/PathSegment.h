#pragma once
// Text from outside (ids the server chose) placed into a call's path.

#include <string>
#include <string_view>

namespace Network
{

/// `text` percent-encoded as one path segment: letters, digits, "-", "_", "." and "~" stay as
/// they are, every other byte becomes "%" and two upper-case hexadecimal digits, so "/", "?",
/// "#" and "%" cannot change the path or the query. A segment of only dots ("." or "..")
/// would still climb the path once the address is resolved, so its dots are encoded too.
std::string PathSegment(std::string_view text);

} // namespace Network
