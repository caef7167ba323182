#pragma once

// Runs a check of a window's texts in each of the program's languages (English
// first, then Chinese, Spanish and Russian) and each of its looks, every pass
// traced with its language and look.

#include "OnOffRowCheck.h"
#include "ScopedLanguage.h"

#include <gtest/gtest.h>

#include <functional>

inline void InEveryLanguageAndLook(const std::function<void()> &p_check)
{
    for (const int language : {1, 0, 2, 3}) {
        const ScopedLanguage translated(language);
        ASSERT_TRUE(translated.Loaded()) << language;
        for (const char *sheet : {"Vorlan-White.qss", "Vorlan-Black.qss"}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << sheet);
            const ScopedLook look(sheet);
            ASSERT_TRUE(look.Loaded());
            p_check();
        }
    }
}
