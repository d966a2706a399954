#pragma once
// The common base of the values graphs pass between their nodes (target lists, chosen cards).

class BoltMacro_Data_Base
{
public:
    virtual ~BoltMacro_Data_Base() = default;
};
