#pragma once
// Opening a web page in the desktop's browser.

#include <string>

namespace platform
{

/// Starts `program` (the desktop's opener, "xdg-open") directly, without a shell, with `url`
/// as its one argument, so nothing in the address is read as a command or an option of the
/// shell. The opener runs on its own and is reaped when it ends. False when it could not be
/// started.
bool OpenWithDesktop(const std::string& url, const char* program = "xdg-open");

} // namespace platform
