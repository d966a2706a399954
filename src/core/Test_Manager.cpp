#include "core/Test_Manager.h"

#ifdef GC_DEV_TOOLS

Test_Manager& Test_Manager::Instance()
{
    static Test_Manager instance;
    return instance;
}

#endif
