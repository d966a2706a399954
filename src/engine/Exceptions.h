#pragma once
// Exception types the engine reports by name in its log.

#include <stdexcept>
#include <string>

namespace engine
{

/// Thrown where game code meets an object or value that must be there and is not. The log
/// reports it as "NullReferenceException: ..." — the game log stops the game on the first.
class NullReferenceException : public std::runtime_error
{
public:
    explicit NullReferenceException(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine
