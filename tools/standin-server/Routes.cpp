#include "RouteTable.h"

namespace standin
{

void RegisterRoutes(RouteTable&)
{
    // Each area of calls registers its routes here as the client learns them; until then
    // every call is answered from the replies a test scripts through the control prefix.
}

} // namespace standin
