#pragma once
// Account kinds of sign-in.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The kind of account the player signs in with; the values from 1000 are developer
/// test outcomes of platform sign-in.
#define GC_LIST_Type_Account(X) \
    X(None, 0) \
    X(Guest, 1) \
    X(Google, 2) \
    X(Apple, 3) \
    X(Facebook, 4) \
    X(Test_Google_Succeed, 1000) \
    X(Test_Google_Failed, 1001) \
    X(Test_Apple_Succeed, 1002) \
    X(Test_Apple_Failed, 1003)
GC_ENUM(Type_Account, GC_LIST_Type_Account);

// clang-format on
