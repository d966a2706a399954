#pragma once
// The end of the random shop's lineup as it is kept between the list, the exchange popup and
// restarts: an ISO 8601 text with the device's offset, compared as an instant so that a change
// of the device's zone or language does not move it.

#include <chrono>
#include <string>
#include <string_view>

namespace random_shop
{

/// The text of the moment `seconds` from now.
std::string EndText(std::chrono::seconds seconds);

/// Whether the moment of `text` is now or past. A text that cannot be read counts as passed,
/// with one error line naming `reader`.
bool Passed(std::string_view text, std::string_view reader);

} // namespace random_shop
