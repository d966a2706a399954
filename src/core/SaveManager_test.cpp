/*
 * Exercises the settings store through its public operations and then looks at the two stores
 * beneath it, the engine's preferences and the protected storage, to see where a value landed.
 * Signing in means storing a user id, which becomes the prefix of the per-user keys from then on,
 * so the tests switch users by calling SignIn again. Tests that need an older client's data write
 * raw text straight into the preferences under the full stored key. The expected key strings are
 * spelt out by hand so that a change of prefix or name shows up as a failure.
 */
#include "core/SaveManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Preferences.h"
#include "engine/testing/EngineFixture.h"
#include "platform/SecureStorage.h"

namespace
{

using Key = SaveManager::Key;

// The protected storage is a static that outlives a single test, so the constructor installs an
// empty one; otherwise a secret stored by one test could be read by the next.
class SaveManagerTest : public engine::testing::EngineTest
{
protected:
    SaveManagerTest() { SaveManager::SetSecureStorage(platform::SecureStorage::InMemory()); }

    engine::Preferences& prefs() { return engine->Prefs(); }
    // UserID is itself a device-wide key, so this write works while nobody is signed in.
    void SignIn(const std::string& userId) { SaveManager::SetString(Key::UserID, userId); }
};

TEST_F(SaveManagerTest, StoredKeysArePrefixAndNameWithoutSeparator)
{
    // Must come first: without a user id the list item below would be dropped.
    SignIn("12345");
    SaveManager::AddStringListItem(Key::NewValkyries, "7");
    SaveManager::SetInt(Key::ZRAgree, 1);
    EXPECT_EQ(prefs().GetString("kqml_v6UserID"), "12345");
    EXPECT_EQ(prefs().GetString("12345NewValkyries"), "7");
    EXPECT_EQ(prefs().GetInt("kqml_v6ZRAgree", 0), 1);
}

// Every one of the 85 keys: the device-wide ones keep their value across a change of user,
// the per-user ones read their default for another user and come back for the first.
TEST_F(SaveManagerTest, DeviceAndUserScopesStayApartAcrossAUserSwitch)
{
    const std::set<std::string_view> deviceKeys = {
        "Developer",   "DID",          "UserID",       "Credential",         "ContentInfo", "ContentInfo_normal",
        "ContentInfo_high", "AssetQuality", "AssetQualityChange", "ZRAgree", "ZRLoginType", "LogIndex",
        // The table archive's version describes the device's file "data", not a user's.
        "TableVersion",
    };
    // The numbers run from 0 to 84. A new key changes this count and makes whoever adds it decide
    // its scope here.
    ASSERT_EQ(EnumEntries<Key>().size(), 85u);

    SignIn("1");
    for (const auto& entry : EnumEntries<Key>())
    {
        // Writing UserID would switch the user in the middle of the loop: it would become 105, and
        // the per-user keys after it would be stored under that prefix.
        if (entry.value == Key::UserID)
            continue;
        // Adding the key's number gives each key its own value, so two keys sharing one slot would
        // be noticed. Protected keys take the same call and keep the number as text.
        SaveManager::SetInt(entry.value, 100 + static_cast<int>(entry.value));
    }

    SignIn("2");
    for (const auto& entry : EnumEntries<Key>())
    {
        if (entry.value == Key::UserID)
            continue;
        SCOPED_TRACE(std::string(entry.name));
        const bool device = deviceKeys.count(entry.name) > 0;
        EXPECT_EQ(SaveManager::IsDeviceKey(entry.value), device);
        // Lobby_BGM, number 19, reads -1 for user 2, whereas AssetQuality, number 59, still reads
        // 159.
        EXPECT_EQ(SaveManager::GetInt(entry.value, -1), device ? 100 + static_cast<int>(entry.value) : -1);
        EXPECT_EQ(SaveManager::HasKey(entry.value), device);
        // The three protected keys never reach the preferences. For the others the prefix is
        // \"1\", not \"2\", because the values were written while user 1 was signed in.
        if (entry.value != Key::Credential && entry.value != Key::DID && entry.value != Key::AccountID)
            EXPECT_EQ(prefs().HasKey((device ? "kqml_v6" : "1") + std::string(entry.name)), true);
    }

    // User 2 only read, so going back needs no restoring: the keys prefixed with \"1\" still hold
    // the first values.
    SignIn("1");
    for (const auto& entry : EnumEntries<Key>())
    {
        if (entry.value == Key::UserID)
            continue;
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(SaveManager::GetInt(entry.value, -1), 100 + static_cast<int>(entry.value));
    }
}

TEST_F(SaveManagerTest, WithoutAUserIdPerUserWritesAreDroppedAndReadsGiveDefaults)
{
    SaveManager::SetInt(Key::Lobby_BGM, 3);
    SaveManager::SetString(Key::Option_v3, "{}");
    // The list operations end in SetString, so they are dropped by the same check as a direct
    // write.
    SaveManager::AddStringListItem(Key::NewValkyries, "7");
    SaveManager::SetInt("ValkyrieFavorite_12", 1);
    EXPECT_EQ(SaveManager::GetInt(Key::Lobby_BGM, 0), 0);
    EXPECT_EQ(SaveManager::GetString(Key::Option_v3), "");
    EXPECT_TRUE(SaveManager::GetStringList(Key::NewValkyries).empty());
    EXPECT_EQ(SaveManager::GetInt("ValkyrieFavorite_12", 0), 0);
    // With an empty user id the stored key would shrink to the bare name, a slot shared by all
    // accounts; nothing may be written there.
    EXPECT_FALSE(prefs().HasKey("Lobby_BGM"));
    EXPECT_FALSE(prefs().HasKey("ValkyrieFavorite_12"));
    // Device-wide values need no user: a fresh device reads the caller's default.
    EXPECT_EQ(SaveManager::GetInt(Key::AssetQuality, 5), 5);
    SaveManager::SetInt(Key::AssetQuality, 1);
    EXPECT_EQ(SaveManager::GetInt(Key::AssetQuality, 5), 1);

    // A reset of the user id drops later per-user writes again.
    SignIn("9");
    SaveManager::SetInt(Key::Lobby_BGM, 3);
    SaveManager::DeleteKey(Key::UserID);
    SaveManager::SetInt(Key::Lobby_BGM, 4);
    SignIn("9");
    // The 3 was stored under \"9Lobby_BGM\" and survives the sign-out; the 4 was written with no
    // user and went nowhere.
    EXPECT_EQ(SaveManager::GetInt(Key::Lobby_BGM, 0), 3);
}

// The steps run on one list, each starting from the text the previous one left, so their order
// matters.
TEST_F(SaveManagerTest, StringListsAddOnceAndRemoveEveryEqualItem)
{
    SignIn("1");
    const struct
    {
        const char* op;  // "add" or "remove"
        const char* value;
        const char* stored;  // text afterwards
        // Ignored for \"add\" steps, which return nothing.
        bool removed;        // result of a removal
    } steps[] = {
        {"add", "7", "7", false},     {"add", "9", "7#9", false},   {"add", "7", "7#9", false},
        {"remove", "7", "9", true},   {"remove", "5", "9", false},  {"add", "11", "9#11", false},
        {"remove", "11", "9", true},  {"remove", "9", "", true},    {"add", "3", "3", false},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(std::string(s.op) + " " + s.value);
        if (std::string(s.op) == "add")
            SaveManager::AddStringListItem(Key::NewValkyries, s.value);
        else
            EXPECT_EQ(SaveManager::RemoveStringFromList(Key::NewValkyries, s.value), s.removed);
        // Removing the last item leaves an empty text, and the following add must give \"3\" and
        // not \"#3\".
        EXPECT_EQ(SaveManager::GetString(Key::NewValkyries), s.stored);
    }
    // Written directly because AddStringListItem refuses duplicates and could not produce this
    // text.
    prefs().SetString("1ReadNotice", "4#8#4");
    EXPECT_EQ(SaveManager::GetStringList(Key::ReadNotice), (std::vector<std::string>{"4", "8", "4"}));
    EXPECT_TRUE(SaveManager::ContainsStringListItem(Key::ReadNotice, "8"));
    // Items are compared whole, so neighbouring digits across the separator do not form a match.
    EXPECT_FALSE(SaveManager::ContainsStringListItem(Key::ReadNotice, "48"));
    EXPECT_TRUE(SaveManager::RemoveStringFromList(Key::ReadNotice, "4"));
    EXPECT_EQ(SaveManager::GetString(Key::ReadNotice), "8");
}

TEST_F(SaveManagerTest, DerivedKeysArePerUser)
{
    SignIn("1");
    SaveManager::SetInt("ValkyrieFavorite_12", 1);
    // Free-text keys are not checked against the Key list; the name is simply put after the user
    // id.
    SaveManager::SetInt("CheckOpenContents_ResultPopup3", 1);
    EXPECT_EQ(prefs().GetInt("1ValkyrieFavorite_12", 0), 1);
    // Not stored before, so the caller's default comes back.
    EXPECT_EQ(SaveManager::GetInt("EnableGachas7", -1), -1);
    SaveManager::DeleteKey("CheckOpenContents_ResultPopup3");
    EXPECT_EQ(SaveManager::GetInt("CheckOpenContents_ResultPopup3", 0), 0);

    SignIn("2");
    EXPECT_EQ(SaveManager::GetInt("ValkyrieFavorite_12", 0), 0);
    SignIn("1");
    EXPECT_EQ(SaveManager::GetInt("ValkyrieFavorite_12", 0), 1);
}

// Credential is a device-wide key, so no sign-in is needed here.
TEST_F(SaveManagerTest, CredentialLivesInTheProtectedStorageOnly)
{
    SaveManager::SetString(Key::Credential, "cred-abc");
    EXPECT_EQ(SaveManager::GetString(Key::Credential), "cred-abc");
    EXPECT_TRUE(SaveManager::HasKey(Key::Credential));
    EXPECT_FALSE(prefs().HasKey("kqml_v6Credential"));
    EXPECT_EQ(SaveManager::ProtectedStorage().Get("kqml_v6Credential"), "cred-abc");

    SaveManager::DeleteKey(Key::Credential);
    EXPECT_FALSE(SaveManager::HasKey(Key::Credential));
    EXPECT_EQ(SaveManager::GetString(Key::Credential), "");
}

TEST_F(SaveManagerTest, GuestIdIsProtectedAndAnOlderPlainCopyMovesOnce)
{
    SaveManager::SetString(Key::DID, "guest-1");
    EXPECT_FALSE(prefs().HasKey("kqml_v6DID"));
    EXPECT_EQ(SaveManager::ProtectedStorage().Get("kqml_v6DID"), "guest-1");

    // An older client's plain value, and a protected store that has none: the first read
    // moves it, whichever operation reads.
    using Read = std::function<void()>;
    const std::vector<std::pair<const char*, Read>> reads = {
        {"GetString", [] { EXPECT_EQ(SaveManager::GetString(Key::DID), "guest-old"); }},
        {"HasKey", [] { EXPECT_TRUE(SaveManager::HasKey(Key::DID)); }},
        {"GetInt", [] { EXPECT_EQ(SaveManager::GetInt(Key::DID, 5), 5); }},
    };
    for (const auto& [name, read] : reads)
    {
        SCOPED_TRACE(name);
        // Each pass needs an empty protected store, since the move is skipped once the key exists
        // there.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        prefs().SetString("kqml_v6DID", "guest-old");
        read();
        EXPECT_FALSE(prefs().HasKey("kqml_v6DID"));
        EXPECT_EQ(SaveManager::ProtectedStorage().Get("kqml_v6DID"), "guest-old");
    }
    // A protected value wins over a plain one, which is left alone.
    prefs().SetString("kqml_v6DID", "guest-stale");
    // The protected value is the one the last pass of the loop moved in.
    EXPECT_EQ(SaveManager::GetString(Key::DID), "guest-old");
    // Both copies have to go: if only the protected one were deleted, the HasKey call below would
    // move \"guest-stale\" in and report the key as present.
    SaveManager::DeleteKey(Key::DID);
    EXPECT_FALSE(SaveManager::HasKey(Key::DID));
    EXPECT_FALSE(prefs().HasKey("kqml_v6DID"));
}

TEST_F(SaveManagerTest, TheAccountIdIsProtectedAndAnOlderPlainCopyMoves)
{
    // The guest sign-in reply echoes the guest id as the account id: a secret too.
    SignIn("7");
    // Unlike the other two secrets this one is per user, so its protected key starts with the user
    // id.
    SaveManager::SetString(Key::AccountID, "guest-1");
    EXPECT_FALSE(prefs().HasKey("7AccountID"));
    EXPECT_EQ(SaveManager::ProtectedStorage().Get("7AccountID"), "guest-1");
    // Emptying the protected store makes the next read fall back to the plain copy and move it.
    SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
    prefs().SetString("7AccountID", "guest-old");
    EXPECT_EQ(SaveManager::GetString(Key::AccountID), "guest-old");
    EXPECT_FALSE(prefs().HasKey("7AccountID"));
}

TEST_F(SaveManagerTest, ValueOfAnotherKindReadsAsTheDefault)
{
    SignIn("1");
    prefs().SetString("1Lobby_Image", "not a number");
    // GetInt relies on the preference store to give the default for text that is not a number.
    EXPECT_EQ(SaveManager::GetInt(Key::Lobby_Image, 1), 1);
    SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
    SaveManager::SetString(Key::Credential, "x1");
    // Protected numbers are parsed from text, and the whole text must be a number; \"x1\" fails,
    // so the default 7 is returned.
    EXPECT_EQ(SaveManager::GetInt(Key::Credential, 7), 7);
}

} // namespace
