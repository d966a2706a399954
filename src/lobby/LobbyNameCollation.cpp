/*
 * Orders two UTF-8 names by the rules of a language, using ICU collators, and falls back to
 * code-point order when there is no collator or a comparison fails. Compare and HasCollator both
 * go through CollatorOf, which opens a language's collator on first request and keeps it for later
 * calls. One mutex guards that shared cache.
 */
#include "lobby/LobbyNameCollation.h"

#include <array>
#include <memory>
#include <mutex>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include "core/LogManager.h"

namespace lobby_collation
{
namespace
{

constexpr size_t LanguageCount = static_cast<size_t>(TextManager::Language::Max) + 1;

/// One collator per language, opened on first use; null when ICU has none for it.
struct Collators
{
    std::mutex mutex;
    std::array<std::unique_ptr<icu::Collator>, LanguageCount> byLanguage;
    std::array<bool, LanguageCount> opened{};
};

Collators& Shared()
{
    static Collators collators;
    return collators;
}

// Hands the mutex back to the caller still locked through `lock`, which must outlive the use of
// the returned pointer; the cache keeps ownership.
icu::Collator* CollatorOf(TextManager::Language language, std::unique_lock<std::mutex>& lock)
{
    Collators& shared = Shared();
    lock = std::unique_lock(shared.mutex);
    const size_t slot = static_cast<size_t>(language) < LanguageCount ? static_cast<size_t>(language) : 0;
    if (!shared.opened[slot])
    {
        // Set before the attempt, so a language that fails is neither retried nor logged again;
        // later calls just get null.
        shared.opened[slot] = true;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(
            icu::Collator::createInstance(icu::Locale(LocaleOf(language)), status));
        // ICU warnings, such as falling back to the root locale, are not failures, so that
        // collator is kept.
        if (U_FAILURE(status) || !collator)
            LogManager::LogWarning(std::string("lobby_collation: no collator for ") + LocaleOf(language) +
                                   ", names sort by code point");
        else
            shared.byLanguage[slot] = std::move(collator);
    }
    return shared.byLanguage[slot].get();
}

} // namespace

const char* LocaleOf(TextManager::Language language)
{
    switch (language)
    {
    case TextManager::Language::KO:
        return "ko";
    case TextManager::Language::JA:
        return "ja";
    case TextManager::Language::TW:
        return "zh_TW";
    default:
        return "en";
    }
}

int CompareCodePoints(std::string_view a, std::string_view b)
{
    // UTF-8 keeps code-point order in its bytes, compared unsigned.
    const int c = a.compare(b);
    // "z" (0x7A) against "é" (0xC3 0xA9) gives -1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int Compare(std::string_view a, std::string_view b, TextManager::Language language)
{
    std::unique_lock<std::mutex> lock;
    icu::Collator* collator = CollatorOf(language, lock);
    if (collator == nullptr)
        return CompareCodePoints(a, b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status))
        return CompareCodePoints(a, b);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

// Asking can itself open the collator, and log the warning if that fails.
bool HasCollator(TextManager::Language language)
{
    std::unique_lock<std::mutex> lock;
    return CollatorOf(language, lock) != nullptr;
}

} // namespace lobby_collation
