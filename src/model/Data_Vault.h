#pragma once
// The vault, where bought shop goods wait to be collected.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Payload.h"
#include "net/VaultInfo.h"

/// The server's vault records and a count of them. The count follows the server's list on
/// `SetInfos` and moves by one as items enter (`AddCount`) and leave (`MinusCount`) between
/// replies; the notice controller shows a red dot from it.
///
/// The records handed out by the lookups stay valid until the next `SetInfos`.
class Data_Vault : public engine::PayloadObject
{
public:
    void SetInfos(std::vector<Network::VaultInfo> vaults);
    void AddCount() { ++_count; }
    /// One less, never below 0.
    void MinusCount();

    const std::vector<Network::VaultInfo>& Vaults() const { return _vaults; }
    int32_t Count() const { return _count; }

    /// The record with that `_id`; null for an empty id or when none has it.
    const Network::VaultInfo* GetVaultInfoByID(std::string_view ID) const;
    /// The first record of that store product; null when none.
    const Network::VaultInfo* GetVaultInfo(std::string_view productID) const;
    /// The first record of the shop goods' store product; null without a shop row.
    const Network::VaultInfo* GetVaultInfo(int32_t shopID) const;
    bool HasVault(std::string_view productID) const { return GetVaultInfo(productID) != nullptr; }
    bool HasVault(int32_t shopID) const { return GetVaultInfo(shopID) != nullptr; }

private:
    std::vector<Network::VaultInfo> _vaults;
    int32_t _count = 0;
};
