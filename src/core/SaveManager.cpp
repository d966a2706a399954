#include "core/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "platform/SecureStorage.h"

namespace
{

using Key = SaveManager::Key;

// The settings of the device rather than of an account. LogIndex belongs here although the
// log files were once numbered per user: the five files are the device's, and two accounts
// counting them separately overwrote each other's logs.
constexpr Key DeviceKeys[] = {
    Key::Developer,   Key::DID,          Key::UserID,         Key::Credential,
    Key::ContentInfo, Key::ContentInfo_normal, Key::ContentInfo_high, Key::AssetQuality,
    Key::AssetQualityChange, Key::ZRAgree, Key::ZRLoginType, Key::LogIndex, Key::TableVersion,
};

constexpr char ListSeparator = '#';

std::unique_ptr<platform::SecureStorage>& Protected()
{
    static std::unique_ptr<platform::SecureStorage> storage = platform::SecureStorage::InMemory();
    return storage;
}

engine::Preferences* Prefs()
{
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->Prefs() : nullptr;
}

// The sign-in secrets: the credential, and the guest id that signs the device's guest account
// in (the credential is deleted at every start, so the guest id is the long-lived secret),
// which the account reply echoes as the account id.
bool IsProtectedKey(Key key) { return key == Key::Credential || key == Key::DID || key == Key::AccountID; }

// Older clients kept the guest id in the plain preferences: the first read moves it into the
// protected storage, so existing guest accounts keep working. The plain copy goes only once the
// protected copy is durable.
void MovePlainValueToProtected(const std::string& storedKey)
{
    engine::Preferences* prefs = Prefs();
    if (prefs == nullptr || Protected()->Has(storedKey) || !prefs->HasKey(storedKey))
        return;
    Protected()->Set(storedKey, prefs->GetString(storedKey));
    if (Protected()->Flush())
        prefs->DeleteKey(storedKey);
}

std::string DeviceKey(std::string_view name)
{
    std::string stored(SaveManager::DevicePrefix);
    stored += name;
    return stored;
}

std::string UserId()
{
    engine::Preferences* prefs = Prefs();
    return prefs ? prefs->GetString(DeviceKey(EnumToString(Key::UserID))) : std::string();
}

/// Where a setting lives: its stored key, and whether it may be written (a per-user key
/// without a signed-in user may not; its reads then look up the bare name, never written).
struct Slot
{
    std::string key;
    bool writable = false;
};

Slot UserSlot(std::string_view name)
{
    std::string user = UserId();
    const bool writable = !user.empty() && !name.empty();
    user += name;
    return {std::move(user), writable};
}

Slot SlotOf(Key key)
{
    const std::string_view name = EnumToString(key);
    if (SaveManager::IsDeviceKey(key))
        return {DeviceKey(name), !name.empty()};
    return UserSlot(name);
}

std::optional<int32_t> ParseInt(std::string_view text)
{
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (i > 0)
            text += ListSeparator;
        text += items[i];
    }
    return text;
}

} // namespace

bool SaveManager::IsDeviceKey(Key key)
{
    return std::find(std::begin(DeviceKeys), std::end(DeviceKeys), key) != std::end(DeviceKeys);
}

void SaveManager::SetString(Key key, std::string_view value)
{
    const Slot slot = SlotOf(key);
    if (!slot.writable)
        return;
    if (IsProtectedKey(key))
    {
        Protected()->Set(slot.key, value);
        return;
    }
    if (engine::Preferences* prefs = Prefs())
        prefs->SetString(slot.key, value);
}

std::string SaveManager::GetString(Key key)
{
    const Slot slot = SlotOf(key);
    if (IsProtectedKey(key))
    {
        MovePlainValueToProtected(slot.key);
        return Protected()->Get(slot.key).value_or(std::string());
    }
    engine::Preferences* prefs = Prefs();
    return prefs ? prefs->GetString(slot.key) : std::string();
}

void SaveManager::SetInt(Key key, int32_t value)
{
    if (IsProtectedKey(key))
    {
        SetString(key, std::to_string(value));
        return;
    }
    const Slot slot = SlotOf(key);
    if (!slot.writable)
        return;
    if (engine::Preferences* prefs = Prefs())
        prefs->SetInt(slot.key, value);
}

int32_t SaveManager::GetInt(Key key, int32_t defalutValue)
{
    const Slot slot = SlotOf(key);
    if (IsProtectedKey(key))
    {
        MovePlainValueToProtected(slot.key);
        auto text = Protected()->Get(slot.key);
        return text ? ParseInt(*text).value_or(defalutValue) : defalutValue;
    }
    engine::Preferences* prefs = Prefs();
    return prefs ? prefs->GetInt(slot.key, defalutValue) : defalutValue;
}

bool SaveManager::HasKey(Key key)
{
    const Slot slot = SlotOf(key);
    if (IsProtectedKey(key))
    {
        MovePlainValueToProtected(slot.key);
        return Protected()->Has(slot.key);
    }
    engine::Preferences* prefs = Prefs();
    return prefs && prefs->HasKey(slot.key);
}

void SaveManager::DeleteKey(Key key)
{
    const Slot slot = SlotOf(key);
    if (IsProtectedKey(key))
    {
        Protected()->Delete(slot.key);
        // A plain copy left by an older client would come back on the next read.
        if (engine::Preferences* prefs = Prefs())
            prefs->DeleteKey(slot.key);
        return;
    }
    if (engine::Preferences* prefs = Prefs())
        prefs->DeleteKey(slot.key);
}

std::vector<std::string> SaveManager::GetStringList(Key key)
{
    std::vector<std::string> items;
    const std::string text = GetString(key);
    if (text.empty())
        return items;
    size_t begin = 0;
    while (true)
    {
        const size_t end = text.find(ListSeparator, begin);
        items.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return items;
}

bool SaveManager::ContainsStringListItem(Key key, std::string_view value)
{
    const std::vector<std::string> items = GetStringList(key);
    return std::find(items.begin(), items.end(), value) != items.end();
}

void SaveManager::AddStringListItem(Key key, std::string_view value)
{
    if (ContainsStringListItem(key, value))
        return;
    std::string text = GetString(key);
    if (!text.empty())
        text += ListSeparator;
    text += value;
    SetString(key, text);
}

bool SaveManager::RemoveStringFromList(Key key, std::string_view value)
{
    std::vector<std::string> items = GetStringList(key);
    const size_t before = items.size();
    std::erase(items, value);
    SetString(key, Join(items));
    return items.size() != before;
}

void SaveManager::SetInt(std::string_view key, int32_t value)
{
    const Slot slot = UserSlot(key);
    if (!slot.writable)
        return;
    if (engine::Preferences* prefs = Prefs())
        prefs->SetInt(slot.key, value);
}

int32_t SaveManager::GetInt(std::string_view key, int32_t defalutValue)
{
    engine::Preferences* prefs = Prefs();
    return prefs ? prefs->GetInt(UserSlot(key).key, defalutValue) : defalutValue;
}

void SaveManager::DeleteKey(std::string_view key)
{
    if (engine::Preferences* prefs = Prefs())
        prefs->DeleteKey(UserSlot(key).key);
}

void SaveManager::SetSecureStorage(std::unique_ptr<platform::SecureStorage> storage)
{
    if (storage)
        Protected() = std::move(storage);
}

const platform::SecureStorage& SaveManager::ProtectedStorage() { return *Protected(); }
